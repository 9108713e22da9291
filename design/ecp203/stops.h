#pragma once
// The stops of ECP 203-2007's procedure: the limits no design may pass, and the inputs that leave
// a quantity of it without a value. Each carries its words and the status it ends a run with.

#include "design/stopreason.h"

namespace corbel::ecp203::stops {

extern const StopCause shearStressAboveMaximum;      // qu above 50 kg/cm2
extern const StopCause shearStressAboveFcuShare;     // qu above 0.15 Fcu
extern const StopCause depthCoefficientBelowMinimum; // C1 below 2.2
extern const StopCause zeroEffectiveDepth;           // t - cover = 0, so qu has no value
extern const StopCause noLoad;                       // Qu = Nu = 0, so C1 has no value
extern const StopCause tooManyMainBars;              // a main-bar ratio too large to be counted
extern const StopCause tooManyHorizontalStirrups;    // a stirrup ratio too large to be counted

} // namespace corbel::ecp203::stops
