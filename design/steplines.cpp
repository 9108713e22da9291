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

// `words` with "%1" replaced by `number`'s text.
std::string withNumber(std::string_view words, const std::optional<StatedNumber>& number, const UnitSystem& units,
                       std::string_view separator)
{
    std::string out(words);
    if (!number) return out;
    if (const std::size_t at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, statedText(*number, units, separator, number->withUnit));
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
        line.formula = localDecimals(withNumber(step.formula, step.formulaNumber, units, separator), separator);
        line.value = statedText(step.value, units, separator, true);
        if (!step.counted.empty()) line.value += ' ' + std::string(step.counted);
        if (!step.note.empty()) line.value += " (" + std::string(step.note) + ')';
        std::string check;
        if (step.check) {
            line.broken = !step.check->holds;
            check = line.broken ? "NOT OK: " + checkWords(*step.check, separator)
                                : "OK: " + withNumber(step.holds, step.holdsNumber, units, separator);
        } else if (!step.holds.empty()) {
            check = "OK: " + withNumber(step.holds, step.holdsNumber, units, separator);
        }
        line.check = localDecimals(std::move(check), separator);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace corbel
