#pragma once
// The window's three lines of a completed ECP 203-2007 design, in the units shown:
//   "As= 8.59 cm2   use 5 bars"
//   "stirrup @ 15 cm"
//   "use 3 stirrups"

#include "design/record.h"
#include "design/resultlines.h"
#include "design/units.h"

#include <string_view>

namespace corbel::ecp203 {

void writeLines(const DesignRecord& record, const UnitSystem& shown, std::string_view decimalSeparator,
                ResultLines& lines);

} // namespace corbel::ecp203
