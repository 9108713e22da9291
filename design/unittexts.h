#pragma once
// A field's text said in other units, for the window's switch between unit systems: the design
// of the converted fields is the design of the same corbel, to the bit.

#include "codechecks.h"
#include "designcode.h"
#include "readnumber.h"
#include "units.h"

#include <optional>
#include <string>
#include <string_view>

namespace corbel {

// The shortest text that reads in `to` as the same number of the base units as `text` reads in
// `from` ("30" t gives "294.1995" kN, which gives "30" again), its decimal point written as
// `separator`. Empty when the text holds a number beyond the range of doubles.
std::optional<std::string> convertedText(std::string_view text, DecimalMark mark, const Unit& from, const Unit& to,
                                         std::string_view separator);

// The text of the least horizontal load `code` takes (Nu = 0.2 Qu under ECP 203-2007), for a
// design whose checks find the ratio below it: the ratio times the vertical load's text exactly
// (in its unit `force`), with a hair more where the ratio of the two numbers as read would fall
// short by a rounding. Empty when the checks find the ratio in range, above it or not a number,
// or the vertical load's text holds no number.
std::optional<std::string> minimumNuText(const DesignCode& code, const CodeChecks& checks, std::string_view quText,
                                         DecimalMark mark, const Unit& force, std::string_view separator);

} // namespace corbel
