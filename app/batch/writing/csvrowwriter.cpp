/*
 * Writes batch results as CSV records into a buffer that is handed to a sink in large pieces. The
 * format's constructor groups the chosen columns into runs of one kind. For each record, row()
 * asks the buffer for room once and passes one write pointer through the step for each run, which
 * returns it past its last separator. Those steps check no bounds, so the room must cover them.
 * The writer builds the format in header(), which therefore has to come before units() and row().
 */
#include "csvrowwriter.h"

#include <charconv>
#include <cstring>

namespace corbel::batch {

using schedule::cellRoom;
using schedule::copyBytes;
using schedule::lineAt;
using schedule::OutBuffer;
using schedule::writeCell;
using schedule::writePlainCell;
using schedule::writeTextCell;

namespace {

// The most a number takes: a shortest form with its scratch, or one rounded to --digits decimals.
constexpr std::size_t numberRoom = shortestRoom + 8;

} // namespace

// Whether numbers need quotes is settled here: with a decimal comma and a comma separator, 1,5
// would otherwise read as two cells. The body reads columns_, since the parameter has been moved
// from.
CsvRowFormat::CsvRowFormat(char separator, NumberStyle style, OutputColumns columns)
    : separator_(separator), style_(style), quoteNumbers_(style.decimalComma && separator == ','),
      plainNumbers_(!style.decimalComma && !style.digits), columns_(std::move(columns))
{
    for (const std::size_t k : schedule::resultQuantities(*columns_.code))
        names_.push_back(columns_.code->kept[k].choices);
    // Columns of kinds Input, Input, Status, Quantity, Quantity give the runs [0,2), [2,3) and
    // [3,5); `to` is one past the last.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (runs_.empty() || runs_.back().kind != columns_[i].kind) runs_.push_back({columns_[i].kind, i, i});
        runs_.back().to = i + 1;
    }
    for (Run& run : runs_) {
        const std::size_t first = columns_[run.from].index;
        run.inOrder = true;
        for (std::size_t i = run.from; i < run.to && run.inOrder; ++i)
            run.inOrder = columns_[i].index == first + (i - run.from);
        // The mask has 64 bits, so a run reaching index 64 or beyond keeps cells at 0 and is
        // written cell by cell. Input columns 2, 3 and 4 give 4 + 8 + 16 = 28.
        if (run.kind != OutputColumn::Kind::Input || !run.inOrder || first + (run.to - run.from) > 64) continue;
        for (std::size_t i = run.from; i < run.to; ++i) run.cells |= std::uint64_t(1) << columns_[i].index;
    }
}

// Calls cellText more than once for a column, first to size the record and then to write it, so it
// has to give the same text each time.
template <class CellText>
void CsvRowFormat::textRecord(OutBuffer& out, CellText cellText) const
{
    std::size_t room = 3;
    for (const OutputColumn& column : columns_) room += cellRoom(cellText(column).size()) + 1;
    char* p = out.room(room);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) *p++ = separator_;
        p = writeTextCell(p, cellText(columns_[i]), separator_, style_.keepFormulas);
    }
    // A record of one empty cell written as nothing would be an empty line, which readers skip.
    if (columns_.size() == 1 && cellText(columns_[0]).empty()) {
        *p++ = '"';
        *p++ = '"';
    }
    *p++ = '\n';
    out.wrote(p);
}

void CsvRowFormat::header(OutBuffer& out, const std::vector<std::string>& inputHeader) const
{
    textRecord(out, [&](const OutputColumn& column) { return columnName(*columns_.code, column, inputHeader); });
}

void CsvRowFormat::units(OutBuffer& out, const std::vector<std::string>& inputUnits, const UnitSystem& results) const
{
    textRecord(out,
               [&](const OutputColumn& column) { return columnUnit(*columns_.code, column, inputUnits, results); });
}

// The steps of a row's record, the hot path of a CSV run, each inlined into row() so that the
// record's pointer stays in a register. Each cell is followed by the separator; the last one's
// becomes the line end. An empty cell writes nothing, and any other something.

// Room for the most the record can take, made once: every input cell as given at most once.
[[gnu::always_inline]] inline std::size_t CsvRowFormat::roomFor(const BatchRow& row) const
{
    return 8 + columns_.size() * (numberRoom + 3) + cellRoom(row.input.textBytes) + cellRoom(row.message.size()) +
           cellRoom(row.warnings.size()) + cellRoom(lineAt(*row.lines, 0).size()) +
           cellRoom(lineAt(*row.lines, 1).size()) + cellRoom(lineAt(*row.lines, 2).size());
}

[[gnu::always_inline]] inline char* CsvRowFormat::writeInputs(char* p, const Run& run, const RowCells& input) const
{
    // The run is copied in one piece only when every bit of run.cells is also set in input.plain:
    // with cells 28, a plain of 31 passes and one of 23 does not, its bit of value 8 missing.
    if (run.cells != 0 && input.inRecord && (input.plain & run.cells) == run.cells) {
        // The cells and the separators between them, as the record holds them.
        const std::string_view first = input[columns_[run.from].index];
        const std::string_view last = input[columns_[run.to - 1].index];
        // The cells of one record are views into the same text, so the stretch from the first
        // one's start to the last one's end holds the separators too.
        const char* const end = last.data() + last.size();
        p = copyBytes(p, std::string_view(first.data(), static_cast<std::size_t>(end - first.data())));
        *p++ = separator_;
        return p;
    }
    for (std::size_t i = run.from; i < run.to; ++i) {
        const std::size_t index = columns_[i].index;
        const std::string_view text = input[index];
        p = input.isPlain(index) ? copyBytes(p, text) : writeTextCell(p, text, separator_, style_.keepFormulas);
        *p++ = separator_;
    }
    return p;
}

