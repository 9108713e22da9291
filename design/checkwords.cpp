/*
 * Writes a value with just enough decimals to differ from its limit: 1.0004 against 1 is told at
 * four places.
 */
#include "checkwords.h"

namespace corbel {

void appendApart(std::string& out, double value, double limit, double shownLimit, std::string_view separator)
{
    for (int places = 2; places <= 15; ++places) {
        const double rounded = roundHalfEven(value, places);
        if (rounded != shownLimit || value == limit) return appendGeneral(out, rounded, separator);
    }
    // Reached when even 15 places round to the limit shown.
    appendGeneral(out, value, separator);
}

} // namespace corbel
