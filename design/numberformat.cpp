#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace corbel {

namespace {

// A whole number of hundredths below 10^15 has at most 15 significant digits, and the double
// nearest it, rounded to 15 digits, gives those digits back exactly (the double is within
// 2^-53 of it, far inside half a step of the 15th digit); from 0.01 to 10^13 the general form
// takes no exponent.
constexpr double hundredthsLimit = 1e15;

char* writeHundredths(char* out, std::int64_t cents)
{
    if (cents < 0) {
        *out++ = '-';
        cents = -cents;
    }
    out = std::to_chars(out, out + 20, cents / 100).ptr;
    const int fraction = static_cast<int>(cents % 100);
    if (fraction != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) *out++ = static_cast<char>('0' + fraction % 10);
    }
    return out;
}

} // namespace

double roundHalfEven(double value, int places, bool* scaled)
{
    double factor = 1;
    for (int i = 0; i < places; ++i) factor *= 10; // exact powers of ten
    const double up = value * factor;
    if (scaled) *scaled = std::isfinite(up);
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return std::nearbyint(up) / factor;
}

char* writeGeneralDigits(char* out, double value)
{
    if (value == 0) value = 0; // no "-0"
    const double cents = std::nearbyint(value * 100);
    if (std::fabs(cents) < hundredthsLimit && cents / 100 == value)
        return writeHundredths(out, static_cast<std::int64_t>(cents));
    char* const end = std::to_chars(out, out + generalDigitsRoom, value, std::chars_format::general, 15).ptr;
    for (char* p = out; p != end; ++p)
        if (*p == 'e') *p = 'E';
    return end;
}

void appendGeneral(std::string& out, double value, std::string_view decimalSeparator)
{
    char digits[generalDigitsRoom];
    const char* const end = writeGeneralDigits(digits, value);
    if (decimalSeparator == ".") {
        out.append(digits, static_cast<std::size_t>(end - digits)); // the digits as they are written
        return;
    }
    const char* from = digits;
    for (const char* p = digits; p != end; ++p) {
        if (*p != '.') continue;
        out.append(from, static_cast<std::size_t>(p - from));
        out += decimalSeparator;
        from = p + 1;
    }
    out.append(from, static_cast<std::size_t>(end - from));
}

std::string formatGeneral(double value, std::string_view decimalSeparator)
{
    std::string text;
    appendGeneral(text, value, decimalSeparator);
    return text;
}

std::string formatRounded(double value, int places, std::string_view decimalSeparator)
{
    bool scaled = true;
    const double rounded = roundHalfEven(value, places, &scaled);
    return formatGeneral(scaled ? rounded : value, decimalSeparator);
}

std::string formatShortest(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace corbel
