#include "unittexts.h"

#include "decimal.h"
#include "numberformat.h"
#include "validation.h"

namespace corbel {

std::optional<std::string> convertedText(std::string_view text, DecimalMark mark, const Unit& from, const Unit& to,
                                         std::string_view separator)
{
    const std::optional<double> value = readInProcedureUnits(text, mark, from);
    if (!value) return std::nullopt;
    const double x = *value;
    if (to.isProcedures()) {
        std::string shortest = formatShortest(x);
        if (const std::size_t point = shortest.find('.'); point != std::string::npos)
            shortest.replace(point, 1, separator);
        return shortest;
    }
    // The exact product, then as few of its digits as read back to the same number.
    const Decimal factor = *decimalOf(to.factor);
    const Decimal exact = times(decimalOf(x), factor);
    for (std::size_t digits = 1; digits < exact.digits.size(); ++digits) {
        const Decimal shorter = rounded(exact, digits);
        if (over(shorter, factor) == x) return textOf(shorter, separator);
    }
    return textOf(exact, separator);
}

} // namespace corbel
