// What a run that stops leaves in the state: this run's values up to the stop, older values
// after it, `designed` false and no lines.

#include "design/designcommand.h"
#include "designtexts.h"

#include <gtest/gtest.h>

namespace corbel {
namespace {

using test::Texts;

constexpr double older = -777; // a value no run writes, standing for an earlier run's

// Fills every kept slot with the marker and sets `designed`, so a test can tell a value the new
// run wrote from one it left alone, and can see the flag being cleared.
DesignRecord recordOfAnEarlierRun()
{
    DesignRecord record;
    record.designed = true;
    record.kept.fill(older);
    return record;
}

DesignRecord& rerun(DesignRecord& record, const Texts& texts)
{
    designCommand(texts.fields(), DesignSettings{}, record);
    return record;
}

using test::input;
using test::kept;

TEST(FailedRun, InputErrorKeepsTheRejectedReading)
{
    DesignRecord record = recordOfAnEarlierRun();
    rerun(record, Texts({{"Qu", "-12"}, {"Fy", "3000"}}));
    EXPECT_EQ(record.status, RunStatus::InputError);
    EXPECT_FALSE(record.designed);
    // A rejected number is still stored as read, and so are the inputs around it; the computed
    // values keep the marker because the run ends before one of them is written.
    EXPECT_EQ(input(record, "Qu"), -12);
    EXPECT_EQ(input(record, "Nu"), 6);
    EXPECT_EQ(input(record, "Fy"), 3000);
    EXPECT_EQ(input(record, "brV"), 2);
    EXPECT_EQ(input(record, "brH"), 2);
    EXPECT_EQ(kept(record, "Mu"), older);
    EXPECT_EQ(kept(record, "nMain"), older);
    EXPECT_TRUE(record.written.none());
    EXPECT_EQ(record.lines, ResultLines{});
}

TEST(FailedRun, ShearFrictionStopKeepsMuAndQu)
{
    DesignRecord record = recordOfAnEarlierRun();
    rerun(record, Texts({{"Qu", "150"}}));
    EXPECT_EQ(statusName(record.stop), "shear-friction-unsafe");
    EXPECT_FALSE(record.designed);
    EXPECT_NEAR(kept(record, "qu"), 65.934, 1e-3);
    // The comparison is exact, so the expression is worked in this order: 6000 / 100 + 90 / 100 =
    // 60 + 0.9.
    EXPECT_EQ(kept(record, "Mu"), (150.0 * 40.0) / 100.0 + (6.0 * 15.0) / 100.0);
    EXPECT_EQ(kept(record, "An"), older);
    EXPECT_EQ(record.written, KeptSet().set(0).set(1));
}

TEST(FailedRun, DepthStopKeepsUpToC1)
{
    DesignRecord record = recordOfAnEarlierRun();
    rerun(record, Texts({{"t", "30"}}));
    EXPECT_EQ(statusName(record.stop), "depth-unsafe");
    EXPECT_FALSE(record.designed);
    EXPECT_NEAR(kept(record, "C1"), 2.05897, 1e-5);
    // An and Asf are written on the way to C1, J and As would come after it, so the marker shows
    // where the run stopped.
    EXPECT_NE(kept(record, "An"), older);
    EXPECT_NE(kept(record, "Asf"), older);
    EXPECT_EQ(kept(record, "J"), older);
    EXPECT_EQ(kept(record, "As"), older);
    EXPECT_EQ(record.lines, ResultLines{});
}

TEST(FailedRun, FailureAfterSuccessClearsDesigned)
{
    DesignRecord record;
    // A real design comes first so that the failed run has a set flag and filled lines to clear.
    ASSERT_EQ(rerun(record, Texts()).status, RunStatus::Designed);
    rerun(record, Texts({{"b", "0"}}));
    EXPECT_FALSE(record.designed);
    EXPECT_EQ(record.lines, ResultLines{});
}

} // namespace
} // namespace corbel
