// The code checks of a completed design and what the broken ones say, beside results that do not
// change; and how each field was read.

#include "checkcases.h"
#include "design/designcommand.h"
#include "design/readingwords.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace corbel {
namespace {

using test::Texts;

std::vector<std::string> brokenChecks(const DesignOutcome& outcome, std::string_view separator)
{
    std::vector<std::string> said;
    for (const CheckResult& r : outcome.checks->results)
        if (!r.holds) said.push_back(checkWords(r, separator));
    return said;
}

class CodeChecksOfADesign : public testing::TestWithParam<test::CheckCase> {};

TEST_P(CodeChecksOfADesign, AreToldBesideAnUnchangedDesign)
{
    const test::CheckCase& c = GetParam();
    DesignState state;
    const DesignOutcome outcome = designCommand(Texts(c.changes).fields(), state, ".");
    ASSERT_EQ(outcome.status, RunStatus::Designed);
    ASSERT_TRUE(outcome.checks);
    EXPECT_EQ(brokenChecks(outcome, "."), test::brokenWords(c));
    EXPECT_EQ(outcome.checks->allHold(), c.broken.empty());
    for (const CheckResult& r : outcome.checks->results) EXPECT_EQ(!r.holds, test::breaks(c, r.check));
}

// The table that the window and the calculation sheet are held to as well.
INSTANTIATE_TEST_SUITE_P(Table, CodeChecksOfADesign, testing::ValuesIn(test::checkCases),
                         [](const testing::TestParamInfo<test::CheckCase>& p) { return std::string(p.param.name); });

TEST(CodeChecks, TheDesignIsTheSameBitForBitWhateverTheyFind)
{
    DesignState checked;
    const DesignOutcome outcome = designCommand(Texts({{"a", "80"}, {"te", "20"}}).fields(), checked, ".");
    ASSERT_FALSE(outcome.checks->allHold());
    EXPECT_EQ(outcome.lines.mainSteel, "As= 15.25 cm2   use 8 bars");
    DesignState plain;
    designCommand(Texts({{"a", "80"}}).fields(), plain, ".");
    EXPECT_EQ(std::memcmp(&checked.As, &plain.As, sizeof plain.As), 0);
}

TEST(CodeChecks, WordsUseTheGivenDecimalSeparator)
{
    DesignState state;
    const DesignOutcome outcome = designCommand(Texts({{"a", "80"}, {"Nu", "5.7"}}).fields(), state, ",");
    EXPECT_EQ(brokenChecks(outcome, ","),
              (std::vector<std::string>{"a/d = 1,23 is above 1: the member is not a short corbel",
                                        "Nu/Qu = 0,19 is below 0,2: Nu is to be taken as at least 0,2 Qu",
                                        "8 φ16 in one layer: clear spacing 1,97 cm is below 2,5 cm: use larger bars, "
                                        "two layers or a wider corbel"}));
}

// A run that stops has only the checks of its inputs, a strength that looks like a slip of
// units, likely why it stopped; inputs that break their rules have none.
TEST(CodeChecks, AStoppedRunHasThoseOfItsInputs)
{
    DesignState state;
    const DesignOutcome unsafe = designCommand(Texts({{"Fcu", "25"}}).fields(), state, ".");
    ASSERT_EQ(unsafe.status, RunStatus::ShearFrictionUnsafe);
    ASSERT_TRUE(unsafe.checks);
    EXPECT_EQ(brokenChecks(unsafe, "."), (std::vector<std::string>{"Fcu = 25 kg/cm2 is below any concrete grade: is it "
                                                                   "in N/mm2 (25 N/mm2 = 254.9 kg/cm2)?"}));
    EXPECT_TRUE(designCommand(Texts({{"Qu", "150"}}).fields(), state, ".").checks->allHold());
    EXPECT_FALSE(designCommand(Texts({{"Fcu", "0"}}).fields(), state, ".").checks.has_value());
}

// The numbers of the check that stopped a design, in the user's units and separator.
TEST(StopNumbers, SayWhatStoppedTheDesign)
{
    DesignState state;
    const auto numbers = [&state](const Texts& texts, std::string_view separator, const UnitSystem& units) {
        DesignSettings settings;
        settings.decimalSeparator = separator;
        settings.units = &units;
        const DesignOutcome outcome = designCommand(texts.fields(), state, settings);
        return stopNumbers(*outcome.stop, separator, units);
    };
    EXPECT_EQ(numbers(Texts({{"Qu", "150"}}), ".", UnitSystem::procedure()), "qu = 65.93 kg/cm2 is above 50 kg/cm2");
    EXPECT_EQ(numbers(Texts({{"Fcu", "80"}}), ",", UnitSystem::procedure()),
              "qu = 13,19 kg/cm2 is above 0,15 Fcu = 12 kg/cm2");
    EXPECT_EQ(numbers(Texts({{"t", "30"}}), ".", UnitSystem::procedure()), "C1 = 2.06 is below 2.2");
    EXPECT_EQ(numbers(Texts({{"Qu", "1471"},
                             {"Nu", "58.8399"},
                             {"Fcu", "24.516625"},
                             {"Fy", "353.0394"},
                             {"Fyv", "235.3596"},
                             {"Fyh", "353.0394"},
                             {"a", "400"},
                             {"y", "100"},
                             {"t", "700"},
                             {"te", "400"},
                             {"cover", "50"},
                             {"b", "350"}}),
                      ".", UnitSystem::si()),
              "qu = 6.47 N/mm2 is above 4.9 N/mm2");
    EXPECT_EQ(numbers(Texts({{"Fcu", "0"}}), ".", UnitSystem::procedure()), "") << "an input error has none";
}

TEST(FieldReadings, DoubtfulReadingsAreRecordedWhateverBecomesOfTheRun)
{
    DesignState state;
    const DesignOutcome stopped =
        designCommand(Texts({{"Fcu", "0"}, {"Fy", "3,600"}, {"cover", " "}, {"phiH", "10mm"}}).fields(), state, ".");
    ASSERT_EQ(stopped.status, RunStatus::InputError);
    EXPECT_TRUE(stopped.notReadWhole[indexOf(Input::Fy)]);
    EXPECT_TRUE(stopped.notReadWhole[indexOf(Input::phiH)]) << "read although the run stopped before it";
    EXPECT_TRUE(stopped.blank[indexOf(Input::cover)]);
    EXPECT_EQ(stopped.notReadWhole.count() + stopped.blank.count(), 3u);
}

TEST(FieldReadings, ACommaLocaleReadsTheCommaItWrites)
{
    DesignState state;
    const DesignOutcome outcome =
        designCommand(Texts({{"Qu", "32,5"}}).fields(), state, ",", DecimalMark::PeriodOrComma);
    EXPECT_EQ(state.Qu, 32.5);
    EXPECT_EQ(outcome.lines.mainSteel, "As= 9,11 cm2   use 5 bars");
    EXPECT_TRUE(outcome.notReadWhole.none());
}

TEST(ReadingWords, SayWhatWasReadInsteadOfWhatWasTyped)
{
    EXPECT_EQ(readingWords("Fy", "3,600", DecimalMark::Period, "."), "Fy \"3,600\" read as 3");
    EXPECT_EQ(readingWords("cover", "", DecimalMark::Period, "."), "cover blank, read as 0");
    EXPECT_EQ(readingWords("Qu", "12.5abc", DecimalMark::PeriodOrComma, ","), "Qu \"12.5abc\" read as 12,5");
    EXPECT_EQ(readingWords("Qu", "32,5", DecimalMark::PeriodOrComma, ","), "");
    EXPECT_EQ(readingWords("Qu", " 3 600 ", DecimalMark::Period, "."), "");
}

} // namespace
} // namespace corbel
