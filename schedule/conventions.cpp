/*
 * Works out how a schedule separates its cells and marks decimals from its first bytes, then lets
 * the same bytes be parsed as if untouched. HeaderAheadSource's constructor gathers them,
 * conventionsOf judges the view that start() gives, and read() replays them before passing on to
 * the wrapped source. The judging has to come before the replay ends, since the gathered bytes are
 * freed then and views of them dangle.
 */
#include "conventions.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace corbel::schedule {

namespace {

constexpr std::array<char, 3> separators{',', ';', '\t'};

} // namespace

char separatorOfHeader(std::string_view start)
{
    std::size_t i = start.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < start.size() && (start[i] == '\n' || start[i] == '\r')) ++i;
    std::array<std::size_t, separators.size()> seen{};
    bool quoted = false;
    for (; i < start.size(); ++i) {
        const char c = start[i];
        // A doubled quote turns the state over twice and so leaves it unchanged. In "a,b";c the
        // comma is skipped and the semicolon counts once.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        for (std::size_t k = 0; k < separators.size(); ++k) seen[k] += c == separators[k];
    }
    // A tie goes to the first of comma, semicolon and tab, and no separator at all to the comma.
    const std::size_t most = static_cast<std::size_t>(std::max_element(seen.begin(), seen.end()) - seen.begin());
    return seen[most] > 0 ? separators[most] : ',';
}

std::optional<char> separatorLineOf(std::string_view start)
{
    if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
    if (start.size() < 5 || start.substr(0, 4) != "sep=") return std::nullopt;
    const char named = start[4];
    if (std::find(separators.begin(), separators.end(), named) == separators.end()) return std::nullopt;
    const std::string_view rest = start.substr(5);
    // Only a line end or the end of the bytes may follow, so "sep=;x" is taken for an ordinary
    // header.
    if (!rest.empty() && rest != "\r" && rest.substr(0, 1) != "\n" && rest.substr(0, 2) != "\r\n") return std::nullopt;
    return named;
}

Conventions conventionsOf(std::string_view start, std::optional<char> separator, std::optional<DecimalMark> mark)
{
    Conventions c;
    const std::optional<char> named = separatorLineOf(start);
    c.separatorLine = named.has_value();
    // A forced separator wins over the sep= line, but separatorLine stays set, as that line is
    // still no record.
    c.separator = separator ? *separator : named ? *named : separatorOfHeader(start);
    // Depends on the separator just settled: a forced semicolon brings the decimal comma with it.
    c.mark = mark ? *mark : (c.separator == ',' ? DecimalMark::Period : DecimalMark::PeriodOrComma);
    return c;
}

std::string_view separatorWords(char separator)
{
    switch (separator) {
    case ',': return "commas";
    case ';': return "semicolons";
    case '\t': return "tabs";
    }
    return "an unknown separator";
}

std::string separatorHint(char separator, bool forced)
{
    return " (cells separated by " + std::string(separatorWords(separator)) +
           (forced ? ", as --separator says)" : ", as in the header line)");
}

HeaderAheadSource::HeaderAheadSource(ByteSource& source, std::size_t limit) : source_(source)
{
    // Reads until an LF outside quotes ends a line that holds something, scanning each byte once.
    char buffer[1 << 14];
    // Kept across reads, as is the quote state, so a header split between two reads is still
    // followed correctly.
    std::size_t scanned = 0;
    bool started = false, quoted = false;
    while (ahead_.size() < limit) {
        const std::size_t n = source_.read(buffer, std::min(sizeof buffer, limit - ahead_.size()));
        if (n == 0) return;
        ahead_.append(buffer, n);
        for (; scanned < ahead_.size(); ++scanned) {
            const char c = ahead_[scanned];
            // strchr also matches the terminating NUL of its string, so a NUL byte is excluded by
            // hand and counts as content.
            if (!started) {
                // The bytes of a byte-order mark and blank lines come before the header.
                started = c != '\n' && c != '\r' && !(scanned < 3 && std::strchr("\xEF\xBB\xBF", c) && c != '\0');
                if (!started) continue;
            }
            if (c == '"')
                quoted = !quoted;
            else if (c == '\n' && !quoted)
                return;
        }
    }
}

std::size_t HeaderAheadSource::read(char* buffer, std::size_t size)
{
    if (handedOut_ < ahead_.size()) {
        // Stops at the end of the bytes read ahead: the call that reaches it may return fewer than
        // asked, and the next goes to the source.
        const std::size_t n = std::min(size, ahead_.size() - handedOut_);
        std::memcpy(buffer, ahead_.data() + handedOut_, n);
        handedOut_ += n;
        if (handedOut_ == ahead_.size()) {
            // Handed out whole: its memory goes back, a long header's too.
            std::string().swap(ahead_);
            handedOut_ = SIZE_MAX;
        }
        return n;
    }
    return source_.read(buffer, size);
}

} // namespace corbel::schedule
