/*
 * Turns the steps a design code states into finished texts, in the user's units and with the
 * user's decimal separator. stepLines takes the steps from the record's code, fills the numbered
 * places in their words through withNumbers and statedText, then passes the formula and check
 * texts through localDecimals. The record needs its code set, since both the steps and the units
 * to convert from come from there.
 */
#include "steplines.h"

#include "designcode.h"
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
        // "10.5" becomes "10,5" with a comma as separator, while the period in "t.m" has no digits
        // beside it and stays. In "1.2.3" the 2 is already used up by the first match, which gives
        // "1,2.3".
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

// `words` with "%1", "%2"... "%10"... replaced by the texts of `numbers` in order.
std::string withNumbers(std::string_view words, const std::vector<StatedNumber>& numbers, const UnitSystem& shown,
                        const UnitSystem& code, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::size_t end = i + 1, n = 0;
        // Takes all the digits that follow, so "%12" is number 12 and not number 1 followed by a
        // 2.
        while (words[i] == '%' && end < words.size() && isDigit(words[end]))
            n = n * 10 + static_cast<std::size_t>(words[end++] - '0');
        // Places count from 1; "%0", a lone "%" and a place beyond the list stay in the text as
        // written.
        if (end > i + 1 && n >= 1 && n <= numbers.size()) {
            out += statedText(numbers[n - 1], shown, code, separator, numbers[n - 1].withUnit);
            i = end - 1;
            continue;
        }
        out += words[i];
    }
    return out;
}

} // namespace

std::string statedText(const StatedNumber& number, const UnitSystem& shown, const UnitSystem& code,
                       std::string_view separator, bool withUnit)
{
    const double value = shown.present(number.dimension, number.value, code);
    // The cast drops a fraction instead of rounding it, so wholePlaces is for values that are
    // already whole.
    std::string text = number.places == wholePlaces ? std::to_string(static_cast<std::int64_t>(value))
                                                    : formatRounded(value, number.places, separator);
    const std::string_view unit = shown.unitName(number.dimension);
    if (withUnit && !unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

std::string statementText(const Statement& statement, const UnitSystem& shown, const UnitSystem& code,
                          std::string_view separator)
{
    return withNumbers(statement.words, statement.numbers, shown, code, separator);
}

std::vector<StepLine> stepLines(const DesignRecord& record, const UnitSystem& shown, std::string_view separator)
{
    const UnitSystem& code = *record.code->units;
    const auto numbered = [&](std::string_view words, const std::vector<StatedNumber>& numbers) {
        return withNumbers(words, numbers, shown, code, separator);
    };
    std::vector<StepLine> lines;
    for (const Step& step : record.code->steps(record)) {
        StepLine line;
        line.what = step.what;
        // The inserted numbers are formatted with the separator already; the second pass is for
        // decimals written in the formula itself.
        line.formula = localDecimals(numbered(step.formula, step.formulaNumbers), separator);
        line.value = statedText(step.value, shown, code, separator, true);
        if (!step.counted.empty()) line.value += ' ' + std::string(step.counted);
        if (!step.note.empty()) line.value += " (" + std::string(step.note) + ')';
        std::string check;
        // A completed design can still break a code check, so the verdict is read here and the
        // step's holding words are used only when it holds.
        if (step.check) {
            line.broken = !step.check->holds;
            check = line.broken ? "NOT OK: " + checkWords(*step.check, separator, shown, code)
                                : "OK: " + numbered(step.holds, step.holdsNumbers);
        } else if (!step.holds.empty()) {
            check = "OK: " + numbered(step.holds, step.holdsNumbers);
        }
        line.check = localDecimals(std::move(check), separator);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace corbel
