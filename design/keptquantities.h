#pragma once
// The quantities a design run keeps in the DesignState, in one table: name, dimension (and for a
// count, what it counts), whether it is a whole number, and where the state holds it. The table's order is the order in which a run
// writes them. The batch tool's result columns, the fuzz targets' checks and the range messages
// take their names from here.

#include "designdata.h"
#include "units.h"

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
    Dimension dimension;              // its unit is the unit system's for it (units.h)
    std::string_view counted;         // what a count counts ("bars"); empty for any other
    double DesignState::*value;       // null for a count
    std::int64_t DesignState::*count; // null for a double
    bool isBarDiameter;               // the input as the detailing read it, not a result of its own
};

inline constexpr std::array keptQuantities{
    KeptQuantity{Kept::Mu, "Mu", Dimension::Moment, "", &DesignState::Mu, nullptr, false},
    KeptQuantity{Kept::qu, "qu", Dimension::Stress, "", &DesignState::qu, nullptr, false},
    KeptQuantity{Kept::An, "An", Dimension::Area, "", &DesignState::An, nullptr, false},
    KeptQuantity{Kept::Asf, "Asf", Dimension::Area, "", &DesignState::Asf, nullptr, false},
    KeptQuantity{Kept::C1, "C1", Dimension::Ratio, "", &DesignState::C1, nullptr, false},
    KeptQuantity{Kept::J, "J", Dimension::Ratio, "", &DesignState::J, nullptr, false},
    KeptQuantity{Kept::Af, "Af", Dimension::Area, "", &DesignState::Af, nullptr, false},
    KeptQuantity{Kept::As1, "As1", Dimension::Area, "", &DesignState::As1, nullptr, false},
    KeptQuantity{Kept::As2, "As2", Dimension::Area, "", &DesignState::As2, nullptr, false},
    KeptQuantity{Kept::Asmin, "Asmin", Dimension::Area, "", &DesignState::Asmin, nullptr, false},
    KeptQuantity{Kept::As, "As", Dimension::Area, "", &DesignState::As, nullptr, false},
    KeptQuantity{Kept::Ah, "Ah", Dimension::Area, "", &DesignState::Ah, nullptr, false},
    KeptQuantity{Kept::phiMain, "phiMain", Dimension::BarDiameter, "", &DesignState::phiMain, nullptr, true},
    KeptQuantity{Kept::nMain, "nMain", Dimension::Count, "bars", nullptr, &DesignState::nMain, false},
    KeptQuantity{Kept::phiH, "phiH", Dimension::BarDiameter, "", &DesignState::phiH, nullptr, true},
    KeptQuantity{Kept::nH, "nH", Dimension::Count, "stirrups", nullptr, &DesignState::nH, false},
    KeptQuantity{Kept::phiV, "phiV", Dimension::BarDiameter, "", &DesignState::phiV, nullptr, true},
    KeptQuantity{Kept::sV, "sV", Dimension::Length, "", nullptr, &DesignState::sV, false},
    KeptQuantity{Kept::AvReq, "AvReq", Dimension::Area, "", &DesignState::AvReq, nullptr, false},
};

inline constexpr std::size_t keptCount = keptQuantities.size();

constexpr std::size_t indexOf(Kept kept) { return static_cast<std::size_t>(kept); }
constexpr const KeptQuantity& keptQuantity(Kept kept) { return keptQuantities[indexOf(kept)]; }
constexpr bool isCount(const KeptQuantity& q) { return q.count != nullptr; }

// The unit a quantity is given in by `units`; for a count, what it counts.
constexpr std::string_view unitOf(const KeptQuantity& q, const UnitSystem& units)
{
    return q.dimension == Dimension::Count ? q.counted : units.unitName(q.dimension);
}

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
