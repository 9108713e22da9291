#pragma once
// The last stage of a design run: main bars, horizontal stirrups, vertical stirrup spacing.

#include "designdata.h"
#include "keptquantities.h"
#include "stopreason.h"
#include "resultlines.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace corbel {

// The area of one bar of diameter phi mm, in cm2, with pi taken as 22/7.
double barArea(double phi);

// A count from a bar or stirrup ratio: its whole part plus one (a ratio of exactly 4 gives 5),
// at least 2; empty when the whole part exceeds 2147483647 and no count is defined.
std::optional<std::int64_t> barCount(double ratio);

// Chooses the bars and stirrups from As and Ah and writes the three lines. The bar diameters are
// those the validation read from their fields. The stage cannot fail on sensible inputs; it stops
// only when a count or a requirement has no value.
StageResult detailing(const DesignInputs& in, DesignState& state, KeptSet& written,
                      std::string_view decimalSeparator, ResultLines& lines);

} // namespace corbel
