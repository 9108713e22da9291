#include "csvreader.h"

#include <algorithm>
#include <cstring>

namespace corbel::schedule {

namespace {

constexpr std::size_t readSize = 1 << 16;
constexpr const char* bareReturn = "a carriage return that is not followed by a line feed";

std::size_t plus(std::size_t x, std::size_t y) { return x > SIZE_MAX - y ? SIZE_MAX : x + y; }

[[noreturn]] void lineTooLong(long long line, std::size_t limit)
{
    throw CsvError(line,
                   "the line is longer than " + std::to_string(limit) + " bytes, the most the tool reads in one line");
}

[[noreturn]] void quotedTooLong(long long opened, std::size_t limit)
{
    throw CsvError(opened, "a quoted cell that opens on this line runs on past " + std::to_string(limit) +
                               " bytes: is its closing quote missing?");
}

// A quoted cell's text with each doubled quote made one, in place; returns its new length.
std::size_t unescape(char* text, std::size_t size)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        text[kept++] = text[i];
        if (text[i] == '"') ++i; // the second of the pair
    }
    return kept;
}

// The steps of CsvScanner::next, the hot loop of corbel-batch, each inlined into it so that the
// record's state stays in registers.

// Passes over empty lines for good; false when no record begins before `end` (or none can be
// told to yet, at a CR that may be followed by a LF).
[[gnu::always_inline]] inline bool skipEmptyLines(char*& at, const char* end, bool final, long long& line)
{
    for (;;) {
        if (at == end) return false;
        if (*at == '\n') {
            ++at;
            ++line;
        } else if (*at == '\r') {
            if (at + 1 == end && !final) return false;
            if (at + 1 == end || at[1] != '\n') throw CsvError(line, bareReturn);
            at += 2;
            ++line;
        } else {
            return true;
        }
    }
}

// A record as far as it has been scanned.
struct RecordScan {
    const char* const start;
    const char* const end;
    const bool final;
    const std::size_t limit;
    const long long recordLine; // where it began
    char* p;                    // the next byte
    long long line;             // the line at p

    // The record's bytes so far, its line end not included, are p - start: past the limit, the
    // record is refused as soon as that is seen.
    bool past(const char* to) const { return static_cast<std::size_t>(to - start) > limit; }
};

// A cell as two scalars, stored once into its place in the vector (a view built on the stack and
// copied would make each cell wait on its own stores).
struct Cell {
    const char* text;
    std::size_t size;
};

// A kept cell with doubled quotes is marked by a size past any end, and made plain once the
// record is known to be whole.
constexpr std::size_t doubledMark = std::size_t(1) << 62;

// The quoted cell at p, from its opening quote past its closing one; `doubled` when it holds a
// doubled quote. False when it runs past the bytes in hand and more may follow.
[[gnu::always_inline]] inline bool quotedCell(RecordScan& scan, Cell& cell, bool& doubled)
{
    const long long opened = scan.line;
    char*& p = scan.p;
    char* const text = ++p;
    if (scan.past(p)) quotedTooLong(opened, scan.limit);
    for (;;) {
        if (p == scan.end) {
            if (!scan.final) return false;
            throw CsvError(opened, "a quoted cell is not closed before the end of the input");
        }
        const char c = *p++;
        if (scan.past(p)) quotedTooLong(opened, scan.limit);
        if (c == '"') {
            if (p == scan.end && !scan.final) return false;
            if (p == scan.end || *p != '"') break; // the closing quote
            ++p;
            if (scan.past(p)) quotedTooLong(opened, scan.limit);
            doubled = true;
        } else if (c == '\n') {
            ++scan.line;
        }
    }
    cell = {text, static_cast<std::size_t>(p - 1 - text)};
    return true;
}

// The unquoted cell at p, up to the next byte that is `special`.
[[gnu::always_inline]] inline Cell plainCell(RecordScan& scan, const bool* special)
{
    char*& p = scan.p;
    char* const text = p;
    while (p != scan.end && !special[static_cast<unsigned char>(*p)]) ++p;
    if (scan.past(p)) lineTooLong(scan.recordLine, scan.limit);
    if (p != scan.end && *p == '"') throw CsvError(scan.line, "a quote inside a cell that does not begin with one");
    return {text, static_cast<std::size_t>(p - text)};
}

