// A whole corbel-batch run (runBatch) on any bytes.
//
// The input's records are counted by a second reading (referencecsv.h), with the separator its
// header line gives: the run writes exactly one row for each record before the first malformed
// line (one the CSV grammar rejects, a header the column rules refuse, a record whose cells do not
// match the header, a units row with a unit the tool does not read), and reports that line. Read
// back with CsvReader, the output has the input's header followed by the result columns, a units
// row where the input has one or the run converts (each input column's unit as read, each
// quantity's in the results' system), and each row the input's cells as given, an allowed status,
// the window's message (an input error naming its column and rule, a stop of the procedure with
// its value and limit in the results' system), numbers that read back to finite doubles (the very
// doubles of a design run on the same texts, each read in its column's unit, said in the results'
// system by one multiplication, in the file's decimal mark), that run's lines, and as warnings the
// engine's words for each doubtful reading and broken check. The bytes are those of three threads
// on tiny blocks, and of the runner of records.

#include "batch/running/batchrun.h"
#include "batch/running/bytesrun.h"
#include "batch/running/csvrun.h"
#include "batch/running/schedulecolumns.h"
#include "batch/writing/csvrowwriter.h"
#include "design/designcommand.h"
#include "design/numberformat.h"
#include "design/readingwords.h"
#include "fuzzcheck.h"
#include "referencecsv.h"
#include "schedule/columns.h"
#include "schedule/conventions.h"
#include "schedule/csvreader.h"
#include "schedule/csvsource.h"
#include "schedule/csvwriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace corbel;
using namespace corbel::batch;

using corbel::schedule::ColumnUnits;
using corbel::schedule::Conventions;
using corbel::schedule::conventionsOf;
using corbel::schedule::CsvError;
using corbel::schedule::CsvFormat;
using corbel::schedule::CsvReader;
using corbel::schedule::CsvSource;
using corbel::schedule::HeaderMap;
using corbel::schedule::mapHeader;
using corbel::schedule::separatorHint;
using corbel::schedule::spellsAUnit;
using corbel::schedule::splitColumnName;
using corbel::schedule::StringSink;
using corbel::schedule::StringSource;
using corbel::schedule::takeUnitsRow;
using corbel::schedule::withoutFormulaMark;

// The columns the tool adds, by the tables of the code a schedule is designed to.
const std::vector<std::string> addedColumns = [] {
    std::vector<std::string> names;
    for (std::string_view name : schedule::resultColumns(defaultCode())) names.emplace_back(name);
    return names;
}();

// What the run must do with these records: how many rows, whether the first is a units row,
// the units of the run, and the line it must report.
struct Expected {
    std::size_t rows = 0;
    bool unitsRow = false;
    std::optional<long long> badLine;
    std::optional<HeaderMap> map;
    RunUnits units;
    bool unitsRowOut = false; // the output has a units row
};

Expected expect(const fuzz::ReferenceCsv& csv)
{
    Expected e;
    std::optional<long long> csvLine;
    if (csv.error) csvLine = std::stoll(csv.error->substr(5)); // "line N: ..."
    if (csv.records.empty()) {
        e.badLine = csvLine ? *csvLine : 1; // an error, or no header at all
        return e;
    }
    const std::vector<std::string>& header = csv.records[0].cells;
    try {
        // The column rules, tested by their own table.
        e.map = mapHeader(header, csv.records[0].line, ColumnUnits::Known);
    } catch (const CsvError&) {
        e.badLine = csv.records[0].line;
        return e;
    }
    e.units = unitsOf(*e.map, RunOptions{});
    // Written once the record under the header is taken, or the input ends at the header.
    e.unitsRowOut = e.units.converted && !(csv.error && csv.records.size() == 1);
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        if (csv.records[r].cells.size() != header.size()) {
            e.badLine = csv.records[r].line;
            if (r == 1) e.unitsRowOut = false;
            return e;
        }
        if (r == 1) {
            try {
                e.unitsRow = takeUnitsRow(csv.records[r].cells, *e.map, csv.records[r].line);
            } catch (const CsvError&) {
                e.badLine = csv.records[r].line;
                e.unitsRowOut = false;
                return e;
            }
            e.units = unitsOf(*e.map, RunOptions{});
            e.unitsRowOut = e.unitsRow || e.units.converted;
            if (e.unitsRow) continue;
        }
        ++e.rows;
    }
    e.badLine = csvLine;
    return e;
}

std::optional<double> number(std::string cell)
{
    std::replace(cell.begin(), cell.end(), ',', '.'); // a decimal comma where the file writes them
    double v = 0;
    const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (r.ec != std::errc() || r.ptr != cell.data() + cell.size()) return std::nullopt;
    return v;
}

