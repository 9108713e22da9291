/*
 * Holds the reading of numbers typed as text to tables of examples. One table fixes the value
 * taken from the start of a text, a second the numbers too large to have a value, and a third how
 * much of the text was used and which decimal marks count. The two tests after the tables compare
 * bits: a decimal comma against the same digits with a point, and short decimals against
 * std::from_chars. A text with no number in it reads as zero, so in these tables a missing value
 * goes with a number out of range.
 */
#include "design/readnumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace corbel {
namespace {

struct Reading {
    const char* name;
    // A std::string and not a pointer, because one row holds a NUL inside the text and has to keep
    // the character behind it.
    std::string text;
    double expected;
};

class ReadNumberValue : public testing::TestWithParam<Reading> {};

TEST_P(ReadNumberValue, ReadsTheLeadingNumber)
{
    const Reading& row = GetParam();
    const std::optional<double> value = readNumber(row.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, row.expected);
    // -0 == 0 holds, so the comparison above would let a negative zero pass; the sign bit tells
    // them apart.
    EXPECT_FALSE(std::signbit(*value) && *value == 0) << "a zero reads as +0";
}

// Spaces, tabs and line feeds are dropped wherever they stand, so "2 5" is 25, and reading stops
// at the first character that cannot continue the number. An exponent without digits is given up
// whole: "1e+" is 1. &H and &O take hexadecimal and octal digits, as &H1F = 1 × 16 + 15 = 31. A
// number too small for a double is 0, not a missing value.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumberValue,
    testing::Values(
        Reading{"Whole", "30", 30}, Reading{"Decimal", "12.5", 12.5}, Reading{"LeadingPoint", ".5", 0.5},
        Reading{"TrailingPoint", "5.", 5}, Reading{"Negative", "-3", -3}, Reading{"PlusSign", "+4", 4},
        Reading{"SignedPoint", "-.25", -0.25}, Reading{"UnitAfterNumber", "3600 kg", 3600},
        Reading{"SpaceBetweenDigits", "3 600", 3600}, Reading{"SpaceInsideNumber", "2 5", 25},
        Reading{"TabsAndLineFeeds", "\t4\n2 ", 42}, Reading{"BlankAfterSign", "- 7", -7},
        Reading{"LettersAfter", "12abc", 12}, Reading{"CmAfter", "70 cm", 70}, Reading{"CommaEndsNumber", "1,5", 1},
        Reading{"SecondPointEnds", "1.5.3", 1.5}, Reading{"SignAfterDigits", "5-", 5}, Reading{"Exponent", "2.5E1", 25},
        Reading{"LowerExponent", "2.5e1", 25}, Reading{"DExponent", "1D2", 100},
        Reading{"LowerDExponent", "1d-2", 0.01}, Reading{"ExponentPlus", "3E+2", 300},
        Reading{"ExponentWithoutDigits", "1e", 1}, Reading{"ExponentSignWithoutDigits", "1e+", 1},
        Reading{"ExponentStopsAtPoint", "12e3.5", 12000}, Reading{"SpaceInsideExponent", "1 e 2", 100},
        Reading{"Empty", "", 0}, Reading{"OnlyBlanks", " \t\n", 0}, Reading{"LetterFirst", "abc12", 0},
        Reading{"CurrencyFirst", "$5", 0}, Reading{"LoneMinus", "-", 0}, Reading{"LonePlus", "+", 0},
        Reading{"LonePoint", ".", 0}, Reading{"DoubleSign", "--5", 0}, Reading{"NegativeZero", "-0", 0},
        Reading{"CarriageReturnIsNotBlank", "1\r2", 1},
        Reading{"NoBreakSpaceIsNotBlank",
                "1\xC2\xA0"
                "2",
                1},
        Reading{"NulEndsNumber",
                std::string("7\0"
                            "8",
                            3),
                7},
        Reading{"CInfinityIsText", "inf", 0}, Reading{"CNanIsText", "nan", 0}, Reading{"CHexIsNot", "0x10", 0},
        Reading{"Hex", "&H1F", 31}, Reading{"HexLowerCase", "&hff", 255}, Reading{"HexSpaced", " & H 1 0", 16},
        Reading{"HexStopsAtNonDigit", "&H1G", 1}, Reading{"HexNoDigits", "&H", 0},
        Reading{"HexWide", "&HFFFFFFFF", 4294967295.0}, Reading{"Octal", "&O17", 15},
        Reading{"OctalLowerCase", "&o777", 511}, Reading{"OctalStopsAt8", "&O18", 1}, Reading{"OctalNoDigits", "&O", 0},
        Reading{"AmpersandAlone", "&", 0}, Reading{"OtherRadix", "&X1", 0}, Reading{"SignBeforeRadix", "-&H10", 0},
        // 2^60 + 1 has no exact double: the octal digits are converted with one rounding.
        Reading{"OctalRoundsOnce", "&O100000000000000000001", 1152921504606846976.0},
        Reading{"LongestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        Reading{"SmallestDenormal", "4.9e-324", std::numeric_limits<double>::denorm_min()},
        Reading{"UnderflowReadsZero", "1e-400", 0}, Reading{"NegativeUnderflowReadsZero", "-1e-400", 0},
        Reading{"HugeNegativeExponent", "5e-99999999999999999999999", 0}, Reading{"ZeroWithHugeExponent", "0e99999", 0},
        Reading{"ManyDigits", std::string(400, '0') + "12.5", 12.5}),
    [](const testing::TestParamInfo<Reading>& p) { return std::string(p.param.name); });

struct OutOfRange {
    const char* name;
    std::string text;
};

class ReadNumberOutOfRange : public testing::TestWithParam<OutOfRange> {};

TEST_P(ReadNumberOutOfRange, HasNoValue) { EXPECT_FALSE(readNumber(GetParam().text).has_value()); }

// The largest double is about 1.7976931348623157e308; the row ending in 159 lies past the point
// where rounding would still come back to it. The radix rows are too long by their digits: 300 F's
// come to nearly 16^300 = 2^1200, and 400 sevens to nearly 8^400 = 2^1200, where doubles end below
// 2^1024.
INSTANTIATE_TEST_SUITE_P(Table, ReadNumberOutOfRange,
                         testing::Values(OutOfRange{"LargeExponent", "1e400"},
                                         OutOfRange{"NegativeLargeExponent", "-1e400"},
                                         OutOfRange{"JustAboveMax", "1.7976931348623159e308"},
                                         OutOfRange{"HugeExponent", "1e99999999999999999999999"},
                                         OutOfRange{"ManyDigits", std::string(400, '9')},
                                         OutOfRange{"HexTooLong", "&H" + std::string(300, 'F')},
                                         OutOfRange{"OctalTooLong", "&O" + std::string(400, '7')}),
                         [](const testing::TestParamInfo<OutOfRange>& p) { return std::string(p.param.name); });

// How much of a text a reading took, and the decimal comma of a comma locale.
struct Doubt {
    const char* name;
    std::string text;
    DecimalMark mark;
    double expected;
    // `blank` means the text held nothing but blanks, `whole` that no character was left unread.
    // An empty text is both; "+" reads 0 but is neither.
    bool blank, whole;
};

class ReadNumberText : public testing::TestWithParam<Doubt> {};

TEST_P(ReadNumberText, TellsHowMuchOfTheTextWasRead)
{
    const Doubt& row = GetParam();
    const NumberReading reading = readNumberText(row.text, row.mark);
    ASSERT_TRUE(reading.value.has_value());
    EXPECT_EQ(*reading.value, row.expected);
    EXPECT_EQ(reading.blank, row.blank);
    EXPECT_EQ(reading.whole, row.whole);
    // Both entry points have to agree on the value; comparing the optionals also covers whether
    // there is one.
    EXPECT_EQ(readNumber(row.text, row.mark), reading.value);
}

constexpr DecimalMark period = DecimalMark::Period, comma = DecimalMark::PeriodOrComma;

// A comma ends the number under `period`, so "3,600" gives 3 with `whole` false. Under `comma`
// either mark is accepted, but once: "1,5.3" stops at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadNumberText,
    testing::Values(Doubt{"Whole", "30", period, 30, false, true}, Doubt{"Decimal", "12.5", period, 12.5, false, true},
                    Doubt{"SpacesAreDropped", " 3 600 ", period, 3600, false, true},
                    Doubt{"Exponent", "2.5E1", period, 25, false, true}, Doubt{"Hex", "&H1F", period, 31, false, true},
                    Doubt{"Empty", "", period, 0, true, true}, Doubt{"Blanks", " \t", period, 0, true, true},
                    Doubt{"LettersAfter", "12abc", period, 12, false, false},
                    Doubt{"UnitAfter", "70 cm", period, 70, false, false},
                    Doubt{"LetterFirst", "abc", period, 0, false, false},
                    Doubt{"LoneSign", "+", period, 0, false, false},
                    Doubt{"HexNoDigits", "&H", period, 0, false, false},
                    Doubt{"ExponentWithoutDigits", "5e", period, 5, false, false},
                    Doubt{"ThousandsCommaWithPeriod", "3,600", period, 3, false, false},
                    Doubt{"DecimalCommaWithPeriod", "30,5", period, 30, false, false},
                    Doubt{"DecimalCommaWithComma", "32,5", comma, 32.5, false, true},
                    Doubt{"PeriodStillReadsWithComma", "32.5", comma, 32.5, false, true},
                    Doubt{"CommaThenPeriod", "1,5.3", comma, 1.5, false, false},
                    Doubt{"CommaAndExponent", "1,5E1", comma, 15, false, true},
                    Doubt{"SpacedCommaNumber", "3 600,25", comma, 3600.25, false, true},
                    Doubt{"LeadingComma", ",5", comma, 0.5, false, true}),
    [](const testing::TestParamInfo<Doubt>& p) { return std::string(p.param.name); });

