#pragma once
// The second stage of a design run: moment, shear friction, depth and the main steel area.

#include "designdata.h"
#include "keptquantities.h"
#include "stopreason.h"

namespace corbel {

// Works out Mu, qu, An, Asf, C1, J, Af, As1, As2, Asmin, As and Ah, writing each into the state
// (and marking it in `written`) at the step that computes it. Stops at the shear-friction check,
// at the depth check, or where a quantity has no value; what was written before the stop stays.
StageResult sectionDesign(const DesignInputs& in, DesignState& state, KeptSet& written);

} // namespace corbel