// Blanks around, then digits in groups: one to three (not beginning with 0), then each group a
// separator and three.
bool looksLikeThousands(std::string cell, char separator)
{
    const std::size_t from = cell.find_first_not_of(" \t"), to = cell.find_last_not_of(" \t");
    if (from == std::string::npos) return false;
    cell = cell.substr(from, to - from + 1);
    std::vector<std::string> groups(1);
    for (char c : cell) {
        if (c == separator)
            groups.emplace_back();
        else if (c >= '0' && c <= '9')
            groups.back() += c;
        else
            return false;
    }
    if (groups.size() < 2 || groups[0].empty() || groups[0].size() > 3 || groups[0][0] == '0') return false;
    for (std::size_t g = 1; g < groups.size(); ++g)
        if (groups[g].size() != 3) return false;
    return true;
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

struct Columns {
    const std::vector<std::string>& header;
    const std::vector<std::string>& out;
    const std::string& operator()(std::string_view column) const
    {
        for (std::size_t k = 0; k < addedColumns.size(); ++k)
            if (addedColumns[k] == column) return out[header.size() + k];
        std::abort();
    }
};

// `in`: the input's units row, or none.
void checkUnitsRow(const Expected& expected, const std::vector<std::string>& header, const std::vector<std::string>* in,
                   const std::vector<std::string>& out)
{
    FUZZ_CHECK(out.size() == header.size() + addedColumns.size());
    const HeaderMap& map = *expected.map;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string given = in ? (*in)[i] : std::string();
        if (!expected.units.converted || !map.inputOf[i] || spellsAUnit(given)) {
            FUZZ_CHECK(out[i] == given);
            continue;
        }
        // An input column without a unit named: the one it was read in, but for a count.
        const std::string_view unit = expected.units.inputs[*map.inputOf[i]]->name;
        FUZZ_CHECK(out[i] == (unit.empty() ? given : std::string(unit)));
    }
    const Columns cell{header, out};
    for (const std::string& column : addedColumns) {
        const std::optional<std::size_t> kept = keptNamed(*map.code, column);
        FUZZ_CHECK(cell(column) ==
                   (kept ? unitOf(map.code->kept[*kept], *expected.units.results) : std::string_view()));
    }
}

// Each doubtful reading of a column the file has, then each broken check.
std::string expectedWarnings(const DesignRecord& design, const Conventions& conventions, const UnitSystem& results,
                             const std::vector<std::string>& header, const std::vector<std::string>& in,
                             const HeaderMap& map)
{
    const std::string_view separator = conventions.decimalSeparator();
    std::string warnings;
    const auto warn = [&](const std::string& words) {
        if (!words.empty()) warnings += (warnings.empty() ? "" : "; ") + words;
    };
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!map.inputOf[i]) continue;
        const std::string name(splitColumnName(header[i]).name);
        const NumberReading reading = readNumberText(in[i], conventions.mark);
        FUZZ_CHECK(design.blank[*map.inputOf[i]] == reading.blank);
        if (reading.blank || !reading.whole)
            warn(readingWords(name, in[i], conventions.mark, separator));
        else if (conventions.decimalComma() && in[i].find('.') != std::string::npos && reading.value)
            warn(name + " \"" + in[i] + "\" read as " + formatGeneral(*reading.value, separator) +
                 ", with a decimal point in a file of decimal commas");
    }
    if (design.hasChecks)
        for (const CheckResult& check : design.checks) warn(checkWords(check, separator, results, *design.code->units));
    return warnings;
}

// The window's message, and for a broken rule the column that broke it.
std::string expectedMessage(const DesignRecord& design, std::string_view separator, const UnitSystem& results,
                            const std::vector<std::string>& header, const HeaderMap& map)
{
    if (!design.stop) return {};
    std::string message = stopMessage(*design.stop);
    // A stop of the procedure gives the value and the limit that stopped it, in the results' system.
    if (const std::string numbers = stopNumbers(*design.stop, separator, results, *design.code->units);
        !numbers.empty())
        message += "; " + numbers;
    if (design.stop->cause == &stops::inputRule) {
        const std::size_t broken = design.stop->input;
        const std::optional<std::size_t> column = map.columnOf[broken];
        FUZZ_CHECK(column.has_value()); // a default passes its rule
        message += ": " + std::string(splitColumnName(header[*column]).name) + " " +
                   std::string(ruleWords(design.code->inputs[broken]));
    }
    return message;
}

