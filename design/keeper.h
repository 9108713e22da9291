#pragma once
// Writing a computed quantity into the state, or reporting that it has no value.

#include "designdata.h"
#include "keptquantities.h"
#include "realnumber.h"
#include "stopreason.h"

namespace corbel {

class Keeper {
public:
    Keeper(DesignState& state, KeptSet& written) : state_(state), written_(written) {}

    // Writes `value` into the state's slot for `which` and marks it written, unless some step of
    // its formula left the range of doubles: then the slot keeps its older value.
    StageResult operator()(Kept which, Real value);

private:
    DesignState& state_;
    KeptSet& written_;
};

} // namespace corbel
