// The numeric core on numbers, against the run on texts it serves, and the units at its edges.

#include "checkcases.h"
#include "design/core.h"
#include "design/decimal.h"
#include "design/designcommand.h"
#include "design/ecp203/detailing.h"
#include "design/ecp203/ecp203.h"
#include "design/ecp203/quantities.h"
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

// Compares the stored bytes, which is stricter than ==: 0.0 and -0.0 differ here, while two NaNs
// with the same bits agree.
bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

const DesignCode& ecp = defaultCode();

// Every kept quantity that the run wrote, to the bit.
void expectSameKept(const DesignRecord& numbers, const DesignRecord& texts)
{
    // Places the text run did not write are passed over, so a caller that also needs both runs to
    // have written the same set must compare written itself.
    EXPECT_EQ(numbers.designed, texts.designed);
    for (std::size_t k = 0; k < ecp.kept.size(); ++k)
        if (texts.wrote(k)) EXPECT_TRUE(sameBits(numbers.kept[k], texts.kept[k])) << ecp.kept[k].name;
}

InputValues inputsOf(const test::Texts& texts)
{
    // The result holds plain doubles, so it may outlive the texts whose views it was read from.
    return readInputs(ecp, texts.fields(), DecimalMark::Period, inputUnitsOf(ecp, UnitSystem::tCm()));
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
    const DesignRecord byText = test::designed(texts);
    // Both records start from the same texts: the one above goes through the whole command, this
    // one hands the parsed numbers straight to the core.
    const DesignRecord byNumber = design(ecp, inputsOf(texts));

    EXPECT_EQ(byNumber.status, byText.status);
    EXPECT_EQ(byNumber.stop, byText.stop);
    EXPECT_EQ(byNumber.written, byText.written);
    expectSameKept(byNumber, byText);
    // Fatal assertions here and on the size, because the early return looks at one record only and
    // the loop indexes both lists up to one length.
    ASSERT_EQ(byNumber.hasChecks, byText.hasChecks);
    if (!byNumber.hasChecks) return;
    ASSERT_EQ(byNumber.checks.size(), byText.checks.size());
    for (std::size_t i = 0; i < byNumber.checks.size(); ++i)
        EXPECT_EQ(byNumber.checks[i].holds, byText.checks[i].holds) << i;
}

