#pragma once
// Writes CSV records, quoting a cell only when it holds the separator (a comma unless told
// otherwise), a quote or a line end, begins with
// the bytes of a byte-order mark (which CsvReader drops or refuses at the start of a file), or is
// the one empty cell of its record (which would otherwise be an empty line).

#include "bytestream.h"

#include <memory>
#include <string_view>

namespace corbel::batch {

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
    static constexpr std::size_t capacity = 1 << 16;

    void separate();
    void put(std::string_view bytes);
    void put(char c);

    ByteSink& sink_;
    char separator_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool firstCell_ = true;
    bool loneEmptyCell_ = false; // the record so far is one empty cell
};

} // namespace corbel::batch
