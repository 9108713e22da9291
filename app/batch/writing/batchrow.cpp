#include "batchrow.h"

#include "design/codes.h"
#include "design/designcode.h"
#include "design/numberformat.h"
#include "design/readingwords.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace corbel::batch {

using schedule::Conventions;
using schedule::HeaderMap;

namespace {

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

// The summary's statuses, in its order.
const std::vector<std::string_view>& statuses()
{
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> names{"designed"};
        for (const std::string_view name : unsafeStatusNames()) names.push_back(name);
        names.push_back(stops::numberOutOfRange.statusName);
        names.push_back(stops::inputRule.statusName);
        return names;
    }();
    return all;
}

constexpr std::string_view inputError = "input-error";

} // namespace

std::size_t statusCount() { return statuses().size(); }

std::string_view statusAt(std::size_t index) { return statuses()[index]; }

std::size_t statusIndexOf(std::string_view name)
{
    const std::vector<std::string_view>& all = statuses();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name) return i;
    return all.size() - 1;
}

RowMaker::RowMaker(const HeaderMap& map, Conventions conventions, bool strict, const UnitSystem& results,
                   bool markGiven)
    : map_(map), code_(*map.code), conventions_(conventions), strict_(strict), markGiven_(markGiven), results_(results),
      present_(results != *code_.units)
{
    for (std::size_t i = 0; i < map.inputOf.size(); ++i) {
        if (!map.inputOf[i]) continue;
        inputColumns_.emplace_back(i, *map.inputOf[i]);
        if (i < 64)
            inputsOf64_ |= std::uint64_t(1) << i;
        else
            inputBeyond64_ = true;
    }
    for (const std::size_t k : schedule::resultQuantities(code_)) {
        const KeptSpec& q = code_.kept[k];
        const ResultValue::Kind kind = !q.choices.empty() ? ResultValue::Kind::Name
                                       : q.isCount        ? ResultValue::Kind::Count
                                                          : ResultValue::Kind::Number;
        quantities_.push_back({k, kind, q.dimension});
    }
    row_.quantityCount = quantities_.size();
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

BatchRow& RowMaker::refusedRow(const RowCells& input)
{
    row_.input = input;
    row_.status = RunStatus::InputError;
    row_.statusName = inputError;
    row_.statusIndex = statusIndexOf(inputError);
    row_.message = message_;
    row_.warnings = warnings_;
    row_.lines = &noLines;
    for (std::size_t i = 0; i < row_.quantityCount; ++i) row_.quantities[i].kind = ResultValue::Kind::Empty;
    for (ResultValue& value : row_.suggestion) value.kind = ResultValue::Kind::Empty;
    return row_;
}

BatchRow& RowMaker::errorRow(RowCells input, std::size_t column)
{
    warnings_.clear();
    message_ = "input data error: ";
    message_ += map_.names[column];
    message_ += " holds the spreadsheet error ";
    message_ += input[column];
    return refusedRow(input);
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
[[gnu::always_inline]] inline void RowMaker::warnReadings(const RowCells& input, const DesignRecord& design,
                                                          std::string_view separator)
{
    const bool doubtful = (design.blank | design.notReadWhole).any();
    for (const auto& column : inputColumns_) {
        const std::size_t i = column.first, k = column.second; // named, so that the lambdas can take them
        if (!doubtful && !conventions_.decimalComma()) break;  // nothing to say of any cell
        if (i >= input.size) break;
        const std::string_view text = input[i];
        if (design.blank[k] || design.notReadWhole[k]) {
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
[[gnu::always_inline]] inline void RowMaker::warnChecks(const DesignRecord& design, std::string_view separator)
{
    if (!design.hasChecks) return;
    for (const CheckResult& check : design.checks)
        if (!check.holds)
            addWarning([&](std::string& out) { appendCheckWords(out, check, separator, results_, *code_.units); });
}

// The window's message of a run that stopped: the stop, the value and the limit that stopped a
// stage of the procedure, and for an input's rule the column that broke it.
[[gnu::always_inline]] inline void RowMaker::writeStopMessage(const StopReason& stop, std::string_view separator)
{
    appendStopMessage(message_, stop);
    if (stop.cause->numbers) {
        message_ += "; ";
        stop.cause->numbers(message_, stop, separator, results_, *code_.units);
    }
    if (stop.cause == &stops::inputRule) {
        const std::optional<std::size_t> column = map_.columnOf[stop.input];
        message_ += ": ";
        message_ += column ? std::string_view(map_.names[*column]) : stop.symbol;
        message_ += " ";
        message_ += stop.rule;
    }
}

// The quantities the run wrote, each in its cell, an empty cell for the others; said in the
// results' units, one multiplication each, where they are not the code's.
[[gnu::always_inline]] inline void RowMaker::takeQuantities(const DesignRecord& design)
{
    for (std::size_t i = 0; i < quantities_.size(); ++i) {
        const Quantity& q = quantities_[i];
        ResultValue& value = row_.quantities[i];
        if (!design.written.test(q.kept)) {
            value.kind = ResultValue::Kind::Empty;
            continue;
        }
        value.kind = q.kind;
        const double v = design.kept[q.kept];
        if (q.kind == ResultValue::Kind::Number)
            value.number = present_ ? results_.present(q.dimension, v, *code_.units) : v;
        else if (q.kind == ResultValue::Kind::Count && present_) // sV, a whole number of cm, is one of mm
            value.count = std::llround(results_.present(q.dimension, v, *code_.units));
        else
            value.count = static_cast<std::int64_t>(v);
    }
}

BatchRow& RowMaker::rowOf(RowCells input, const DesignRecord& design, std::string_view notes)
{
    const std::string_view separator = conventions_.decimalSeparator();

    warnings_.clear();
    if (!markGiven_ && mayLookLikeThousands(input) && thousandsRefusal(input)) return refusedRow(input);

    warnReadings(input, design, separator);
    warnChecks(design, separator);

    message_.clear();
    if (design.stop) writeStopMessage(*design.stop, separator);
    const bool refused = strict_ && !warnings_.empty() && design.status != RunStatus::InputError;
    if (refused) {
        message_ = "input data error: ";
        message_ += warnings_;
        message_ += " (--strict)";
        return refusedRow(input);
    }
    if (!notes.empty()) addWarning([&](std::string& out) { out += notes; });
    row_.input = input;
    row_.status = design.status;
    row_.statusName = statusName(design.stop);
    row_.statusIndex = statusIndexOf(row_.statusName);
    row_.message = message_;
    row_.warnings = warnings_;
    row_.lines = &design.lines;
    for (ResultValue& value : row_.suggestion) value.kind = ResultValue::Kind::Empty;
    takeQuantities(design);
    return row_;
}

} // namespace corbel::batch
