#pragma once
// The code checks of ECP 203-2007 that a completed design is held to beside its results.

#include "design/codechecks.h"
#include "design/designdata.h"

#include <string>
#include <string_view>

namespace corbel::ecp203 {

// The checks of a completed design, from the inputs it read and the spacing it found.
CodeChecks codeChecks(const DesignInputs& in, const DesignState& state);
// The checks of the inputs alone (a strength no grade has), told whatever becomes of the design;
// every other check holds.
CodeChecks inputChecks(const DesignInputs& in);

// What a broken check of this code says, appended to `out`.
void appendCheckWords(std::string& out, const CheckResult& result, std::string_view decimalSeparator,
                      const UnitSystem& units);

} // namespace corbel::ecp203
