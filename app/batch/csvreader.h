#pragma once
// A streaming reader of CSV as RFC 4180 has it: cells separated by commas (or another separator,
// a semicolon or a tab), records ended by LF or CRLF, quoted cells holding separators, quotes
// (doubled) and line ends. A UTF-8 byte-order mark at the start is dropped (a UTF-16 one is an
// error), and empty lines are skipped. Anything else that does not fit the grammar is an error that
// names its line, and so is a record longer than the limit it is given, as soon as it passes it: a
// stray quote cannot make the reader hold the rest of the file.

#include "bytestream.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbel::batch {

class CsvError : public std::runtime_error {
public:
    CsvError(long long line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line), reason_(what) {}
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

class CsvReader {
public:
    explicit CsvReader(ByteSource& source, CsvFormat format = {});

    // Reads the next record into `cells` (their strings are reused from call to call); false at
    // the end of the input. Throws CsvError on a malformed line. At most `keep` cells are stored:
    // the rest are read and counted only, so that a line of a million commas costs no memory.
    bool next(std::vector<std::string>& cells, std::size_t keep = SIZE_MAX);

    // The line (from 1) on which the record last read began.
    long long recordLine() const { return recordLine_; }
    // How many cells the record last read had, stored or not.
    std::size_t recordCells() const { return recordCells_; }

private:
    static constexpr int endOfInput = -1;

    int peek();
    int get();
    bool fill();
    // Each reads one cell into `cell`, or over it when `cell` is null.
    void readQuoted(std::string* cell);
    void readUnquoted(std::string* cell);
    // After a cell: true when another cell of the same record follows.
    bool endOfCell();
    // Counts `n` more bytes of the record; throws once it is longer than the limit.
    void count(std::size_t n);
    void countQuoted(std::size_t n, long long opened);

    ByteSource& source_;
    CsvFormat format_;
    std::size_t recordBytes_ = 0;
    std::vector<char> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool exhausted_ = false;
    bool utf16_ = false;
    long long line_ = 1;
    long long recordLine_ = 0;
    std::size_t recordCells_ = 0;
};

} // namespace corbel::batch
