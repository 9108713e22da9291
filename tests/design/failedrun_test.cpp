// What a run that stops leaves in the state: this run's values up to the stop, older values
// after it, `designed` false and no lines.

#include "design/designcommand.h"
#include "designtexts.h"

#include <gtest/gtest.h>

namespace corbel {
namespace {

using test::Texts;

constexpr double older = -777; // a value no run writes, standing for an earlier run's

DesignState stateOfAnEarlierRun()
{
    DesignState state;
    state.designed = true;
    for (double* q : {&state.Qu, &state.Nu, &state.Fy, &state.brV, &state.brH, &state.Mu, &state.qu, &state.An,
                      &state.Asf, &state.C1, &state.J, &state.Af, &state.As1, &state.As2, &state.Asmin, &state.As,
                      &state.Ah, &state.AvReq, &state.phiMain})
        *q = older;
    state.nMain = state.nH = 777;
    state.sV = 777;
    return state;
}

TEST(FailedRun, InputErrorKeepsTheRejectedReading)
{
    DesignState state = stateOfAnEarlierRun();
    const DesignOutcome outcome = designCommand(Texts({{"Qu", "-12"}, {"Fy", "3000"}}).fields(), state, ".");
    EXPECT_EQ(outcome.status, RunStatus::InputError);
    EXPECT_FALSE(state.designed);
    EXPECT_EQ(state.Qu, -12);
    EXPECT_EQ(state.Nu, 6);
    EXPECT_EQ(state.Fy, 3000);
    EXPECT_EQ(state.brV, 2);
    EXPECT_EQ(state.brH, 2);
    EXPECT_EQ(state.Mu, older);
    EXPECT_EQ(state.nMain, 777);
    EXPECT_TRUE(outcome.written.none());
    EXPECT_EQ(outcome.lines, ResultLines{});
}

TEST(FailedRun, ShearFrictionStopKeepsMuAndQu)
{
    DesignState state = stateOfAnEarlierRun();
    const DesignOutcome outcome = designCommand(Texts({{"Qu", "150"}}).fields(), state, ".");
    EXPECT_EQ(outcome.status, RunStatus::ShearFrictionUnsafe);
    EXPECT_FALSE(state.designed);
    EXPECT_NEAR(state.qu, 65.934, 1e-3);
    EXPECT_EQ(state.Mu, (150.0 * 40.0) / 100.0 + (6.0 * 15.0) / 100.0);
    EXPECT_EQ(state.An, older);
    EXPECT_EQ(outcome.written, KeptSet().set(0).set(1));
}

TEST(FailedRun, DepthStopKeepsUpToC1)
{
    DesignState state = stateOfAnEarlierRun();
    const DesignOutcome outcome = designCommand(Texts({{"t", "30"}}).fields(), state, ".");
    EXPECT_EQ(outcome.status, RunStatus::DepthUnsafe);
    EXPECT_FALSE(state.designed);
    EXPECT_NEAR(state.C1, 2.05897, 1e-5);
    EXPECT_NE(state.An, older);
    EXPECT_NE(state.Asf, older);
    EXPECT_EQ(state.J, older);
    EXPECT_EQ(state.As, older);
    EXPECT_EQ(outcome.lines, ResultLines{});
}

TEST(FailedRun, FailureAfterSuccessClearsDesigned)
{
    DesignState state;
    ASSERT_EQ(designCommand(Texts().fields(), state, ".").status, RunStatus::Designed);
    const DesignOutcome outcome = designCommand(Texts({{"b", "0"}}).fields(), state, ".");
    EXPECT_FALSE(state.designed);
    EXPECT_EQ(outcome.lines, ResultLines{});
}

} // namespace
} // namespace corbel
