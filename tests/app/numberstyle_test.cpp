// How a quantity reads in the results: exact by default, rounded for a reviewer, with the file's
// own decimal mark.

#include "batch/writing/numberstyle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace corbel::batch {
namespace {

// The style's first member asks for a decimal comma, and its second gives the number of decimals;
// left empty, the text is exact. So {true, 2} turns 8.59008097165992 into "8,59".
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

// The ties 2.5 and 3.5 are exact in binary and go to the even neighbour, 2 and 4. A negative value
// that rounds to zero loses its sign, and with decimals set even 1e20 is written out without an
// exponent. Tests are named by position, so a row put in the middle renames those after it.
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
    // The sum 0.1 + 0.2 needs 17 digits; 5e-324 and 1.7976931348623157e308 are the smallest and
    // largest positive doubles. Comparing bytes lets no last-bit difference through.
    for (double v : {0.1 + 0.2, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 8.59008097165992}) {
        char buffer[512];
        const std::string_view text = quantityText(v, {}, buffer);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(std::memcmp(&v, &back, sizeof v), 0) << text;
    }
}

// writeShortest makes its text from Dragonbox's digits: the very text of std::to_chars, for
// doubles of every exponent and for the decimals a design works out.
TEST(QuantityText, ShortestFormIsTheTextOfToChars)
{
    // A fixed seed gives the same doubles on each run, so a failure can be repeated. It must not
    // be zero: the shifts below would then give zero for ever.
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    const auto next = [&] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    // ASSERT_EQ leaves only this lambda, so the loops go on after a mismatch. The texts are
    // measured by the returned end pointers, with no need of a closing NUL.
    const auto expectSame = [](double v) {
        char library[64], ours[shortestRoom];
        const char* libraryEnd = std::to_chars(library, library + sizeof library, v).ptr;
        const char* oursEnd = writeShortest(ours, v);
        ASSERT_EQ(std::string_view(ours, static_cast<std::size_t>(oursEnd - ours)),
                  std::string_view(library, static_cast<std::size_t>(libraryEnd - library)));
    };
    for (int i = 0; i < 400000; ++i) {
        const std::uint64_t bits = next();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        expectSame(any); // every exponent, subnormals, infinities and NaNs
        // Up to eight digits with the point moved by 0 to 11 places, as 12345678 / 10^3 =
        // 12345.678. The thirds and ninths below mostly need many more digits.
        const double decimal =
            static_cast<double>(next() % 100000000) / std::pow(10.0, static_cast<double>(next() % 12));
        expectSame(decimal);
        expectSame(decimal / 3);
        expectSame(-decimal * 7 / 9);
    }
    // The ends go past the range on purpose: 10^-325 comes out as 0 and 10^309 as infinity. The
    // neighbours on both sides of a power of ten catch a wrong digit count or exponent.
    for (int k = -325; k <= 309; ++k) {
        const double power = std::pow(10.0, k);
        expectSame(power);
        expectSame(std::nextafter(power, 0.0));
        expectSame(std::nextafter(power, 1e308));
        expectSame(1.5 * power);
    }
    // Signed zeros, the integers around 2^53, and sizes where to_chars must choose between plain
    // and exponent form: it takes the shorter, so 1e16 is "1e+16".
    for (double v : {0.0, -0.0, 9007199254740991.0, 9007199254740992.0, 1e16, 123456789012345680000.0, 5e-324})
        expectSame(v);
}

TEST(QuantityValue, IsTheRoundedNumber)
{
    // Compared exactly: the result must be the very double that 8.59 names. As -0.0 equals 0.0,
    // the last check below says nothing of the sign.
    EXPECT_EQ(quantityValue(8.59008097165992, {false, 2}), 8.59);
    EXPECT_EQ(quantityValue(8.59008097165992, {}), 8.59008097165992);
    EXPECT_EQ(quantityValue(-0.001, {false, 2}), 0.0);
}

} // namespace
} // namespace corbel::batch
