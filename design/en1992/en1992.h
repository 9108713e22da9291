#pragma once
// Corbels to EN 1992-1-1:2004 by the strut-and-tie model of 6.5 and Annex J.3 (Figure J.5), at the
// recommended values of the nationally determined parameters, in SI, as the engine takes a code:
// its tables (quantities.h), its coefficients by clause (limits.h), the procedure in the order it
// is evaluated (procedure.h), its checks and notes (checks.h) and stops (stops.h), and what its
// calculation states (report.h). Only the registry (design/codes.h) includes this folder.

#include "design/designcode.h"

namespace corbel::en1992 {

const DesignCode& code();

} // namespace corbel::en1992
