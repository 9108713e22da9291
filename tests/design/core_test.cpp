// The numeric core on numbers, against the run on texts it serves, and the units at its edges.

#include "checkcases.h"
#include "design/core.h"
#include "design/designcommand.h"
#include "design/ecp203/detailing.h"
#include "design/ecp203/ecp203.h"
#include "design/ecp203/sectiondesign.h"
#include "design/steplines.h"
#include "design/units.h"
#include "design/validation.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corbel {
namespace {

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Every kept quantity that the run wrote, to the bit, and the counts.
void expectSameState(const DesignState& numbers, const DesignState& texts, const KeptSet& written)
{
    EXPECT_EQ(numbers.designed, texts.designed);
    for (const KeptQuantity& q : keptQuantities) {
        if (!wrote(written, q.kept)) continue;
        if (isCount(q)) {
            EXPECT_EQ(numbers.*q.count, texts.*q.count) << q.name;
        } else {
            EXPECT_TRUE(sameBits(numbers.*q.value, texts.*q.value)) << q.name;
        }
    }
}

DesignInputs inputsOf(const test::Texts& texts)
{
    return readInputs(texts.fields(), DecimalMark::Period, UnitSystem::procedure());
}

// The designs of the check table and the stops of every kind, on numbers and on their texts.
struct Case {
    const char* name;
    std::map<std::string, std::string> changes;
};

class CoreOnNumbers : public testing::TestWithParam<Case> {};

TEST_P(CoreOnNumbers, DesignsWhatTheTextsDesign)
{
    const test::Texts texts(GetParam().changes);
    DesignState byText;
    const DesignOutcome outcome = designCommand(texts.fields(), byText, ".");
    const DesignResult byNumber = design(inputsOf(texts));

    EXPECT_EQ(byNumber.status, outcome.status);
    EXPECT_EQ(byNumber.stop, outcome.stop);
    EXPECT_EQ(byNumber.written, outcome.written);
    expectSameState(byNumber.state, byText, outcome.written);
    ASSERT_EQ(byNumber.checks.has_value(), outcome.checks.has_value());
    if (!byNumber.checks) return;
    for (std::size_t i = 0; i < byNumber.checks->results.size(); ++i)
        EXPECT_EQ(byNumber.checks->results[i].holds, outcome.checks->results[i].holds) << i;
}

std::vector<Case> coreCases()
{
    std::vector<Case> cases;
    for (const test::CheckCase& c : test::checkCases) cases.push_back({c.name, c.changes});
    cases.push_back({"ShearFrictionFirstLimit", {{"Qu", "150"}}});
    cases.push_back({"ShearFrictionSecondLimit", {{"Fcu", "80"}}});
    cases.push_back({"DepthUnsafe", {{"t", "30"}}});
    cases.push_back({"InputError", {{"Fcu", "0"}}});
    cases.push_back({"NoLoad", {{"Qu", "0"}, {"Nu", "0"}}});
    cases.push_back({"ZeroEffectiveDepth", {{"cover", "70"}}});
    cases.push_back({"TooManyMainBars", {{"phiMain", "1e-200"}}});
    cases.push_back({"ThinnerCorbelRaisesXi", {{"t", "33"}}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, CoreOnNumbers, testing::ValuesIn(coreCases()),
                         [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// The first input told, in the order a run on texts tells it.
struct Refusal {
    const char* name;
    std::map<Input, double> values;
    std::optional<StopReason> expected; // none: the inputs pass
};

class Validate : public testing::TestWithParam<Refusal> {};

TEST_P(Validate, TellsTheFirstInputAsTheTextsWould)
{
    DesignInputs in = inputsOf(test::Texts());
    for (const auto& [input, value] : GetParam().values) in.*inputField(input).value = value;
    EXPECT_EQ(validate(in), GetParam().expected);
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, Validate,
    testing::Values(Refusal{"DefaultsPass", {}, std::nullopt},
                    Refusal{"NegativeLoad", {{Input::Qu, -1}}, StopReason::of(StopReason::Cause::InputRule, Input::Qu)},
                    Refusal{"FirstRuleInTableOrder",
                            {{Input::b, 0}, {Input::Fcu, 0}},
                            StopReason::of(StopReason::Cause::InputRule, Input::Fcu)},
                    Refusal{"NoValueBeforeAnyRule",
                            {{Input::Qu, -1}, {Input::te, inf}},
                            StopReason::of(StopReason::Cause::NumberOutOfRange, Input::te)},
                    Refusal{"NotANumberHasNoValue",
                            {{Input::y, nan}},
                            StopReason::of(StopReason::Cause::NumberOutOfRange, Input::y)},
                    Refusal{"BarDiameterToldInItsPlace",
                            {{Input::phiV, inf}, {Input::brH, 0}},
                            StopReason::of(StopReason::Cause::InputRule, Input::brH)},
                    Refusal{"BarDiameterWithoutValue",
                            {{Input::phiV, -inf}},
                            StopReason::of(StopReason::Cause::NumberOutOfRange, Input::phiV)},
                    Refusal{"ZeroCoverPasses", {{Input::cover, 0}}, std::nullopt},
                    Refusal{"TeIsNeverTested", {{Input::te, -5}}, std::nullopt}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

// A search designs candidate after candidate through the exported stages alone.
TEST(CoreStages, OneByOneGiveTheWholeDesign)
{
    const DesignInputs in = inputsOf(test::Texts({{"t", "33"}}));
    DesignState state;
    KeptSet written;
    keepInputs(in, state);
    ASSERT_FALSE(ecp203::sectionDesign(in, state, written));
    ASSERT_FALSE(ecp203::detailing(in, state, written));
    state.designed = true; // the stages leave that to their caller
    const DesignResult whole = design(in);
    expectSameState(state, whole.state, whole.written);
    EXPECT_EQ(written, whole.written);
    EXPECT_EQ(&defaultCode(), &ecp203::code());
    EXPECT_EQ(defaultCode().name, "ECP 203-2007");
}

// Each quantity the procedure works out is stated once, by a step whose formula names it and
// whose value is the one kept.
TEST(Steps, StateEachWorkedOutQuantityOnce)
{
    const DesignResult r = design(inputsOf(test::Texts()));
    ASSERT_TRUE(r.checks);
    const std::vector<Step> steps = defaultCode().steps(inputsOf(test::Texts()), r.state, *r.checks);
    for (const KeptQuantity& q : keptQuantities) {
        if (q.isBarDiameter || q.kept == Kept::AvReq) continue;
        const std::string opening = std::string(q.name) + " = ";
        int stated = 0;
        for (const Step& step : steps) {
            if (step.formula.substr(0, opening.size()) != opening) continue;
            ++stated;
            const double kept = isCount(q) ? static_cast<double>(r.state.*q.count) : r.state.*q.value;
            EXPECT_TRUE(sameBits(step.value.value, kept)) << q.name;
        }
        EXPECT_EQ(stated, 1) << q.name;
    }
}

TEST(Steps, AreWrittenInTheUsersNumbers)
{
    const DesignInputs in = inputsOf(test::Texts({{"a", "80"}}));
    const DesignResult r = design(in);
    ASSERT_TRUE(r.checks);
    const std::vector<StepLine> lines = stepLines(defaultCode(), in, r.state, *r.checks, UnitSystem::procedure(), ",");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].what, "Effective depth");
    EXPECT_EQ(lines[0].value, "65 cm");
    EXPECT_TRUE(lines[0].broken);
    EXPECT_EQ(lines[0].check, "NOT OK: a/d = 1,23 is above 1: the member is not a short corbel");
    for (const StepLine& line : lines)
        if (line.what == "Lever-arm coefficient") {
            EXPECT_EQ(line.formula, "J = (1 − 0,4 ξ) / 1,15, ξ = (2,5 − √(6,25 − 28 / C1²)) / 2, at least 0,125");
        }
}

TEST(UnitSystem, TheProceduresOwnPassesEveryBitUnchanged)
{
    const UnitSystem& units = UnitSystem::procedure();
    EXPECT_TRUE(units.isProcedureUnits());
    for (const double v : {0.0, -0.0, 5e-324, 0.1 + 0.2, 1.7976931348623157e308, -3.5})
        for (std::size_t d = 0; d < dimensionCount; ++d) {
            EXPECT_TRUE(sameBits(units.toProcedure(static_cast<Dimension>(d), v), v)) << v;
            EXPECT_TRUE(sameBits(units.fromProcedure(static_cast<Dimension>(d), v), v)) << v;
        }
    EXPECT_EQ(units.unitName(Dimension::Force), "t");
    EXPECT_EQ(units.caption(Dimension::Force), "ton");
    EXPECT_EQ(units.unitName(Dimension::Stress), "kg/cm2");
    EXPECT_EQ(units.unitName(Dimension::Moment), "t.m");
    EXPECT_EQ(units.unitName(Dimension::BarDiameter), "mm");
    EXPECT_EQ(units.unitName(Dimension::Count), "");
    EXPECT_EQ(unitOf(keptQuantity(Kept::nMain), units), "bars");
    EXPECT_EQ(unitOf(keptQuantity(Kept::sV), units), "cm");
}

// A system of other units reads its numbers into the procedure's at the edge, designs the same
// corbel, and says the results in its own: lengths in mm, areas in mm2, and loads in a unit of
// two tonnes, so that a number can leave the range of doubles on its way in.
constexpr UnitSystem millimetres("2 t, mm, kg/cm2",
                                 {{{"2t", "2 ton", "0.5", 0.5},
                                   {"mm", "mm", "10", 10},
                                   {"kg/cm2", "kg/cm2", "1", 1},
                                   {"mm2", "mm2", "100", 100},
                                   {"t.m", "t.m", "1", 1},
                                   {"mm", "mm", "1", 1},
                                   {"", "", "1", 1},
                                   {"", "", "1", 1}}},
                                 0);

TEST(UnitSystem, ConvertsAtTheEdgesOnly)
{
    const test::Texts inMm({{"Qu", "15"},
                            {"Nu", "3"},
                            {"a", "400"},
                            {"y", "100"},
                            {"t", "700"},
                            {"te", "400"},
                            {"cover", "50"},
                            {"b", "350"}});
    DesignSettings settings;
    settings.units = &millimetres;
    DesignState mm, cm;
    const DesignOutcome byMm = designCommand(inMm.fields(), mm, settings);
    const DesignOutcome byCm = designCommand(test::Texts().fields(), cm, ".");
    ASSERT_EQ(byMm.status, RunStatus::Designed);
    expectSameState(mm, cm, byCm.written);
    EXPECT_EQ(byMm.lines.mainSteel, "As= 859 mm2   use 5 bars");
    EXPECT_EQ(byMm.lines.verticalStirrups, "stirrup @ 150 mm");
    EXPECT_EQ(byMm.lines.horizontalStirrups, "use 3 stirrups");

    // A number that leaves the range of doubles on its way in has no value; one that becomes 0
    // breaks its rule.
    DesignState state;
    const test::Texts huge({{"Qu", "1.5e308"}});
    EXPECT_EQ(designCommand(huge.fields(), state, settings).stop,
              StopReason::of(StopReason::Cause::NumberOutOfRange, Input::Qu));
    const test::Texts tiny({{"b", "5e-324"}});
    EXPECT_EQ(designCommand(tiny.fields(), state, settings).stop,
              StopReason::of(StopReason::Cause::InputRule, Input::b));
}

} // namespace
} // namespace corbel
