#include "design/numberformat.h"
#include "design/resultlines.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>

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

INSTANTIATE_TEST_SUITE_P(
    Table, GeneralForm,
    testing::Values(General{"TwoDecimals", 8.59, ".", "8.59"}, General{"OneDecimal", 8.5, ".", "8.5"},
                    General{"Whole", 10, ".", "10"}, General{"CommaSeparator", 4.74, ",", "4,74"},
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

TEST(ResultLines, HaveTheirExactTexts)
{
    EXPECT_EQ(mainSteelLine(10, 4, "."), "As= 10 cm2   use 4 bars");
    EXPECT_EQ(mainSteelLine(22.99, 2147483648, ","), "As= 22,99 cm2   use 2147483648 bars");
    EXPECT_EQ(horizontalStirrupLine(2), "use 2 stirrups");
    EXPECT_EQ(verticalStirrupLine(0), "stirrup @ 0 cm");
}

} // namespace
} // namespace corbel
