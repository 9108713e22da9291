// How a quantity reads in the results: exact by default, rounded for a reviewer, with the file's
// own decimal mark.

#include "batch/outputstyle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>

namespace corbel::batch {
namespace {

// Checks the text and the rounded value that a quantity gets under a NumberStyle, whose two parts
// are a decimal comma and an optional number of decimals. A table fixes the texts, and a second
// test reads the exact form back.
struct Quantity {
    double value;
    NumberStyle style;
    const char* text;
};

class QuantityText : public testing::TestWithParam<Quantity> {};

TEST_P(QuantityText, ReadsSo)
{
    char buffer[512];
    EXPECT_EQ(quantityText(GetParam().value, GetParam().style, buffer), GetParam().text);
}

// Ties go to the even digit, so 2.5 gives "2" and 3.5 gives "4". A value that rounds to zero loses
// its sign: -0.001 reads "0.00".
INSTANTIATE_TEST_SUITE_P(
    Table, QuantityText,
    testing::Values(Quantity{8.59008097165992, {}, "8.59008097165992"}, Quantity{12.9, {}, "12.9"},
                    Quantity{1e-5, {}, "1e-05"}, Quantity{8.59008097165992, {true, {}}, "8,59008097165992"},
                    Quantity{8.59008097165992, {false, 2}, "8.59"}, Quantity{8.59008097165992, {true, 2}, "8,59"},
                    Quantity{12.9, {false, 2}, "12.90"}, Quantity{2.5, {false, 0}, "2"}, Quantity{3.5, {false, 0}, "4"},
                    Quantity{-0.001, {false, 2}, "0.00"}, Quantity{1e20, {false, 1}, "100000000000000000000.0"}),
    [](const testing::TestParamInfo<Quantity>& p) { return "Row" + std::to_string(p.index); });

TEST(QuantityText, ExactFormReadsBackTheSameDouble)
{
    // Includes the smallest and the largest positive double, the ends of the range.
    for (double v : {0.1 + 0.2, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 8.59008097165992}) {
        char buffer[512];
        const std::string_view text = quantityText(v, {}, buffer);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        // Compares the bits, which is stricter than == on doubles.
        EXPECT_EQ(std::memcmp(&v, &back, sizeof v), 0) << text;
    }
}

TEST(QuantityValue, IsTheRoundedNumber)
{
    EXPECT_EQ(quantityValue(8.59008097165992, {false, 2}), 8.59);
    EXPECT_EQ(quantityValue(8.59008097165992, {}), 8.59008097165992);
    EXPECT_EQ(quantityValue(-0.001, {false, 2}), 0.0);
}

} // namespace
} // namespace corbel::batch