// Each result column the very value of the design, said in the results' system.
void checkQuantities(const DesignRecord& design, const UnitSystem& results, const Columns& cell)
{
    const DesignCode& code = *design.code;
    for (const std::size_t kept : schedule::resultQuantities(code)) {
        const KeptSpec& q = code.kept[kept];
        const std::string& text = cell(q.name);
        if (!design.written.test(kept)) {
            FUZZ_CHECK(text.empty());
            continue;
        }
        if (!q.choices.empty()) {
            FUZZ_CHECK(text == q.choices[static_cast<std::size_t>(design.kept[kept])]);
            continue;
        }
        const std::optional<double> v = number(text);
        FUZZ_CHECK(v && std::isfinite(*v));
        const double shown = results.present(q.dimension, design.kept[kept], *code.units);
        if (q.isCount)
            FUZZ_CHECK(text == std::to_string(std::llround(shown)));
        else
            FUZZ_CHECK(sameBits(*v, shown));
    }
}

// A cell that looks written with a thousands separator, the first of them, makes the row an
// input error before anything is designed; true when the row is one.
bool refusedForThousands(const Conventions& conventions, const std::vector<std::string>& header,
                         const std::vector<std::string>& in, const HeaderMap& map, const Columns& cell)
{
    const char thousands = conventions.decimalComma() ? '.' : ',';
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!map.inputOf[i] || !looksLikeThousands(in[i], thousands)) continue;
        FUZZ_CHECK(cell("status") == "input-error");
        FUZZ_CHECK(cell("message").rfind("input data error: " + std::string(splitColumnName(header[i]).name) + " \"" +
                                             in[i] + "\" looks like ",
                                         0) == 0);
        FUZZ_CHECK(cell("warnings").empty());
        FUZZ_CHECK(cell("main_line").empty());
        return true;
    }
    return false;
}

void checkRow(const Expected& expected, const Conventions& conventions, const std::vector<std::string>& header,
              const std::vector<std::string>& in, const std::vector<std::string>& out)
{
    const HeaderMap& map = *expected.map;
    const UnitSystem& results = *expected.units.results;
    FUZZ_CHECK(out.size() == header.size() + addedColumns.size());
    for (std::size_t i = 0; i < in.size(); ++i) FUZZ_CHECK(out[i] == in[i]);
    const Columns cell{header, out};
    if (refusedForThousands(conventions, header, in, map, cell)) return;

    // The same texts through the window's own design run, each read in its column's unit.
    const DesignCode& code = *map.code;
    FieldTexts fields = defaultTexts(code);
    for (std::size_t i = 0; i < header.size(); ++i)
        if (map.inputOf[i]) fields.set(*map.inputOf[i], in[i]);
    DesignSettings settings;
    settings.decimalSeparator = conventions.decimalSeparator();
    settings.mark = conventions.mark;
    settings.units = &results;
    settings.inputUnits = &expected.units.inputs;
    settings.code = &code;
    const DesignRecord design = designCommand(fields, settings);

    FUZZ_CHECK(cell("warnings") == expectedWarnings(design, conventions, results, header, in, map));
    FUZZ_CHECK(cell("status") == statusName(design.stop));
    FUZZ_CHECK(cell("message") == expectedMessage(design, settings.decimalSeparator, results, header, map));
    checkQuantities(design, results, cell);
    FUZZ_CHECK(cell("main_line") == design.lines.mainSteel);
    FUZZ_CHECK(cell("horizontal_line") == design.lines.horizontalStirrups);
    FUZZ_CHECK(cell("vertical_line") == design.lines.verticalStirrups);
}

} // namespace

