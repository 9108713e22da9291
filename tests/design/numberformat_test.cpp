#include "design/numberformat.h"
#include "design/resultlines.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace corbel {
namespace {

struct General {
    const char* name;
    double value;
    const char* separator;
    const char* text;
};

class GeneralForm : public testing::TestWithParam<General> {};

TEST_P(GeneralForm, WritesAtMostFifteenDigits)
{
    EXPECT_EQ(formatGeneral(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, GeneralForm,
                         testing::Values(General{"TwoDecimals", 8.59, ".", "8.59"},
                                         General{"OneDecimal", 8.5, ".", "8.5"}, General{"Whole", 10, ".", "10"},
                                         General{"CommaSeparator", 4.74, ",", "4,74"},
                                         General{"FifteenDigitsHideBinaryNoise", 0.1 + 0.2, ".", "0.3"},
                                         General{"FifteenDigitWhole", 123456789012345.0, ".", "123456789012345"},
                                         General{"LargeTakesExponent", 1e15, ".", "1E+15"},
                                         General{"SmallTakesExponent", 0.00001, ".", "1E-05"},
                                         General{"ExponentKeepsSeparator", 1.5e20, ",", "1,5E+20"},
                                         General{"NegativeZeroIsZero", -0.0, ".", "0"}),
                         [](const testing::TestParamInfo<General>& p) { return std::string(p.param.name); });

TEST(RoundHalfEven, RoundsScaledHalvesToEven)
{
    EXPECT_EQ(roundHalfEven(8.59008, 2), 8.59);
    EXPECT_EQ(roundHalfEven(0.125, 2), 0.12) << "12.5 goes down to 12";
    EXPECT_EQ(roundHalfEven(0.375, 2), 0.38) << "37.5 goes up to 38";
    EXPECT_EQ(roundHalfEven(5.353312, 4), 5.3533);
    EXPECT_EQ(roundHalfEven(9.999, 2), 10);
    bool scaled = true;
    roundHalfEven(std::numeric_limits<double>::max(), 2, &scaled);
    EXPECT_FALSE(scaled);
}

TEST(ShortestForm, ReadsBackToTheSameDouble)
{
    for (double v : {12.9, 0.1 + 0.2, 8.590081, 1e-300, 1.7976931348623157e308, 5e-324, -0.0}) {
        const std::string text = formatShortest(v);
        double back = 1;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
    EXPECT_EQ(formatShortest(12.9), "12.9");
}

// The lines of a design that kept these results, in t and cm.
ResultLines linesOf(double As, std::int64_t nMain, std::string_view separator, std::int64_t nH = 2,
                    std::int64_t sV = 20)
{
    DesignRecord record;
    record.code = &defaultCode();
    record.kept[test::keptIndex("As")] = As;
    record.kept[test::keptIndex("nMain")] = static_cast<double>(nMain);
    record.kept[test::keptIndex("nH")] = static_cast<double>(nH);
    record.kept[test::keptIndex("sV")] = static_cast<double>(sV);
    ResultLines lines;
    defaultCode().writeLines(record, UnitSystem::tCm(), separator, lines);
    return lines;
}

LineText mainSteelLine(double As, std::int64_t nMain, std::string_view separator)
{
    return linesOf(As, nMain, separator).mainSteel;
}

TEST(ResultLines, HaveTheirExactTexts)
{
    EXPECT_EQ(mainSteelLine(10, 4, "."), "As= 10 cm2   use 4 bars");
    EXPECT_EQ(mainSteelLine(22.99, 2147483648, ","), "As= 22,99 cm2   use 2147483648 bars");
    EXPECT_EQ(linesOf(8.59, 5, ".", 2).horizontalStirrups, "use 2 stirrups");
    EXPECT_EQ(linesOf(8.59, 5, ".", 2, 0).verticalStirrups, "stirrup @ 0 cm");
}

// The general form by its rule alone: 15 significant digits from the library's conversion, an
// upper-case exponent, no "-0", the separator put in.
std::string referenceGeneral(double value, std::string_view separator)
{
    if (value == 0) value = 0;
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text;
    for (const char* p = buffer; p != end; ++p) {
        if (*p == '.')
            text += separator;
        else
            text += *p == 'e' ? 'E' : *p;
    }
    return text;
}

// Hundredths are written from their whole number, not converted: the text must be the very text
// of the 15 digits, at every size, sign and separator, and next to the values that are not
// hundredths, which take the conversion.
TEST(GeneralForm, HundredthsAreTheTextOfTheConversion)
{
    std::uint64_t x = 88172645463325252ull;
    const auto next = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (int i = 0; i < 300000; ++i) {
        // Whole numbers of hundredths up to 10^15, spread over every number of digits.
        const std::uint64_t digits = next() % 16;
        std::uint64_t scale = 1;
        for (std::uint64_t k = 0; k < digits; ++k) scale *= 10;
        const double cents = static_cast<double>(next() % scale) * (next() % 2 ? 1 : -1);
        const double rounded = cents / 100; // as roundHalfEven(As, 2) makes it
        for (const char* separator : {".", ",", "\xD9\xAB"}) {
            ASSERT_EQ(formatGeneral(rounded, separator), referenceGeneral(rounded, separator)) << cents;
        }
        const double near = std::nextafter(rounded, 1e300); // no longer a hundredth
        ASSERT_EQ(formatGeneral(near, "."), referenceGeneral(near, ".")) << near;
    }
    for (double v : {0.0, -0.0, 0.01, -0.01, 0.1, 9999999999999.99, 10000000000000.0, 1e13 + 0.5, 1e15, 0.005, -1e-300})
        EXPECT_EQ(formatGeneral(v, "."), referenceGeneral(v, ".")) << v;
    EXPECT_EQ(roundHalfEven(8.59008, 2), 8.59);
    EXPECT_EQ(mainSteelLine(8.5900811, 5, "."), "As= 8.59 cm2   use 5 bars") << "As rounded to two places";
}

// A line is held in place up to its room, and whole on the heap past it: a separator of any
// length gives the same text.
TEST(ResultLines, ALongSeparatorIsHeldWhole)
{
    const std::string separator(40, '#');
    const LineText line = mainSteelLine(-123456789012.34, -9223372036854775807 - 1, separator);
    EXPECT_EQ(line, "As= -123456789012" + separator + "34 cm2   use -9223372036854775808 bars");
    LineText copy = line;
    EXPECT_EQ(copy, line);
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(std::string(mainSteelLine(8.59, 5, ".")), "As= 8.59 cm2   use 5 bars") << "as a std::string";
    EXPECT_NE(mainSteelLine(8.59, 5, "."), mainSteelLine(8.59, 6, "."));
}

} // namespace
} // namespace corbel
