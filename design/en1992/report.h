#pragma once
// What a calculation of an EN 1992-1-1:2004 design states, each step with its clause and what of
// the model it works out (node 1, the strut, Fc, the main tie, node 2, the links), and what its
// drawing draws; the window's three lines.

#include "design/layout.h"
#include "design/record.h"
#include "design/resultlines.h"
#include "design/step.h"
#include "design/units.h"

#include <string_view>
#include <vector>

namespace corbel::en1992 {

std::vector<Step> steps(const DesignRecord& record);
std::vector<Statement> reinforcement(const DesignRecord& record);
CorbelLayout layout(const DesignRecord& record);
//   "As= 1299 mm2   use 3 bars", "5 vertical links" or "no vertical links", "use 2 links" or
//   "no horizontal links"
void writeLines(const DesignRecord& record, const UnitSystem& shown, std::string_view decimalSeparator,
                ResultLines& lines);

} // namespace corbel::en1992
