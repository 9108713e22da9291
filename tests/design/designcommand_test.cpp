// Whole design runs against hand-checked figures for the corbel the window opens with and for
// variations that move the governing case, the checks and the spacing.

#include "design/designcommand.h"
#include "design/ecp203/quantities.h"
#include "design/ecp203/stops.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace corbel {
namespace {

using ecp203::DesignState;
using test::Texts;

// A design of the texts, and what ECP 203-2007's procedure worked out in it.
struct Run {
    // Tests unpack a Run as [outcome, state], which goes by position, so the order of these two
    // members matters.
    DesignRecord outcome;
    DesignState state;
};
Run run(const Texts& texts, std::string_view separator = ".")
{
    // The state is filled in a second step because it is rebuilt from the finished record. The
    // separator affects the written lines only; input texts are still read with a period.
    Run r{test::designed(texts, separator), {}};
    r.state = ecp203::stateOf(r.outcome);
    return r;
}

// Figures given to about six significant digits: a relative tolerance of 5e-6 tells a wrong
// formula or order of operations from the hand calculation's rounding.
void expectNear(double actual, double expected, const char* what)
{
    // The tolerance scales with the figure, about 6.5e-5 for 12.9; the added 1e-12 keeps it above
    // zero when the expected figure is 0.
    EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-6 + 1e-12) << what;
}

TEST(DesignCommand, DefaultTextsGiveTheHandCalculation)
{
    const auto [outcome, state] = run(Texts());

    ASSERT_EQ(outcome.status, RunStatus::Designed);
    EXPECT_FALSE(outcome.stop.has_value());
    EXPECT_TRUE(outcome.designed);
    // Exact equality pins the order of operations, not just the formula. The arm of 15 is y +
    // cover = 10 + 5.
    EXPECT_EQ(state.Mu, (30.0 * 40.0) / 100.0 + (6.0 * 15.0) / 100.0);
    expectNear(state.Mu, 12.9, "Mu");
    expectNear(state.qu, 13.1868, "qu");
    expectNear(state.An, 1.91667, "An");
    expectNear(state.Asf, 9.90278, "Asf");
    expectNear(state.C1, 5.35331, "C1");
    // For C1 = 5.353 the formula gives ξ of about 0.102, so the floor of 0.125 applies and J =
    // 0.95 / 1.15.
    expectNear(state.J, (1 - 0.4 * 0.125) / 1.15, "J with xi raised to 0.125");
    expectNear(state.J, 0.826087, "J");
    expectNear(state.Af, 6.67341, "Af");
    // The sum An + Af = 1.91667 + 6.67341.
    expectNear(state.As1, 8.59008, "As1");
    // An plus two thirds of Asf: 1.91667 + 6.60185.
    expectNear(state.As2, 8.51852, "As2");
    expectNear(state.Asmin, 4.73958, "Asmin");
    // The largest of As1, As2 and Asmin is taken over unchanged, so the comparison can be exact:
    // 8.59008 beats 8.51852 and 4.73958.
    EXPECT_EQ(state.As, state.As1);
    expectNear(state.Ah, 3.33671, "Ah");
    EXPECT_EQ(state.Ah, 0.5 * (state.As - state.An));
    // A 16 mm bar has 2.011 cm2, and 8.59 / 2.011 = 4.27 is rounded up to 5.
    EXPECT_EQ(state.nMain, 5);
    EXPECT_EQ(state.nH, 3);
    EXPECT_EQ(state.sV, 15);
    expectNear(state.AvReq, 0.875, "AvReq at 15 cm");
    EXPECT_EQ(state.phiMain, 16);
    EXPECT_EQ(state.phiH, 10);
    EXPECT_EQ(state.phiV, 8);
    EXPECT_EQ(outcome.lines.mainSteel, "As= 8.59 cm2   use 5 bars");
    EXPECT_EQ(outcome.lines.horizontalStirrups, "use 3 stirrups");
    EXPECT_EQ(outcome.lines.verticalStirrups, "stirrup @ 15 cm");
}

