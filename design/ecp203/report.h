#pragma once
// What a calculation of an ECP 203-2007 design states beyond its steps, and what its drawing
// draws: the bars and stirrups chosen, as sentences, and the corbel laid out for the drawing.

#include "design/layout.h"
#include "design/record.h"
#include "design/step.h"

#include <vector>

namespace corbel::ecp203 {

std::vector<Step> steps(const DesignRecord& record);
std::vector<Statement> reinforcement(const DesignRecord& record);
CorbelLayout layout(const DesignRecord& record);

} // namespace corbel::ecp203
