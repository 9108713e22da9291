#pragma once
// The last stage of ECP 203-2007's procedure: main bars, horizontal stirrups, vertical stirrup
// spacing.

#include "quantities.h"

#include "design/codechecks.h"
#include "design/record.h"
#include "design/step.h"
#include "design/stopreason.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corbel::ecp203 {

// The area of one bar of diameter phi mm, in cm2, with pi taken as 22/7.
double barArea(double phi);

// A count from a bar or stirrup ratio: its whole part plus one (a ratio of exactly 4 gives 5),
// at least 2; empty when the whole part exceeds 2147483647 and no count is defined.
std::optional<std::int64_t> barCount(double ratio);

// Chooses the bars and stirrups from As and Ah. The stage cannot fail on sensible inputs; it
// stops only when a count or a requirement has no value, or when As is too large to be stated
// to a hundredth of a cm2 as the main steel line states it.
StageResult detailing(const DesignInputs& in, DesignState& state, KeptSet& written);

// The stage's steps as a calculation states them: appended to `steps`.
void detailingSteps(const DesignInputs& in, const DesignState& state, const CodeChecks& checks,
                    std::vector<Step>& steps);

} // namespace corbel::ecp203
