/*
 * Works out field texts in exact decimals and, where rounding could matter, tests each candidate
 * as the double it reads back to, since a decimal that looks right can land a rounding away.
 */
#include "unittexts.h"

#include "decimal.h"
#include "numberformat.h"
#include "validation.h"

#include <cmath>

namespace corbel {

std::optional<std::string> convertedText(std::string_view text, DecimalMark mark, const Unit& from, const Unit& to,
                                         std::string_view separator)
{
    const std::optional<double> value = readInUnit(text, mark, from, baseUnit);
    if (!value) return std::nullopt;
    const double x = *value;
    if (to.isBase()) {
        std::string shortest = formatShortest(x);
        if (const std::size_t point = shortest.find('.'); point != std::string::npos)
            shortest.replace(point, 1, separator);
        return shortest;
    }
    // The exact product, then as few of its digits as read back to the same number.
    const Decimal factor = *decimalOf(to.factor);
    const Decimal exact = times(decimalOf(x), factor);
    // For 30 t in kN the exact product is 294.1995; six digits give 294.2, which divides back to
    // about 30.00005, so all seven stay.
    for (std::size_t digits = 1; digits < exact.digits.size(); ++digits) {
        const Decimal shorter = rounded(exact, digits);
        if (over(shorter, factor) == x) return textOf(shorter, separator);
    }
    return textOf(exact, separator);
}

std::optional<std::string> minimumNuText(const DesignCode& code, const CodeChecks& checks, std::string_view quText,
                                         DecimalMark mark, const Unit& force, std::string_view separator)
{
    const LeastHorizontalLoad& least = code.leastHorizontal;
    const CheckResult& loads = checks.of(*least.check);
    // Only a finite ratio that failed against the least limit gets a text; the check may also fail
    // against another limit.
    if (loads.holds || loads.limit != least.ratio || !std::isfinite(loads.value)) return std::nullopt;
    const Unit& own = code.units->unit(Dimension::Force);
    const std::optional<Decimal> qu = readDecimal(quText, mark);
    const std::optional<double> Qu = readInUnit(quText, mark, force, own);
    if (!qu || !Qu) return std::nullopt;
    Decimal nu = times(*qu, *decimalOf(least.ratioText));
    for (int tries = 0; tries < 20; ++tries) {
        std::string text = textOf(nu, separator);
        // Compared as doubles in the code's own unit, where the exact product may fall just short
        // of the ratio.
        const double Nu = readInUnit(text, mark, force, own).value_or(0);
        if (Nu / *Qu >= least.ratio) return text;
        // The lower exponent holds the earlier digits in place, so 12.34 becomes 12.341.
        nu.digits += '1';
        --nu.exponent;
    }
    return std::nullopt;
}

} // namespace corbel
