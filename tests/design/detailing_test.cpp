/*
 * Checks bar areas in cm2 from diameters in mm, with 22/7 standing for π, and the turning of a
 * ratio into a bar count, the latter by one parameterized test run over a table of cases.
 */
#include "design/ecp203/detailing.h"

#include <gtest/gtest.h>

#include <optional>

namespace corbel::ecp203 {
namespace {

TEST(BarArea, UsesTwentyTwoSevenths)
{
    // Compared exactly: 22 × 256 = 5632 carries no rounding, so only the division by 2800 (7 × 4 ×
    // 100 mm2 per cm2) rounds, to about 2.0114.
    EXPECT_EQ(barArea(16), (22.0 * (16.0 * 16.0)) / 2800.0);
    EXPECT_NEAR(barArea(8), 0.502857, 1e-6);
    EXPECT_NEAR(2 * barArea(8), 1.00571, 1e-5) << "AvProv of two branches of 8 mm";
}

struct Count {
    const char* name;
    double ratio;
    // Empty where the ratio is too large to count; 64 bits wide because the largest count
    // expected, 2147483648, is one past a 32-bit int.
    std::optional<std::int64_t> count;
};

class BarCount : public testing::TestWithParam<Count> {};

TEST_P(BarCount, IsWholePartPlusOneAtLeastTwo) { EXPECT_EQ(barCount(GetParam().ratio), GetParam().count); }

// The last two rows bracket the limit: 2147483647.5 has the whole part 2147483647 and gives one
// more, while 2147483648.0 gives no count.
INSTANTIATE_TEST_SUITE_P(Table, BarCount,
                         testing::Values(Count{"DefaultMainBars", 4.27064, 5}, Count{"ExactlyFourGetsOneMore", 4.0, 5},
                                         Count{"JustBelowFour", 3.9999999, 4}, Count{"RaisedToTwo", 0.683, 2},
                                         Count{"Zero", 0, 2}, Count{"OneGetsTwo", 1.0, 2},
                                         Count{"LargestCountable", 2147483647.5, 2147483648},
                                         Count{"BeyondCounting", 2147483648.0, std::nullopt}),
                         [](const testing::TestParamInfo<Count>& p) { return std::string(p.param.name); });

} // namespace
} // namespace corbel::ecp203
