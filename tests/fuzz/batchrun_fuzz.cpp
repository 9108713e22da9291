// A whole corbel-batch run (runBatch) on any bytes.
//
// The input's records are counted by a second reading (referencecsv.h): the run writes exactly
// one row for each record before the first malformed line (one the CSV grammar rejects, a header
// the tool refuses, or a record whose cells do not match the header), and reports that line.
// Read back with CsvReader, the output has the input's header followed by the result columns,
// and each row the input's cells as given, an allowed status, numbers that read back to finite
// doubles (the very doubles of a design run on the same texts) and that run's lines.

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

const std::vector<std::string> resultColumns = {
    "status", "message", "Mu", "qu", "An", "Asf", "C1", "J", "Af", "As1", "As2", "Asmin", "As", "Ah",
    "nMain", "nH", "sV", "AvReq", "main_line", "horizontal_line", "vertical_line"};

struct Number {
    const char* column;
    Kept kept;
    double DesignState::*member; // null for the whole counts
};

constexpr Number numbers[] = {
    {"Mu", Kept::Mu, &DesignState::Mu},       {"qu", Kept::qu, &DesignState::qu},
    {"An", Kept::An, &DesignState::An},       {"Asf", Kept::Asf, &DesignState::Asf},
    {"C1", Kept::C1, &DesignState::C1},       {"J", Kept::J, &DesignState::J},
    {"Af", Kept::Af, &DesignState::Af},       {"As1", Kept::As1, &DesignState::As1},
    {"As2", Kept::As2, &DesignState::As2},    {"Asmin", Kept::Asmin, &DesignState::Asmin},
    {"As", Kept::As, &DesignState::As},       {"Ah", Kept::Ah, &DesignState::Ah},
    {"nMain", Kept::nMain, nullptr},          {"nH", Kept::nH, nullptr},
    {"sV", Kept::sV, nullptr},                {"AvReq", Kept::AvReq, &DesignState::AvReq},
};

const char* statusName(RunStatus status)
{
    switch (status) {
    case RunStatus::Designed: return "designed";
    case RunStatus::InputError: return "input-error";
    case RunStatus::ShearFrictionUnsafe: return "shear-friction-unsafe";
    case RunStatus::DepthUnsafe: return "depth-unsafe";
    case RunStatus::Undefined: return "undefined";
    }
    std::abort();
}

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
        const bool written = std::find(resultColumns.begin(), resultColumns.end(), name) != resultColumns.end();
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
    FUZZ_CHECK(out.size() == header.size() + resultColumns.size());
    for (std::size_t i = 0; i < in.size(); ++i) FUZZ_CHECK(out[i] == in[i]);
    const auto cell = [&](std::string_view column) -> const std::string& {
        for (std::size_t k = 0; k < resultColumns.size(); ++k)
            if (resultColumns[k] == column) return out[header.size() + k];
        std::abort();
    };

    // The same texts through the window's own design run.
    FieldTexts fields = FieldTexts::defaults();
    for (std::size_t i = 0; i < header.size(); ++i)
        for (const InputField& field : inputFields)
            if (header[i] == field.symbol) fields.set(field.textNumber, in[i]);
    DesignState state;
    const DesignOutcome outcome = designCommand(fields, state, ".");

    FUZZ_CHECK(cell("status") == statusName(outcome.status));
    FUZZ_CHECK(cell("message") == (outcome.message ? outcome.message->text : std::string()));
    for (const Number& n : numbers) {
        const std::string& text = cell(n.column);
        if (!wrote(outcome.written, n.kept)) {
            FUZZ_CHECK(text.empty());
            continue;
        }
        const std::optional<double> v = number(text);
        FUZZ_CHECK(v && std::isfinite(*v));
        if (n.member) {
            FUZZ_CHECK(sameBits(*v, state.*n.member));
        } else {
            const long long whole = n.kept == Kept::nMain ? state.nMain : n.kept == Kept::nH ? state.nH : state.sV;
            FUZZ_CHECK(text == std::to_string(whole));
        }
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
    expectedHeader.insert(expectedHeader.end(), resultColumns.begin(), resultColumns.end());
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