TEST(DesignCommand, LinesUseTheGivenDecimalSeparator)
{
    EXPECT_EQ(run(Texts(), ",").outcome.lines.mainSteel, "As= 8,59 cm2   use 5 bars");
    // The separator may be longer than one byte: this is U+066B in UTF-8. The literal is split
    // because the digits 59 would otherwise be read as part of the \xAB escape.
    EXPECT_EQ(run(Texts(), "\xD9\xAB").outcome.lines.mainSteel, "As= 8\xD9\xAB"
                                                                "59 cm2   use 5 bars");
}

// Each row is the default corbel with some changes, plus the figures worth checking for it; a
// figure left empty is not compared.
struct Scenario {
    const char* name = "";
    Texts texts;
    std::string_view status = "designed";
    // Figures to check, when given.
    std::optional<double> C1, J, Af, As1, As2, As, Ah;
    std::optional<int> nMain, nH, sV;
    const char* mainLine = nullptr;
    const char* horizontalLine = nullptr;
};

class DesignScenario : public testing::TestWithParam<Scenario> {};

TEST_P(DesignScenario, MatchesTheHandCalculation)
{
    const Scenario& s = GetParam();
    const auto [outcome, state] = run(s.texts);
    // Fatal, because the figures below mean little once the run has ended in another way than the
    // row expects.
    ASSERT_EQ(statusName(outcome.stop), s.status);
    EXPECT_EQ(outcome.designed, s.status == "designed");
    // Also checked for stopped runs: C1 is worked out before the depth stop and stays readable in
    // the record.
    if (s.C1) {
        expectNear(state.C1, *s.C1, "C1");
    }
    if (s.J) {
        expectNear(state.J, *s.J, "J");
    }
    if (s.Af) {
        expectNear(state.Af, *s.Af, "Af");
    }
    if (s.As1) {
        expectNear(state.As1, *s.As1, "As1");
    }
    if (s.As2) {
        expectNear(state.As2, *s.As2, "As2");
    }
    if (s.As) {
        expectNear(state.As, *s.As, "As");
    }
    if (s.Ah) {
        expectNear(state.Ah, *s.Ah, "Ah");
    }
    if (s.nMain) {
        EXPECT_EQ(state.nMain, *s.nMain);
    }
    if (s.nH) {
        EXPECT_EQ(state.nH, *s.nH);
    }
    if (s.sV) {
        EXPECT_EQ(state.sV, *s.sV);
    }
    if (s.mainLine) {
        EXPECT_EQ(outcome.lines.mainSteel, s.mainLine);
    }
    if (s.horizontalLine) {
        EXPECT_EQ(outcome.lines.horizontalStirrups, s.horizontalLine);
    }
    if (s.status == "designed") {
        // Built from the state, so each completed design has its spacing line checked, even for
        // rows that give no sV.
        EXPECT_EQ(outcome.lines.verticalStirrups, "stirrup @ " + std::to_string(state.sV) + " cm");
    } else {
        // A stopped run must leave all its result lines empty.
        EXPECT_EQ(outcome.lines, ResultLines{});
    }
}

Scenario stopped(const char* name, Texts texts, std::string_view status)
{
    Scenario s;
    s.name = name;
    s.texts = std::move(texts);
    s.status = status;
    return s;
}

Scenario designed(const char* name, Texts texts) { return stopped(name, std::move(texts), "designed"); }

