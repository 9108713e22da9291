#include "picturesize.h"

#include <cmath>
#include <limits>

namespace corbel::output {

namespace {

// Nearest whole number, halves to the even neighbour, whatever the floating-point rounding mode.
// value - floor(value) is exact wherever it can come to a half, so the halves are seen exactly.
std::optional<std::int32_t> madeWhole(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (!(value >= lowest - 0.5 && value <= highest + 0.5)) return std::nullopt; // also NaN

    const double below = std::floor(value);
    const double fraction = value - below;
    double whole = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1;
    if (whole < lowest || whole > highest) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

} // namespace

std::optional<PictureBox> pictureBox(float P, float W, float H)
{
    std::optional<std::int32_t> width, height;
    if (P < W) {
        width = madeWhole(P);
        height = madeWhole(static_cast<double>(P) / static_cast<double>(W) * static_cast<double>(H));
    } else {
        width = madeWhole(W);
        height = madeWhole(H);
    }
    if (!width || !height) return std::nullopt;

    const double left = (static_cast<double>(P) - *width) / 2;
    return PictureBox{*width, *height, static_cast<float>(left)};
}

} // namespace corbel::output
