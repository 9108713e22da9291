#include "numberformat.h"

#include <charconv>
#include <cmath>

namespace corbel {

double roundHalfEven(double value, int places, bool* scaled)
{
    double factor = 1;
    for (int i = 0; i < places; ++i) factor *= 10; // exact powers of ten
    const double up = value * factor;
    if (scaled) *scaled = std::isfinite(up);
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return std::nearbyint(up) / factor;
}

std::string formatGeneral(double value, std::string_view decimalSeparator)
{
    if (value == 0) value = 0; // no "-0"
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text;
    for (const char* p = buffer; p != end; ++p) {
        if (*p == '.')
            text += decimalSeparator;
        else
            text += *p == 'e' ? 'E' : *p;
    }
    return text;
}

std::string formatShortest(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace corbel
