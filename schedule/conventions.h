#pragma once
// The conventions a schedule is written in: which character separates its cells, and whether a
// comma in a number is its decimal point. A spreadsheet saved as CSV in a country that writes
// decimal commas separates the cells with semicolons (or tabs), so the header line tells both:
// its separator is the one of comma, semicolon and tab it holds most often outside quotes, and a
// file separated by a semicolon or a tab reads "30,5" as 30.5. A first line of "sep=;", as Excel
// writes it, names the separator, and the header is the line after it.

#include "bytestream.h"
#include "design/readnumber.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corbel::schedule {

struct Conventions {
    char separator = ',';
    DecimalMark mark = DecimalMark::Period;
    // The file's first line is Excel's "sep=;", which names the separator and is no record.
    bool separatorLine = false;

    bool decimalComma() const { return mark == DecimalMark::PeriodOrComma; }
    // "." or ",": how numbers are written for this file.
    std::string_view decimalSeparator() const { return decimalComma() ? "," : "."; }
};

// The separator of the first line that holds something in `start` (the first bytes of the file,
// a byte-order mark and blank lines allowed before it); a comma when it holds none of the three.
char separatorOfHeader(std::string_view start);

// The separator that a first line of "sep=;", "sep=," or "sep=\t" names (as Excel writes one
// before the header, a byte-order mark allowed before it); empty when the first line is another.
std::optional<char> separatorLineOf(std::string_view start);

// The file's conventions: the separator that its sep= line names, else the one found in its
// header line, unless one is forced; and a decimal comma in a file separated by a semicolon or a
// tab unless the mark is forced.
Conventions conventionsOf(std::string_view start, std::optional<char> separator, std::optional<DecimalMark> mark);

// "commas", "semicolons", "tabs": the separator in the words of a message.
std::string_view separatorWords(char separator);

// Said after a cell count that differs from the header's, since the wrong separator is the usual
// cause: " (cells separated by commas, as in the header line)".
std::string separatorHint(char separator, bool forced);

// A source that reads ahead as far as the end of the header line (at most `limit` bytes) so that
// its conventions can be told before the first record is read, then hands out every byte from
// the first.
class HeaderAheadSource : public ByteSource {
public:
    HeaderAheadSource(ByteSource& source, std::size_t limit);

    // The bytes read ahead: the header line and what came with it.
    std::string_view start() const { return ahead_; }
    std::size_t read(char* buffer, std::size_t size) override;

private:
    ByteSource& source_;
    std::string ahead_;
    std::size_t handedOut_ = 0;
};

} // namespace corbel::schedule
