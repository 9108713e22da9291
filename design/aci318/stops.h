#pragma once
// The stops of ACI 318-19's procedure: shear friction beyond Vn,max (16.5.2.4, 16.5.2.5, 22.9.4.4),
// no stress block that carries Mu within d (22.2), and counts that cannot be counted.

#include "design/stopreason.h"

namespace corbel::aci318::stops {

// The term that governs Vn,max is the reason's `quantity`, the least d its `remedy`.
extern const StopCause shearFrictionUnsafe;
extern const StopCause depthUnsafe;
extern const StopCause tooManyBars;
extern const StopCause tooManyTies;

} // namespace corbel::aci318::stops
