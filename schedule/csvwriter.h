#pragma once
// Writes CSV records, quoting a cell only when it holds the separator (a comma unless told
// otherwise), a quote or a line end, begins with the bytes of a byte-order mark (which CsvReader
// drops or refuses at the start of a file), or is the one empty cell of its record (which would
// otherwise be an empty line). A text that a spreadsheet would take as a formula is written with
// a leading apostrophe, which the readers of the program's CSV files take off again.
//
// The cell functions write into room the caller has made (cellRoom bytes a cell); CsvWriter
// puts them together into records for a sink.

#include "bytestream.h"
#include "outbuffer.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace corbel::schedule {

// The most a cell of `size` bytes takes written: every byte a doubled quote, and two quotes.
constexpr std::size_t cellRoom(std::size_t size) { return 2 * size + 2; }

// `text` copied to `at` as it is; returns its end. Short texts, as most cells are, without a
// call: two overlapping moves of a fixed size.
inline char* copyBytes(char* at, std::string_view text)
{
    const std::size_t n = text.size();
    const char* const from = text.data();
    if (n >= 8 && n <= 16) {
        std::memcpy(at, from, 8);
        std::memcpy(at + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(at, from, 4);
        std::memcpy(at + n - 4, from + n - 4, 4);
    } else if (n > 0 && n < 4) {
        at[0] = from[0];
        at[n / 2] = from[n / 2];
        at[n - 1] = from[n - 1];
    } else if (n > 16) {
        std::memcpy(at, from, n);
    }
    return at + n;
}

bool needsQuotes(std::string_view text, char separator);
// `text` as a cell, quoted when it needs it; returns the end.
char* writeCell(char* at, std::string_view text, char separator);

// Whether a spreadsheet opening the file would take `text` as a formula: it begins with =, +, -,
// @, a tab or a carriage return, and is neither a number ("-5" and "+1,5e3" are numbers) nor
// that character alone ("-").
bool takenAsFormula(std::string_view text);
// A text as a cell: as writeCell writes it, but with a leading apostrophe, the mark spreadsheets
// honour as "a text follows", when a spreadsheet would take it as a formula (unless
// `keepFormulas`). It takes no more room than writeCell.
char* writeTextCell(char* at, std::string_view text, char separator, bool keepFormulas = false);
// A cell as read back: without the apostrophe that writeTextCell puts before a formula's text (or
// before a text that begins with apostrophes and a formula, which so reads back whole).
std::string_view withoutFormulaMark(std::string_view text);
// `text`, which holds no separator, quote or line end (a cell as an unquoted CSV cell reads,
// or a number), as a cell: quoted only when it begins as a byte-order mark does.
char* writePlainCell(char* at, std::string_view text, char separator);

class CsvWriter {
public:
    explicit CsvWriter(ByteSink& sink, char separator = ',');
    ~CsvWriter();

    // A text, marked when a spreadsheet would take it as a formula (writeTextCell).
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

} // namespace corbel::schedule