TEST(ReadNumberText, ADecimalCommaGivesTheVeryDoubleOfThePoint)
{
    // Includes more digits than a double holds and the largest double, where a different rounding
    // of the two spellings would show in the bits.
    for (const char* digits : {"0,1", "32,5", "1234567,891", "9,99999999999999999", "1,7976931348623157e308"}) {
        std::string withPoint = digits;
        withPoint[withPoint.find(',')] = '.';
        const double viaComma = *readNumber(digits, comma), viaPoint = *readNumber(withPoint);
        EXPECT_EQ(std::memcmp(&viaComma, &viaPoint, sizeof viaComma), 0) << digits;
    }
}

// Short decimals are read by a path of their own: it must give the bits of the general conversion.
TEST(ReadNumber, ShortDecimalsGiveTheBitsOfTheGeneralConversion)
{
    std::uint64_t x = 88172645463325252ull; // xorshift, so that the texts are the same every run
    // Captures x by reference so each call moves the sequence on; the seed must not be zero, since
    // shifts and xors of zero stay zero.
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(next() % 15);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + next() % 10);
        // One position more than there are places for a point: with 3 digits the draw is 0 to 4,
        // where 0 gives ".123", 3 gives "123." and 4 leaves a whole number.
        const std::size_t point = next() % (text.size() + 2);
        if (point <= text.size()) text.insert(point, ".");
        if (next() % 4 == 0) text.insert(0, "-");
        double general = 0;
        std::from_chars(text.data(), text.data() + text.size(), general);
        // from_chars turns "-0.0" into -0.0, while readNumber gives +0; without this step the bit
        // comparison would fail on such texts.
        if (general == 0) general = 0; // no negative zero
        const double read = *readNumber(text);
        ASSERT_EQ(std::memcmp(&read, &general, sizeof read), 0) << text;
    }
}

} // namespace
} // namespace corbel
