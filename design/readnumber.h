#pragma once
#include "decimal.h"

#include <cstddef>
#include <cstdint>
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

// The number a text reads as by the same rule, as the decimal its digits spell ("294.1995",
// not the double nearest it), so that it can be read in other units exactly (decimal.h); a
// hexadecimal or octal number by its value. Empty when the number is beyond the range of doubles.
std::optional<Decimal> readDecimal(std::string_view text, DecimalMark mark = DecimalMark::Period);

namespace detail {

inline constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The texts most fields hold: an optional minus, at most 15 digits in all with at most one point,
// nothing else. Their value is the whole number of their digits divided by a power of ten, both
// exact doubles, so that the one rounding of the division gives the very double that the general
// conversion gives for the decimal. False for any other text. Inline, as the seventeen readings of
// a run are most of its work. Measured in corbel-batch (callgrind, one job, 20,000 realistic rows
// less the run on the header alone): 8,139 instructions a row with it, 11,262 with readAnyText
// for every field, 28% fewer.
inline bool readShortDecimal(std::string_view s, DecimalMark mark, double& value)
{
    const std::size_t n = s.size();
    if (n - 1 >= 17) return false; // empty (n - 1 wraps round) or too long
    const char* const p = s.data();
    // The commonest of all, a whole number of one to four digits, without a loop: 5% fewer
    // instructions a row than with the loop below (8,139 against 8,542).
    const auto digitAt = [p](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(p[i])) - '0'; };
    if (n <= 4) {
        const unsigned d0 = digitAt(0);
        unsigned whole = d0;
        bool digits = d0 < 10;
        if (n >= 2) {
            const unsigned d1 = digitAt(1);
            digits &= d1 < 10;
            whole = whole * 10 + d1;
            if (n >= 3) {
                const unsigned d2 = digitAt(2);
                digits &= d2 < 10;
                whole = whole * 10 + d2;
                if (n == 4) {
                    const unsigned d3 = digitAt(3);
                    digits &= d3 < 10;
                    whole = whole * 10 + d3;
                }
            }
        }
        if (digits) {
            value = static_cast<double>(whole);
            return true;
        }
    }
    const bool negative = p[0] == '-';
    const char comma = mark == DecimalMark::PeriodOrComma ? ',' : '.';
    std::uint64_t digits = 0;
    std::size_t point = n; // none
    for (std::size_t i = negative; i < n; ++i) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(p[i])) - '0';
        if (digit < 10) {
            digits = digits * 10 + digit;
        } else if ((p[i] == '.' || p[i] == comma) && point == n) {
            point = i;
        } else {
            return false;
        }
    }
    const std::size_t count = n - negative - (point != n);
    if (count - 1 >= 15) return false; // no digit (count - 1 wraps round), or more than 15
    double v = static_cast<double>(digits);
    if (point != n) v /= powersOfTen[n - 1 - point];
    value = negative && digits != 0 ? -v : v;
    return true;
}

// Every other text, by the whole rule.
NumberReading readAnyText(std::string_view text, DecimalMark mark);

} // namespace detail

inline NumberReading readNumberText(std::string_view text, DecimalMark mark)
{
    if (double shortDecimal = 0; detail::readShortDecimal(text, mark, shortDecimal)) return {shortDecimal, false, true};
    return detail::readAnyText(text, mark);
}

} // namespace corbel
