#include "validation.h"

#include "decimal.h"

#include <cmath>
#include <cstdint>

namespace corbel {

namespace {

// The digits of a short decimal as one whole number, and how many of them follow its point: the
// texts readShortDecimal takes (an optional minus, at most 15 digits, at most one point, a comma
// too where the mark reads one), and a factor's. False for any other text.
bool shortDigits(std::string_view s, char comma, std::uint64_t& digits, int& decimals, bool& negative)
{
    negative = !s.empty() && s[0] == '-';
    digits = 0;
    decimals = -1; // no point
    int count = 0;
    for (std::size_t i = negative; i < s.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(s[i])) - '0';
        if (digit < 10) {
            digits = digits * 10 + digit;
            ++count;
            decimals += decimals >= 0;
        } else if ((s[i] == '.' || s[i] == comma) && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    decimals = decimals < 0 ? 0 : decimals;
    return count >= 1 && count <= 15;
}

constexpr std::uint64_t exactInDouble = std::uint64_t{1} << 53;

// `text`, a short decimal, over a factor of few digits, where both, the power of ten between them
// taken into one, are whole numbers a double holds exactly: their quotient, rounded once by the
// division, is the exact quotient rounded once, as over() gives it, with no decimal made. That
// pays: corbel-batch on a schedule in kN, mm and N/mm2 takes 13,066 instructions a row with this,
// 38,529 with over() for every cell (callgrind, one job, 20,000 realistic rows less the header's
// run), and a row allocates nothing again.
bool shortQuotient(std::string_view text, DecimalMark mark, std::string_view factor, double& value)
{
    std::uint64_t n = 0, d = 0;
    int textDecimals = 0, factorDecimals = 0;
    bool negative = false, factorNegative = false;
    if (!shortDigits(text, mark == DecimalMark::PeriodOrComma ? ',' : '.', n, textDecimals, negative) ||
        !shortDigits(factor, '.', d, factorDecimals, factorNegative) || d == 0)
        return false;
    // n / 10^textDecimals over d / 10^factorDecimals: the power of ten goes to whichever side it
    // multiplies.
    for (int shift = factorDecimals - textDecimals; shift != 0; shift += shift > 0 ? -1 : 1) {
        std::uint64_t& side = shift > 0 ? n : d;
        if (side >= exactInDouble / 10) return false;
        side *= 10;
    }
    if (n >= exactInDouble || d >= exactInDouble) return false;
    const double quotient = static_cast<double>(n) / static_cast<double>(d);
    value = negative && n != 0 ? -quotient : quotient;
    return true;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

double choiceOf(std::string_view text, const InputSpec& spec)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (std::size_t i = 0; i < spec.choices.size(); ++i) {
        const std::string_view name = spec.choices[i];
        bool same = name.size() == text.size();
        for (std::size_t k = 0; same && k < name.size(); ++k) same = lower(name[k]) == lower(text[k]);
        if (same) return static_cast<double>(i);
    }
    return -1;
}

InputUnits inputUnitsOf(const DesignCode& code, const UnitSystem& units)
{
    InputUnits of{};
    for (std::size_t i = 0; i < code.inputs.size(); ++i) of[i] = &units.unit(code.inputs[i].dimension);
    return of;
}

std::optional<double> readInUnit(std::string_view text, DecimalMark mark, const Unit& typed, const Unit& to)
{
    if (typed.sameAs(to)) return readNumber(text, mark);
    if (to.isBase())
        if (double value = 0; shortQuotient(text, mark, typed.factor, value)) return value;
    const std::optional<Decimal> given = readDecimal(text, mark);
    if (!given) return std::nullopt;
    // The factors held by value: a reference into the optional that decimalOf gives would outlive it.
    const Decimal typedFactor = *decimalOf(typed.factor);
    const double value =
        to.isBase() ? over(*given, typedFactor) : over(times(*given, *decimalOf(to.factor)), typedFactor);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

InputValues readInputs(const DesignCode& code, const FieldTexts& fields, DecimalMark mark, const InputUnits& units)
{
    InputValues in{};
    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        const InputSpec& spec = code.inputs[i];
        const Unit& own = code.units->unit(spec.dimension);
        in[i] = spec.rule == Rule::OneOfChoices
                    ? choiceOf(fields.text(i), spec)
                    : readInUnit(fields.text(i), mark, units[i] ? *units[i] : own, own).value_or(0);
    }
    return in;
}

} // namespace corbel
