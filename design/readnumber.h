#pragma once
#include <optional>
#include <string_view>

namespace corbel {

// The leading-number rule by which every input field's text becomes a number.
//
// Spaces, tabs and line feeds are dropped wherever they stand; then the longest leading run that
// forms a decimal number is read: an optional sign, digits with at most one period (the decimal
// point whatever the locale), and an optional exponent of E or D (either case) with an optional
// sign and digits. The rest of the text is ignored, and a text that yields no digits reads 0.
// "&H" and "&O" (either case) introduce a hexadecimal or octal whole number, read as a
// non-negative value however many digits follow.
//
// A number beyond the range of doubles has no value: the result is empty. A number too small
// for the range reads as the nearest double, 0 at the bottom, and a negative zero reads as 0.
std::optional<double> readNumber(std::string_view text);

} // namespace corbel