// `plain` without cell n's bit when that cell is not empty. Out of line: most cells begin below
// 0xEF, and then pay a single compare for it.
[[gnu::cold, gnu::noinline]] std::uint64_t markNotPlain(std::uint64_t plain, std::size_t n, std::size_t size)
{
    if (size > 0 && n < 64) plain &= ~(std::uint64_t(1) << n);
    return plain;
}

// The first bytes of a cell that a spreadsheet may take as a formula, and the apostrophe that
// marks such a cell as a text (csvwriter.h).
struct FormulaStart {
    bool at[256] = {};
    constexpr FormulaStart()
    {
        for (const char c : {'=', '+', '-', '@', '\t', '\''}) at[static_cast<unsigned char>(c)] = true;
    }
    bool operator[](unsigned char c) const { return at[c]; }
};
constexpr FormulaStart formulaStart;

enum class CellEnd { NextCell, RecordEnd, NeedMore };

// What follows a cell: a separator and the next cell, or the record's line end (or the end of
// the input), passed over.
[[gnu::always_inline]] inline CellEnd cellEnd(RecordScan& scan, char separator)
{
    char*& p = scan.p;
    if (p == scan.end) {
        if (!scan.final) return CellEnd::NeedMore;
        return CellEnd::RecordEnd; // the last record, without a line end
    }
    const char c = *p;
    if (c == separator) {
        ++p;
        if (scan.past(p)) lineTooLong(scan.recordLine, scan.limit);
        return CellEnd::NextCell;
    }
    if (c == '\n') {
        ++p;
        ++scan.line;
        return CellEnd::RecordEnd;
    }
    if (c == '\r') {
        if (p + 1 == scan.end && !scan.final) return CellEnd::NeedMore;
        if (p + 1 == scan.end || p[1] != '\n') throw CsvError(scan.line, bareReturn);
        p += 2;
        ++scan.line;
        return CellEnd::RecordEnd;
    }
    throw CsvError(scan.line, "text after the closing quote of a cell");
}

// The kept cells that hold doubled quotes, made plain in place (the scanned bytes are writable).
void unescapeMarked(std::vector<std::string_view>& cells)
{
    for (std::string_view& cell : cells) {
        if (!(cell.size() & doubledMark)) continue;
        char* const text = const_cast<char*>(cell.data());
        cell = std::string_view(text, unescape(text, cell.size() & ~doubledMark));
    }
}

} // namespace

void CsvBytes::reserve(std::size_t n)
{
    if (n <= capacity) return;
    const std::size_t grown = std::max(n, capacity * 2);
    std::unique_ptr<char[]> more(new char[grown]);
    if (size > 0) std::memcpy(more.get(), data.get(), size);
    data = std::move(more);
    capacity = grown;
}

CsvScanner::CsvScanner(CsvFormat format) : format_(format)
{
    std::fill(std::begin(special_), std::end(special_), false);
    for (const char c : {format.separator, '"', '\r', '\n'}) special_[static_cast<unsigned char>(c)] = true;
}

CsvScanner::Result CsvScanner::next(char*& at, char* end, bool final, long long& line, CsvFields& fields,
                                    std::size_t keep) const
{
    if (!skipEmptyLines(at, end, final, line)) return final ? Result::End : Result::NeedMore;

    RecordScan scan{at, end, final, format_.recordLimit, line, at, line};
    const char separator = format_.separator;
    const bool* const special = special_;
    std::size_t n = 0;
    bool doubledQuotes = false;
    std::uint64_t plain = ~std::uint64_t(0); // cleared for each cell that is not, then cut to the cells
    fields.cells.clear();
    for (;;) {
        Cell cell;
        const unsigned char first = scan.p != end ? static_cast<unsigned char>(*scan.p) : 0;
        if (first == '"') {
            bool doubled = false;
            if (!quotedCell(scan, cell, doubled)) return Result::NeedMore;
            if (doubled && n < keep) {
                doubledQuotes = true;
                cell.size |= doubledMark;
            }
            if (n < 64) plain &= ~(std::uint64_t(1) << n);
        } else {
            cell = plainCell(scan, special);
            // A cell that begins as a byte-order mark does is written quoted, and one that begins
            // as a formula may (or as the apostrophe that marks one) is looked at: not plain.
            if (first >= 0xEF || formulaStart[first]) plain = markNotPlain(plain, n, cell.size);
        }
        if (n < keep) fields.cells.emplace_back(cell.text, cell.size);
        ++n;

        const CellEnd ended = cellEnd(scan, separator);
        if (ended == CellEnd::NeedMore) return Result::NeedMore;
        if (ended == CellEnd::RecordEnd) break;
    }
    if (n < 64) plain &= (std::uint64_t(1) << n) - 1;

    if (doubledQuotes) unescapeMarked(fields.cells);
    fields.count = n;
    fields.plain = plain;
    fields.line = scan.recordLine;
    fields.bytes = static_cast<std::size_t>(scan.p - at);
    at = scan.p;
    line = scan.line;
    return Result::Record;
}

