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

using test::designed;

// Designs corbels from the default texts with some changed, and compares what is said of them: the
// code checks they break, the numbers that stopped a run, and the fields read doubtfully.
// brokenChecks() takes a record's failed checks in their own order and words them in t and cm, to
// be compared with the shared table or with words written out in a test. Checks stand beside the
// result, so a completed design can break some, and a stopped run can still have those of its
// inputs. The separator used in the words is given apart from the decimal mark accepted in the
// texts.
std::vector<std::string> brokenChecks(const DesignRecord& record, std::string_view separator)
{
    std::vector<std::string> said;
    for (const CheckResult& r : record.checks)
        if (!r.holds) said.push_back(checkWords(r, separator, UnitSystem::tCm(), *record.code->units));
    return said;
}

class CodeChecksOfADesign : public testing::TestWithParam<test::CheckCase> {};

TEST_P(CodeChecksOfADesign, AreToldBesideAnUnchangedDesign)
{
    const test::CheckCase& c = GetParam();
    const DesignRecord outcome = designed(Texts(c.changes));
    // A broken check does not stop a run, so each row of the table must still end as Designed.
    ASSERT_EQ(outcome.status, RunStatus::Designed);
    ASSERT_TRUE(outcome.hasChecks);
    EXPECT_EQ(brokenChecks(outcome, "."), test::brokenWords(c));
    EXPECT_EQ(outcome.checks.allHold(), c.broken.empty());
    // The comparison above sees only words; this one ties each check to its id, so a failure in
    // the wrong check shows even where the words agree.
    for (const CheckResult& r : outcome.checks) EXPECT_EQ(!r.holds, test::breaks(c, r.kind->id));
}

// The table that the window and the calculation sheet are held to as well.
INSTANTIATE_TEST_SUITE_P(Table, CodeChecksOfADesign, testing::ValuesIn(test::checkCases),
                         [](const testing::TestParamInfo<test::CheckCase>& p) { return std::string(p.param.name); });

TEST(CodeChecks, TheDesignIsTheSameBitForBitWhateverTheyFind)
{
    // Both runs have a = 80 and differ in te alone, which here also breaks the outer depth check
    // (20 is below t/2 = 35). The steel must not follow te.
    const DesignRecord checked = designed(Texts({{"a", "80"}, {"te", "20"}}));
    ASSERT_FALSE(checked.checks.allHold());
    // A 16 mm bar has 2.01 cm2, so 15.25 / 2.01 = 7.6 is rounded up to 8 bars.
    EXPECT_EQ(checked.lines.mainSteel, "As= 15.25 cm2   use 8 bars");
    const DesignRecord plain = designed(Texts({{"a", "80"}}));
    const double As = test::kept(checked, "As"), plainAs = test::kept(plain, "As");
    // Compares the bytes, which is stricter than ==: that would take 0.0 and -0.0 as equal.
    EXPECT_EQ(std::memcmp(&As, &plainAs, sizeof As), 0);
}

TEST(CodeChecks, WordsUseTheGivenDecimalSeparator)
{
    // Nu is typed with a period although the words use a comma: 5.7 over the default Qu of 30 is
    // told as 0,19.
    const DesignRecord outcome = designed(Texts({{"a", "80"}, {"Nu", "5.7"}}), ",");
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
    // With Fcu = 25 the limit 0.15 Fcu is 3.75 kg/cm2, far below the 13.19 that the default load
    // gives, so the run stops. The grade check still tells the likely cause.
    const DesignRecord unsafe = designed(Texts({{"Fcu", "25"}}));
    ASSERT_EQ(statusName(unsafe.stop), "shear-friction-unsafe");
    ASSERT_TRUE(unsafe.hasChecks);
    EXPECT_EQ(brokenChecks(unsafe, "."), (std::vector<std::string>{"Fcu = 25 kg/cm2 is below any concrete grade: is it "
                                                                   "in N/mm2 (25 N/mm2 = 254.9 kg/cm2)?"}));
    // This run stops too, on its shear stress, but its strengths are those of real grades and no
    // check is broken.
    EXPECT_TRUE(designed(Texts({{"Qu", "150"}})).checks.allHold());
    // Zero is also below any grade, yet it breaks the input's own rule first, and then no checks
    // are made at all.
    EXPECT_FALSE(designed(Texts({{"Fcu", "0"}})).hasChecks);
}

