#pragma once
// The corbel procedure of the Egyptian code ECP 203-2007, as the engine takes a code: its tables
// (quantities.h), its limits and coefficients (limits.h), its two stages (sectiondesign.h: moment,
// shear friction, depth and the main steel; detailing.h: the bars and stirrups), its checks
// (checks.h) and stops (stops.h), and the steps a calculation states, each stated by the stage
// that works it out. Everything is in t, cm and kg/cm2. Only the registry (design/codes.h)
// includes this folder.

#include "design/designcode.h"

namespace corbel::ecp203 {

const DesignCode& code();

} // namespace corbel::ecp203
