#pragma once
// What a calculation of an ACI 318-19 design states, each step with its clause, and what its
// drawing draws; the window's three lines.

#include "design/layout.h"
#include "design/record.h"
#include "design/resultlines.h"
#include "design/step.h"
#include "design/units.h"

#include <string_view>
#include <vector>

namespace corbel::aci318 {

std::vector<Step> steps(const DesignRecord& record);
std::vector<Statement> reinforcement(const DesignRecord& record);
CorbelLayout layout(const DesignRecord& record);
//   "Asc= 994 mm2   use 2 bars", "no vertical stirrups (16.5)", "use 4 ties"
void writeLines(const DesignRecord& record, const UnitSystem& shown, std::string_view decimalSeparator,
                ResultLines& lines);

} // namespace corbel::aci318
