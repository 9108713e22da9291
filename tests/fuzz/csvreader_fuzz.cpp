// The CSV reader on any bytes.
//
// With a separator (comma, semicolon or tab, by the input's length), read at once and read in small uneven pieces, the
// input gives the same records, each with the line it began on, and the same error, as a second
// reading by index (referencecsv.h). What was read, written back with CsvWriter and the same
// separator, reads again as the same records.

#include "fuzzcheck.h"
#include "referencecsv.h"
#include "schedule/csvreader.h"
#include "schedule/csvwriter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace corbel::schedule;
using corbel::fuzz::ReferenceCsv;
using corbel::fuzz::ReferenceRecord;

// Hands the bytes out in pieces of 1 to 8 bytes, in a pattern taken from the input itself, so
// that records and cells cross the reader's refills at every place.
class PieceSource : public ByteSource {
public:
    explicit PieceSource(std::string_view bytes) : bytes_(bytes), pattern_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const unsigned char step = pattern_.empty() ? 0 : static_cast<unsigned char>(pattern_[k_++ % pattern_.size()]);
        const std::size_t n = std::min({size, bytes_.size(), static_cast<std::size_t>(step % 8 + 1)});
        bytes_.copy(buffer, n);
        bytes_.remove_prefix(n);
        return n;
    }

private:
    std::string_view bytes_, pattern_;
    std::size_t k_ = 0;
};

ReferenceCsv readWith(ByteSource& source, char separator)
{
    ReferenceCsv result;
    try {
        CsvReader reader(source, CsvFormat{separator});
        std::vector<std::string> cells;
        while (reader.next(cells)) result.records.push_back(ReferenceRecord{cells, reader.recordLine()});
    } catch (const CsvError& error) {
        result.error = error.what();
        FUZZ_CHECK(error.line() >= 1);
    }
    return result;
}

bool same(const ReferenceCsv& x, const ReferenceCsv& y)
{
    if (x.error != y.error || x.records.size() != y.records.size()) return false;
    for (std::size_t i = 0; i < x.records.size(); ++i)
        if (x.records[i].cells != y.records[i].cells || x.records[i].line != y.records[i].line) return false;
    return true;
}

void checkWith(std::string_view bytes, char separator)
{
    const ReferenceCsv expected = corbel::fuzz::readReference(bytes, separator);

    StringSource whole(bytes);
    const ReferenceCsv read = readWith(whole, separator);
    FUZZ_CHECK(same(read, expected));
    PieceSource pieces(bytes);
    FUZZ_CHECK(same(readWith(pieces, separator), expected));

    StringSink sink;
    {
        CsvWriter writer(sink, separator);
        for (const ReferenceRecord& record : read.records) {
            for (const std::string& cell : record.cells) writer.cell(cell);
            writer.endRecord();
        }
        writer.flush();
    }
    StringSource written(sink.text);
    const ReferenceCsv reread = readWith(written, separator);
    FUZZ_CHECK(!reread.error);
    FUZZ_CHECK(reread.records.size() == read.records.size());
    // A text that a spreadsheet would take as a formula comes back marked, and whole once the mark
    // is taken off.
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        FUZZ_CHECK(reread.records[i].cells.size() == read.records[i].cells.size());
        for (std::size_t c = 0; c < read.records[i].cells.size(); ++c)
            FUZZ_CHECK(withoutFormulaMark(reread.records[i].cells[c]) == read.records[i].cells[c]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Each input is read with one of the three, so that the fuzzer's mutations reach them all.
    static constexpr char separators[] = {',', ';', '\t'};
    checkWith(bytes, separators[size % 3]);
    return 0;
}
