// Units at the edges: exact decimals, reading in other units, the switch between systems, and the
// check table designed in SI as in t, cm and kg/cm2.

#include "checkcases.h"
#include "design/core.h"
#include "design/decimal.h"
#include "design/designcommand.h"
#include "design/knownunits.h"
#include "design/steplines.h"
#include "design/unittexts.h"
#include "design/validation.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace corbel {
namespace {

// Stricter than ==, which takes -0 and +0 as equal; equal bits also let a NaN match itself.
bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// References, not copies: tests below compare the addresses of systems and units, which a copy
// would change.
const UnitSystem& si = UnitSystem::si();
const UnitSystem& tcm = UnitSystem::tCm();

// Products keep every digit: 30 × 9.80665 = 294.1995, and -0.05 × 0.0980665 = -0.004903325. `over`
// divides the two exact decimals and rounds once to a double, so 294.1995 / 9.80665 is 30 with no
// error left from either operand.
TEST(Decimal, IsExact)
{
    const Decimal k = *decimalOf("9.80665");
    EXPECT_EQ(textOf(times(*decimalOf("30"), k), "."), "294.1995");
    EXPECT_EQ(textOf(times(*decimalOf("-0.05"), *decimalOf("0.0980665")), ","), "-0,004903325");
    EXPECT_EQ(over(*decimalOf("294.1995"), k), 30.0) << "the quotient is 30 exactly";
    EXPECT_EQ(over(*decimalOf("1"), *decimalOf("3")), 1.0 / 3.0) << "rounded once, as the division of doubles";
    EXPECT_EQ(over(*decimalOf("7"), *decimalOf("10")), 0.7) << "not 0.7 divided by the double of 10";
    EXPECT_EQ(over(*decimalOf("0.7"), *decimalOf("10")), 0.07);
    // A quotient too large for a double comes out as infinity, so a caller that needs a finite
    // value has to test for it.
    EXPECT_EQ(over(*decimalOf("1e400"), *decimalOf("1")), std::numeric_limits<double>::infinity());
    // The count is of significant digits, not decimals: 294.1995 to 4 is 294.2, and 9.99 to 2
    // carries over to 10.
    EXPECT_EQ(textOf(rounded(*decimalOf("294.1995"), 4), "."), "294.2");
    EXPECT_EQ(textOf(rounded(*decimalOf("9.99"), 2), "."), "10");
    EXPECT_EQ(textOf(*decimalOf("1.5E300"), "."), "1.5E+300");
    EXPECT_EQ(textOf(*decimalOf("0.000012"), "."), "0.000012");
    // decimalOf takes a text that is a number from end to end, unlike readDecimal below, which
    // accepts "12abc".
    EXPECT_FALSE(decimalOf("12abc"));
    EXPECT_TRUE(decimalOf("-0")->isZero());
}

// A field's text read in a unit: the decimal it spells, by the window's rule.
struct Reading {
    const char* name;
    const char* text;
    Dimension dimension;
    double expected;
};

class ReadInSi : public testing::TestWithParam<Reading> {};

TEST_P(ReadInSi, IsTheSameCorbelInTheBaseUnits)
{
    const Reading& r = GetParam();
    const std::optional<double> value = readInUnit(r.text, DecimalMark::Period, si.unit(r.dimension), baseUnit);
    ASSERT_TRUE(value);
    EXPECT_TRUE(sameBits(*value, r.expected)) << *value;
}

// Each value is the text over the unit's factor: 294.1995 kN / 9.80665 = 30 t, 400 mm / 10 = 40
// cm, 24.516625 / 0.0980665 = 250 kg/cm2. &H1F4 is 500 and so 50 cm, which shows that radix
// numbers are converted as well. A bar diameter of 16 stays as it is.
INSTANTIATE_TEST_SUITE_P(Table, ReadInSi,
                         testing::Values(Reading{"LoadInKilonewtons", "294.1995", Dimension::Force, 30},
                                         Reading{"LengthInMillimetres", "400", Dimension::Length, 40},
                                         Reading{"StressInNewtons", "24.516625", Dimension::Stress, 250},
                                         Reading{"TrailingLettersIgnored", "73.549875 kN", Dimension::Force, 7.5},
                                         Reading{"ExponentOfD", "2.941995D2", Dimension::Force, 30},
                                         Reading{"Hexadecimal", "&H1F4", Dimension::Length, 50},
                                         Reading{"BlankReadsZero", "  ", Dimension::Force, 0},
                                         Reading{"BarDiametersStayInMm", "16", Dimension::BarDiameter, 16}),
                         [](const testing::TestParamInfo<Reading>& row) { return std::string(row.param.name); });

// Each unit a schedule's column may be given in, read exactly into the procedure's.
struct KnownReading {
    const char* name;
    const Unit& unit;
    const char* text;
    double expected;
};

class ReadInAKnownUnit : public testing::TestWithParam<KnownReading> {};

TEST_P(ReadInAKnownUnit, IsTheSameCorbelInTheBaseUnits)
{
    const KnownReading& r = GetParam();
    const std::optional<double> value = readInUnit(r.text, DecimalMark::Period, r.unit, baseUnit);
    ASSERT_TRUE(value);
    EXPECT_TRUE(sameBits(*value, r.expected)) << *value;
}

INSTANTIATE_TEST_SUITE_P(Table, ReadInAKnownUnit,
                         // Divided as doubles, 33342.61 N, 0.07 m and 0.34323275 MPa would each miss by one bit.
                         testing::Values(KnownReading{"Newtons", units::newton, "294199.5", 30},
                                         KnownReading{"NewtonsDividedExactly", units::newton, "33342.61", 3.4},
                                         KnownReading{"Metres", units::metre, "0.4", 40},
                                         KnownReading{"MetresDividedExactly", units::metre, "0.07", 7},
                                         KnownReading{"Megapascals", units::megapascal, "353.0394", 3600},
                                         KnownReading{"MegapascalsDividedExactly", units::megapascal, "0.34323275",
                                                      3.5}),
                         [](const testing::TestParamInfo<KnownReading>& row) { return std::string(row.param.name); });

// However a text is read in a unit, by the short road of two whole numbers or by the decimal,
// it is the decimal it spells over the unit's exact factor, rounded once.
TEST(ReadInAKnownUnit, IsTheDecimalOverTheFactorForEveryText)
{
    // Signs, blanks, an exponent, a radix prefix, trailing letters and a comma, along with lengths
    // on both sides of the 15-digit mark: 999999999999999 has 15 digits, 123456789012345.6 has 16.
    std::vector<std::string> texts{"0",
                                   "-0",
                                   "7",
                                   "0.07",
                                   "294.1995",
                                   "-58.8399",
                                   "33342.61",
                                   "1e3",
                                   "&H1F4",
                                   "12abc",
                                   " 3 0 ",
                                   "0.1234567890123",
                                   "999999999999999",
                                   "1,5",
                                   "1.",
                                   ".5",
                                   "-.25",
                                   "123456789012345.6"};
    // Decimals of every length up to 16 digits, the point anywhere, by a fixed sequence.
    std::uint64_t x = 88172645463325252u;
    for (int i = 0; i < 3000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Keeps the first 1 to 16 digits of a number below 10^16, or all of it when it is shorter.
        std::string digits = std::to_string(x % 10000000000000000u).substr(0, 1 + x % 16);
        const std::size_t point = (x >> 20) % (digits.size() + 1);
        // A point drawn at the end leaves a whole number; otherwise period or comma is picked from
        // other bits of x.
        if (point < digits.size()) digits.insert(point, (x >> 30) % 2 ? "." : ",");
        texts.push_back(((x >> 40) % 3 == 0 ? "-" : "") + digits);
    }
    for (const KnownUnit& known : knownUnits) {
        if (known.unit->isBase()) continue;
        for (const DecimalMark mark : {DecimalMark::Period, DecimalMark::PeriodOrComma}) {
            for (const std::string& text : texts) {
                // Read with the same mark as the value below, so that "1,5" is 1 on both sides
                // under Period and 1.5 on both under PeriodOrComma.
                const std::optional<Decimal> typed = readDecimal(text, mark);
                ASSERT_TRUE(typed) << text;
                const std::optional<double> value = readInUnit(text, mark, *known.unit, baseUnit);
                ASSERT_TRUE(value) << text;
                // The reference is built from the unit's factor as text; the double perBase could
                // bring in a rounding of its own.
                EXPECT_TRUE(sameBits(*value, over(*typed, *decimalOf(known.unit->factor))))
                    << text << " in " << known.unit->name << ": " << *value;
            }
        }
    }
}

TEST(KnownUnits, HoldTheSystemsOwnUnitsAndEveryDimensionsBaseFirst)
{
    // Units listed under si though si.unit gives others for their dimensions, such as kN for force
    // and mm for length. They have to be set apart before the identity check below.
    const std::vector<const Unit*> extras{&units::newton, &units::metre, &units::megapascal};
    for (const KnownUnit& known : knownUnits) {
        if (std::find(extras.begin(), extras.end(), known.unit) != extras.end()) {
            EXPECT_EQ(known.system, &si) << known.unit->name;
            continue;
        }
        if (known.system) {
            EXPECT_EQ(known.unit, &known.system->unit(known.dimension)) << known.unit->name;
        } else {
            // Both systems' alike: given in it, a number reads as it is.
            EXPECT_EQ(known.unit, &tcm.unit(known.dimension)) << known.unit->name;
            EXPECT_EQ(si.unit(known.dimension).factor, "1") << known.unit->name;
        }
    }
    // The factor is kept twice, as exact text and as the double perBase; the two have to be the
    // same number once rounded.
    for (const Unit* extra : extras)
        EXPECT_TRUE(sameBits(toDouble(*decimalOf(extra->factor)), extra->perBase)) << extra->name;
    for (const Dimension d : {Dimension::Force, Dimension::Length, Dimension::Stress, Dimension::Area,
                              Dimension::Moment, Dimension::BarDiameter, Dimension::Count}) {
        const auto first = std::find_if(knownUnits.begin(), knownUnits.end(),
                                        [d](const KnownUnit& known) { return known.dimension == d; });
        ASSERT_NE(first, knownUnits.end());
        // The first entry found for each of these dimensions has to be the t and cm system's unit,
        // so the order of knownUnits matters.
        EXPECT_EQ(first->unit, &tcm.unit(d));
    }
}

TEST(ReadInSi, ANumberBeyondTheRangeHasNoValue)
{
    // Refused though 1e309 / 9.80665 is about 1.02e308 and would fit: the number as typed is out
    // of range already. In the next call 1.7e308 fits, but over 0.0980665 it grows to about
    // 1.7e309.
    EXPECT_FALSE(readInUnit("1e309", DecimalMark::Period, si.unit(Dimension::Force), baseUnit));
    EXPECT_FALSE(readInUnit("1.7e308", DecimalMark::Period, si.unit(Dimension::Stress), baseUnit))
        << "over 0.0980665 it leaves the range";
}

// Switching the window's units and back gives the design of the same corbel, the texts as they were.
TEST(ConvertedText, GoesThereAndBackToTheBit)
{
    const std::vector<const char*> texts{"30",  "6",    "250",    "3600", "2400",      "40",     "70",  "7.5",
                                         "0.1", "0.07", "113.75", "1e-5", "12345.678", "65.026", "0.3", "1,5"};
    for (const Dimension d : {Dimension::Force, Dimension::Length, Dimension::Stress}) {
        for (const char* text : texts) {
            const double x = *readNumber(text, DecimalMark::PeriodOrComma);
            const std::optional<std::string> there =
                convertedText(text, DecimalMark::PeriodOrComma, tcm.unit(d), si.unit(d), ",");
            ASSERT_TRUE(there) << text;
            // The converted text has to read to the very double of the first, so that switching
            // the units leaves the design unchanged.
            EXPECT_TRUE(sameBits(*readInUnit(*there, DecimalMark::PeriodOrComma, si.unit(d), baseUnit), x)) << *there;
            const std::optional<std::string> back =
                convertedText(*there, DecimalMark::PeriodOrComma, si.unit(d), tcm.unit(d), ",");
            // The way back is judged by the double it reads to, not by its spelling, so a text
            // such as "1e-5" may return written another way.
            EXPECT_TRUE(sameBits(*readNumber(*back, DecimalMark::PeriodOrComma), x))
                << text << " came back as " << *back;
        }
    }
    EXPECT_EQ(convertedText("30", DecimalMark::Period, tcm.unit(Dimension::Force), si.unit(Dimension::Force), "."),
              "294.1995");
    EXPECT_EQ(convertedText("3600", DecimalMark::Period, tcm.unit(Dimension::Stress), si.unit(Dimension::Stress), "."),
              "353.0394");
    // 300 / 9.80665 has no finite decimal, so the exact text of the two conversions above is not
    // possible here and a shortest one takes its place.
    EXPECT_EQ(convertedText("300", DecimalMark::Period, si.unit(Dimension::Force), tcm.unit(Dimension::Force), "."),
              "30.59148638933785")
        << "the shortest text of the t that 300 kN is";
    EXPECT_FALSE(
        convertedText("1e999", DecimalMark::Period, tcm.unit(Dimension::Force), si.unit(Dimension::Force), "."));
}

// The check table's texts in SI, each the exact conversion of the t, cm and kg/cm2 one.
std::map<std::string, std::string> siTexts(const test::CheckCase& c)
{
    std::map<std::string, std::string> changes;
    // Goes through all inputs and not just the changed ones, because the default texts are t and
    // cm texts too: a length of 70 left as it is would be read as 70 mm.
    for (const InputSpec& field : defaultCode().inputs) {
        const auto given = c.changes.find(std::string(field.symbol));
        const std::string text = given != c.changes.end() ? given->second : std::string(field.defaultText);
        changes[std::string(field.symbol)] =
            *convertedText(text, DecimalMark::Period, tcm.unit(field.dimension), si.unit(field.dimension), ".");
    }
    return changes;
}

class CheckCasesInSi : public testing::TestWithParam<test::CheckCase> {};

// The SI run has to arrive at the same bits as the first one, since both start from identical base
// values once their texts are read.
TEST_P(CheckCasesInSi, DesignTheSameCorbel)
{
    const test::CheckCase& c = GetParam();
    const test::Texts inTcm(c.changes), inSi(siTexts(c));
    const DesignRecord a = test::designed(inTcm);
    const DesignRecord b = test::designed(inSi, ".", DecimalMark::Period, si);
    ASSERT_EQ(a.status, RunStatus::Designed);
    ASSERT_EQ(b.status, RunStatus::Designed);
    EXPECT_EQ(a.written, b.written);
    for (std::size_t k = 0; k < defaultCode().kept.size(); ++k)
        EXPECT_TRUE(sameBits(a.kept[k], b.kept[k])) << defaultCode().kept[k].name;
    // Equal sizes first, so that indexing b in the loop stays within bounds.
    ASSERT_EQ(a.checks.size(), b.checks.size());
    for (std::size_t i = 0; i < a.checks.size(); ++i) EXPECT_EQ(a.checks[i].holds, b.checks[i].holds) << i;
    // sV is kept in cm and told in mm, so a kept 15 gives "stirrup @ 150 mm".
    EXPECT_EQ(b.lines.verticalStirrups,
              "stirrup @ " + std::to_string(static_cast<long long>(test::kept(a, "sV")) * 10) + " mm");
}

INSTANTIATE_TEST_SUITE_P(Table, CheckCasesInSi, testing::ValuesIn(test::checkCases),
                         [](const testing::TestParamInfo<test::CheckCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(Si, SaysItsResultsInItsUnits)
{
    const test::CheckCase& shallow = test::checkCases[1]; // a = 80, te = 20
    const test::Texts inSi(siTexts(shallow));
    const DesignRecord outcome = test::designed(inSi, ".", DecimalMark::Period, si);
    ASSERT_TRUE(outcome.hasChecks);
    // te = 20 cm against t/2 = 70 / 2 = 35 cm, each told in mm. The checks are picked by position,
    // so their order matters here.
    EXPECT_EQ(checkWords(outcome.checks[2], ".", si, tcm),
              "te = 200 mm is below t/2 = 350 mm: the outer end is too shallow");
    EXPECT_EQ(checkWords(outcome.checks[2], ".", tcm, tcm), "te = 20 is below t/2 = 35: the outer end is too shallow")
        << "t and cm say lengths bare";
    // A ratio has no unit and needs no conversion: 80 / 65 = 1.23.
    EXPECT_EQ(checkWords(outcome.checks[0], ".", si, tcm), "a/d = 1.23 is above 1: the member is not a short corbel");

    const DesignRecord defaults =
        test::designed(test::Texts(siTexts(test::checkCases[0])), ".", DecimalMark::Period, si);
    // 8.59 cm2 in the other system; an area takes the factor 100, where a length takes 10.
    EXPECT_EQ(defaults.lines.mainSteel, "As= 859 mm2   use 5 bars");
    EXPECT_EQ(defaults.lines.verticalStirrups, "stirrup @ 150 mm");
    EXPECT_EQ(defaults.lines.horizontalStirrups, "use 3 stirrups");

    std::map<std::string, StepLine> steps;
    // Keyed by `what`, so the expectations do not depend on the order of the lines. A step that is
    // missing is added empty by operator[] and fails its comparison.
    for (StepLine& line : stepLines(defaults, si, ".")) steps[line.what] = std::move(line);
    EXPECT_EQ(steps["Vertical stirrup spacing"].formula,
              "sV = the largest of 200, 150, 100, 50 mm at which brV × area(φ8) ≥ 4 × b × sV / Fyv");
    EXPECT_EQ(steps["Vertical stirrup spacing"].value, "150 mm");
    // 0.15 × 24.516625 = 3.677, the limit from an Fcu of 250 kg/cm2.
    EXPECT_EQ(steps["Nominal shear stress"].check, "OK: at most 4.9 and 0.15 Fcu = 3.68 (shear friction)");
    EXPECT_EQ(steps["Effective depth"].value, "650 mm");
    // 12.9 t.m × 9.80665 = 126.505785, shown to three decimals.
    EXPECT_EQ(steps["Design moment at the column face"].value, "126.506 kN.m");
}

} // namespace
} // namespace corbel
