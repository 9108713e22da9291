#include "batchrow.h"

#include "design/numberformat.h"
#include "design/readingwords.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace corbel::batch {

using schedule::Conventions;
using schedule::HeaderMap;
using schedule::resultQuantities;

namespace {

// The result quantity at `I`, an empty cell unless the run wrote it: the table's entry is known
// at compile time, so that each is a test of one bit and a load from a fixed place in the state.
template <std::size_t I>
void takeQuantity(ResultValue& value, const KeptSet& written, const DesignState& state)
{
    constexpr const KeptQuantity& q = keptQuantity(resultQuantities[I]);
    if (!written[indexOf(q.kept)]) return;
    if constexpr (isCount(q)) {
        value.kind = ResultValue::Kind::Count;
        value.count = state.*q.count;
    } else {
        value.kind = ResultValue::Kind::Number;
        value.number = state.*q.value;
    }
}

template <std::size_t... I>
void takeQuantities(std::array<ResultValue, resultQuantities.size()>& values, const KeptSet& written,
                    const DesignState& state, std::index_sequence<I...>)
{
    (takeQuantity<I>(values[I], written, state), ...);
}

// The quantities the run wrote, said in `units`: one multiplication each. By the table at run
// time, and never inlined, so that the usual row's code stays as it was without them.
[[gnu::noinline]] std::array<ResultValue, resultQuantities.size()>
quantitiesIn(const UnitSystem& units, const KeptSet& written, const DesignState& state)
{
    std::array<ResultValue, resultQuantities.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const KeptQuantity& q = keptQuantity(resultQuantities[i]);
        if (!written[indexOf(q.kept)]) continue;
        const Unit& unit = units.unit(q.dimension);
        ResultValue& value = values[i];
        if (isCount(q)) { // sV, a whole number of cm, is one of mm
            value.kind = ResultValue::Kind::Count;
            value.count = std::llround(unit.fromProcedure(static_cast<double>(state.*q.count)));
        } else {
            value.kind = ResultValue::Kind::Number;
            value.number = unit.fromProcedure(state.*q.value);
        }
    }
    return values;
}

// The digits of `text` when it is a whole number with its thousands separated by `separator`:
// one to three digits, not beginning with 0, then groups of a separator and exactly three digits
// ("3.600", "12.500.000"); empty for any other text ("3.6", "0.500", "3.6000").
std::optional<std::string> thousandsWritten(std::string_view text, char separator)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t lead = 0;
    while (lead < text.size() && isDigit(text[lead])) ++lead;
    if (lead == 0 || lead > 3 || text[0] == '0' || lead == text.size()) return std::nullopt;
    std::string digits(text.substr(0, lead));
    for (std::size_t at = lead; at < text.size(); at += 4) {
        if (text[at] != separator || at + 4 > text.size()) return std::nullopt;
        for (std::size_t k = at + 1; k < at + 4; ++k)
            if (!isDigit(text[k])) return std::nullopt;
        digits += text.substr(at + 1, 3);
    }
    return digits;
}

} // namespace

RowMaker::RowMaker(const HeaderMap& map, Conventions conventions, bool strict, const UnitSystem& results,
                   bool markGiven)
    : map_(map), conventions_(conventions), strict_(strict), markGiven_(markGiven), results_(results),
      present_(!results.isProcedureUnits())
{
    for (std::size_t i = 0; i < map.inputOf.size(); ++i) {
        if (!map.inputOf[i]) continue;
        inputColumns_.emplace_back(i, indexOf(*map.inputOf[i]));
        if (i < 64)
            inputsOf64_ |= std::uint64_t(1) << i;
        else
            inputBeyond64_ = true;
    }
}

bool RowMaker::mayLookLikeThousands(const RowCells& input) const
{
    // Looked for in the whole record at once where it can be: a cell at a time, the search cost
    // some 800 instructions a row of seventeen inputs, 8 % of a row's design (callgrind).
    const char thousands = conventions_.decimalComma() ? '.' : ',';
    if (thousands == conventions_.separator) // a cell that holds the separator was quoted: not plain
        return inputBeyond64_ || (inputsOf64_ & ~input.plain) != 0;
    if (!input.inRecord || input.size == 0) return true;
    const char* first = input[0].data();
    const char* last = input[input.size - 1].data() + input[input.size - 1].size();
    return std::memchr(first, thousands, static_cast<std::size_t>(last - first)) != nullptr;
}

template <class Write>
void RowMaker::addWarning(Write write)
{
    const std::size_t before = warnings_.size();
    if (before > 0) warnings_ += "; ";
    const std::size_t start = warnings_.size();
    write(warnings_);
    if (warnings_.size() == start) warnings_.resize(before); // it had nothing to say
}

static const ResultLines noLines;

BatchRow RowMaker::errorRow(RowCells input, std::size_t column)
{
    warnings_.clear();
    message_ = "input data error: ";
    message_ += map_.names[column];
    message_ += " holds the spreadsheet error ";
    message_ += input[column];
    return BatchRow{input, RunStatus::InputError, message_, warnings_, {}, noLines};
}

