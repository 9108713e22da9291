#include "readnumber.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace corbel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }
char lower(char c) { return static_cast<char>(c | 0x20); }

// Whether a character can be part of a number, prefixes and exponents included.
bool mayBelongToNumber(char c, DecimalMark mark)
{
    return isHexDigit(c) || c == '+' || c == '-' || c == '.' || c == '&' || lower(c) == 'h' || lower(c) == 'o' ||
           (c == ',' && mark == DecimalMark::PeriodOrComma);
}

bool hasBlank(std::string_view text)
{
    for (char c : text)
        if (isBlank(c)) return true;
    return false;
}

// The text with its blanks dropped, as far as it can hold a number; `more` receives whether
// anything but blanks follows that part.
std::string squeezed(std::string_view text, DecimalMark mark, bool& more)
{
    std::string kept;
    more = false;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (!mayBelongToNumber(c, mark)) {
            more = true;
            break;
        }
        kept.push_back(c);
    }
    return kept;
}

// A number read from a text without blanks, and where it ended.
struct Read {
    std::optional<double> value;
    std::size_t end = 0; // one past the number's last character; 0 when it had no digits
};

std::optional<double> fromHexDigits(std::string_view hex)
{
    if (hex.empty()) return 0.0;
    double v = 0;
    auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, std::chars_format::hex);
    if (r.ec == std::errc::result_out_of_range) return std::nullopt; // a whole number cannot underflow
    return v;
}

// Octal digits regrouped as hexadecimal ones, so that the conversion rounds once, correctly.
std::string octalToHex(std::string_view octal)
{
    std::string reversed;
    unsigned bits = 0, held = 0;
    for (auto it = octal.rbegin(); it != octal.rend(); ++it) {
        bits |= static_cast<unsigned>(*it - '0') << held;
        held += 3;
        while (held >= 4) {
            reversed.push_back("0123456789abcdef"[bits & 0xF]);
            bits >>= 4;
            held -= 4;
        }
    }
    if (held > 0) reversed.push_back("0123456789abcdef"[bits & 0xF]);
    return std::string(reversed.rbegin(), reversed.rend());
}

Read readRadix(std::string_view s)
{
    const char radix = lower(s[1]);
    std::size_t end = 2;
    if (radix == 'h') {
        while (end < s.size() && isHexDigit(s[end])) ++end;
        return {fromHexDigits(s.substr(2, end - 2)), end > 2 ? end : 0};
    }
    while (end < s.size() && isOctalDigit(s[end])) ++end;
    return {fromHexDigits(octalToHex(s.substr(2, end - 2))), end > 2 ? end : 0};
}

// from_chars reports overflow and underflow alike; the decimal exponent of the leading
// significant digit tells which one it was.
bool overflows(std::string_view mantissa, long long exponent)
{
    std::size_t point = mantissa.find('.');
    if (point == std::string_view::npos) point = mantissa.size();
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    const long long lead =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return lead + exponent > 0;
}

// The digits of a decimal number in from_chars' own form (a D exponent already an E).
std::optional<double> convert(std::string_view number, std::string_view mantissa, long long exponent)
{
    double v = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (overflows(mantissa, exponent)) return std::nullopt;
        return 0.0;
    }
    return v == 0 ? 0.0 : v; // no negative zero
}

// Where the number of a text without blanks lies, by the leading-number rule.
struct Span {
    bool radix = false;    // &H or &O: read by readRadix
    bool anyDigit = false; // none: the text reads 0
    bool seenPoint = false;
    std::size_t start = 0; // of the number as from_chars takes it (a plus sign left out)
    std::size_t mantissaEnd = 0, end = 0;
    std::size_t comma = std::string_view::npos; // a comma read as the decimal point
    bool dExponent = false;                     // the exponent's letter is a D
    long long exponent = 0;                     // saturated: only its sign matters once out of range
};