std::vector<Scenario> scenarios()
{
    std::vector<Scenario> rows;
    // The variable s is assigned anew for each row that sets figures, which clears those of the
    // row before.
    Scenario s = designed("ShallowDepthKeepsXi", Texts({{"t", "33"}}));
    // Here ξ is about 0.754, so its floor plays no part. As = 1.91667 + 21.0709, and Ah is half of
    // As - An.
    s.C1 = 2.30604, s.J = 0.607360, s.Af = 21.0709, s.As = 22.9876, s.Ah = 10.5355;
    rows.push_back(s);

    s = designed("As2Governs", Texts({{"a", "10"}}));
    // A shorter arm lowers the moment to 30 × 0.10 + 6 × 0.15 = 3.9 and As1 with it, while As2
    // does not depend on a.
    s.As1 = 3.93421, s.As2 = 8.51852, s.As = 8.51852, s.nMain = 5, s.mainLine = "As= 8.52 cm2   use 5 bars";
    rows.push_back(s);

    s = designed("MinimumGoverns", Texts({{"Qu", "5"}, {"Nu", "0"}}));
    // Both calculated areas fall below Asmin, which the loads do not change. With Nu = 0, An is 0
    // and Ah becomes 4.73958 / 2.
    s.As1 = 1.03464, s.As2 = 0.887346, s.As = 4.73958, s.nMain = 3, s.nH = 2, s.sV = 15;
    s.mainLine = "As= 4.74 cm2   use 3 bars", s.horizontalLine = "use 2 stirrups";
    rows.push_back(s);

    // 113750 kg / (35 × 65) cm2 is exactly 50, which still passes: the first limit refuses only
    // what lies above it. Fcu is raised so that the second limit does not stop the run.
    s = designed("ShearStressExactlyAtFifty", Texts({{"Qu", "113.75"}, {"Fcu", "400"}}));
    s.C1 = 3.57041;
    rows.push_back(s);

    s = designed("ThickBarsRaisedToTwo", Texts({{"phiMain", "40"}}));
    // One 40 mm bar has 12.57 cm2, more than the 8.59 needed, but the count does not go below 2.
    s.nMain = 2, s.mainLine = "As= 8.59 cm2   use 2 bars";
    rows.push_back(s);

    s = designed("ThickerStirrupsAt20", Texts({{"phiV", "10"}}));
    s.sV = 20;
    rows.push_back(s);
    s = designed("ThinStirrupsAt5", Texts({{"phiV", "6"}}));
    s.sV = 5;
    rows.push_back(s);
    s = designed("ThinnestStirrupsAt0", Texts({{"phiV", "4"}}));
    // A spacing of 0 is the result when even the closest one asks for more steel than the stirrups
    // have; the run still counts as designed.
    s.sV = 0;
    rows.push_back(s);

    s = designed("HalfBranchesAccepted", Texts({{"brV", "0.5"}}));
    s.sV = 0;
    rows.push_back(s);
    s = designed("ZeroCoverAccepted", Texts({{"cover", "0"}}));
    rows.push_back(s);
    s = designed("ZeroQuAccepted", Texts({{"Qu", "0"}}));
    rows.push_back(s);
    s = designed("TeIsNeverTested", Texts({{"te", "-abc"}}));
    rows.push_back(s);

    // The effective depth is 25 cm. At C1 = 2.059, 28 / C1² is about 6.6, more than 6.25, so the
    // root in the formula for ξ would have no real value.
    s = stopped("DepthUnsafe", Texts({{"t", "30"}}), "depth-unsafe");
    s.C1 = 2.05897;
    rows.push_back(s);
    s = stopped("CoverBeyondDepth", Texts({{"cover", "80"}}), "depth-unsafe");
    // The effective depth is 70 - 80 = -10 cm, and the negative C1 is caught by the same stop as
    // one that is too small.
    s.C1 = -0.709136; // -0.709 to three places
    rows.push_back(s);
    rows.push_back(stopped("ShearFirstLimit", Texts({{"Qu", "150"}}), "shear-friction-unsafe"));
    rows.push_back(stopped("ShearSecondLimit", Texts({{"Fcu", "80"}}), "shear-friction-unsafe"));
    // The same stress of exactly 50 as in the accepted row above, but with the default Fcu, so it
    // is the second limit that refuses it.
    rows.push_back(stopped("ShearSecondLimitAtFifty", Texts({{"Qu", "113.75"}}), "shear-friction-unsafe"));
    // A text that starts with a letter reads as 0, which Fy may not be; the next row shows the
    // same reading accepted for Nu, where 0 is allowed.
    rows.push_back(stopped("LetterBeforeFy", Texts({{"Fy", "x3600"}}), "input-error"));
    rows.push_back(designed("LetterBeforeNuReadsZero", Texts({{"Nu", "x6"}})));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, DesignScenario, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& p) { return std::string(p.param.name); });

