/*
 * Stores a computed double in the design state and marks it written, or returns a stop naming the
 * quantity instead.
 */
#include "keeper.h"

#include <cassert>

namespace corbel {

StageResult Keeper::operator()(Kept which, Real value)
{
    const KeptQuantity& slot = keptQuantity(which);
    assert(slot.value && "counts are written by the detailing itself");
    if (value.outOfRange()) return StopReason::outOfRange(slot.name);
    state_.*slot.value = value.value();
    markWritten(written_, which);
    return std::nullopt;
}

} // namespace corbel
