// The code checks of a completed design and what the broken ones say, beside results that do not
// change; and how each field was read.

#include "designtexts.h"
#include "design/designcommand.h"
#include "design/readingwords.h"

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

struct Checked {
    const char* name;
    Texts texts;
    std::vector<std::string> broken;
};

class CodeChecksOfADesign : public testing::TestWithParam<Checked> {};

TEST_P(CodeChecksOfADesign, AreToldBesideAnUnchangedDesign)
{
    DesignState state;
    const DesignOutcome outcome = designCommand(GetParam().texts.fields(), state, ".");
    ASSERT_EQ(outcome.status, RunStatus::Designed);
    ASSERT_TRUE(outcome.checks);
    EXPECT_EQ(brokenChecks(outcome, "."), GetParam().broken);
    EXPECT_EQ(outcome.checks->allHold(), GetParam().broken.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodeChecksOfADesign,
    testing::Values(
        Checked{"DefaultsHoldEveryCheck", Texts(), {}},
        Checked{"LongSpanAndShallowEnd", Texts({{"a", "80"}, {"te", "20"}}),
                {"a/d = 1.23 is above 1: the member is not a short corbel",
                 "te = 20 is below t/2 = 35: the outer end is too shallow"}},
        Checked{"SpanEqualToDepthHolds", Texts({{"a", "65"}}), {}},
        Checked{"SpanJustAboveDepthShowsItsDigits", Texts({{"a", "65.026"}}),
                {"a/d = 1.0004 is above 1: the member is not a short corbel"}},
        Checked{"SmallHorizontalLoad", Texts({{"Qu", "31"}, {"Nu", "6"}}),
                {"Nu/Qu = 0.19 is below 0.2: Nu is to be taken as at least 0.2 Qu"}},
        Checked{"NoHorizontalLoad", Texts({{"Nu", "0"}}),
                {"Nu/Qu = 0 is below 0.2: Nu is to be taken as at least 0.2 Qu"}},
        Checked{"HorizontalAboveVertical", Texts({{"Qu", "10"}, {"Nu", "12"}}),
                {"Nu/Qu = 1.2 is above 1: Nu may not exceed Qu"}},
        Checked{"NoVerticalLoad", Texts({{"Qu", "0"}}), {"Nu/Qu has no value with Qu = 0: Nu may not exceed Qu"}},
        Checked{"HalfDepthAtTheEndHolds", Texts({{"te", "35"}}), {}},
        Checked{"NoStirrupSpacingFits", Texts({{"phiV", "4"}}),
                {"no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups"}}),
    [](const testing::TestParamInfo<Checked>& p) { return std::string(p.param.name); });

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
                                        "Nu/Qu = 0,19 is below 0,2: Nu is to be taken as at least 0,2 Qu"}));
}

TEST(CodeChecks, AStoppedRunHasNone)
{
    DesignState state;
    EXPECT_FALSE(designCommand(Texts({{"Qu", "150"}}).fields(), state, ".").checks.has_value());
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
    const DesignOutcome outcome = designCommand(Texts({{"Qu", "32,5"}}).fields(), state, ",", DecimalMark::PeriodOrComma);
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
