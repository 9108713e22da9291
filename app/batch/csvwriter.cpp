#include "csvwriter.h"

#include <charconv>
#include <cstring>

namespace corbel::batch {

namespace {

bool needsQuotes(std::string_view text, char separator)
{
    // Bare at the start of the output, a byte-order mark would be dropped (UTF-8) or refused
    // (UTF-16) by the reader.
    const std::string_view start2 = text.substr(0, 2);
    if (text.substr(0, 3) == "\xEF\xBB\xBF" || start2 == "\xFF\xFE" || start2 == "\xFE\xFF") return true;
    for (char c : text)
        if (c == separator || c == '"' || c == '\n' || c == '\r') return true;
    return false;
}

} // namespace

CsvWriter::CsvWriter(ByteSink& sink, char separator) : sink_(sink), separator_(separator), buffer_(new char[capacity]) {}

CsvWriter::~CsvWriter()
{
    try {
        flush();
    } catch (...) {
        // A destructor cannot report; callers that care about the output flush themselves.
    }
}

void CsvWriter::put(std::string_view bytes)
{
    // An empty view may have no data at all, and memcpy from a null pointer is undefined even
    // for no bytes.
    if (bytes.empty()) return;
    if (bytes.size() > capacity - used_) {
        flush();
        if (bytes.size() > capacity) {
            sink_.write(bytes); // a cell longer than the buffer goes straight through
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void CsvWriter::put(char c)
{
    if (used_ == capacity) flush();
    buffer_[used_++] = c;
}

void CsvWriter::separate()
{
    if (!firstCell_) put(separator_);
    firstCell_ = false;
    loneEmptyCell_ = false;
}

void CsvWriter::cell(std::string_view text)
{
    const bool first = firstCell_;
    separate();
    if (first && text.empty()) loneEmptyCell_ = true;
    if (!needsQuotes(text, separator_)) {
        put(text);
        return;
    }
    put('"');
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        put(text.substr(0, quote + 1));
        put('"'); // a quote inside a cell is doubled
    }
    put(text);
    put('"');
}

void CsvWriter::bare(std::string_view text)
{
    separate();
    put(text);
}

void CsvWriter::number(double value)
{
    separate();
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CsvWriter::number(long long value)
{
    separate();
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CsvWriter::endRecord()
{
    // A record of one empty cell written as nothing would be an empty line, which readers skip.
    if (loneEmptyCell_) put(std::string_view("\"\""));
    put('\n');
    firstCell_ = true;
    loneEmptyCell_ = false;
}

void CsvWriter::flush()
{
    if (used_ == 0) return;
    const std::size_t pending = used_;
    used_ = 0; // never handed over twice, even when the sink fails
    sink_.write(std::string_view(buffer_.get(), pending));
}

} // namespace corbel::batch
