// The search for the bars and the depth that pass, held to a brute force over every combination
// and to the designs its choices give.

#include "checkcases.h"
#include "design/core.h"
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

const DesignCode& ecp = defaultCode();
const SearchSpace& space = *ecp.search;

InputValues inputsOf(const std::map<std::string, std::string>& changes)
{
    const test::Texts texts(changes);
    return readInputs(ecp, texts.fields(), DecimalMark::Period, inputUnitsOf(ecp, UnitSystem::tCm()));
}

// A completed design that breaks no check (a strength told as a slip is the inputs', not the
// choice's).
bool breaksNothing(const DesignRecord& d) { return !d.stop && !d.checks.breaksACheck(); }

double depthOf(const Choice& c) { return c.design.inputs[space.depth]; }

// Every combination of the kinds' candidates, with the choice's depth, each handed to `each`.
template <class Each>
void everyCombination(const InputValues& at, std::size_t kind, Each each)
{
    if (kind == space.kinds.size()) return each(at);
    const BarKind& k = space.kinds[kind];
    for (const double phi : k.diameters) {
        InputValues in = at;
        in[k.diameter] = phi;
        if (!k.branches) {
            everyCombination(in, kind + 1, each);
            continue;
        }
        for (const double branches : k.branchCounts) {
            in[*k.branches] = branches;
            everyCombination(in, kind + 1, each);
        }
    }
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
    const InputValues typed = inputsOf(GetParam().changes);
    const Suggestions found = suggest(ecp, typed);
    for (const Choice& c : found.passing) {
        const double t = depthOf(c);
        const DesignRecord d = design(ecp, c.design.inputs);
        ASSERT_TRUE(breaksNothing(d)) << "t = " << t;
        EXPECT_EQ(d.kept, c.design.kept);
        EXPECT_GE(c.design.inputs[space.edgeDepth], t / 2);
        EXPECT_EQ(c.typedDepth, t == typed[space.depth]);

        everyCombination(c.design.inputs, 0, [&](const InputValues& other) {
            const DesignRecord o = design(ecp, other);
            if (!breaksNothing(o)) return;
            for (const BarKind& kind : space.kinds) {
                const double mine = kind.measure(c.design), theirs = kind.measure(o);
                EXPECT_FALSE(theirs < mine || (theirs == mine && kind.tieBreak(o) < kind.tieBreak(c.design)))
                    << kind.heading << " phi " << other[kind.diameter] << " at t = " << t;
            }
        });
    }
    // Each depth of the range is told, with a choice or with why it has none.
    EXPECT_EQ(found.passing.size() + found.failing.size(), depthsFor(space, typed[space.depth]).size());
}

INSTANTIATE_TEST_SUITE_P(Table, Search, testing::ValuesIn(typedCorbels()),
                         [](const testing::TestParamInfo<Typed>& row) { return std::string(row.param.name); });

TEST(Search, TriesEveryFiveCentimetresFromHalfToTwiceTheTypedDepth)
{
    const std::vector<double> depths = depthsFor(space, 70);
    ASSERT_EQ(depths.size(), 22u);
    EXPECT_EQ(depths.front(), 35);
    EXPECT_EQ(depths.back(), 140);
    EXPECT_EQ(depthsFor(space, 33).front(), 18) << "the typed t and its steps, not a rounder one";
    EXPECT_TRUE(depthsFor(space, 0).empty());
}

// One choice for a schedule's row: at the typed depth when one passes there, else the least.
TEST(SuggestOne, TakesTheTypedDepthElseTheLeastThatPasses)
{
    const InputValues defaults = inputsOf({});
    const std::optional<Choice> atTyped = suggestOne(ecp, defaults);
    ASSERT_TRUE(atTyped);
    EXPECT_EQ(depthOf(*atTyped), 70);
    EXPECT_TRUE(atTyped->typedDepth);

    // Too shallow for the depth check where typed: the least depth that passes.
    const InputValues shallow = inputsOf({{"t", "30"}});
    std::vector<NoChoice> failing;
    const std::optional<Choice> deeper = suggestOne(ecp, shallow, &failing);
    ASSERT_TRUE(deeper);
    EXPECT_GT(depthOf(*deeper), 30);
    const Suggestions all = suggest(ecp, shallow);
    ASSERT_FALSE(all.passing.empty());
    EXPECT_EQ(depthOf(*deeper), depthOf(all.passing.front()));
    ASSERT_FALSE(failing.empty());
    EXPECT_EQ(failing.front().t, 30);
    ASSERT_TRUE(failing.front().stop);
    EXPECT_EQ(failing.front().stop->cause->id, "depth-coefficient-below-minimum");
}

// With Nu below 0.2 Qu no choice can pass: the check that stops every one is named.
TEST(Search, SaysWhatStopsEveryChoice)
{
    const Suggestions none = suggest(ecp, inputsOf({{"Nu", "0"}}));
    EXPECT_TRUE(none.passing.empty());
    ASSERT_FALSE(none.failing.empty());
    const auto breaksLoadRatio = [](const CheckKind* c) { return c->id == "load-ratio"; };
    for (const NoChoice& f : none.failing)
        EXPECT_TRUE(std::any_of(f.checks.begin(), f.checks.end(), breaksLoadRatio)) << f.t;
    const UnitSystem& tCm = UnitSystem::tCm();
    EXPECT_EQ(noChoiceWords(ecp, none.failing, ".", tCm), "Nu/Qu lies outside 0.2 to 1 at every depth");
    EXPECT_FALSE(suggestOne(ecp, inputsOf({{"Nu", "0"}})));

    const Suggestions shallow = suggest(ecp, inputsOf({{"t", "30"}}));
    EXPECT_EQ(noChoiceWords(ecp, shallow.failing, ".", tCm).rfind("t = 15 to ", 0), 0u)
        << noChoiceWords(ecp, shallow.failing, ".", tCm);
    // In SI the depths are in mm, and say so; the words are otherwise the same.
    std::string inMm = noChoiceWords(ecp, shallow.failing, ".", tCm);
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
    EXPECT_EQ(noChoiceWords(ecp, shallow.failing, ".", UnitSystem::si()), inMm);
    EXPECT_EQ(inMm.rfind("t = 150 to ", 0), 0u) << inMm;
}

} // namespace
} // namespace corbel::search
