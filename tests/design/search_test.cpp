// The search for the bars and the depth that pass, held to a brute force over every combination
// and to the designs its choices give.

#include "checkcases.h"
#include "design/core.h"
#include "design/ecp203/detailing.h"
#include "design/numberformat.h"
#include "design/search.h"
#include "design/validation.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corbel::search {
namespace {

DesignInputs inputsOf(const std::map<std::string, std::string>& changes)
{
    const test::Texts texts(changes);
    return readInputs(texts.fields(), DecimalMark::Period, UnitSystem::procedure());
}

// A completed design that breaks no check (a strength told as a slip is the inputs', not the
// choice's).
bool breaksNothing(const DesignResult& d)
{
    if (d.stop) return false;
    for (const CheckResult& r : d.checks->results)
        if (!r.holds && !isWarning(r.check)) return false;
    return true;
}

DesignInputs inputsOf(const DesignInputs& typed, const Choice& c)
{
    DesignInputs in = typed;
    in.t = c.t;
    in.te = c.te;
    in.phiMain = c.phiMain;
    in.phiH = c.phiH;
    in.brH = c.brH;
    in.phiV = c.phiV;
    in.brV = c.brV;
    return in;
}

struct Typed {
    const char* name;
    std::map<std::string, std::string> changes;
};

std::vector<Typed> typedCorbels()
{
    std::vector<Typed> corbels;
    for (const test::CheckCase& c : test::checkCases) corbels.push_back({c.name, c.changes});
    corbels.push_back({"ShallowAndHeavy", {{"Qu", "60"}, {"t", "40"}}});
    return corbels;
}

class Search : public testing::TestWithParam<Typed> {};

// Every choice, designed whole, breaks nothing; and none is beaten under the stated ranking by a
// passing combination of the candidates at its depth.
TEST_P(Search, ItsChoicesPassAndAreBeatenByNone)
{
    const DesignInputs typed = inputsOf(GetParam().changes);
    const Suggestions found = suggest(typed);
    for (const Choice& c : found.passing) {
        const DesignResult d = design(inputsOf(typed, c));
        ASSERT_TRUE(breaksNothing(d)) << "t = " << c.t;
        EXPECT_EQ(d.state.nMain, c.nMain);
        EXPECT_EQ(d.state.nH, c.nH);
        EXPECT_EQ(d.state.sV, c.sV);
        EXPECT_GE(c.te, c.t / 2);
        EXPECT_EQ(c.typedDepth, c.t == typed.t);

        for (const double phiMain : mainDiameters)
            for (const double phiH : horizontalDiameters)
                for (const double brH : horizontalBranches)
                    for (const double phiV : verticalDiameters)
                        for (const double brV : verticalBranches) {
                            Choice other = c;
                            other.phiMain = phiMain;
                            other.phiH = phiH;
                            other.brH = brH;
                            other.phiV = phiV;
                            other.brV = brV;
                            const DesignResult o = design(inputsOf(typed, other));
                            if (!breaksNothing(o)) continue;
                            const DesignState& s = o.state;
                            const double main = static_cast<double>(s.nMain) * ecp203::barArea(phiMain);
                            EXPECT_FALSE(main < c.AsProvided || (main == c.AsProvided && s.nMain < c.nMain))
                                << "main bars " << s.nMain << " phi " << phiMain << " at t = " << c.t;
                            const double horizontal = static_cast<double>(s.nH) * brH * ecp203::barArea(phiH);
                            EXPECT_FALSE(horizontal < c.AhProvided || (horizontal == c.AhProvided && s.nH < c.nH))
                                << "horizontal stirrups phi " << phiH << " x " << brH << " at t = " << c.t;
                            const double vertical = brV * ecp203::barArea(phiV) / static_cast<double>(s.sV);
                            EXPECT_FALSE(vertical < c.AvPerLength || (vertical == c.AvPerLength && s.sV > c.sV))
                                << "vertical stirrups phi " << phiV << " x " << brV << " at t = " << c.t;
                        }
    }
    // Each depth of the range is told, with a choice or with why it has none.
    EXPECT_EQ(found.passing.size() + found.failing.size(), depthsFor(typed.t).size());
}

INSTANTIATE_TEST_SUITE_P(Table, Search, testing::ValuesIn(typedCorbels()),
                         [](const testing::TestParamInfo<Typed>& row) { return std::string(row.param.name); });

TEST(Search, TriesEveryFiveCentimetresFromHalfToTwiceTheTypedDepth)
{
    const std::vector<double> depths = depthsFor(70);
    ASSERT_EQ(depths.size(), 22u);
    EXPECT_EQ(depths.front(), 35);
    EXPECT_EQ(depths.back(), 140);
    EXPECT_EQ(depthsFor(33).front(), 18) << "the typed t and its steps, not a rounder one";
    EXPECT_TRUE(depthsFor(0).empty());
}

// One choice for a schedule's row: at the typed depth when one passes there, else the least.
TEST(SuggestOne, TakesTheTypedDepthElseTheLeastThatPasses)
{
    const DesignInputs defaults = inputsOf({});
    const std::optional<Choice> atTyped = suggestOne(defaults);
    ASSERT_TRUE(atTyped);
    EXPECT_EQ(atTyped->t, 70);
    EXPECT_TRUE(atTyped->typedDepth);

    // Too shallow for the depth check where typed: the least depth that passes.
    const DesignInputs shallow = inputsOf({{"t", "30"}});
    std::vector<NoChoice> failing;
    const std::optional<Choice> deeper = suggestOne(shallow, &failing);
    ASSERT_TRUE(deeper);
    EXPECT_GT(deeper->t, 30);
    const Suggestions all = suggest(shallow);
    ASSERT_FALSE(all.passing.empty());
    EXPECT_EQ(deeper->t, all.passing.front().t);
    ASSERT_FALSE(failing.empty());
    EXPECT_EQ(failing.front().t, 30);
    ASSERT_TRUE(failing.front().stop);
    EXPECT_EQ(failing.front().stop->cause, StopReason::Cause::DepthCoefficientBelowMinimum);
}

// With Nu below 0.2 Qu no choice can pass: the check that stops every one is named.
TEST(Search, SaysWhatStopsEveryChoice)
{
    const Suggestions none = suggest(inputsOf({{"Nu", "0"}}));
    EXPECT_TRUE(none.passing.empty());
    ASSERT_FALSE(none.failing.empty());
    for (const NoChoice& f : none.failing)
        EXPECT_NE(std::find(f.checks.begin(), f.checks.end(), CodeCheck::LoadRatio), f.checks.end()) << f.t;
    EXPECT_EQ(noChoiceWords(none.failing, "."), "Nu/Qu lies outside 0.2 to 1 at every depth");
    EXPECT_FALSE(suggestOne(inputsOf({{"Nu", "0"}})));

    const Suggestions shallow = suggest(inputsOf({{"t", "30"}}));
    EXPECT_EQ(noChoiceWords(shallow.failing, ".").rfind("t = 15 to ", 0), 0u) << noChoiceWords(shallow.failing, ".");
    // In SI the depths are in mm, and say so; the words are otherwise the same.
    std::string inMm = noChoiceWords(shallow.failing, ".");
    for (std::size_t at = 0; (at = inMm.find("t = ", at)) != std::string::npos;) {
        const std::size_t colon = inMm.find(": ", at);
        std::string depths = inMm.substr(at + 4, colon - at - 4), mm;
        for (std::size_t from = 0; from <= depths.size();) {
            const std::size_t to = std::min(depths.find(" to ", from), depths.size());
            if (!mm.empty()) mm += " to ";
            mm += formatGeneral(10 * std::stod(depths.substr(from, to - from)), ".");
            from = to + 4;
        }
        inMm.replace(at + 4, colon - at - 4, mm + " mm");
        at = inMm.find(": ", at) + 2;
    }
    EXPECT_EQ(noChoiceWords(shallow.failing, ".", UnitSystem::si()), inMm);
    EXPECT_EQ(inMm.rfind("t = 150 to ", 0), 0u) << inMm;
}

} // namespace
} // namespace corbel::search