// The numbers of the check that stopped a design, in the user's units and separator.
TEST(StopNumbers, SayWhatStoppedTheDesign)
{
    // The stop is dereferenced without a test, so the texts given must be ones that stop the run.
    const auto numbers = [](const Texts& texts, std::string_view separator, const UnitSystem& units) {
        const DesignRecord outcome = designed(texts, separator, DecimalMark::Period, units);
        return stopNumbers(*outcome.stop, separator, units, *outcome.code->units);
    };
    // 150 t over b = 35 cm and d = 65 cm: 150000 / 2275 = 65.93.
    EXPECT_EQ(numbers(Texts({{"Qu", "150"}}), ".", UnitSystem::tCm()), "qu = 65.93 kg/cm2 is above 50 kg/cm2");
    // Here qu is well under 50, so it is the limit that depends on Fcu, 0.15 x 80 = 12, that stops
    // the run.
    EXPECT_EQ(numbers(Texts({{"Fcu", "80"}}), ",", UnitSystem::tCm()),
              "qu = 13,19 kg/cm2 is above 0,15 Fcu = 12 kg/cm2");
    EXPECT_EQ(numbers(Texts({{"t", "30"}}), ".", UnitSystem::tCm()), "C1 = 2.06 is below 2.2");
    // The corbel of 150 t again, in kN, mm and N/mm2: 1471000 / (350 x 650) = 6.47, and the limit
    // of 50 kg/cm2 becomes 4.9.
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
    EXPECT_EQ(numbers(Texts({{"Fcu", "0"}}), ".", UnitSystem::tCm()), "") << "an input error has none";
}

TEST(FieldReadings, DoubtfulReadingsAreRecordedWhateverBecomesOfTheRun)
{
    const DesignRecord stopped = designed(Texts({{"Fcu", "0"}, {"Fy", "3,600"}, {"cover", " "}, {"phiH", "10mm"}}));
    ASSERT_EQ(stopped.status, RunStatus::InputError);
    EXPECT_TRUE(stopped.notReadWhole[test::inputIndex("Fy")]);
    EXPECT_TRUE(stopped.notReadWhole[test::inputIndex("phiH")]) << "read although the run stopped before it";
    EXPECT_TRUE(stopped.blank[test::inputIndex("cover")]);
    // Two fields not read whole and one blank. Fcu is not among them: its "0" was read whole,
    // though the value is refused.
    EXPECT_EQ(stopped.notReadWhole.count() + stopped.blank.count(), 3u);
}

TEST(FieldReadings, ACommaLocaleReadsTheCommaItWrites)
{
    const DesignRecord outcome = designed(Texts({{"Qu", "32,5"}}), ",", DecimalMark::PeriodOrComma);
    EXPECT_EQ(test::input(outcome, "Qu"), 32.5);
    EXPECT_EQ(outcome.lines.mainSteel, "As= 9,11 cm2   use 5 bars");
    EXPECT_TRUE(outcome.notReadWhole.none());
}

TEST(ReadingWords, SayWhatWasReadInsteadOfWhatWasTyped)
{
    // With a period as the only decimal mark, reading ends at the comma and leaves 3, not 3600.
    EXPECT_EQ(readingWords("Fy", "3,600", DecimalMark::Period, "."), "Fy \"3,600\" read as 3");
    EXPECT_EQ(readingWords("cover", "", DecimalMark::Period, "."), "cover blank, read as 0");
    EXPECT_EQ(readingWords("Qu", "12.5abc", DecimalMark::PeriodOrComma, ","), "Qu \"12.5abc\" read as 12,5");
    EXPECT_EQ(readingWords("Qu", "32,5", DecimalMark::PeriodOrComma, ","), "");
    // Spaces around and between the digits do not make a reading doubtful, and a text read whole
    // gives no words.
    EXPECT_EQ(readingWords("Qu", " 3 600 ", DecimalMark::Period, "."), "");
}

} // namespace
} // namespace corbel