// The steps of rowOf, each inlined into it: a row's words are made on every row.

// Whether a cell of an input column reads as a whole number written with a thousands separator;
// if so the row's message says which.
[[gnu::always_inline]] inline bool RowMaker::thousandsRefusal(const RowCells& input)
{
    const char thousands = conventions_.decimalComma() ? '.' : ',';
    for (const auto& [i, k] : inputColumns_) {
        if (i >= input.size || input.numberAt(i) || input[i].find(thousands) == std::string_view::npos) continue;
        if (const std::optional<std::string> whole = thousandsWritten(input[i], thousands)) {
            message_ = "input data error: ";
            message_ += map_.names[i];
            message_ += " \"";
            message_ += input[i];
            message_ += "\" looks like ";
            message_ += *whole;
            message_ += " written with a thousands separator (--decimal-comma or --decimal-point tells how to "
                        "read it)";
            return true;
        }
    }
    return false;
}

// Each doubtful reading of a column the file has, in the warnings; a missing column takes the
// default.
[[gnu::always_inline]] inline void RowMaker::warnReadings(const RowCells& input, const DesignOutcome& outcome,
                                                          std::string_view separator)
{
    const bool doubtful = (outcome.blank | outcome.notReadWhole).any();
    for (const auto& column : inputColumns_) {
        const std::size_t i = column.first, k = column.second; // named, so that the lambdas can take them
        if (!doubtful && !conventions_.decimalComma()) break;  // nothing to say of any cell
        if (i >= input.size) break;
        const std::string_view text = input[i];
        if (outcome.blank[k] || outcome.notReadWhole[k]) {
            addWarning(
                [&](std::string& out) { appendReadingWords(out, map_.names[i], text, conventions_.mark, separator); });
        } else if (conventions_.decimalComma() && text.find('.') != std::string_view::npos) {
            // Where numbers are written with decimal commas, "3.600" is likelier three thousand six
            // hundred than the 3.6 it reads as.
            const NumberReading reading = readNumberText(text, conventions_.mark);
            if (reading.value)
                addWarning([&](std::string& out) {
                    out += map_.names[i];
                    out += " \"";
                    out += text;
                    out += "\" read as ";
                    appendGeneral(out, *reading.value, separator);
                    out += ", with a decimal point in a file of decimal commas";
                });
        }
    }
}

// Each code check the design breaks, in the warnings.
[[gnu::always_inline]] inline void RowMaker::warnChecks(const DesignOutcome& outcome, std::string_view separator)
{
    if (!outcome.checks) return;
    for (const CheckResult& check : outcome.checks->results)
        if (!check.holds) addWarning([&](std::string& out) { appendCheckWords(out, check, separator, results_); });
}

// The window's message of a run that stopped: the stop, the value and the limit that stopped a
// stage of the procedure, and for an input's rule the column that broke it.
[[gnu::always_inline]] inline void RowMaker::writeStopMessage(const StopReason& stop, std::string_view separator)
{
    appendStopMessage(message_, stop);
    if (const std::string numbers = stopNumbers(stop, separator, results_); !numbers.empty()) {
        message_ += "; ";
        message_ += numbers;
    }
    if (stop.cause == StopReason::Cause::InputRule) {
        const Input broken = stop.input;
        const std::optional<std::size_t> column = map_.columnOf[indexOf(broken)];
        message_ += ": ";
        message_ += column ? std::string_view(map_.names[*column]) : inputField(broken).symbol;
        message_ += " ";
        message_ += ruleWords(inputField(broken).rule);
    }
}

BatchRow RowMaker::rowOf(RowCells input, const DesignOutcome& outcome, const DesignState& state, std::string_view notes)
{
    const std::string_view separator = conventions_.decimalSeparator();

    warnings_.clear();
    if (!markGiven_ && mayLookLikeThousands(input) && thousandsRefusal(input))
        return BatchRow{input, RunStatus::InputError, message_, warnings_, {}, noLines};

    warnReadings(input, outcome, separator);
    warnChecks(outcome, separator);

    message_.clear();
    if (outcome.stop) writeStopMessage(*outcome.stop, separator);
    // One row object, returned as it is made (a second return would copy it).
    const bool refused = strict_ && !warnings_.empty() && outcome.status != RunStatus::InputError;
    if (refused) {
        message_ = "input data error: ";
        message_ += warnings_;
        message_ += " (--strict)";
    }
    if (!refused && !notes.empty()) addWarning([&](std::string& out) { out += notes; });
    BatchRow row{input,    refused ? RunStatus::InputError : outcome.status,
                 message_, warnings_,
                 {},       refused ? noLines : outcome.lines};
    if (refused) return row;
    if (present_)
        row.quantities = quantitiesIn(results_, outcome.written, state);
    else
        takeQuantities(row.quantities, outcome.written, state, std::make_index_sequence<resultQuantities.size()>());
    return row;
}

} // namespace corbel::batch
