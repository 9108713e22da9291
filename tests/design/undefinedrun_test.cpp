// Inputs that pass validation but leave a quantity without a value never give a design, and
// the message says what is wrong instead of blaming shear friction or depth.

#include "design/designcommand.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corbel {
namespace {

using test::Texts;

struct Undefined {
    const char* name;
    Texts texts;
    const char* message;
};

class UndefinedRun : public testing::TestWithParam<Undefined> {};

// Status, flag and empty lines show that no design came out; the stop is asserted before it is
// dereferenced for its message.
TEST_P(UndefinedRun, EndsAsAFailedRunWithItsOwnMessage)
{
    const DesignRecord outcome = test::designed(GetParam().texts);
    EXPECT_EQ(outcome.status, RunStatus::Undefined);
    EXPECT_FALSE(outcome.designed);
    EXPECT_EQ(outcome.lines, ResultLines{});
    ASSERT_TRUE(outcome.stop.has_value());
    EXPECT_EQ(stopMessage(*outcome.stop), GetParam().message);
    // Names from along the whole calculation, so that an overflow at an early or a late stage is
    // caught if its infinity or NaN were stored instead of stopping the run.
    for (const char* name : {"Mu", "qu", "An", "Asf", "C1", "J", "Af", "As", "Ah", "AvReq"})
        EXPECT_TRUE(std::isfinite(test::kept(outcome, name)))
            << "the record never holds a value that could not be formed";
}

// The order of the checks shows in the rows: with Qu = Nu = 0 the missing load is named even when
// cover exceeds t, but Qu = 0 alone leaves Nu, so t = cover is named. Overflow is met at different
// stages: a Qu of 1e400 cannot be read, Qu × a = 1e600 fails in Mu, and a diameter of 1e200
// squared is 1e400. A bar of 0.0001 mm has about 7.9e-9 mm2, so 859 mm2 of steel would take about
// 1.1e11 bars, past the limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, UndefinedRun,
    testing::Values(
        Undefined{"QuBeyondRange", Texts({{"Qu", "1e400"}}), "the number given for Qu is beyond the range of numbers"},
        Undefined{"TeBeyondRange", Texts({{"te", "-2E999"}}), "the number given for te is beyond the range of numbers"},
        Undefined{"PhiHBeyondRange", Texts({{"phiH", "1D309"}}),
                  "the number given for phiH is beyond the range of numbers"},
        Undefined{"TEqualsCover", Texts({{"t", "5"}}),
                  "the effective depth d = t - cover is zero , please change t or cover"},
        Undefined{"TEqualsCoverWithoutLoad", Texts({{"t", "5"}, {"Qu", "0"}}),
                  "the effective depth d = t - cover is zero , please change t or cover"},
        Undefined{"NoLoad", Texts({{"Qu", "0"}, {"Nu", "0"}}),
                  "Qu and Nu are both zero , there is no load to design for"},
        Undefined{"NoLoadEvenWithCoverBeyondT", Texts({{"Qu", "0"}, {"Nu", "0"}, {"cover", "80"}}),
                  "Qu and Nu are both zero , there is no load to design for"},
        Undefined{"ShearStressOverflows", Texts({{"Qu", "1e306"}}),
                  "qu is beyond the range of numbers , please check the input data"},
        Undefined{"MomentOverflows", Texts({{"Qu", "1e300"}, {"a", "1e300"}}),
                  "Mu is beyond the range of numbers , please check the input data"},
        Undefined{"BarAreaOverflows", Texts({{"phiMain", "1e200"}}),
                  "As / barArea(phiMain) is beyond the range of numbers , please check the input data"},
        Undefined{"TooManyMainBars", Texts({{"phiMain", "0.0001"}}),
                  "more than 2147483647 main bars would be needed , please use a larger bar diameter"},
        Undefined{"TooManyStirrups", Texts({{"phiH", "0.0001"}}),
                  "more than 2147483647 horizontal stirrups would be needed , please use a larger diameter or more "
                  "branches"}),
    [](const testing::TestParamInfo<Undefined>& p) { return std::string(p.param.name); });

TEST(UndefinedRun, PlainArithmeticWouldHaveDesignedWithoutLoad)
{
    // With Qu = Nu = 0, IEEE arithmetic gives C1 = +inf, which passes the depth check.
    const DesignRecord outcome = test::designed(Texts({{"Qu", "0"}, {"Nu", "0"}}));
    EXPECT_EQ(outcome.status, RunStatus::Undefined);
    // A zero does not show by itself that the run wrote it, so the written mark is checked as
    // well: Asf has it, and C1, which follows, does not.
    EXPECT_EQ(test::kept(outcome, "Asf"), 0) << "written before the stop";
    EXPECT_TRUE(test::wrote(outcome, "Asf"));
    EXPECT_FALSE(test::wrote(outcome, "C1")) << "never written";
}

} // namespace
} // namespace corbel