CsvReader::CsvReader(ByteSource& source, CsvFormat format) : source_(source), format_(format), scanner_(format)
{
    buffer_.reserve(readSize);
    at_ = end_ = buffer_.data.get();
    while (held() < 3 && !exhausted_) {
        // Gather the first three bytes even from a source that hands them out one by one.
        const std::size_t n = source_.read(end_, buffer_.capacity - held());
        if (n == 0) exhausted_ = true;
        end_ += n;
    }
    static constexpr char bom[] = "\xEF\xBB\xBF";
    if (held() >= 3 && std::memcmp(at_, bom, 3) == 0) at_ += 3;
    // Read byte by byte, UTF-16 would give rows of stray NULs under a header that names nothing,
    // each designed for the default inputs.
    const std::string_view start(buffer_.data.get(),
                                 std::min<std::size_t>(static_cast<std::size_t>(end_ - buffer_.data.get()), 2));
    utf16_ = start == "\xFF\xFE" || start == "\xFE\xFF";
}

std::size_t CsvReader::moreThan(std::size_t held) const
{
    // Twice as much each time, so that a long record is scanned a few times only, but never much
    // past the limit: with that much held, a scan ends the record or fails.
    const std::size_t enough = plus(format_.recordLimit, 3);
    return std::max(held + 1, std::min(enough, std::max(held * 2, readSize)));
}

bool CsvReader::fill(std::size_t wanted)
{
    char* const start = buffer_.data.get();
    const std::size_t kept = held();
    if (at_ != start) {
        if (kept > 0) std::memmove(start, at_, kept);
        at_ = start;
        end_ = start + kept;
    }
    buffer_.size = kept;
    if (wanted > buffer_.capacity) {
        buffer_.reserve(wanted);
        at_ = buffer_.data.get();
        end_ = at_ + kept;
    }
    // Reads while the source fills each request (a file); a short read (a pipe with no more for
    // now) ends the filling, so that the records already there are not kept waiting.
    while (held() < wanted && !exhausted_) {
        const std::size_t asked = buffer_.capacity - held();
        const std::size_t n = source_.read(end_, asked);
        if (n == 0) exhausted_ = true;
        end_ += n;
        if (n < asked) break;
    }
    buffer_.size = held();
    return held() > kept;
}

bool CsvReader::next(CsvFields& fields, std::size_t keep)
{
    if (utf16_)
        throw CsvError(1, "the input is UTF-16 text (it begins with a UTF-16 byte-order mark); save it as UTF-8");
    for (;;) {
        switch (scanner_.next(at_, end_, exhausted_, line_, fields, keep)) {
        case CsvScanner::Result::Record:
            recordLine_ = fields.line;
            recordCells_ = fields.count;
            return true;
        case CsvScanner::Result::End: return false;
        case CsvScanner::Result::NeedMore: fill(moreThan(held())); break;
        }
    }
}

bool CsvReader::next(std::vector<std::string>& cells, std::size_t keep)
{
    if (!next(fields_, keep)) return false;
    cells.resize(fields_.cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].assign(fields_.cells[i].data(), fields_.cells[i].size());
    return true;
}

// How far the search for a block's end has come: the bytes passed over, whether they end inside
// quotes, and the last line end outside quotes (the last cut), with the lines before it.
struct CsvReader::BlockScan {
    std::size_t scanned = 0, lastCut = 0, cuts = 0;
    long long linesToCut = 0, lines = 0;
    bool quoted = false;
};