struct Rejection {
    const char* symbol;
    const char* text;
};

class ValidationTest : public testing::TestWithParam<Rejection> {};

TEST_P(ValidationTest, FailsWithInputDataError)
{
    const DesignRecord outcome = test::designed(Texts({{GetParam().symbol, GetParam().text}}));
    EXPECT_EQ(outcome.status, RunStatus::InputError);
    ASSERT_TRUE(outcome.stop.has_value());
    EXPECT_EQ(stopMessage(*outcome.stop), "input data error");
    const std::size_t input = test::inputIndex(GetParam().symbol);
    // The message is the same for all inputs, so only the stop itself can show which one was
    // refused.
    EXPECT_EQ(*outcome.stop, inputBreaksRule(input, defaultCode().inputs[input]))
        << "the stop names the input that broke its rule";
}

// Each of the sixteen tests at its boundary: zero is refused everywhere but Qu, Nu and cover.
INSTANTIATE_TEST_SUITE_P(Table, ValidationTest,
                         testing::Values(Rejection{"Qu", "-0.001"}, Rejection{"Nu", "-1"}, Rejection{"Fcu", "0"},
                                         Rejection{"Fy", "0"}, Rejection{"Fyv", "0"}, Rejection{"Fyh", "0"},
                                         Rejection{"a", "0"}, Rejection{"y", "0"}, Rejection{"t", "0"},
                                         Rejection{"cover", "-5"}, Rejection{"b", "-35"}, Rejection{"brV", "0"},
                                         Rejection{"brH", "0"}, Rejection{"phiMain", "0"}, Rejection{"phiV", "abc"},
                                         Rejection{"phiH", "-10"}),
                         [](const testing::TestParamInfo<Rejection>& p) { return std::string(p.param.symbol); });

TEST(DesignMessages, StopsCarryTheirOwnTexts)
{
    const DesignRecord shear = test::designed(Texts({{"Qu", "150"}}));
    EXPECT_EQ(shear.stop->cause, &ecp203::stops::shearStressAboveMaximum);
    // Both shear limits give the user the same words, so the tests tell them apart by the address
    // of the cause.
    EXPECT_EQ(stopMessage(*shear.stop), "shear friction is unsafe , increase dimension");
    const DesignRecord secondLimit = test::designed(Texts({{"Fcu", "80"}}));
    EXPECT_EQ(secondLimit.stop->cause, &ecp203::stops::shearStressAboveFcuShare);
    EXPECT_EQ(stopMessage(*secondLimit.stop), "shear friction is unsafe , increase dimension");
    const DesignRecord depth = test::designed(Texts({{"t", "30"}}));
    EXPECT_EQ(depth.stop->cause, &ecp203::stops::depthCoefficientBelowMinimum);
    EXPECT_EQ(stopMessage(*depth.stop), "depth is unsafe , please increase depth and redesign");
}

TEST(InvalidateDesign, ClearsAStandingDesign)
{
    DesignRecord record = test::designed(Texts());
    ASSERT_TRUE(record.designed);
    invalidateDesign(record);
    EXPECT_FALSE(record.designed);
    EXPECT_EQ(test::kept(record, "nMain"), 5) << "the kept values stay; only the flag says they are stale";
}

} // namespace
} // namespace corbel
