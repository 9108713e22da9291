/*
 * Writes numbers straight into a line's own storage when it has room for the longest possible one,
 * and by way of a stack buffer otherwise.
 */
#include "resultlines.h"

#include "numberformat.h"

#include <charconv>

namespace corbel {

namespace {
// The longest value, -9223372036854775808, fills exactly 20 characters, so to_chars has room for
// any n and its error code can go unread.
constexpr std::size_t wholeRoom = 20; // an int64's digits and sign
} // namespace

void appendWhole(LineText& line, std::int64_t n)
{
    if (char* at = line.room(wholeRoom)) {
        line.grow(static_cast<std::size_t>(std::to_chars(at, at + wholeRoom, n).ptr - at));
        return;
    }
    char digits[wholeRoom];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    line.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void appendGeneral(LineText& line, double value, std::string_view decimalSeparator)
{
    if (decimalSeparator == ".") {
        // The usual separator: the digits written in place.
        if (char* at = line.room(generalDigitsRoom)) {
            line.grow(static_cast<std::size_t>(writeGeneralDigits(at, value) - at));
        } else {
            char digits[generalDigitsRoom];
            line.append(std::string_view(digits, static_cast<std::size_t>(writeGeneralDigits(digits, value) - digits)));
        }
        return;
    }
    char digits[generalDigitsRoom];
    const char* const end = writeGeneralDigits(digits, value);
    const char* from = digits;
    // Copies each stretch before a point and puts the separator in the point's place, whatever its
    // length: with "," the digits 12.5 go in as "12", "," and "5". The append after the loop adds
    // the rest, or the whole text when it has no point.
    for (const char* p = digits; p != end; ++p) {
        if (*p != '.') continue;
        line.append(std::string_view(from, static_cast<std::size_t>(p - from)));
        line.append(decimalSeparator);
        from = p + 1;
    }
    line.append(std::string_view(from, static_cast<std::size_t>(end - from)));
}

} // namespace corbel