Span spanOf(std::string_view s, DecimalMark mark)
{
    Span span;
    const std::size_t n = s.size();
    if (n >= 2 && s[0] == '&' && (lower(s[1]) == 'h' || lower(s[1]) == 'o')) {
        span.radix = true;
        return span;
    }

    // Sign, digits with at most one point: the mantissa.
    std::size_t i = 0;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    span.start = n > 0 && s[0] == '+' ? 1 : 0; // from_chars takes a minus sign only
    for (; i < n; ++i) {
        if (isDigit(s[i])) {
            span.anyDigit = true;
        } else if (s[i] == '.' && !span.seenPoint) {
            span.seenPoint = true;
        } else if (s[i] == ',' && !span.seenPoint && mark == DecimalMark::PeriodOrComma) {
            span.seenPoint = true;
            span.comma = i;
        } else {
            break;
        }
    }
    if (!span.anyDigit) return span;
    span.mantissaEnd = i;

    // An exponent counts only when it has digits.
    span.end = span.mantissaEnd;
    if (i < n && (lower(s[i]) == 'e' || lower(s[i]) == 'd')) {
        std::size_t j = i + 1;
        const bool negative = j < n && s[j] == '-';
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t digits = j;
        long long exponent = 0;
        for (; j < n && isDigit(s[j]); ++j)
            if (exponent < std::numeric_limits<long long>::max() / 10 - 10) exponent = exponent * 10 + (s[j] - '0');
        if (j > digits) {
            span.end = j;
            span.dExponent = lower(s[i]) == 'd';
            span.exponent = negative ? -exponent : exponent;
        }
    }
    return span;
}

// The number of a span in from_chars' own form: a D exponent as an E, a comma as the point.
std::string plainNumber(std::string_view s, const Span& span)
{
    std::string plain(s.substr(span.start, span.end - span.start));
    if (span.dExponent) plain[span.mantissaEnd - span.start] = 'e';
    if (span.comma != std::string_view::npos) plain[span.comma - span.start] = '.';
    return plain;
}

// readNumber on a text without blanks.
Read readSqueezed(std::string_view s, DecimalMark mark)
{
    const Span span = spanOf(s, mark);
    if (span.radix) return readRadix(s);
    if (!span.anyDigit) return {0.0, 0};
    const std::size_t start = span.start, mantissaEnd = span.mantissaEnd, end = span.end;

    std::string_view number = s.substr(start, end - start);
    // A whole number of at most 15 digits, as most field texts are, converts exactly.
    const std::size_t signLength = number[0] == '-' ? 1 : 0;
    if (!span.seenPoint && end == mantissaEnd && number.size() - signLength <= 15) {
        std::uint64_t whole = 0;
        for (char c : number.substr(signLength)) whole = whole * 10 + static_cast<unsigned>(c - '0');
        const double v = static_cast<double>(whole);
        return {signLength && whole != 0 ? -v : v, end};
    }
    const std::size_t digitsFrom = s[0] == '+' || s[0] == '-' ? 1 : 0;
    const std::string_view mantissa = s.substr(digitsFrom, mantissaEnd - digitsFrom);
    if (!span.dExponent && span.comma == std::string_view::npos) return {convert(number, mantissa, span.exponent), end};
    return {convert(plainNumber(s, span), mantissa, span.exponent), end};
}

} // namespace

namespace detail {

NumberReading readAnyText(std::string_view text, DecimalMark mark)
{
    // Blanks are dropped wherever they stand; most texts have none and are read where they lie.
    if (!hasBlank(text)) {
        const Read r = readSqueezed(text, mark);
        return {r.value, text.empty(), r.end == text.size()};
    }
    bool more = false;
    const std::string kept = squeezed(text, mark, more);
    const Read r = readSqueezed(kept, mark);
    return {r.value, kept.empty() && !more, r.end == kept.size() && !more};
}

} // namespace detail

std::optional<double> readNumber(std::string_view text, DecimalMark mark) { return readNumberText(text, mark).value; }

std::optional<Decimal> readDecimal(std::string_view text, DecimalMark mark)
{
    const NumberReading reading = readNumberText(text, mark);
    if (!reading.value) return std::nullopt;
    bool more = false;
    const std::string kept = hasBlank(text) ? squeezed(text, mark, more) : std::string(text);
    const Span span = spanOf(kept, mark);
    if (span.radix || !span.anyDigit) return decimalOf(*reading.value); // a whole number, or 0
    return decimalOf(plainNumber(kept, span));
}

} // namespace corbel