// Scans the `held` bytes at `start` on from where `scan` stopped. A line end outside quotes ends a
// record; quotes outside and inside cells alike turn the state over, which is the grammar's own
// state wherever the bytes before are well formed. So a cut never splits a record, unless a
// malformed record before it, whose scan fails, comes first. memchr finds the next line end and
// the next quote; the bytes between are passed over. True when the block is full: the next cut
// would pass `bytes`, or the cuts have reached `records`.
[[gnu::always_inline]] inline bool CsvReader::scanToCut(BlockScan& scan, const char* start, std::size_t held,
                                                        std::size_t bytes, std::size_t records)
{
    while (scan.scanned < held) {
        const char* const from = start + scan.scanned;
        const std::size_t left = held - scan.scanned;
        if (scan.quoted) {
            const char* const quote = static_cast<const char*>(std::memchr(from, '"', left));
            const std::size_t upTo = quote ? static_cast<std::size_t>(quote - from) : left;
            for (const char* nl = from;
                 (nl = static_cast<const char*>(std::memchr(nl, '\n', upTo - static_cast<std::size_t>(nl - from))));
                 ++nl)
                ++scan.lines; // a line end inside quotes: a line, not a record's end
            scan.scanned += quote ? upTo + 1 : upTo;
            if (quote) scan.quoted = false;
            continue;
        }
        const char* const nl = static_cast<const char*>(std::memchr(from, '\n', left));
        const std::size_t toEnd = nl ? static_cast<std::size_t>(nl - from) : left;
        if (const char* quote = static_cast<const char*>(std::memchr(from, '"', toEnd))) {
            scan.scanned += static_cast<std::size_t>(quote - from) + 1;
            scan.quoted = true;
            continue;
        }
        if (!nl) {
            scan.scanned = held;
            return false;
        }
        const std::size_t at = scan.scanned + toEnd; // the line end
        if (at + 1 > bytes && scan.cuts > 0) {
            scan.scanned = at;
            return true; // the last cut stands
        }
        ++scan.lines;
        scan.scanned = at + 1;
        scan.lastCut = scan.scanned;
        scan.linesToCut = scan.lines;
        if (++scan.cuts == records) return true;
    }
    return false;
}

bool CsvReader::cutBlock(BlockScan& scan, std::size_t bytes, std::size_t records)
{
    for (;;) {
        const std::size_t heldNow = held();
        const bool full = scanToCut(scan, at_, heldNow, bytes, records);
        if (full || (scan.cuts > 0 && heldNow >= bytes)) return true;
        if (exhausted_) return false; // the rest of the input, its last record with it
        if (scan.cuts == 0 && heldNow >= plus(format_.recordLimit, 3))
            return false; // a record too long: its scan fails
        fill(scan.cuts > 0 ? plus(heldNow, readSize) : moreThan(heldNow));
    }
}

void CsvReader::handOver(CsvBlock& block, std::size_t taken, long long lines)
{
    // The block takes the reader's bytes; the reader keeps what follows the cut, in the block's
    // earlier bytes.
    const std::size_t rest = held() - taken;
    const char* const restAt = at_ + taken;
    block.bytes.size = 0;
    block.bytes.reserve(std::max(rest, readSize));
    if (rest > 0) std::memcpy(block.bytes.data.get(), restAt, rest);
    if (at_ != buffer_.data.get()) std::memmove(buffer_.data.get(), at_, taken);
    buffer_.size = taken;
    block.bytes.size = rest;
    std::swap(block.bytes, buffer_);
    at_ = buffer_.data.get();
    end_ = at_ + buffer_.size;

    block.firstLine = line_;
    line_ += lines;
    block.final = exhausted_ && rest == 0;
}

bool CsvReader::nextBlock(CsvBlock& block, std::size_t bytes, std::size_t records)
{
    if (utf16_)
        throw CsvError(1, "the input is UTF-16 text (it begins with a UTF-16 byte-order mark); save it as UTF-8");
    if (held() == 0 && !fill(readSize)) return false;
    BlockScan scan;
    const bool cut = cutBlock(scan, bytes, records); // else the block takes every byte held
    // Uncut, every byte held was scanned.
    handOver(block, cut ? scan.lastCut : held(), cut ? scan.linesToCut : scan.lines);
    block.cut = cut || block.final;
    return true;
}

} // namespace corbel::schedule
