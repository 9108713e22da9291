/*
 * Writes a computed double into the design state through a table indexed by Kept, and marks it
 * written; a value out of range returns a stop with its symbol and changes nothing.
 */
#include "keptquantity.h"

namespace corbel {

namespace {

// Both members are null in the rows for nMain, nH and sV, which only hold the place so that later
// rows keep their index.
struct Slot {
    const char* symbol;
    double DesignState::*member;
};

// The kept quantities that are doubles, in the order of Kept.
constexpr Slot slots[] = {
    {"Mu", &DesignState::Mu},       {"qu", &DesignState::qu},   {"An", &DesignState::An},
    {"Asf", &DesignState::Asf},     {"C1", &DesignState::C1},   {"J", &DesignState::J},
    {"Af", &DesignState::Af},       {"As1", &DesignState::As1}, {"As2", &DesignState::As2},
    {"Asmin", &DesignState::Asmin}, {"As", &DesignState::As},   {"Ah", &DesignState::Ah},
    {"phiMain", &DesignState::phiMain}, {nullptr, nullptr},     {"phiH", &DesignState::phiH},
    {nullptr, nullptr},             {"phiV", &DesignState::phiV}, {nullptr, nullptr},
    {"AvReq", &DesignState::AvReq},
};
// Checks the number of rows, not their order.
static_assert(std::size(slots) == static_cast<std::size_t>(Kept::Count));

} // namespace

StageResult Keeper::operator()(Kept which, Real value)
{
    const Slot& slot = slots[static_cast<std::size_t>(which)];
    if (value.outOfRange()) return quantityOutOfRange(slot.symbol);
    state_.*slot.member = value.value();
    markWritten(written_, which);
    return std::nullopt;
}

} // namespace corbel
