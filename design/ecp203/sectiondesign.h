#pragma once
// The first stage of ECP 203-2007's procedure: moment, shear friction, depth and the main steel.

#include "quantities.h"

#include "design/codechecks.h"
#include "design/record.h"
#include "design/step.h"
#include "design/stopreason.h"

#include <vector>

namespace corbel::ecp203 {

// Works out Mu, qu, An, Asf, C1, J, Af, As1, As2, Asmin, As and Ah of validated inputs, writing
// each into the state (and marking it in `written`) at the step that computes it. Stops at the
// shear-friction check, at the depth check, or where a quantity has no value; what was written
// before the stop stays.
StageResult sectionDesign(const DesignInputs& in, DesignState& state, KeptSet& written);

// The stage's steps as a calculation states them, with the geometry's two checks before them
// (the effective depth and the outer end): appended to `steps`.
void sectionSteps(const DesignInputs& in, const DesignState& state, const CodeChecks& checks, std::vector<Step>& steps);

} // namespace corbel::ecp203
