#include "resultlines.h"

#include "numberformat.h"

#include <charconv>

namespace corbel {

namespace {

constexpr std::size_t wholeRoom = 20; // an int64's digits and sign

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

} // namespace

void writeMainSteelLine(LineText& line, double roundedAs, std::int64_t nMain, std::string_view decimalSeparator)
{
    line.clear();
    line.append("As= ");
    if (decimalSeparator == ".") {
        // The usual separator: the digits written in place.
        if (char* at = line.room(generalDigitsRoom)) {
            line.grow(static_cast<std::size_t>(writeGeneralDigits(at, roundedAs) - at));
            line.append(" cm2   use ");
            appendWhole(line, nMain);
            line.append(" bars");
            return;
        }
    }
    char digits[generalDigitsRoom];
    const char* const end = writeGeneralDigits(digits, roundedAs);
    const char* from = digits;
    for (const char* p = digits; p != end; ++p) {
        if (*p != '.') continue;
        line.append(std::string_view(from, static_cast<std::size_t>(p - from)));
        line.append(decimalSeparator);
        from = p + 1;
    }
    line.append(std::string_view(from, static_cast<std::size_t>(end - from)));
    line.append(" cm2   use ");
    appendWhole(line, nMain);
    line.append(" bars");
}

void writeHorizontalStirrupLine(LineText& line, std::int64_t nH)
{
    line.clear();
    line.append("use ");
    appendWhole(line, nH);
    line.append(" stirrups");
}

void writeVerticalStirrupLine(LineText& line, std::int64_t sV)
{
    line.clear();
    line.append("stirrup @ ");
    appendWhole(line, sV);
    line.append(" cm");
}

LineText mainSteelLine(double roundedAs, std::int64_t nMain, std::string_view decimalSeparator)
{
    LineText line;
    writeMainSteelLine(line, roundedAs, nMain, decimalSeparator);
    return line;
}

LineText horizontalStirrupLine(std::int64_t nH)
{
    LineText line;
    writeHorizontalStirrupLine(line, nH);
    return line;
}

LineText verticalStirrupLine(std::int64_t sV)
{
    LineText line;
    writeVerticalStirrupLine(line, sV);
    return line;
}

} // namespace corbel
