#pragma once
// Writing a computed quantity into the procedure's state, or reporting that it has no value.

#include "quantities.h"

#include "design/record.h"
#include "design/stopreason.h"
#include "realnumber.h"

#include <cassert>

namespace corbel::ecp203 {

class Keeper {
public:
    Keeper(DesignState& state, KeptSet& written) : state_(state), written_(written) {}

    // Writes `value` into the state's slot for `which` and marks it written, unless some step of
    // its formula left the range of doubles: then the slot keeps its older value.
    // Inlined at each of its few call sites, where `which` is a constant: the slot becomes a
    // fixed place in the state.
    [[gnu::always_inline]] StageResult operator()(Kept which, Real value)
    {
        const KeptMember& slot = keptMembers[indexOf(which)];
        assert(slot.value && "counts are written by the detailing itself");
        if (value.outOfRange()) return outOfRange(kept[indexOf(which)].name);
        state_.*slot.value = value.value();
        written_.set(indexOf(which));
        return std::nullopt;
    }

private:
    DesignState& state_;
    KeptSet& written_;
};

} // namespace corbel::ecp203
