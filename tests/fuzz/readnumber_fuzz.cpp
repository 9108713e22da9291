// readNumber on any bytes.
//
// Whatever the text: a value is finite and never a negative zero, and dropping the blanks
// changes nothing. On a well-formed plain decimal (sign, digits with at most one point, an E or
// D exponent) the value is the double that the C library's strtod gives in the C locale, and
// there is no value exactly when strtod overflows. The same holds for &H against strtod's own
// hexadecimal form, and for &O against an exact 128-bit sum. Since random bytes are seldom
// well-formed, each input is also turned into such a number (and into radix numbers) by rule, so
// that the comparisons run on every input.

#include "design/readnumber.h"
#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using corbel::readNumber;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+-]?(digits[.digits?]|.digits)([eEdD][+-]?digits)?, the whole text.
bool isPlainDecimal(std::string_view s)
{
    std::size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// What the C library makes of a number in its own syntax; empty where it overflows.
std::optional<double> cLibraryReading(const std::string& text)
{
    const double v = strtod_l(text.c_str(), nullptr, cLocale());
    if (std::isinf(v)) return std::nullopt;
    return v == 0 ? 0.0 : v;
}

bool sameReading(std::optional<double> x, std::optional<double> y)
{
    if (x.has_value() != y.has_value()) return false;
    return !x || *x == *y;
}

void checkDecimal(const std::string& text)
{
    std::string cText = text; // the C library knows no D exponent
    for (char& c : cText)
        if (c == 'd' || c == 'D') c = 'e';
    const std::optional<double> expected = cLibraryReading(cText);
    const std::optional<double> value = readNumber(text);
    FUZZ_CHECK(sameReading(value, expected));
}

void checkHex(const std::string& digits)
{
    const std::optional<double> expected = digits.empty() ? 0.0 : cLibraryReading("0x" + digits);
    FUZZ_CHECK(sameReading(readNumber("&H" + digits), expected));
    FUZZ_CHECK(sameReading(readNumber("&h" + digits + "g"), expected));
}

void checkOctal(const std::string& digits)
{
    unsigned __int128 sum = 0;
    std::size_t significant = 0;
    for (char c : digits) {
        if (sum != 0 || c != '0') ++significant;
        sum = sum * 8 + static_cast<unsigned>(c - '0');
    }
    if (significant > 42) return; // beyond 126 bits the sum would wrap
    const std::optional<double> value = readNumber("&O" + digits);
    FUZZ_CHECK(value.has_value());
    FUZZ_CHECK(*value == static_cast<double>(sum)); // one rounding, to nearest
}

void checkAnyText(std::string_view text)
{
    const std::optional<double> value = readNumber(text);
    if (value) {
        FUZZ_CHECK(std::isfinite(*value));
        FUZZ_CHECK(!(*value == 0 && std::signbit(*value)));
    }

    std::string squeezed;
    for (char c : text)
        if (!isBlank(c)) squeezed.push_back(c);
    FUZZ_CHECK(sameReading(readNumber(squeezed), value));

    if (isPlainDecimal(squeezed)) checkDecimal(squeezed);
}

std::string digitsFrom(FuzzedDataProvider& in, std::size_t maxLength, const char* alphabet, unsigned radix)
{
    std::string digits = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, maxLength));
    for (char& c : digits) c = alphabet[static_cast<unsigned char>(c) % radix];
    // Repeating the digits reaches long mantissas (hundreds of digits) from short inputs.
    const unsigned repeat = in.ConsumeIntegralInRange<unsigned>(1, 64);
    std::string repeated;
    for (unsigned k = 0; k < repeat; ++k) repeated += digits;
    return repeated;
}

// A well-formed decimal built from the bytes.
std::string decimalFrom(FuzzedDataProvider& in)
{
    std::string s;
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 1: s += '+'; break;
    case 2: s += '-'; break;
    default: break;
    }
    s += digitsFrom(in, 24, "0123456789", 10);
    if (in.ConsumeBool()) s += '.' + digitsFrom(in, 24, "0123456789", 10);
    if (s.find_first_of("0123456789") == std::string::npos) s += '7';
    if (in.ConsumeBool()) {
        s += "eEdD"[in.ConsumeIntegralInRange(0, 3)];
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 1: s += '+'; break;
        case 2: s += '-'; break;
        default: break;
        }
        // Small exponents most of the time, near the ends of the range, and now and then huge.
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: s += std::to_string(in.ConsumeIntegralInRange(0, 30)); break;
        case 1: s += std::to_string(in.ConsumeIntegralInRange(280, 340)); break;
        default: s += "1" + digitsFrom(in, 3, "0123456789", 10); break;
        }
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkAnyText(text);

    FuzzedDataProvider in(data, size);
    const std::string decimal = decimalFrom(in);
    checkDecimal(decimal);
    // What follows a number and cannot continue it is ignored.
    const std::string rest = in.ConsumeRemainingBytesAsString();
    if (!rest.empty() && std::string_view("0123456789.eEdD+- \t\n").find(rest[0]) == std::string_view::npos)
        FUZZ_CHECK(sameReading(readNumber(decimal + rest), readNumber(decimal)));

    FuzzedDataProvider radix(data, size);
    checkHex(digitsFrom(radix, 8, "0123456789abcdefABCDEF", 22));
    checkOctal(digitsFrom(radix, 4, "01234567", 8));
    return 0;
}
