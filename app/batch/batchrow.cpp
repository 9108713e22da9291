/*
 * Turns the outcome of one design run into the row a writer prints. The warnings are gathered
 * first, from the cells and then from the design's checks; the message follows, and the quantities
 * come last. That order matters, since strict mode decides from the finished warnings whether the
 * row keeps its results. The texts are built in members that each call clears first.
 */
#include "batchrow.h"

#include "design/numberformat.h"
#include "design/readingwords.h"

namespace corbel::batch {

void RowMaker::addWarning(std::string_view words)
{
    if (words.empty()) return;
    if (!warnings_.empty()) warnings_ += "; ";
    warnings_ += words;
}

BatchRow RowMaker::rowOf(const Record& input, const DesignOutcome& outcome, const DesignState& state)
{
    // Static because a row refers to its lines instead of copying them: a local would be gone once
    // the row is returned.
    static const ResultLines noLines;
    const std::string_view separator = conventions_.decimalSeparator();

    // Each doubtful reading of a column the file has; a missing column takes the default.
    warnings_.clear();
    for (std::size_t i = 0; i < map_.inputOf.size() && i < input.cells.size(); ++i) {
        // A column that is only copied has no reading to doubt.
        if (!map_.inputOf[i]) continue;
        const std::size_t k = indexOf(*map_.inputOf[i]);
        const std::string& text = input.cells[i];
        if (outcome.blank[k] || outcome.notReadWhole[k]) {
            addWarning(readingWords(map_.names[i], text, conventions_.mark, separator));
        } else if (conventions_.decimalComma() && text.find('.') != std::string::npos) {
            // Where numbers are written with decimal commas, "3.600" is likelier three thousand six
            // hundred than the 3.6 it reads as.
            const NumberReading reading = readNumberText(text, conventions_.mark);
            if (reading.value)
                addWarning(map_.names[i] + " \"" + text + "\" read as " + formatGeneral(*reading.value, separator) +
                           ", with a decimal point in a file of decimal commas");
        }
    }
    if (outcome.checks)
        for (const CheckResult& check : outcome.checks->results) addWarning(checkWords(check, separator));

    message_.clear();
    if (outcome.stop) {
        if (outcome.stop->cause == StopReason::Cause::InputRule) {
            const Input broken = outcome.stop->input;
            // A defaulted input can break a rule too; having no column in the file, it is named by
            // its symbol in the input table.
            const std::optional<std::size_t> column = map_.columnOf[indexOf(broken)];
            message_ = stopMessage(*outcome.stop) + ": " +
                       (column ? map_.names[*column] : std::string(inputField(broken).symbol)) + " " +
                       std::string(ruleWords(inputField(broken).rule));
        } else {
            message_ = stopMessage(*outcome.stop);
        }
    }
    // A row that already ended as an input error keeps its own message, which says more than the
    // warnings would.
    if (strict_ && !warnings_.empty() && outcome.status != RunStatus::InputError) {
        message_ = "input data error: " + warnings_ + " (--strict)";
        return BatchRow{input, RunStatus::InputError, message_, warnings_, {}, noLines};
    }

    BatchRow row{input, outcome.status, message_, warnings_, {}, outcome.lines};
    for (std::size_t i = 0; i < resultQuantities.size(); ++i) {
        const KeptQuantity& q = keptQuantity(resultQuantities[i]);
        ResultValue& value = row.quantities[i];
        // A quantity the run did not write stays Empty, so that it cannot be taken for a computed
        // zero.
        if (!wrote(outcome.written, q.kept)) continue;
        if (isCount(q)) {
            value.kind = ResultValue::Kind::Count;
            value.count = state.*q.count;
        } else {
            value.kind = ResultValue::Kind::Number;
            value.number = state.*q.value;
        }
    }
    return row;
}

} // namespace corbel::batch
