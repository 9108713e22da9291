#pragma once
// Brackets and corbels to ACI 318-19 (section 16.5), in SI as its metric edition gives it, as the
// engine takes a code: its tables (quantities.h), its limits by clause (limits.h), the procedure in
// the order it is evaluated (procedure.h), its checks (checks.h) and stops (stops.h), and what its
// calculation states (report.h). Only the registry (design/codes.h) includes this folder.

#include "design/designcode.h"

namespace corbel::aci318 {

const DesignCode& code();

} // namespace corbel::aci318
