#include "steplines.h"

#include "numberformat.h"

#include <cstdint>

namespace corbel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal points of words ("1.15 × Nu") as `separator`: each period between two digits, the
// digits after one not starting another.
std::string localDecimals(std::string words, std::string_view separator)
{
    if (separator == ".") return words;
    std::string out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i + 2 < words.size() && isDigit(words[i]) && words[i + 1] == '.' && isDigit(words[i + 2])) {
            out += words[i];
            out += separator;
            out += words[i + 2];
            i += 2;
            continue;
        }
        out += words[i];
    }
    return out;
}

// `words` with "%1", "%2"... replaced by the texts of `numbers` in order.
std::string withNumbers(std::string_view words, const std::vector<StatedNumber>& numbers, const UnitSystem& units,
                        std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t n =
            i + 1 < words.size() && words[i] == '%' ? static_cast<std::size_t>(words[i + 1] - '1') : 9;
        if (n < numbers.size()) {
            out += statedText(numbers[n], units, separator, numbers[n].withUnit);
            ++i;
            continue;
        }
        out += words[i];
    }
    return out;
}

} // namespace

std::string statedText(const StatedNumber& number, const UnitSystem& units, std::string_view separator, bool withUnit)
{
    const double value = units.fromProcedure(number.dimension, number.value);
    std::string text = number.places == wholePlaces ? std::to_string(static_cast<std::int64_t>(value))
                                                    : formatRounded(value, number.places, separator);
    const std::string_view unit = units.unitName(number.dimension);
    if (withUnit && !unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::vector<StepLine> stepLines(const DesignCode& code, const DesignInputs& in, const DesignState& state,
                                const CodeChecks& checks, const UnitSystem& units, std::string_view separator)
{
    std::vector<StepLine> lines;
    for (const Step& step : code.steps(in, state, checks)) {
        StepLine line;
        line.what = step.what;
        line.formula = localDecimals(withNumbers(step.formula, step.formulaNumbers, units, separator), separator);
        line.value = statedText(step.value, units, separator, true);
        if (!step.counted.empty()) line.value += ' ' + std::string(step.counted);
        if (!step.note.empty()) line.value += " (" + std::string(step.note) + ')';
        std::string check;
        if (step.check) {
            line.broken = !step.check->holds;
            check = line.broken ? "NOT OK: " + checkWords(*step.check, separator, units)
                                : "OK: " + withNumbers(step.holds, step.holdsNumbers, units, separator);
        } else if (!step.holds.empty()) {
            check = "OK: " + withNumbers(step.holds, step.holdsNumbers, units, separator);
        }
        line.check = localDecimals(std::move(check), separator);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace corbel
