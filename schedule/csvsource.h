#pragma once
// The records of a CSV schedule, with its conventions found from the header line (or forced). A
// first line of "sep=;" names the separator and is passed over: the header is the line after it.

#include "conventions.h"
#include "csvreader.h"
#include "recordsource.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace corbel::schedule {

// No line of a schedule comes near it; a stray quote reaches it long before memory runs short.
inline constexpr std::size_t lineLimit = 4u << 20;

class CsvSource : public RecordSource {
public:
    // `size`: the bytes `source` holds, when known, for fractionRead().
    CsvSource(ByteSource& source, std::optional<char> separator, std::optional<DecimalMark> mark,
              std::optional<std::uint64_t> size = std::nullopt, std::size_t limit = lineLimit);

    const Conventions& conventions() const { return conventions_; }
    // Whether the input begins with a UTF-8 byte-order mark, which results written for the same
    // readers begin with too (Excel reads UTF-8 without one as the locale's code page).
    bool byteOrderMark() const { return byteOrderMark_; }

    // A cell that a spreadsheet would take as a formula, marked with a leading apostrophe as the
    // program's CSV files write one (csvwriter.h), is given without it, unless the marks are kept.
    bool next(Record& record, std::size_t keep) override;
    void keepFormulaMarks(bool keep) { keepFormulaMarks_ = keep; }
    long long recordLine() const override { return reader_.recordLine(); }
    std::size_t recordCells() const override { return reader_.recordCells(); }
    std::optional<double> fractionRead() const override;

    // The reader itself, for the records after those read through next(): as blocks.
    CsvReader& reader() { return reader_; }
    // Whether a read of the input may wait for as long as it likes (a pipe, a terminal).
    bool readsMayWait() const { return counted_.mayWait(); }

private:
    // Counts the bytes on their way to the reader (which may be on another thread than the one
    // that asks how far it has come).
    class Counted : public ByteSource {
    public:
        explicit Counted(ByteSource& source) : source_(source) {}
        std::size_t read(char* buffer, std::size_t size) override
        {
            const std::size_t n = source_.read(buffer, size);
            bytes.fetch_add(n, std::memory_order_relaxed);
            return n;
        }
        bool mayWait() const override { return source_.mayWait(); }
        std::atomic<std::uint64_t> bytes{0};

    private:
        ByteSource& source_;
    };

    Counted counted_;
    HeaderAheadSource ahead_;
    Conventions conventions_;
    std::optional<std::uint64_t> size_;
    bool byteOrderMark_;     // told before the reader takes the bytes read ahead
    bool separatorLineLeft_; // the sep= line, not yet passed over
    CsvReader reader_;
    bool keepFormulaMarks_ = false;
};

} // namespace corbel::schedule