namespace {

// The cells as the tool reads them: a text marked as no formula by an apostrophe, without it.
void withoutMarks(std::vector<std::string>& cells)
{
    for (std::string& cell : cells) cell = std::string(withoutFormulaMark(cell));
}

// A reader of the results that gives their cells so, as the tool would read them back.
struct ResultsReader {
    CsvReader& reader;
    bool next(std::vector<std::string>& cells)
    {
        if (!reader.next(cells)) return false;
        withoutMarks(cells);
        return true;
    }
};

// The input's records by the second reading: a sep= line is no record; blank records under the
// header (as many cells as it or fewer, each empty or blanks) are skipped; the cells as the tool
// reads them, without the mark of a text taken as a formula.
fuzz::ReferenceCsv referenceRecords(std::string_view bytes, const Conventions& conventions)
{
    fuzz::ReferenceCsv csv = fuzz::readReference(bytes, conventions.separator);
    if (conventions.separatorLine && !csv.records.empty()) csv.records.erase(csv.records.begin());
    for (fuzz::ReferenceRecord& record : csv.records) withoutMarks(record.cells);
    if (csv.records.empty()) return csv;
    const std::size_t width = csv.records[0].cells.size();
    const auto blank = [&](const fuzz::ReferenceRecord& record) {
        return record.cells.size() <= width &&
               std::all_of(record.cells.begin(), record.cells.end(),
                           [](const std::string& cell) { return splitColumnName(cell).name.empty(); });
    };
    csv.records.erase(std::remove_if(csv.records.begin() + 1, csv.records.end(), blank), csv.records.end());
    return csv;
}

// The same bytes, status and words from blocks of every few bytes on three threads, and from the
// runner that reads records one at a time.
void checkOtherRoads(std::string_view bytes, ExitStatus status, const std::string& diagnostic, const StringSink& sink)
{
    StringSource again(bytes);
    StringSink threaded;
    CsvSource source3(again, std::nullopt, std::nullopt);
    RunOptions options;
    options.conventions = source3.conventions();
    options.separatorHint = separatorHint(source3.conventions().separator, false);
    options.jobs = 3;
    options.blockBytes = 1 + bytes.size() % 13;
    options.blockRecords = 1 + bytes.size() % 3;
    const RunResult run =
        runCsvBatch(source3, threaded, options, NumberStyle{source3.conventions().decimalComma(), {}});
    FUZZ_CHECK(run.status == status);
    FUZZ_CHECK(run.diagnostic == diagnostic);
    FUZZ_CHECK(threaded.text == sink.text);

    StringSource once(bytes);
    StringSink recorded;
    CsvSource records(once, std::nullopt, std::nullopt);
    CsvRowWriter writer(recorded, records.conventions().separator,
                        NumberStyle{records.conventions().decimalComma(), {}});
    options.jobs = 1;
    const RunResult byRecords = runBatch(records, writer, options);
    FUZZ_CHECK(byRecords.status == status);
    FUZZ_CHECK(byRecords.diagnostic == diagnostic);
    // A CSV schedule's results begin with a byte-order mark where it did: the road of CSV into CSV
    // writes it, the records' road (a spreadsheet's) has none to copy.
    const bool mark = records.byteOrderMark();
    FUZZ_CHECK(mark == (bytes.substr(0, 3) == "\xEF\xBB\xBF"));
    FUZZ_CHECK(!mark || sink.text.empty() || sink.text.rfind("\xEF\xBB\xBF", 0) == 0);
    FUZZ_CHECK(recorded.text == (mark && !sink.text.empty() ? sink.text.substr(3) : sink.text));
}

// The results read back: the header and the added columns, the units row, one row a record.
void checkResults(const std::string& text, const fuzz::ReferenceCsv& csv, const Expected& expected,
                  const Conventions& conventions)
{
    StringSource written(text);
    CsvReader rawReader(written, CsvFormat{conventions.separator});
    ResultsReader reader{rawReader};
    std::vector<std::string> header, cells;
    if (csv.records.empty() || !expected.map) {
        FUZZ_CHECK(text.empty() || !reader.next(header)); // nothing but, at most, blank lines
        return;
    }
    const std::vector<std::string>& inputHeader = csv.records[0].cells;
    FUZZ_CHECK(reader.next(header));
    std::vector<std::string> expectedHeader = inputHeader;
    expectedHeader.insert(expectedHeader.end(), addedColumns.begin(), addedColumns.end());
    FUZZ_CHECK(header == expectedHeader);
    if (expected.unitsRowOut) {
        FUZZ_CHECK(reader.next(cells));
        checkUnitsRow(expected, inputHeader, expected.unitsRow ? &csv.records[1].cells : nullptr, cells);
    }
    const std::size_t first = expected.unitsRow ? 2 : 1;
    std::size_t rows = 0;
    while (reader.next(cells)) {
        FUZZ_CHECK(rows < expected.rows);
        checkRow(expected, conventions, inputHeader, csv.records[first + rows].cells, cells);
        ++rows;
    }
    FUZZ_CHECK(rows == expected.rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The conventions by the rule that separatorOfHeader's own table tests; the input is shorter
    // than the tool reads ahead.
    const Conventions conventions = conventionsOf(bytes, std::nullopt, std::nullopt);
    const fuzz::ReferenceCsv csv = referenceRecords(bytes, conventions);
    const Expected expected = expect(csv);

    StringSource source(bytes);
    StringSink sink;
    std::string diagnostic;
    const ExitStatus status = runBatch(source, sink, diagnostic);
    checkOtherRoads(bytes, status, diagnostic, sink);

    if (expected.badLine) {
        FUZZ_CHECK(status == BadInput);
        FUZZ_CHECK(diagnostic.rfind("line " + std::to_string(*expected.badLine) + ": ", 0) == 0);
    } else {
        FUZZ_CHECK(status == Success);
        FUZZ_CHECK(diagnostic.empty());
    }
    checkResults(sink.text, csv, expected, conventions);
    return 0;
}