std::vector<Case> coreCases()
{
    std::vector<Case> cases;
    // These names and the ones added below become test names of a single suite, so a new row needs
    // a name that neither group uses.
    for (const test::CheckCase& c : test::checkCases) cases.push_back({c.name, c.changes});
    cases.push_back({"ShearFrictionFirstLimit", {{"Qu", "150"}}});
    cases.push_back({"ShearFrictionSecondLimit", {{"Fcu", "80"}}});
    cases.push_back({"DepthUnsafe", {{"t", "30"}}});
    cases.push_back({"InputError", {{"Fcu", "0"}}});
    cases.push_back({"NoLoad", {{"Qu", "0"}, {"Nu", "0"}}});
    // The default t is 70 cm, so this cover leaves an effective depth of 70 - 70 = 0 although each
    // input is acceptable by itself.
    cases.push_back({"ZeroEffectiveDepth", {{"cover", "70"}}});
    // The diameter is above zero and so passes its rule, but its square, 1e-400, is below the
    // smallest double and becomes 0, which leaves no bar area to divide the steel by.
    cases.push_back({"TooManyMainBars", {{"phiMain", "1e-200"}}});
    // The effective depth drops to 33 - 5 = 28 cm, which brings C1 to about 2.306 and ξ to about
    // 0.754, above the floor of 0.125 that decides J for the default corbel.
    cases.push_back({"ThinnerCorbelRaisesXi", {{"t", "33"}}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, CoreOnNumbers, testing::ValuesIn(coreCases()),
                         [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// The first input told, in the order a run on texts tells it.
struct Refusal {
    const char* name;
    std::map<std::string, double> values;
    std::optional<std::pair<const StopCause*, std::string>> expected; // the cause and the input; none: the inputs pass
};

class Validate : public testing::TestWithParam<Refusal> {};

TEST_P(Validate, TellsTheFirstInputAsTheTextsWould)
{
    InputValues in = inputsOf(test::Texts());
    // Values are replaced after the texts have been read, so infinities and NaN reach validate
    // directly, whatever the reader would make of such texts.
    for (const auto& [symbol, value] : GetParam().values) in[test::inputIndex(symbol)] = value;
    const StageResult stop = ecp.validate(in);
    // Ends the test if only one side has a stop; past the return below both optionals hold a value
    // and can be dereferenced.
    ASSERT_EQ(stop.has_value(), GetParam().expected.has_value());
    if (!stop) return;
    // A cause is identified by the address of its object, not by its message, since different
    // causes may share one message.
    EXPECT_EQ(stop->cause, GetParam().expected->first);
    EXPECT_EQ(stop->input, test::inputIndex(GetParam().expected->second));
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::pair<const StopCause*, std::string> rule(const char* symbol) { return {&stops::inputRule, symbol}; }
std::pair<const StopCause*, std::string> noValue(const char* symbol) { return {&stops::numberOutOfRange, symbol}; }

// The rows fix the order of refusal. A value that is not finite is told before any broken rule, so
// te at infinity wins over the earlier Qu of -1. Bar diameters are left out of that first pass and
// told at their own place in the table: with phiV infinite and brH 0, brH is named because it
// comes first.
INSTANTIATE_TEST_SUITE_P(Table, Validate,
                         testing::Values(Refusal{"DefaultsPass", {}, std::nullopt},
                                         Refusal{"NegativeLoad", {{"Qu", -1}}, rule("Qu")},
                                         Refusal{"FirstRuleInTableOrder", {{"b", 0}, {"Fcu", 0}}, rule("Fcu")},
                                         Refusal{"NoValueBeforeAnyRule", {{"Qu", -1}, {"te", inf}}, noValue("te")},
                                         Refusal{"NotANumberHasNoValue", {{"y", nan}}, noValue("y")},
                                         Refusal{"BarDiameterToldInItsPlace", {{"phiV", inf}, {"brH", 0}}, rule("brH")},
                                         Refusal{"BarDiameterWithoutValue", {{"phiV", -inf}}, noValue("phiV")},
                                         Refusal{"ZeroCoverPasses", {{"cover", 0}}, std::nullopt},
                                         Refusal{"TeIsNeverTested", {{"te", -5}}, std::nullopt}),
                         [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

// The procedure's stages one by one give what the code's design gives the record.
TEST(CoreStages, OneByOneGiveTheWholeDesign)
{
    const InputValues values = inputsOf(test::Texts({{"t", "33"}}));
    const ecp203::DesignInputs in = ecp203::inputsOf(values);
    ecp203::DesignState state;
    // The test prepares the state itself, so both loads must be in it before the first stage runs.
    state.Qu = in.Qu;
    state.Nu = in.Nu;
    KeptSet written;
    // A stage returns a stop or nothing, so false means it ran through. Detailing continues from
    // the state and the written set that section design filled, hence the fixed order and the
    // fatal assertions.
    ASSERT_FALSE(ecp203::sectionDesign(in, state, written));
    ASSERT_FALSE(ecp203::detailing(in, state, written));
    const DesignRecord whole = design(ecp, values);
    // Zeroed first, because the loop below compares all places, including those of quantities that
    // were not written.
    KeptValues kept{};
    ecp203::keep(state, written, kept);
    for (std::size_t k = 0; k < ecp.kept.size(); ++k) EXPECT_TRUE(sameBits(kept[k], whole.kept[k])) << k;
    EXPECT_EQ(written, whole.written);
    EXPECT_TRUE(whole.designed);
    EXPECT_EQ(&defaultCode(), &ecp203::code());
    EXPECT_EQ(defaultCode().name, "ECP 203-2007");
}

// Each quantity the procedure works out is stated once, by a step whose formula names it and
// whose value is the one kept.
TEST(Steps, StateEachWorkedOutQuantityOnce)
{
    const DesignRecord r = design(ecp, inputsOf(test::Texts()));
    ASSERT_TRUE(r.hasChecks);
    const std::vector<Step> steps = ecp.steps(r);
    for (std::size_t k = 0; k < ecp.kept.size(); ++k) {
        const KeptSpec& q = ecp.kept[k];
        // Bar diameters are inputs carried into the record, not results, so no step has to state
        // them; AvReq is exempt by name.
        if (q.isBarDiameter || q.name == "AvReq") continue;
        // The " = " belongs to the match: without it "As" would also count the steps for As1, As2
        // and Asmin.
        const std::string opening = std::string(q.name) + " = ";
        int stated = 0;
        for (const Step& step : steps) {
            if (step.formula.substr(0, opening.size()) != opening) continue;
            ++stated;
            EXPECT_TRUE(sameBits(step.value.value, r.kept[k])) << q.name;
        }
        EXPECT_EQ(stated, 1) << q.name;
    }
}

TEST(Steps, AreWrittenInTheUsersNumbers)
{
    // With a = 80 and an effective depth of 65, a/d = 1.23 breaks the check, yet the design still
    // runs to its end and has steps to show.
    const DesignRecord r = design(ecp, inputsOf(test::Texts({{"a", "80"}})));
    ASSERT_TRUE(r.hasChecks);
    const std::vector<StepLine> lines = stepLines(r, UnitSystem::tCm(), ",");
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

TEST(UnitSystem, TheCodesOwnPassesEveryBitUnchanged)
{
    const UnitSystem& units = UnitSystem::tCm();
    EXPECT_TRUE(units.isTCm());
    EXPECT_EQ(ecp.units, &units);
    // Values that a needless multiplication or addition could spoil: the sign of zero, the
    // smallest subnormal, a sum with a rounding error and the largest finite double.
    for (const double v : {0.0, -0.0, 5e-324, 0.1 + 0.2, 1.7976931348623157e308, -3.5})
        for (std::size_t d = 0; d < dimensionCount; ++d) {
            const Unit& unit = units.unit(static_cast<Dimension>(d));
            EXPECT_TRUE(sameBits(convertExactly(v, unit, unit), v)) << v;
            EXPECT_TRUE(sameBits(units.present(static_cast<Dimension>(d), v, units), v)) << v;
        }
    EXPECT_EQ(units.unitName(Dimension::Force), "t");
    EXPECT_EQ(units.caption(Dimension::Force), "ton");
    EXPECT_EQ(units.unitName(Dimension::Stress), "kg/cm2");
    EXPECT_EQ(units.unitName(Dimension::Moment), "t.m");
    EXPECT_EQ(units.unitName(Dimension::BarDiameter), "mm");
    EXPECT_EQ(units.unitName(Dimension::Count), "");
    // A count has no unit name in the system, so "bars" comes from the kept quantity's own entry.
    EXPECT_EQ(unitOf(ecp.kept[test::keptIndex("nMain")], units), "bars");
    EXPECT_EQ(unitOf(ecp.kept[test::keptIndex("sV")], units), "cm");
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
    // The default corbel restated in the other units: 15 × 2 t = 30 t, 400 mm = 40 cm. The
    // converted numbers are whole, so equality to the bit can be asked for below.
    const test::Texts inMm({{"Qu", "15"},
                            {"Nu", "3"},
                            {"a", "400"},
                            {"y", "100"},
                            {"t", "700"},
                            {"te", "400"},
                            {"cover", "50"},
                            {"b", "350"}});
    const DesignRecord byMm = test::designed(inMm, ".", DecimalMark::Period, millimetres);
    const DesignRecord byCm = test::designed(test::Texts());
    ASSERT_EQ(byMm.status, RunStatus::Designed);
    expectSameKept(byMm, byCm);
    // The area is presented by its factor, 8.59 cm2 × 100 = 859 mm2, while the number of bars
    // stays as it is.
    EXPECT_EQ(byMm.lines.mainSteel, "As= 859 mm2   use 5 bars");
    EXPECT_EQ(byMm.lines.verticalStirrups, "stirrup @ 150 mm");
    EXPECT_EQ(byMm.lines.horizontalStirrups, "use 3 stirrups");

    // A number that leaves the range of doubles on its way in has no value; one that becomes 0
    // breaks its rule.
    const DesignRecord huge = test::designed(test::Texts({{"Qu", "1.5e308"}}), ".", DecimalMark::Period, millimetres);
    // 1.5e308 is itself a finite double; divided by the factor 0.5 it would be 3e308, beyond the
    // largest double of about 1.8e308.
    EXPECT_EQ(huge.stop, inputOutOfRange(test::inputIndex("Qu"), ecp.inputs[test::inputIndex("Qu")]));
    const DesignRecord tiny = test::designed(test::Texts({{"b", "5e-324"}}), ".", DecimalMark::Period, millimetres);
    // 5e-324 mm divided by 10 rounds to 0, and b must be above zero.
    EXPECT_EQ(tiny.stop, inputBreaksRule(test::inputIndex("b"), ecp.inputs[test::inputIndex("b")]));
}

} // namespace
} // namespace corbel
