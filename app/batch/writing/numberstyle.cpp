#include "numberstyle.h"

#include <dragonbox/dragonbox.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace corbel::batch {

std::string_view quantityText(double value, const NumberStyle& style, char (&buffer)[512])
{
    char* const end = buffer + sizeof buffer;
    const char* const textEnd = style.digits
                                    ? std::to_chars(buffer, end, value, std::chars_format::fixed, *style.digits).ptr
                                    : writeShortest(buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(textEnd - buffer));
    // Rounded to nothing, a small negative value would read "-0.00".
    if (style.digits && text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
        text.remove_prefix(1);
    if (style.decimalComma) {
        const std::size_t first = static_cast<std::size_t>(text.data() - buffer);
        for (std::size_t i = first; i < first + text.size(); ++i)
            if (buffer[i] == '.') buffer[i] = ',';
    }
    return text;
}

namespace {

constexpr std::uint64_t powersOfTen[] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};

int digitCount(std::uint64_t n)
{
    const int estimate = (64 - __builtin_clzll(n | 1)) * 1233 >> 12; // log10 from log2, at most one short
    return estimate + (n >= powersOfTen[estimate]);
}

// Eight bytes stored as one word, the first of them the word's lowest byte.
void storeBytes(char* at, std::uint64_t bytes)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    bytes = __builtin_bswap64(bytes);
#endif
    std::memcpy(at, &bytes, 8);
}

std::uint64_t loadBytes(const char* at)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, at, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    bytes = __builtin_bswap64(bytes);
#endif
    return bytes;
}

// The eight digits of v < 10^8, leading zeros included, as the bytes of a word in the order they
// are written (the first digit its lowest byte). The number is split into two halves of four
// digits, each half into two pairs and each pair into two digits, all the lanes of a step side by
// side in the one word, so that a step is one multiplication whatever the digits: x / 100 is
// (x * 10486) >> 20 below 10^4, x / 10 is (x * 103) >> 10 below 100, and no lane's product
// reaches the next lane.
std::uint64_t eightDigits(std::uint32_t v)
{
    const std::uint32_t high = v / 10000, low = v % 10000;
    std::uint64_t x = high | std::uint64_t(low) << 32;
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Full;
    x = hundreds | (x - hundreds * 100) << 16;
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Full;
    x = tens | (x - tens * 10) << 8;
    return x + 0x3030303030303030ull;
}

// The `n` digits of `v` (which has exactly that many, at most 17) at `at`; bytes up to
// at + max(n, 8) may be written. Returns the end of the digits.
char* writeDigits(char* at, std::uint64_t v, int n)
{
    if (n <= 8) {
        storeBytes(at, eightDigits(static_cast<std::uint32_t>(v)) >> (8 * (8 - n)));
        return at + n;
    }
    const std::uint64_t high = v / 100000000;
    const std::uint32_t low = static_cast<std::uint32_t>(v - high * 100000000);
    if (n == 17) {
        const std::uint32_t first = static_cast<std::uint32_t>(high / 100000000);
        *at = static_cast<char>('0' + first);
        storeBytes(at + 1, eightDigits(static_cast<std::uint32_t>(high - std::uint64_t(first) * 100000000)));
        storeBytes(at + 9, eightDigits(low));
        return at + 17;
    }
    storeBytes(at, eightDigits(static_cast<std::uint32_t>(high)) >> (8 * (16 - n)));
    storeBytes(at + n - 8, eightDigits(low));
    return at + n;
}

constexpr std::uint64_t eightZeros = 0x3030303030303030ull;

} // namespace

char* writeShortest(char* out, double value)
{
    // Zero, the values that are not finite and whole numbers past 2^53, whose fixed form to_chars
    // writes with every digit of the exact value, go to the library itself.
    // Told by the bits without the sign: 0 for a zero, and from 1076 << 53 up for a biased
    // exponent of 1023 + 53 or more (2^53 and past, infinities and NaNs); one comparison, the
    // zero wrapping round to the top.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits << 1) - 1 >= (std::uint64_t(1076) << 53) - 1) return std::to_chars(out, out + shortestRoom, value).ptr;
    const auto decimal = jkj::dragonbox::to_decimal(value);
    const std::uint64_t significand = decimal.significand; // no trailing zeros
    const int n = digitCount(significand);
    const int e = decimal.exponent; // value = significand x 10^e
    if (decimal.is_negative) *out++ = '-';
    const int whole = n + e; // digits before the point, when it falls among the digits
    if (e < 0 && whole > 0) {
        // The commonest form, always shorter than the scientific one: the digits, and the
        // fraction's (at most 16) moved one place on, as two words, to make room for the point.
        writeDigits(out, significand, n);
        const std::uint64_t first = loadBytes(out + whole), second = loadBytes(out + whole + 8);
        storeBytes(out + whole + 1, first);
        storeBytes(out + whole + 9, second);
        out[whole] = '.';
        return out + n + 1;
    }
    const int x = whole - 1; // the scientific form's exponent
    const int scientificLength = n + (n > 1) + 2 + (x >= 100 || x <= -100 ? 3 : 2);
    const int fixedLength = e >= 0 ? whole : 2 - e;
    if (fixedLength <= scientificLength) {
        if (e >= 0) {
            // A whole number below 2^53: its digits and at most 15 zeros.
            char* const end = writeDigits(out, significand, n);
            storeBytes(end, eightZeros);
            storeBytes(end + 8, eightZeros);
            return end + e;
        }
        // 0.000ddd, at most three zeros after the point (more, and the scientific form is shorter).
        storeBytes(out, eightZeros);
        out[1] = '.';
        return writeDigits(out + 2 - whole, significand, n);
    }
    writeDigits(out + 1, significand, n);
    out[0] = out[1];
    if (n > 1) {
        out[1] = '.';
        out += n + 1;
    } else {
        out += 1;
    }
    *out++ = 'e';
    *out++ = x < 0 ? '-' : '+';
    const int magnitude = x < 0 ? -x : x; // at least two digits
    if (magnitude >= 100) {
        *out++ = static_cast<char>('0' + magnitude / 100);
    }
    out[0] = static_cast<char>('0' + magnitude / 10 % 10);
    out[1] = static_cast<char>('0' + magnitude % 10);
    return out + 2;
}

double quantityValue(double value, const NumberStyle& style)
{
    if (!style.digits) return value;
    char buffer[512];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, *style.digits);
    double rounded = value;
    std::from_chars(buffer, r.ptr, rounded);
    return rounded == 0 ? 0.0 : rounded;
}

} // namespace corbel::batch