[[gnu::always_inline]] inline char* CsvRowFormat::writeText(char* p, std::string_view text) const
{
    p = writeTextCell(p, text, separator_, style_.keepFormulas);
    *p++ = separator_;
    return p;
}

// The same index picks a quantity's value and its table of names, so the two must keep one order.
// Suggestion values get the empty table, so they must not be of kind Name, whose count would index
// it.
[[gnu::always_inline]] inline char* CsvRowFormat::writeValues(char* p, const Run& run, const ResultValue* values,
                                                              bool quantities) const
{
    static const Table<std::string_view> none;
    for (std::size_t i = run.from; i < run.to; ++i) {
        const std::size_t index = columns_[i].index;
        p = writeValue(p, values[index], quantities ? names_[index] : none);
        *p++ = separator_;
    }
    return p;
}

[[gnu::always_inline]] inline char* CsvRowFormat::writeQuantities(char* p, const Run& run,
                                                                  const ResultValue* values) const
{
    // The quick loop below steps a pointer through the values, which is right only when the column
    // indexes have no gap. Columns 5 and 7, or rounded numbers, go through writeValues, which
    // looks up each index.
    if (!plainNumbers_ || !run.inOrder) return writeValues(p, run, values, true);
    // The usual columns: the quantities in their own order, each in its shortest form.
    const std::size_t first = columns_[run.from].index;
    const ResultValue* value = &values[first];
    const ResultValue* const last = value + (run.to - run.from);
    for (; value != last; ++value) {
        if (value->kind == ResultValue::Kind::Number)
            p = writeShortest(p, value->number);
        else if (value->kind == ResultValue::Kind::Count)
            p = std::to_chars(p, p + numberRoom, value->count).ptr;
        else if (value->kind == ResultValue::Kind::Name)
            p = writeTextCell(p,
                              names_[first + static_cast<std::size_t>(value - &values[first])]
                                    [static_cast<std::size_t>(value->count)],
                              separator_, style_.keepFormulas);
        *p++ = separator_;
    }
    return p;
}

[[gnu::always_inline]] inline char* CsvRowFormat::writeLines(char* p, const Run& run, const ResultLines& lines) const
{
    for (std::size_t i = run.from; i < run.to; ++i) p = writeText(p, lineAt(lines, columns_[i].index));
    return p;
}

void CsvRowFormat::row(OutBuffer& out, const BatchRow& row) const
{
    using Kind = OutputColumn::Kind;
    // `start` is kept to recognise an empty record: one empty cell leaves p at start once its
    // separator is dropped, while two leave it one further.
    char* const start = out.room(roomFor(row));
    char* p = start;
    for (const Run& run : runs_) {
        // Status, Message and Warnings write one cell for the run, without looping over its
        // columns, so none of them may stand twice in a row among the columns.
        switch (run.kind) {
        case Kind::Input: p = writeInputs(p, run, row.input); break;
        case Kind::Status:
            p = writePlainCell(p, row.statusName, separator_);
            *p++ = separator_;
            break;
        case Kind::Message: p = writeText(p, row.message); break;
        case Kind::Warnings: p = writeText(p, row.warnings); break;
        case Kind::Quantity: p = writeQuantities(p, run, row.quantities.data()); break;
        case Kind::Suggestion: p = writeValues(p, run, row.suggestion.data(), false); break;
        case Kind::Line: p = writeLines(p, run, *row.lines); break;
        }
    }
    --p; // the last separator
    // A record of one empty cell written as nothing would be an empty line, which readers skip.
    if (p == start) {
        *p++ = '"';
        *p++ = '"';
    }
    *p++ = '\n';
    out.wrote(p);
}

char* CsvRowFormat::writeValue(char* p, const ResultValue& value, const Table<std::string_view>& names) const
{
    if (value.kind == ResultValue::Kind::Name)
        return writeTextCell(p, names[static_cast<std::size_t>(value.count)], separator_, style_.keepFormulas);
    if (value.kind == ResultValue::Kind::Number) {
        if (plainNumbers_) return writeShortest(p, value.number);
        char digits[512];
        // The text is a view into `digits`, so it is copied out before returning. It needs quotes
        // only when its decimal comma is also the separator.
        const std::string_view text = quantityText(value.number, style_, digits);
        return quoteNumbers_ ? writeCell(p, text, separator_)
                             : static_cast<char*>(std::memcpy(p, text.data(), text.size())) + text.size();
    }
    if (value.kind == ResultValue::Kind::Count) return std::to_chars(p, p + numberRoom, value.count).ptr;
    return p;
}

void CsvRowWriter::header(const std::vector<std::string>& inputHeader, const OutputColumns& columns)
{
    format_.emplace(separator_, style_, columns);
    format_->header(buffer_, inputHeader);
}

void CsvRowWriter::units(const std::vector<std::string>& inputUnits, const UnitSystem& results)
{
    format_->units(buffer_, inputUnits, results);
}

void CsvRowWriter::row(const BatchRow& row)
{
    format_->row(buffer_, row);
    // Records gather until the buffer holds 65,536 bytes, so the last ones stay there until the
    // caller calls flush() at the end of the run.
    if (buffer_.size() >= flushAt) flush();
}

void CsvRowWriter::flush() { buffer_.handTo(sink_); }

} // namespace corbel::batch
