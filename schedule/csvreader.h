#pragma once
// A reader of CSV as RFC 4180 has it: cells separated by commas (or another separator, a semicolon
// or a tab), records ended by LF or CRLF, quoted cells holding separators, quotes (doubled) and
// line ends. A UTF-8 byte-order mark at the start is dropped (a UTF-16 one is an error), and empty
// lines are skipped. Anything else that does not fit the grammar is an error that names its line,
// and so is a record longer than the limit it is given, as soon as it passes it: a stray quote
// cannot make the reader hold the rest of the file.
//
// The grammar is CsvScanner's, over bytes that lie in memory: its cells are views into them. The
// reader keeps a buffer that holds at least the record in hand, and hands its records out one at
// a time (next) or, for the batch's threads, as blocks of whole records (nextBlock), each cut at a
// line end that lies outside quotes, so that each block can be scanned on its own.

#include "bytestream.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::schedule {

class CsvError : public std::runtime_error {
public:
    CsvError(long long line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line), reason_(what)
    {
    }
    long long line() const { return line_; }
    // What is wrong, without the line.
    const std::string& reason() const { return reason_; }

private:
    long long line_;
    std::string reason_;
};

struct CsvFormat {
    char separator = ',';
    // The longest record, in bytes from its first to its last (line ends inside quotes included).
    std::size_t recordLimit = SIZE_MAX;
};

// One record's cells, as views into the scanned bytes (valid while those bytes are).
struct CsvFields {
    std::vector<std::string_view> cells; // at most as many as asked to keep
    std::size_t count = 0;               // every cell, kept or not
    // Of the first 64 cells, those that were not quoted and do not begin with a byte from 0xEF up
    // (as a byte-order mark does): a writer may copy them as they are.
    std::uint64_t plain = 0;
    long long line = 0;    // where the record began
    std::size_t bytes = 0; // its bytes, its line end included
};

// The grammar over bytes in memory. A quoted cell with doubled quotes is unescaped in place, once
// its record is known to be whole, so the bytes must be writable.
class CsvScanner {
public:
    explicit CsvScanner(CsvFormat format);

    enum class Result {
        Record,   // a record was read; `at` and `line` are past it
        End,      // nothing but empty lines remained, and nothing follows `end`
        NeedMore, // the record from `at` runs past `end`: scan it again with more bytes
    };

    // Reads the record at `at` in [at, end), empty lines before it skipped (those are passed over
    // for good, even when NeedMore follows). `line` is the line at `at`. `final`: nothing follows
    // `end`. Throws CsvError on a malformed record.
    Result next(char*& at, char* end, bool final, long long& line, CsvFields& fields, std::size_t keep) const;

private:
    CsvFormat format_;
    bool special_[256]; // the separator, quote, CR and LF: the bytes that end an unquoted run
};

// Bytes the reader owns, handed from block to block without copying.
struct CsvBytes {
    std::unique_ptr<char[]> data;
    std::size_t capacity = 0;
    std::size_t size = 0;

    void reserve(std::size_t n); // keeps the bytes held
    // Emptied, and its memory given back if it has grown past `most`.
    void trim(std::size_t most)
    {
        size = 0;
        if (capacity > most) {
            data.reset();
            capacity = 0;
        }
    }
};

// A run of whole records, the first beginning at `firstLine`. Unless `final`, it ends at a record
// boundary, or (`cut` false) it is the first limit's worth of a record too long to be read, whose
// scan fails at that limit.
struct CsvBlock {
    CsvBytes bytes;
    long long firstLine = 1;
    bool final = false;
    bool cut = true;
};

class CsvReader {
public:
    explicit CsvReader(ByteSource& source, CsvFormat format = {});

    // Reads the next record into `cells` (their strings are reused from call to call); false at
    // the end of the input. Throws CsvError on a malformed line. At most `keep` cells are stored:
    // the rest are read and counted only, so that a line of a million commas costs no memory.
    bool next(std::vector<std::string>& cells, std::size_t keep = SIZE_MAX);
    // The same, the cells as views into the reader's buffer, valid until the next call.
    bool next(CsvFields& fields, std::size_t keep = SIZE_MAX);

    // The records not yet read, from the one after the last read: at most about `bytes` bytes and
    // `records` records (one record at least, however long), or, for a record longer than the
    // limit, enough of it for its scan to fail. The block's bytes are swapped with the reader's,
    // so that nothing is copied but the start of the next block. False at the end of the input.
    bool nextBlock(CsvBlock& block, std::size_t bytes, std::size_t records);

    const CsvFormat& format() const { return format_; }
    // The line (from 1) on which the record last read began.
    long long recordLine() const { return recordLine_; }
    // How many cells the record last read had, stored or not.
    std::size_t recordCells() const { return recordCells_; }

private:
    // Reads more into the buffer until it holds at least `wanted` bytes from at_; false when the
    // input has ended first.
    bool fill(std::size_t wanted);
    std::size_t held() const { return static_cast<std::size_t>(end_ - at_); }
    // How much to hold before scanning a record again that ran past the buffer's end.
    std::size_t moreThan(std::size_t held) const;
    // The steps of nextBlock: the search for the block's end, reading more as it needs (false when
    // the block is to take every byte held), and the bytes up to `taken` handed over to the block.
    struct BlockScan;
    static bool scanToCut(BlockScan& scan, const char* start, std::size_t held, std::size_t bytes, std::size_t records);
    bool cutBlock(BlockScan& scan, std::size_t bytes, std::size_t records);
    void handOver(CsvBlock& block, std::size_t taken, long long lines);

    ByteSource& source_;
    CsvFormat format_;
    CsvScanner scanner_;
    CsvBytes buffer_;
    char* at_ = nullptr;  // the next unread byte
    char* end_ = nullptr; // one past the last byte read
    bool exhausted_ = false;
    bool utf16_ = false;
    long long line_ = 1;
    long long recordLine_ = 0;
    std::size_t recordCells_ = 0;
    CsvFields fields_;
};

} // namespace corbel::schedule
