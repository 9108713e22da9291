/*
 * Settles which columns a result has and how its numbers are written. A column is a kind and an
 * index, and the index counts within the list of its kind: input columns, quantities or lines. The
 * list of columns is made once, by allColumns or chosenColumns, and columnName and columnUnit then
 * look up what heads each of them. Numbers go out as text through quantityText, which uses
 * writeShortest when no digits are asked for, or as rounded values through quantityValue; both
 * round by way of the same fixed decimal form, so that text and number agree.
 */
#include "outputstyle.h"

#include <dragonbox/dragonbox.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>


namespace corbel::batch {

namespace {

// Trims spaces only, not tabs, and returns a view into the same characters.
std::string_view trimmedName(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The index stored is the place in resultQuantities or lineColumns, not the place in the output.
std::optional<OutputColumn> resultColumnNamed(std::string_view name)
{
    using Kind = OutputColumn::Kind;
    if (name == statusColumn) return OutputColumn{Kind::Status};
    if (name == messageColumn) return OutputColumn{Kind::Message};
    if (name == warningsColumn) return OutputColumn{Kind::Warnings};
    for (std::size_t i = 0; i < resultQuantities.size(); ++i)
        if (keptQuantity(resultQuantities[i]).name == name) return OutputColumn{Kind::Quantity, i};
    for (std::size_t i = 0; i < lineColumns.size(); ++i)
        if (lineColumns[i] == name) return OutputColumn{Kind::Line, i};
    return std::nullopt;
}

} // namespace

OutputColumns allColumns(std::size_t inputColumns)
{
    OutputColumns columns;
    for (std::size_t i = 0; i < inputColumns; ++i) columns.push_back({OutputColumn::Kind::Input, i});
    // Relies on resultColumnNamed knowing each name that resultColumns() lists; a name added to
    // one must be added to the other.
    for (std::string_view name : resultColumns()) columns.push_back(*resultColumnNamed(name));
    return columns;
}

// Looks a name up first among the header's own names, then as an input's name, last among the
// tool's columns, so an input column headed "status" wins over the tool's.
OutputColumns chosenColumns(std::string_view list, const HeaderMap& map)
{
    OutputColumns columns;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view name = trimmedName(list.substr(0, comma));
        std::optional<OutputColumn> column;
        for (std::size_t i = 0; i < map.names.size() && !column; ++i)
            if (map.names[i] == name) column = OutputColumn{OutputColumn::Kind::Input, i};
        // An input the file has no column for leaves the name to the next lookup.
        if (!column)
            if (const std::optional<Input> input = inputNamed(name))
                if (const std::optional<std::size_t> at = map.columnOf[indexOf(*input)])
                    column = OutputColumn{OutputColumn::Kind::Input, *at};
        if (!column) column = resultColumnNamed(name);
        if (!column)
            throw std::invalid_argument("--columns names \"" + std::string(name) +
                                        "\", which is neither a column of the input nor one the tool writes");
        // Compares what the names resolved to, so two spellings of one column count as twice.
        for (const OutputColumn& before : columns)
            if (before == *column) throw std::invalid_argument("--columns names \"" + std::string(name) + "\" twice");
        columns.push_back(*column);
        if (comma == std::string_view::npos) return columns;
        list.remove_prefix(comma + 1);
    }
}

std::string_view columnName(const OutputColumn& column, const std::vector<std::string>& inputHeader)
{
    using Kind = OutputColumn::Kind;
    switch (column.kind) {
    case Kind::Input: return inputHeader[column.index];
    case Kind::Status: return statusColumn;
    case Kind::Message: return messageColumn;
    case Kind::Warnings: return warningsColumn;
    case Kind::Quantity: return keptQuantity(resultQuantities[column.index]).name;
    case Kind::Line: return lineColumns[column.index];
    }
    return {};
}

// The list of units may be shorter than the header, or empty; a column past its end has no unit.
std::string_view columnUnit(const OutputColumn& column, const std::vector<std::string>& inputUnits)
{
    if (column.kind == OutputColumn::Kind::Input)
        return column.index < inputUnits.size() ? std::string_view(inputUnits[column.index]) : std::string_view();
    if (column.kind == OutputColumn::Kind::Quantity) return keptQuantity(resultQuantities[column.index]).unit;
    return {};
}

// The text is a view into `buffer`, good until the buffer is used again, and may start at its
// second byte. The largest double has 309 whole digits; with sign and point, 512 bytes leave room
// for 201 decimals.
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
    // Written through the buffer, as the view is read-only. With two digits, -0.004 goes from
    // "-0.00" to "0.00" to "0,00".
    if (style.decimalComma) {
        const std::size_t first = static_cast<std::size_t>(text.data() - buffer);
        for (std::size_t i = first; i < first + text.size(); ++i)
            if (buffer[i] == '.') buffer[i] = ',';
    }
    return text;
}

