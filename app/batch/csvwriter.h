#pragma once
// Writes CSV records, quoting a cell only when it holds the separator (a comma unless told
// otherwise), a quote or a line end, begins with the bytes of a byte-order mark (which CsvReader
// drops or refuses at the start of a file), or is the one empty cell of its record (which would
// otherwise be an empty line).
//
// The cell functions write into room the caller has made (cellRoom bytes a cell); CsvWriter
// puts them together into records for a sink.

#include "bytestream.h"
#include "outbuffer.h"

#include <cstddef>
#include <string_view>

namespace corbel::batch {

// The most a cell of `size` bytes takes written: every byte a doubled quote, and two quotes.
constexpr std::size_t cellRoom(std::size_t size) { return 2 * size + 2; }

bool needsQuotes(std::string_view text, char separator);
// `text` as a cell, quoted when it needs it; returns the end.
char* writeCell(char* at, std::string_view text, char separator);
// `text`, which holds no separator, quote or line end (a cell as an unquoted CSV cell reads,
// or a number), as a cell: quoted only when it begins as a byte-order mark does.
char* writePlainCell(char* at, std::string_view text, char separator);

class CsvWriter {
public:
    explicit CsvWriter(ByteSink& sink, char separator = ',');
    ~CsvWriter();

    void cell(std::string_view text);
    // A cell written as it is: text that needs no quotes (a number).
    void bare(std::string_view text);
    // A number in the shortest form that reads back to the same value, '.' as the separator.
    void number(double value);
    void number(long long value);
    void endRecord();
    // Hands everything written so far to the sink.
    void flush();

private:
    static constexpr std::size_t flushAt = 1 << 16;

    void separate();

    ByteSink& sink_;
    char separator_;
    OutBuffer buffer_;
    bool firstCell_ = true;
    bool loneEmptyCell_ = false; // the record so far is one empty cell
};

} // namespace corbel::batch
