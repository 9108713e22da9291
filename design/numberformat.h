#pragma once
// How numbers are written: into the window's result lines, and into machine-readable output.

#include <cstddef>
#include <string>
#include <string_view>

namespace corbel {

// Rounds to `places` decimal places: multiplied by 10^places, rounded to the nearest whole
// number with halves going to the even neighbour, divided again. `scaled` receives false when
// the scaled value leaves the range of doubles.
double roundHalfEven(double value, int places, bool* scaled = nullptr);

// The general form of the result lines: at most 15 significant digits, no trailing zeros, no
// separator for a whole value, no grouping, an exponent (E+15, E-05) beyond that range.
std::string formatGeneral(double value, std::string_view decimalSeparator);
// The same text appended to `out`, which allocates only when `out` has no room for it.
void appendGeneral(std::string& out, double value, std::string_view decimalSeparator);

// The general form's digits with '.' as the separator, written at `out`, which has room for
// generalDigitsRoom bytes; returns the end. A value that is a whole number of hundredths (as
// every value rounded to two places is) is written from that whole number: the very text of the
// 15 significant digits, without a conversion of the double.
inline constexpr std::size_t generalDigitsRoom = 32;
char* writeGeneralDigits(char* out, double value);

// A number rounded to `places` decimals (as it is where it cannot be), in the general form.
std::string formatRounded(double value, int places, std::string_view decimalSeparator);

// The shortest text that reads back to the same double, with '.' as the separator.
std::string formatShortest(double value);

} // namespace corbel
