/*
 * Cuts a stream of bytes into CSV records, one for each call of `next`, through a single buffer
 * whose unread part lies between `pos_` and `end_`. The two cell readers leave a separator or line
 * end unread; `endOfCell` then consumes it and tells whether the record goes on. `line_` also
 * counts line feeds inside quotes, so errors name lines of the file and not records.
 */
#include "csvreader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace corbel::batch {

CsvReader::CsvReader(ByteSource& source, CsvFormat format) : source_(source), format_(format), buffer_(1 << 16)
{
    static constexpr char bom[] = "\xEF\xBB\xBF";
    while (end_ < 3 && !exhausted_) {
        // Gather the first three bytes even from a source that hands them out one by one.
        const std::size_t n = source_.read(buffer_.data() + end_, buffer_.size() - end_);
        if (n == 0) exhausted_ = true;
        end_ += n;
    }
    if (end_ >= 3 && std::memcmp(buffer_.data(), bom, 3) == 0) pos_ = 3;
    // Read byte by byte, UTF-16 would give rows of stray NULs under a header that names nothing,
    // each designed for the default inputs.
    const std::string_view start(buffer_.data(), std::min<std::size_t>(end_, 2));
    // Only noted here; the error is thrown when `next` is called.
    utf16_ = start == "\xFF\xFE" || start == "\xFE\xFF";
}

bool CsvReader::fill()
{
    // Call this only when the buffer is used up, as it is refilled from its start. Once the source
    // has returned 0, it is not asked again.
    if (exhausted_) return false;
    pos_ = 0;
    end_ = source_.read(buffer_.data(), buffer_.size());
    if (end_ == 0) exhausted_ = true;
    return end_ > 0;
}

int CsvReader::peek()
{
    if (pos_ == end_ && !fill()) return endOfInput;
    // Without the cast, a byte 0xFF in a signed char would become -1, the value of `endOfInput`.
    return static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::get()
{
    const int c = peek();
    if (c != endOfInput) ++pos_;
    return c;
}

bool CsvReader::next(std::vector<std::string>& cells, std::size_t keep)
{
    if (utf16_)
        throw CsvError(1, "the input is UTF-16 text (it begins with a UTF-16 byte-order mark); save it as UTF-8");

    // Skip empty lines; a record starts at the first line that holds something.
    for (;;) {
        const int c = peek();
        if (c == endOfInput) return false;
        if (c == '\n') {
            get();
            ++line_;
        } else if (c == '\r') {
            get();
            if (peek() != '\n') throw CsvError(line_, "a carriage return that is not followed by a line feed");
            get();
            ++line_;
        } else {
            break;
        }
    }

    recordLine_ = line_;
    recordBytes_ = 0;
    std::size_t n = 0;
    bool more = true;
    while (more) {
        // Stays null past `keep`: the cell is still read, checked and counted, but not stored.
        std::string* cell = nullptr;
        if (n < keep) {
            if (n == cells.size()) cells.emplace_back();
            cell = &cells[n];
            cell->clear();
        }
        ++n;
        // After a trailing separator this sees the line end or the end of input, so "a," gives two
        // cells, the second empty.
        if (peek() == '"') {
            get();
            readQuoted(cell);
        } else {
            readUnquoted(cell);
        }
        more = endOfCell();
    }
    // Drops strings left over from a wider record. With `keep` 3, a record of 5 cells leaves 3
    // strings while `recordCells_` says 5.
    cells.resize(std::min(n, keep));
    recordCells_ = n;
    return true;
}

void CsvReader::count(std::size_t n)
{
    // A record of exactly the limit passes. Line ends outside quotes are not counted: "a,b" and
    // its line end count as 3.
    recordBytes_ += n;
    if (recordBytes_ > format_.recordLimit)
        throw CsvError(recordLine_, "the line is longer than " + std::to_string(format_.recordLimit) +
                                        " bytes, the most the tool reads in one line");
}

void CsvReader::countQuoted(std::size_t n, long long opened)
{
    // Shares the total with `count`, but blames the line where the quote opened, which may be well
    // below the record's first.
    recordBytes_ += n;
    if (recordBytes_ > format_.recordLimit)
        throw CsvError(opened, "a quoted cell that opens on this line runs on past " +
                                   std::to_string(format_.recordLimit) + " bytes: is its closing quote missing?");
}

void CsvReader::readQuoted(std::string* cell)
{
    const long long opened = line_;
    countQuoted(1, opened);
    for (;;) {
        const int c = get();
        if (c == endOfInput) throw CsvError(opened, "a quoted cell is not closed before the end of the input");
        countQuoted(1, opened);
        if (c == '"') {
            // A quote followed by another stands for one quote; a single one closes the cell. The
            // raw text "a""b" stores a"b and counts 6 bytes.
            if (peek() != '"') return;
            get();
            countQuoted(1, opened);
        } else if (c == '\n') {
            ++line_;
        }
        if (cell) cell->push_back(static_cast<char>(c));
    }
}

void CsvReader::readUnquoted(std::string* cell)
{
    for (;;) {
        // A cell may run across refills, so the end of the buffer ends it only when the input has
        // ended too.
        if (pos_ == end_ && !fill()) return;
        // Copy the run of ordinary bytes at once; stop at the first byte with a meaning.
        const char* begin = buffer_.data() + pos_;
        const char* stop = begin;
        const char* limit = buffer_.data() + end_;
        const char separator = format_.separator;
        while (stop != limit && *stop != separator && *stop != '\n' && *stop != '\r' && *stop != '"') ++stop;
        // Counted before it is copied, so an overlong cell fails before it grows further.
        count(static_cast<std::size_t>(stop - begin));
        if (cell) cell->append(begin, static_cast<std::size_t>(stop - begin));
        pos_ += static_cast<std::size_t>(stop - begin);
        if (stop != limit) {
            if (*stop == '"') throw CsvError(line_, "a quote inside a cell that does not begin with one");
            return;
        }
    }
}

bool CsvReader::endOfCell()
{
    const int c = get();
    if (c == format_.separator) {
        count(1);
        return true;
    }
    switch (c) {
    case endOfInput:
        return false;
    case '\n':
        ++line_;
        return false;
    case '\r':
        if (peek() != '\n') throw CsvError(line_, "a carriage return that is not followed by a line feed");
        get();
        ++line_;
        return false;
    default:
        // Only a quoted cell can lead here, since an unquoted one stops at a separator, a line end
        // or the end of input.
        throw CsvError(line_, "text after the closing quote of a cell");
    }
}

} // namespace corbel::batch