namespace {

// The pair for n stands at 2n: 37 at 74.
constexpr char twoDigits[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                             "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                             "8081828384858687888990919293949596979899";

constexpr std::uint64_t powersOfTen[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                         100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                         1000000000000ull, 10000000000000ull, 100000000000000ull,
                                         1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
                                         1000000000000000000ull, 10000000000000000000ull};

// For 999, 10 bits give 12330 >> 12 = 3, and 999 < 1000 keeps 3; 1000 has 10 bits too and becomes
// 4. The | 1 keeps the bit count defined for 0, which counts as no digits.
int digitCount(std::uint64_t n)
{
    const int estimate = (64 - __builtin_clzll(n | 1)) * 1233 >> 12; // log10 from log2, at most one short
    return estimate + (n >= powersOfTen[estimate]);
}

// The digits of `v` written right to left so that they end at `end`, two at a time from a table,
// the low eight of a long number with 32-bit arithmetic. Each byte is stored once and never read
// back, so that no load waits on the stores before it.
void writeDigitsEndingAt(char* end, std::uint64_t v)
{
    if (v >= 100000000) {
        const std::uint64_t high = v / 100000000;
        std::uint32_t low = static_cast<std::uint32_t>(v - high * 100000000);
        // For a low part of 12345678, 5678 is split off and 1234 stays; 78, 56, 34 and 12 are
        // stored in turn, leading zeros included.
        const std::uint32_t lowFour = low % 10000;
        low /= 10000;
        std::memcpy(end - 2, twoDigits + 2 * (lowFour % 100), 2);
        std::memcpy(end - 4, twoDigits + 2 * (lowFour / 100), 2);
        std::memcpy(end - 6, twoDigits + 2 * (low % 100), 2);
        std::memcpy(end - 8, twoDigits + 2 * (low / 100), 2);
        end -= 8;
        v = high;
    }
    std::uint32_t w = static_cast<std::uint32_t>(v); // below 10^9
    while (w >= 100) {
        const std::uint32_t pair = w % 100;
        w /= 100;
        end -= 2;
        std::memcpy(end, twoDigits + 2 * pair, 2);
    }
    // A single last digit is stored alone: a pair would put a zero before the number.
    if (w >= 10) {
        std::memcpy(end - 2, twoDigits + 2 * w, 2);
    } else {
        end[-1] = static_cast<char>('0' + w);
    }
}

} // namespace

char* writeShortest(char* out, double value)
{
    // Zero, the values that are not finite and whole numbers past 2^53, whose fixed form to_chars
    // writes with every digit of the exact value, go to the library itself.
    if (!(std::fabs(value) < 9007199254740992.0) || value == 0)
        return std::to_chars(out, out + shortestRoom, value).ptr;
    // The value is finite and not zero here, as to_decimal requires.
    const auto decimal = jkj::dragonbox::to_decimal(value);
    const std::uint64_t significand = decimal.significand; // no trailing zeros
    const int n = digitCount(significand);
    const int e = decimal.exponent; // value = significand x 10^e
    const int x = n - 1 + e;        // the scientific form's exponent
    // Digits, a point if there are several, "e" with its sign, and two or three exponent digits.
    // The minus sign is left out of both lengths.
    const int scientificLength = n + (n > 1) + 2 + (x >= 100 || x <= -100 ? 3 : 2);
    const int fixedLength = e >= 0 ? n + e : n + e > 0 ? n + 1 : 2 - e;
    if (decimal.is_negative) *out++ = '-';
    // A tie goes to the fixed form: 10000 is 5 long either way and stays "10000", while 100000 (6
    // against 5) becomes "1e+05".
    if (fixedLength <= scientificLength) {
        if (e >= 0) {
            writeDigitsEndingAt(out + n, significand);
            std::memset(out + n, '0', static_cast<std::size_t>(e));
            return out + n + e;
        }
        if (n + e > 0) {
            // The digits one place to the right, then the whole part moved back over the point's place.
            const int whole = n + e;
            // 1234.5 is 12345 with e = -1: the digits go to places 1 to 5, four move back, and the
            // point takes place 4.
            writeDigitsEndingAt(out + n + 1, significand);
            for (int i = 0; i < whole; ++i) out[i] = out[i + 1];
            out[whole] = '.';
            return out + n + 1;
        }
        out[0] = '0';
        out[1] = '.';
        // 0.05 has n = 1 and e = -2, so one zero goes between the point and the 5.
        std::memset(out + 2, '0', static_cast<std::size_t>(-(n + e)));
        writeDigitsEndingAt(out + 2 - e, significand);
        return out + 2 - e;
    }
    // The digits start one place late; the first is copied forward and the point takes its old
    // place. A single digit needs no point, and the "e" overwrites its old place.
    writeDigitsEndingAt(out + n + 1, significand);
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
    if (magnitude < 100) {
        std::memcpy(out, twoDigits + 2 * magnitude, 2);
        return out + 2;
    }
    return std::to_chars(out, out + 4, magnitude).ptr;
}

// For output that holds numbers, not text: rounds to decimal digits and reads back the nearest
// double.
double quantityValue(double value, const NumberStyle& style)
{
    if (!style.digits) return value;
    char buffer[512];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, *style.digits);
    double rounded = value;
    std::from_chars(buffer, r.ptr, rounded);
    // A negative zero equals 0 too, so -0.004 at two digits gives a plain 0.
    return rounded == 0 ? 0.0 : rounded;
}

} // namespace corbel::batch
