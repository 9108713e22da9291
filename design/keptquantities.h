#pragma once
// The quantities a design run keeps in the DesignState, in one table: name, unit, whether it is
// a whole count, and where the state holds it. The table's order is the order in which a run
// writes them. The batch tool's result columns, the fuzz targets' checks and the range messages
// take their names from here.

#include "designdata.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corbel {

enum class Kept { Mu, qu, An, Asf, C1, J, Af, As1, As2, Asmin, As, Ah, phiMain, nMain, phiH, nH, phiV, sV, AvReq };

struct KeptQuantity {
    Kept kept;
    std::string_view name;
    std::string_view unit;             // empty when it has none
    double DesignState::*value;        // null for a count
    std::int64_t DesignState::*count;  // null for a double
    bool isBarDiameter;                // the input as the detailing read it, not a result of its own
};

inline constexpr std::array keptQuantities{
    KeptQuantity{Kept::Mu, "Mu", "t.m", &DesignState::Mu, nullptr, false},
    KeptQuantity{Kept::qu, "qu", "kg/cm2", &DesignState::qu, nullptr, false},
    KeptQuantity{Kept::An, "An", "cm2", &DesignState::An, nullptr, false},
    KeptQuantity{Kept::Asf, "Asf", "cm2", &DesignState::Asf, nullptr, false},
    KeptQuantity{Kept::C1, "C1", "", &DesignState::C1, nullptr, false},
    KeptQuantity{Kept::J, "J", "", &DesignState::J, nullptr, false},
    KeptQuantity{Kept::Af, "Af", "cm2", &DesignState::Af, nullptr, false},
    KeptQuantity{Kept::As1, "As1", "cm2", &DesignState::As1, nullptr, false},
    KeptQuantity{Kept::As2, "As2", "cm2", &DesignState::As2, nullptr, false},
    KeptQuantity{Kept::Asmin, "Asmin", "cm2", &DesignState::Asmin, nullptr, false},
    KeptQuantity{Kept::As, "As", "cm2", &DesignState::As, nullptr, false},
    KeptQuantity{Kept::Ah, "Ah", "cm2", &DesignState::Ah, nullptr, false},
    KeptQuantity{Kept::phiMain, "phiMain", "mm", &DesignState::phiMain, nullptr, true},
    KeptQuantity{Kept::nMain, "nMain", "bars", nullptr, &DesignState::nMain, false},
    KeptQuantity{Kept::phiH, "phiH", "mm", &DesignState::phiH, nullptr, true},
    KeptQuantity{Kept::nH, "nH", "stirrups", nullptr, &DesignState::nH, false},
    KeptQuantity{Kept::phiV, "phiV", "mm", &DesignState::phiV, nullptr, true},
    KeptQuantity{Kept::sV, "sV", "cm", nullptr, &DesignState::sV, false},
    KeptQuantity{Kept::AvReq, "AvReq", "cm2", &DesignState::AvReq, nullptr, false},
};

inline constexpr std::size_t keptCount = keptQuantities.size();

constexpr std::size_t indexOf(Kept kept) { return static_cast<std::size_t>(kept); }
constexpr const KeptQuantity& keptQuantity(Kept kept) { return keptQuantities[indexOf(kept)]; }
constexpr bool isCount(const KeptQuantity& q) { return q.count != nullptr; }

namespace detail {
constexpr bool keptTableIsInEnumOrder()
{
    for (std::size_t i = 0; i < keptCount; ++i) {
        const KeptQuantity& q = keptQuantities[i];
        if (indexOf(q.kept) != i || (q.value == nullptr) == (q.count == nullptr)) return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::keptTableIsInEnumOrder(),
              "the rows of keptQuantities follow the order of Kept, each held as a double or a count");

// Which kept quantities one run wrote.
using KeptSet = std::bitset<keptCount>;

inline bool wrote(const KeptSet& set, Kept k) { return set.test(indexOf(k)); }
inline void markWritten(KeptSet& set, Kept k) { set.set(indexOf(k)); }

// The quantity of that name, exactly as the table spells it.
constexpr std::optional<Kept> keptNamed(std::string_view name)
{
    for (const KeptQuantity& q : keptQuantities)
        if (q.name == name) return q.kept;
    return std::nullopt;
}

} // namespace corbel
