#include "csvwriter.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace corbel::schedule {

namespace {

// Bare at the start of the output, a byte-order mark would be dropped (UTF-8) or refused
// (UTF-16) by the reader.
bool beginsAsAMark(std::string_view text)
{
    if (text.size() < 2) return false;
    const std::string_view start2 = text.substr(0, 2);
    return text.substr(0, 3) == "\xEF\xBB\xBF" || start2 == "\xFF\xFE" || start2 == "\xFE\xFF";
}

struct QuoteBytes {
    bool quote[256] = {};
    constexpr QuoteBytes()
    {
        quote[static_cast<unsigned char>('"')] = true;
        quote[static_cast<unsigned char>('\n')] = true;
        quote[static_cast<unsigned char>('\r')] = true;
    }
};
constexpr QuoteBytes quoteBytes;

char* writeQuoted(char* at, std::string_view text)
{
    *at++ = '"';
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        at = copyBytes(at, text.substr(0, quote + 1));
        *at++ = '"'; // a quote inside a cell is doubled
    }
    at = copyBytes(at, text);
    *at++ = '"';
    return at;
}

// Whether any byte of the word is `c` (as broadcast to every byte): the classic test for a zero
// byte, on the word with `c` taken out.
bool holds(std::uint64_t word, std::uint64_t c)
{
    const std::uint64_t x = word ^ c;
    return ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
}

constexpr std::uint64_t every = 0x0101010101010101ull;

// Nonzero when a byte of the word may ask for quotes: the separator (`sep`, broadcast to every
// byte), a quote, or a byte from 0x08 to 0x0F, LF and CR among them (a tab or another of them
// is looked at again byte by byte). Each term is the classic test for a zero byte, exact as to
// whether there is one.
std::uint64_t mayNeedQuotes(std::uint64_t word, std::uint64_t sep)
{
    const std::uint64_t a = word ^ sep, b = word ^ (every * '"'), c = (word ^ (every * 0x08)) & (every * 0xF8);
    return (((a - every) & ~a) | ((b - every) & ~b) | ((c - every) & ~c)) & 0x8080808080808080ull;
}

} // namespace

bool needsQuotes(std::string_view text, char separator)
{
    if (beginsAsAMark(text)) return true;
    // Eight bytes at a time, then the rest one by one.
    const std::uint64_t sep = every * static_cast<unsigned char>(separator);
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (holds(word, sep) || holds(word, every * '"') || holds(word, every * '\n') || holds(word, every * '\r'))
            return true;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == separator || quoteBytes.quote[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

char* writeCell(char* at, std::string_view text, char separator)
{
    const std::size_t n = text.size();
    if (n >= 8) {
        // Copied a word at a time while each word is looked through; the rare cell that may need
        // quotes is then written again over the copy.
        const char* const from = text.data();
        const std::uint64_t sep = every * static_cast<unsigned char>(separator);
        std::uint64_t doubtful = 0;
        std::size_t i = 0;
        for (; i + 8 < n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, from + i, 8);
            std::memcpy(at + i, &word, 8);
            doubtful |= mayNeedQuotes(word, sep);
        }
        std::uint64_t last; // the last eight bytes, over the word before when they overlap
        std::memcpy(&last, from + n - 8, 8);
        std::memcpy(at + n - 8, &last, 8);
        doubtful |= mayNeedQuotes(last, sep);
        const unsigned char first = static_cast<unsigned char>(from[0]);
        if (!doubtful && first < 0xEF) return at + n;
    }
    return needsQuotes(text, separator) ? writeQuoted(at, text) : copyBytes(at, text);
}

bool takenAsFormula(std::string_view text)
{
    // One character alone ("-" for a unit that has none) is a text to every spreadsheet.
    if (text.size() < 2) return false;
    const char first = text[0];
    if (first != '=' && first != '+' && first != '-' && first != '@' && first != '\t' && first != '\r') return false;
    // A number: a sign, digits with a decimal point or comma, an exponent.
    std::size_t i = first == '+' || first == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return true;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return true;
    }
    return i != text.size();
}

namespace {

// A formula's text after one apostrophe or more: a text that the reader would take a mark off.
bool markedFormula(std::string_view text)
{
    const std::size_t marks = text.find_first_not_of('\'');
    return marks != 0 && marks != std::string_view::npos && takenAsFormula(text.substr(marks));
}

} // namespace

char* writeTextCell(char* at, std::string_view text, char separator, bool keepFormulas)
{
    // A text that begins as a marked one does is marked too, so that it reads back whole.
    if (keepFormulas || !(takenAsFormula(text) || markedFormula(text))) return writeCell(at, text, separator);
    // The apostrophe and the text as one cell, quoted as the text would be: a first byte that is
    // no quote leaves room for the mark.
    if (!needsQuotes(text, separator)) {
        *at++ = '\'';
        return copyBytes(at, text);
    }
    *at++ = '"';
    *at++ = '\'';
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        at = copyBytes(at, text.substr(0, quote + 1));
        *at++ = '"';
    }
    at = copyBytes(at, text);
    *at++ = '"';
    return at;
}

std::string_view withoutFormulaMark(std::string_view text)
{
    if (markedFormula(text)) text.remove_prefix(1);
    return text;
}

char* writePlainCell(char* at, std::string_view text, char)
{
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if ((first == 0xEF || first == 0xFF || first == 0xFE) && beginsAsAMark(text)) return writeQuoted(at, text);
    return copyBytes(at, text);
}

CsvWriter::CsvWriter(ByteSink& sink, char separator) : sink_(sink), separator_(separator) {}

CsvWriter::~CsvWriter()
{
    try {
        flush();
    } catch (...) {
        // A destructor cannot report; callers that care about the output flush themselves.
    }
}

void CsvWriter::separate()
{
    if (!firstCell_) buffer_.append(std::string_view(&separator_, 1));
    firstCell_ = false;
    loneEmptyCell_ = false;
}

void CsvWriter::cell(std::string_view text)
{
    const bool first = firstCell_;
    separate();
    if (first && text.empty()) loneEmptyCell_ = true;
    buffer_.wrote(writeTextCell(buffer_.room(cellRoom(text.size())), text, separator_));
    if (buffer_.size() >= flushAt) flush();
}

void CsvWriter::bare(std::string_view text)
{
    separate();
    buffer_.append(text);
}

void CsvWriter::number(double value)
{
    separate();
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CsvWriter::number(long long value)
{
    separate();
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CsvWriter::endRecord()
{
    // A record of one empty cell written as nothing would be an empty line, which readers skip.
    if (loneEmptyCell_) buffer_.append("\"\"");
    buffer_.append("\n");
    firstCell_ = true;
    loneEmptyCell_ = false;
    if (buffer_.size() >= flushAt) flush();
}

void CsvWriter::flush() { buffer_.handTo(sink_); }

} // namespace corbel::schedule
