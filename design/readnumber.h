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
//
// With DecimalMark::PeriodOrComma (a locale whose decimal separator is a comma), a comma is read as
// the decimal point too, so that "32,5" reads 32.5 as the window writes it; a period reads as
// before, and a number still has one decimal point at most ("1,5.3" reads 1.5).
enum class DecimalMark { Period, PeriodOrComma };

std::optional<double> readNumber(std::string_view text, DecimalMark mark = DecimalMark::Period);

// The same reading, with how much of the text it took: a reading that is not whole ignored
// something the user typed ("12abc", "3,600" with the period alone), and a blank text holds
// nothing but blanks and reads 0. Both are doubtful readings that a caller may tell the user.
struct NumberReading {
    std::optional<double> value;
    bool blank = false;
    bool whole = true;
};

NumberReading readNumberText(std::string_view text, DecimalMark mark = DecimalMark::Period);

} // namespace corbel
