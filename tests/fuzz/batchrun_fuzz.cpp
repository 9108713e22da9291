// A whole corbel-batch run (runBatch) on any bytes.
//
// The input's records are counted by a second reading (referencecsv.h): the run writes exactly
// one row for each record before the first malformed line (one the CSV grammar rejects, a header
// the tool refuses, or a record whose cells do not match the header), and reports that line.
// Read back with CsvReader, the output has the input's header followed by the result columns,
// and each row the input's cells as given, an allowed status, numbers that read back to finite
// doubles (the very doubles of a design run on the same texts) and that run's lines.

#include "batch/batchcolumns.h"
#include "batch/batchrun.h"
#include "batch/csvreader.h"
#include "design/designcommand.h"
#include "fuzzcheck.h"
#include "referencecsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace corbel;
using namespace corbel::batch;

// The columns the tool adds, by the engine's tables.
const std::vector<std::string> addedColumns = [] {
    std::vector<std::string> names;
    for (std::string_view name : batch::resultColumns()) names.emplace_back(name);
    return names;
}();

// What the run must do with these records: how many rows, and the line it must report.
struct Expected {
    std::size_t rows = 0;
    std::optional<long long> badLine;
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
    std::set<std::string> seen;
    for (const std::string& name : header) {
        const bool written = std::find(addedColumns.begin(), addedColumns.end(), name) != addedColumns.end();
        if (!seen.insert(name).second || written || header.size() > 10000) {
            e.badLine = csv.records[0].line;
            return e;
        }
    }
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        if (csv.records[r].cells.size() != header.size()) {
            e.badLine = csv.records[r].line;
            return e;
        }
        ++e.rows;
    }
    e.badLine = csvLine;
    return e;
}

std::optional<double> number(const std::string& cell)
{
    double v = 0;
    const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (r.ec != std::errc() || r.ptr != cell.data() + cell.size()) return std::nullopt;
    return v;
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

void checkRow(const std::vector<std::string>& header, const std::vector<std::string>& in,
              const std::vector<std::string>& out)
{
    FUZZ_CHECK(out.size() == header.size() + addedColumns.size());
    for (std::size_t i = 0; i < in.size(); ++i) FUZZ_CHECK(out[i] == in[i]);
    const auto cell = [&](std::string_view column) -> const std::string& {
        for (std::size_t k = 0; k < addedColumns.size(); ++k)
            if (addedColumns[k] == column) return out[header.size() + k];
        std::abort();
    };

    // The same texts through the window's own design run.
    FieldTexts fields = FieldTexts::defaults();
    for (std::size_t i = 0; i < header.size(); ++i)
        if (const std::optional<Input> input = inputNamed(header[i])) fields.set(*input, in[i]);
    DesignState state;
    const DesignOutcome outcome = designCommand(fields, state, ".");

    FUZZ_CHECK(cell("status") == batch::statusName(outcome.status));
    FUZZ_CHECK(cell("message") == (outcome.stop ? stopMessage(*outcome.stop) : std::string()));
    for (const Kept kept : batch::resultQuantities) {
        const KeptQuantity& q = keptQuantity(kept);
        const std::string& text = cell(q.name);
        if (!wrote(outcome.written, q.kept)) {
            FUZZ_CHECK(text.empty());
            continue;
        }
        const std::optional<double> v = number(text);
        FUZZ_CHECK(v && std::isfinite(*v));
        if (isCount(q))
            FUZZ_CHECK(text == std::to_string(state.*q.count));
        else
            FUZZ_CHECK(sameBits(*v, state.*q.value));
    }
    FUZZ_CHECK(cell("main_line") == outcome.lines.mainSteel);
    FUZZ_CHECK(cell("horizontal_line") == outcome.lines.horizontalStirrups);
    FUZZ_CHECK(cell("vertical_line") == outcome.lines.verticalStirrups);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fuzz::ReferenceCsv csv = fuzz::readReference(bytes);
    const Expected expected = expect(csv);

    StringSource source(bytes);
    StringSink sink;
    std::string diagnostic;
    const ExitStatus status = runBatch(source, sink, diagnostic);

    if (expected.badLine) {
        FUZZ_CHECK(status == BadInput);
        FUZZ_CHECK(diagnostic.rfind("line " + std::to_string(*expected.badLine) + ": ", 0) == 0);
    } else {
        FUZZ_CHECK(status == Success);
        FUZZ_CHECK(diagnostic.empty());
    }

    StringSource written(sink.text);
    CsvReader reader(written);
    std::vector<std::string> header, cells;
    if (csv.records.empty() || expected.badLine == csv.records[0].line) {
        FUZZ_CHECK(sink.text.empty() || !reader.next(header)); // nothing but, at most, blank lines
        return 0;
    }
    const std::vector<std::string>& inputHeader = csv.records[0].cells;
    FUZZ_CHECK(reader.next(header));
    std::vector<std::string> expectedHeader = inputHeader;
    expectedHeader.insert(expectedHeader.end(), addedColumns.begin(), addedColumns.end());
    FUZZ_CHECK(header == expectedHeader);
    std::size_t rows = 0;
    while (reader.next(cells)) {
        FUZZ_CHECK(rows < expected.rows);
        checkRow(inputHeader, csv.records[1 + rows].cells, cells);
        ++rows;
    }
    FUZZ_CHECK(rows == expected.rows);
    return 0;
}
