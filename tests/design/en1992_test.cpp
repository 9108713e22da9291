// EN 1992-1-1:2004's corbel by its strut-and-tie model (6.5, J.3) against the published case, to
// the digits the page gives, and hand-worked ones: the stop, tan θ capped, outside J.3, each link
// regime and the boundary between them, the least steel governing, node 2 with and without a
// bearing; the words of each check, the input errors, and an SI corbel against its t-cm twin.

#include "design/core.h"
#include "design/designcommand.h"
#include "design/en1992/en1992.h"
#include "design/en1992/stops.h"
#include "design/search.h"
#include "design/steplines.h"
#include "design/unittexts.h"
#include "design/validation.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Every allocation of the test program counted, for the design that must make none: the global
// new and delete replaced by a pair over malloc and free. GCC, seeing free() inlined where new
// made the pointer, would warn of a mismatch that the pair rules out.
namespace {
std::atomic<long long> allocations{0};
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace corbel {
namespace {

const DesignCode& ec2 = en1992::code();

using Changes = std::map<std::string, std::string>;

DesignRecord designedInSi(const Changes& changes)
{
    return test::designed(test::Texts(ec2, changes), ".", DecimalMark::Period, UnitSystem::si());
}

double kept(const DesignRecord& r, const char* name) { return test::kept(r, name); }

std::string_view linksOf(const DesignRecord& r)
{
    return ec2.kept[test::keptIndex("links", ec2)].choices[static_cast<std::size_t>(kept(r, "links"))];
}

const CheckResult& checkNamed(const DesignRecord& r, std::string_view id)
{
    for (const CheckResult& c : r.checks)
        if (c.kind->id == id) return c;
    throw std::invalid_argument("no check " + std::string(id));
}

// The ids of the checks that do not hold, broken checks and notes alike, in the checks' order.
std::vector<std::string> told(const DesignRecord& r)
{
    std::vector<std::string> ids;
    for (const CheckResult& c : r.checks)
        if (!c.holds) ids.emplace_back(c.kind->id);
    return ids;
}

// To the digits the page gives: half a unit of the last.
void expectGiven(double actual, double given, int places, const std::string& what)
{
    EXPECT_NEAR(actual, given, 0.5 * std::pow(10.0, -places)) << what;
}

// The published corbel: FEd 656 kN, HEd 136.8 kN at ac = 385 mm, hc 750, cover 47.5 (d 702.5),
// b 600 mm, fck 25, fyk 500 MPa, bars of 25 mm, a bearing 250 mm along the corbel and 350 mm
// across it, 10 mm thick (y = 10).
Changes published(const char* alphaCc)
{
    return {{"FEd", "656"},
            {"HEd", "136.8"},
            {"fck", "25"},
            {"fyk", "500"},
            {"ac", "385"},
            {"y", "10"},
            {"hc", "750"},
            {"cover", "47.5"},
            {"b", "600"},
            {"phi", "25"},
            {"bearing_length", "250"},
            {"bearing_width", "350"},
            {"alpha_cc", alphaCc}};
}

// One figure of the page: a kept quantity by its name, or one the design states otherwise.
struct Figure {
    const char* name;
    const char* alphaCc;
    const char* keptName;
    double (*of)(const DesignRecord&); // where no kept quantity gives it
    double given;
    int places;
};
void PrintTo(const Figure& f, std::ostream* os) { *os << f.name; }

// σRd,2 is the limit node 2 is held to; ac / hc the inputs'.
double sigmaRd2(const DesignRecord& r) { return checkNamed(r, "ec2-node2-bearing").limit; }
double acOverHc(const DesignRecord& r) { return test::input(r, "ac") / test::input(r, "hc"); }

class Ec2PublishedFigure : public testing::TestWithParam<Figure> {};

TEST_P(Ec2PublishedFigure, GivesThePagesFigure)
{
    const Figure& f = GetParam();
    const DesignRecord r = designedInSi(published(f.alphaCc));
    ASSERT_EQ(r.status, RunStatus::Designed) << (r.stop ? stopMessage(*r.stop) : "");
    expectGiven(f.keptName ? kept(r, f.keptName) : f.of(r), f.given, f.places, f.name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ec2PublishedFigure,
    testing::Values(
        Figure{"fcd", "0.85", "fcd", nullptr, 14.17, 2}, Figure{"sigmaRd1", "0.85", "sigma1", nullptr, 12.75, 2},
        Figure{"x1", "0.85", "x1", nullptr, 85.8, 1}, Figure{"y1", "0.85", "y1", nullptr, 55.9, 1},
        Figure{"theta", "0.85", "theta", nullptr, 57.6, 1}, Figure{"z", "0.85", "z0", nullptr, 675, 0},
        Figure{"sigmaRd2", "0.85", nullptr, &sigmaRd2, 10.84, 2},
        Figure{"bearingStress", "0.85", "sigmaBearing", nullptr, 7.50, 2},
        Figure{"Fc", "0.85", "Fc", nullptr, 427.8, 1}, Figure{"Ftd", "0.85", "Ftd", nullptr, 564.58, 2},
        Figure{"AsReq", "0.85", "AsReq", nullptr, 1298.5, 1}, Figure{"nMain", "0.85", "nMain", nullptr, 3, 0},
        Figure{"acOverHc", "0.85", nullptr, &acOverHc, 0.513, 3}, Figure{"VRdc", "0.85", "VRdc", nullptr, 133.96, 2},
        Figure{"AsLink", "0.85", "AsLink", nullptr, 754.4, 1}, Figure{"z0Recommended", "1", "z0", nullptr, 679.24, 2},
        Figure{"FtdRecommended", "1", "Ftd", nullptr, 555.40, 2}),
    [](const testing::TestParamInfo<Figure>& p) { return std::string(p.param.name); });

TEST(Ec2PublishedCase, AsksForVerticalLinksAndBreaksNoCheck)
{
    const DesignRecord r = designedInSi(published("0.85"));
    ASSERT_EQ(r.status, RunStatus::Designed);
    // ac / hc = 0.513 is above 0.5 and FEd = 656 kN above VRd,c = 133.96 kN (J.3(3)).
    EXPECT_EQ(linksOf(r), "vertical");
    EXPECT_TRUE(told(r).empty()) << told(r).front();
    EXPECT_EQ(r.lines.mainSteel, "As= 1299 mm2   use 3 bars");
    // 754.4 / (2 × 78.54) = 4.8: 5 links of φ10, 2 legs.
    EXPECT_EQ(r.lines.verticalStirrups, "5 vertical links");
    EXPECT_EQ(r.lines.horizontalStirrups, "no horizontal links");

    std::map<std::string, StepLine> steps;
    for (StepLine& line : stepLines(r, UnitSystem::si(), ".")) steps[line.what] = std::move(line);
    EXPECT_EQ(steps["Stress limit at node 2"].value, "10.84 N/mm2");
    EXPECT_EQ(steps["Bearing stress at node 2"].check, "OK: at most σRd,2 = 10.84 N/mm2");
    EXPECT_EQ(steps["Lever arm of the main tie"].formula,
              "z0 = z0,nat, tan θ,nat = z0,nat / (ac + x1 / 2) = 1.576 at most 2.5 (J.3(1))");
    EXPECT_EQ(steps["Force in the main tie"].value, "564.58 kN");
    EXPECT_EQ(steps["Steel of the main tie"].value, "1298.53 mm2 (As,calc governs)");
    EXPECT_EQ(steps["Vertical links"].value, "5 links");

    // The drawing's sizes in t and cm: 5 links over ac = 38.5 cm, at 7 cm rounded down.
    const CorbelLayout l = ec2.layout(r);
    EXPECT_EQ(l.nMain, 3);
    EXPECT_TRUE(l.hasStirrups);
    EXPECT_EQ(l.stirrupSpacing, 7);
    EXPECT_EQ(l.nTies, 0);
    EXPECT_EQ(l.names.mainBars, "main tie");
}

// Hand-worked corbels, from the defaults: FEd 600, HEd 120 kN, fck 30, fyk 500 MPa, ac 300,
// y 20, hc 700, cover 50 (d 650), b 400 mm, φ20, links of φ10 with 2 legs, no bearing.
//   fcd = 30/1.5 = 20, ν′ = 1 − 30/250 = 0.88, σ1 = 17.6, σRd,2 = 0.85 × 0.88 × 20 = 14.96 MPa
//   x1 = 600000 / (400 × 17.6) = 85.227, ac + x1/2 = 342.614, aH = 70
//   M = 600000 × 342.614 + 120000 × 70 = 213.968 kN.m; M / (2 b σ1) = 15196.60 mm2, d²/4 = 105625
//   z0 = 325 + √90428.40 = 625.713, tan θ = 1.826; Fc = 341.96, Ftd = 461.96 kN
//   As,calc = 461959 / 434.78 = 1062.51 mm2, As,min = 0.26 × 2.8965 / 500 × 400 × 650 = 391.60
//   4 φ20; ac = 300 at most 350: As,lnk = 265.63, 2 links of 157.08 mm2
struct Hand {
    const char* name;
    Changes changes;
    const char* stop; // the stop's id; null for a design that completes
    const char* links;
    double nMain, nLinks;
    std::vector<std::string> told;                       // the checks that do not hold, notes among them
    std::vector<std::pair<const char*, double>> figures; // kept, to two decimals
};
void PrintTo(const Hand& h, std::ostream* os) { *os << h.name; }

class Ec2HandWorked : public testing::TestWithParam<Hand> {};

TEST_P(Ec2HandWorked, DesignsAsWorkedByHand)
{
    const Hand& h = GetParam();
    const DesignRecord r = designedInSi(h.changes);
    if (h.stop) {
        ASSERT_TRUE(r.stop);
        EXPECT_EQ(r.stop->cause->id, h.stop);
        EXPECT_FALSE(r.designed);
    } else {
        ASSERT_EQ(r.status, RunStatus::Designed) << (r.stop ? stopMessage(*r.stop) : "");
        EXPECT_EQ(linksOf(r), h.links);
        EXPECT_EQ(kept(r, "nMain"), h.nMain);
        EXPECT_EQ(kept(r, "nLinks"), h.nLinks);
    }
    EXPECT_EQ(told(r), h.told);
    for (const auto& [name, value] : h.figures) expectGiven(kept(r, name), value, 2, name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ec2HandWorked,
    testing::Values(Hand{"Defaults",
                         {},
                         nullptr,
                         "horizontal",
                         4,
                         2,
                         {"ec2-node2-unchecked"},
                         {{"z0", 625.71}, {"Ftd", 461.96}, {"AsCalc", 1062.51}, {"AsMin", 391.60}, {"AsLink", 265.63}}},
                    // hc 290, d 240: d²/4 = 14400 is below M / (2 b σ1) = 15196.60 (M does not change with hc).
                    Hand{"NodeOneBeyondD",
                         {{"hc", "290"}, {"h_edge", "200"}},
                         "ec2-node1-beyond-d",
                         nullptr,
                         0,
                         0,
                         {"ec2-node2-unchecked"},
                         {{"x1", 85.23}, {"M", 213.97}}},
                    // ac 100: ac + x1/2 = 142.614, M = 93.968 kN.m, M / (2 b σ1) = 6673.88, z0,nat = 325 +
                    // √98951.12 = 639.57, tan θ,nat = 4.48: z0 = 2.5 × 142.614 = 356.53; Fc = 263.56 kN,
                    // y1 = 37.44, y1/2 = 18.72 at most d − z0 = 293.47.
                    Hand{"TanThetaCappedAtTwoAndAHalf",
                         {{"ac", "100"}},
                         nullptr,
                         "horizontal",
                         3,
                         2,
                         {"ec2-z0-reduced", "ec2-node2-unchecked"},
                         {{"z0Natural", 639.56}, {"z0", 356.53}, {"tanTheta", 2.5}, {"Fc", 263.56}, {"y1", 37.44}}},
                    // ac 700: M = 453.968 kN.m, z0 = 325 + √73382.94 = 595.89, tan θ = 595.89 / 742.61 = 0.80;
                    // ac above 350 and FEd above VRd,c = 122.03: As,lnk = 0.5 × 600000 / 434.78 = 690 mm2,
                    // 5 links of 157.08.
                    Hand{"StrutFlatterThanFortyFiveDegrees",
                         {{"ac", "700"}},
                         nullptr,
                         "vertical",
                         7,
                         5,
                         {"ec2-outside-j3", "ec2-node2-unchecked"},
                         {{"tanTheta", 0.80}, {"Ftd", 881.83}, {"VRdc", 122.03}, {"AsLink", 690}}},
                    // ac = 350 = 0.5 hc: still horizontal links, 0.25 × 1177.92 = 294.48 mm2.
                    Hand{"HalfTheDepthAsksForHorizontalLinks",
                         {{"ac", "350"}},
                         nullptr,
                         "horizontal",
                         4,
                         2,
                         {"ec2-node2-unchecked"},
                         {{"AsReq", 1177.92}, {"AsLink", 294.48}}},
                    // ac = 351: vertical links, 690 mm2 as FEd is above VRd,c = 99.12 kN.
                    Hand{"JustBeyondHalfTheDepthAsksForVerticalLinks",
                         {{"ac", "351"}},
                         nullptr,
                         "vertical",
                         4,
                         5,
                         {"ec2-node2-unchecked"},
                         {{"VRdc", 99.12}, {"AsLink", 690}}},
                    // FEd 80, HEd 16: Ftd = 55.52 kN, As,calc = 127.69 below As,min = 391.60; 2 φ20;
                    // As,lnk = 97.90, one link of 157.08.
                    Hand{"LeastSteelGoverns",
                         {{"FEd", "80"}, {"HEd", "16"}},
                         nullptr,
                         "horizontal",
                         2,
                         1,
                         {"ec2-node2-unchecked"},
                         {{"AsCalc", 127.69}, {"AsReq", 391.60}, {"AsLink", 97.90}}},
                    // FEd 80 at ac 400: ρl = 391.60 / 260000 = 0.0015, k = 1.5547, v = max(0.12 × 1.5547 ×
                    // 4.518^(1/3) − 0.0086, 0.3716 − 0.0086) = 0.3631, VRd,c = 94.39 kN above FEd: no links.
                    Hand{"FarButLightAsksForNoLinks",
                         {{"FEd", "80"}, {"HEd", "16"}, {"ac", "400"}},
                         nullptr,
                         "none",
                         2,
                         0,
                         {"ec2-node2-unchecked", "ec2-no-links"},
                         {{"VRdc", 94.39}, {"AsLink", 0}}},
                    // A bearing 300 × 300: 600000 / 90000 = 6.67; sin θ = 0.8771, cos θ = 0.4803, u = 100,
                    // w2 = 311.16, Fstr = 690.61 kN, 690605 / (300 × 311.16) = 7.40, both at most 14.96.
                    Hand{"NodeTwoHolds",
                         {{"bearing_length", "300"}, {"bearing_width", "300"}},
                         nullptr,
                         "horizontal",
                         4,
                         2,
                         {},
                         {{"sigmaBearing", 6.67}, {"sigmaStrut", 7.40}, {"Fstr", 690.61}}},
                    // A bearing 100 × 100: 60 MPa; w2 = 135.74, 690605 / 13574 = 50.88 MPa.
                    Hand{"NodeTwoCrushes",
                         {{"bearing_length", "100"}, {"bearing_width", "100"}},
                         nullptr,
                         "horizontal",
                         4,
                         2,
                         {"ec2-node2-bearing", "ec2-node2-strut"},
                         {{"sigmaBearing", 60}, {"sigmaStrut", 50.88}}},
                    // No width given: the corbel's, 600000 / (200 × 400) = 7.5; w2 = 223.45, 7.73 MPa.
                    Hand{"BearingAsWideAsTheCorbel",
                         {{"bearing_length", "200"}},
                         nullptr,
                         "horizontal",
                         4,
                         2,
                         {},
                         {{"sigmaBearing", 7.5}, {"sigmaStrut", 7.73}}},
                    // HEd 1000 kN at y 314 on a stub, ac 10, FEd 100: x1 = 14.20, ac + x1/2 = 17.10, M = 100000 ×
                    // 17.10 + 10^6 × 364 = 365.71 kN.m, z0,nat = 607.23, z0 = 42.76; Fc = 8553.49 kN, y1 =
                    // 1214.98: y1/2 = 607.49 above d − z0 = 607.24. As,req = 21973.02 above 0.04 b hc = 11200;
                    // 70 φ20 and 35 links do not fit.
                    Hand{"ReducedLeverArmLeavesNoRoomForNodeOne",
                         {{"FEd", "100"}, {"HEd", "1000"}, {"ac", "10"}, {"y", "314"}},
                         nullptr,
                         "horizontal",
                         70,
                         35,
                         {"ec2-z0-reduced", "ec2-node1-depth", "ec2-node2-unchecked", "ec2-most-steel",
                          "ec2-bar-spacing", "ec2-link-spacing"},
                         {{"z0", 42.76}, {"y1", 1214.98}}}),
    [](const testing::TestParamInfo<Hand>& p) { return std::string(p.param.name); });

// The words of each check as it breaks, and of each note, in SI with a period.
struct Words {
    const char* name;
    Changes changes;
    const char* id;
    const char* words;
};
void PrintTo(const Words& w, std::ostream* os) { *os << w.name; }

class Ec2CheckWords : public testing::TestWithParam<Words> {};

TEST_P(Ec2CheckWords, SayValueLimitAndClause)
{
    const Words& w = GetParam();
    const DesignRecord r = designedInSi(w.changes);
    ASSERT_TRUE(r.hasChecks);
    EXPECT_EQ(checkWords(checkNamed(r, w.id), ".", UnitSystem::si(), UnitSystem::si()), w.words);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ec2CheckWords,
    testing::Values(
        // 100 / 600 = 0.1667.
        Words{"HorizontalLoadBelowAFifth",
              {{"HEd", "100"}},
              "ec2-hed-at-least",
              "HEd/FEd = 0.17 is below 0.2: HEd is to be taken as at least 0.2 FEd (ENV 1992-1-1 2.5.3.7.2(4))"},
        Words{"OutsideJ3",
              {{"ac", "700"}},
              "ec2-outside-j3",
              "tan θ = 0.8 is below 1: outside the scope of J.3, which takes tan θ from 1 to 2.5 and ac below z0 "
              "(J.3(1)); deepen the corbel or bring FEd nearer the column"},
        Words{"Z0Reduced",
              {{"ac", "100"}},
              "ec2-z0-reduced",
              "z0 = 356.53 mm is reduced from z0,nat = 639.56 mm: tan θ is held to 2.5 (J.3(1))"},
        Words{"NodeOne",
              {{"FEd", "100"}, {"HEd", "1000"}, {"ac", "10"}, {"y", "314"}},
              "ec2-node1-depth",
              "y1/2 = 607.49 mm is above d − z0 = 607.24 mm: Fc at node 1 does not fit below the reduced lever arm "
              "z0 (6.5.4(4)(a)); widen the corbel"},
        Words{"NodeTwoUnchecked",
              {},
              "ec2-node2-unchecked",
              "node 2 is not checked: no bearing length a1 is given (6.5.4(4)(b))"},
        Words{"Bearing",
              {{"bearing_length", "100"}, {"bearing_width", "100"}},
              "ec2-node2-bearing",
              "FEd / (a1 bw) = 60 N/mm2 is above σRd,2 = 14.96 N/mm2: the bearing stresses node 2 beyond its limit "
              "(6.5.4(4)(b)); use a larger bearing"},
        Words{"Strut",
              {{"bearing_length", "100"}, {"bearing_width", "100"}},
              "ec2-node2-strut",
              "Fstr / (bw w2) = 50.88 N/mm2 is above σRd,2 = 14.96 N/mm2: the strut's face at node 2 is stressed "
              "beyond its limit (6.5.4(4)(b)); use a longer or wider bearing"},
        // fck 90, FEd 4000, HEd 2000: Ftd = 5463.61 kN, As,req = 12566.31 above 0.04 × 400 × 700.
        Words{"MostSteel",
              {{"fck", "90"}, {"FEd", "4000"}, {"HEd", "2000"}},
              "ec2-most-steel",
              "As,req = 12566.31 mm2 is above 0.04 b hc = 11200 mm2 (9.2.1.1(3)); deepen or widen the corbel"},
        // 22 φ8 over 400 − 2 × 50: 300 / 21 − 8 = 6.29 below max(8, 20 + 5, 20).
        Words{"BarSpacing",
              {{"phi", "8"}},
              "ec2-bar-spacing",
              "22 φ8 of the main tie in one layer: clear spacing 6.29 mm is below 25 mm (8.2(2)): use larger bars, "
              "two layers or a wider corbel"},
        // A coarser aggregate asks more: 4 φ20 clear by 80, below 75 + 5.
        Words{"BarSpacingByTheAggregate",
              {{"dg", "76"}},
              "ec2-bar-spacing",
              "4 φ20 of the main tie in one layer: clear spacing 80 mm is below 81 mm (8.2(2)): use larger bars, "
              "two layers or a wider corbel"},
        // 265.63 / 12.57 = 21.1: 22 links over 433.33, 19.70 − 4 = 15.70 below 20.
        Words{"LinkSpacing",
              {{"phiH", "4"}, {"brH", "1"}},
              "ec2-link-spacing",
              "22 φ4 horizontal links over 2/3 d: clear spacing 15.7 mm is below 20 mm (8.2(2)): use larger links "
              "with more legs, or a deeper corbel"},
        Words{"NoLinks",
              {{"FEd", "80"}, {"HEd", "16"}, {"ac", "400"}},
              "ec2-no-links",
              "J.3 asks for no links: ac is above 0.5 hc and FEd = 80 kN is at most VRd,c = 94.39 kN (J.3(3)); "
              "nominal links are usual"}),
    [](const testing::TestParamInfo<Words>& p) { return std::string(p.param.name); });

TEST(Ec2Checks, NotesAreToldButBreakNoCheck)
{
    const DesignRecord r = designedInSi({{"ac", "100"}});
    EXPECT_FALSE(r.checks.allHold());
    EXPECT_FALSE(r.checks.breaksACheck());
    EXPECT_TRUE(designedInSi({{"ac", "700"}}).checks.breaksACheck());
}

TEST(Ec2Stop, TellsTheCompressionAgainstTheDepth)
{
    const DesignRecord r = designedInSi({{"hc", "290"}, {"h_edge", "200"}});
    ASSERT_TRUE(r.stop);
    EXPECT_EQ(r.status, RunStatus::Unsafe);
    EXPECT_EQ(statusName(r.stop), "depth-unsafe");
    EXPECT_EQ(r.stop->cause->boxTitle, "error");
    EXPECT_EQ(stopMessage(*r.stop), "depth is unsafe: node 1 cannot carry the compression within d , please "
                                    "increase the depth or the width and redesign");
    // d at least 2 √15196.60 = 246.55.
    EXPECT_EQ(stopNumbers(*r.stop, ".", UnitSystem::si(), UnitSystem::si()),
              "M / (2 b σ1) = 15196.6 mm2 is above d² / 4 = 14400 mm2; d at least 246.55 mm");
    EXPECT_FALSE(test::wrote(r, "z0Natural"));
    EXPECT_TRUE(test::wrote(r, "M"));
}

// Each input error names its input and the rule it breaks.
struct InputError {
    const char* name;
    Changes changes;
    const char* input;
    const char* rule;
};
void PrintTo(const InputError& e, std::ostream* os) { *os << e.name; }

class Ec2InputErrors : public testing::TestWithParam<InputError> {};

TEST_P(Ec2InputErrors, NameTheInputAndItsRule)
{
    const InputError& e = GetParam();
    const DesignRecord r = designedInSi(e.changes);
    ASSERT_TRUE(r.stop);
    EXPECT_EQ(r.status, RunStatus::InputError);
    EXPECT_EQ(r.stop->symbol, e.input);
    EXPECT_EQ(r.stop->rule, e.rule);
    EXPECT_FALSE(r.hasChecks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ec2InputErrors,
    testing::Values(InputError{"NoVerticalLoad", {{"FEd", "0"}}, "FEd", "must be above 0"},
                    InputError{"InwardHorizontalLoad", {{"HEd", "-1"}}, "HEd", "must not be negative"},
                    InputError{"WeakConcrete", {{"fck", "11.9"}}, "fck", "must be from 12 to 90 MPa"},
                    InputError{"StrongConcrete", {{"fck", "91"}}, "fck", "must be from 12 to 90 MPa"},
                    InputError{"WeakMainTie", {{"fyk", "399"}}, "fyk", "must be from 400 to 600 MPa"},
                    InputError{"StrongVerticalLinks", {{"fyk_v", "601"}}, "fyk_v", "must be from 400 to 600 MPa"},
                    InputError{"WeakHorizontalLinks", {{"fyk_h", "350"}}, "fyk_h", "must be from 400 to 600 MPa"},
                    InputError{"NoSpan", {{"ac", "0"}}, "ac", "must be above 0"},
                    InputError{"BearingBelowTheTopFace", {{"y", "-5"}}, "y", "must not be negative"},
                    InputError{"NoDepth", {{"hc", "0"}}, "hc", "must be above 0"},
                    InputError{"NegativeCover", {{"cover", "-1"}}, "cover", "must not be negative"},
                    InputError{"NoWidth", {{"b", "0"}}, "b", "must be above 0"},
                    InputError{"NoBars", {{"phi", "0"}}, "phi", "must be above 0"},
                    InputError{"NoVerticalLinkBars", {{"phiV", "0"}}, "phiV", "must be above 0"},
                    InputError{"PartOfALeg", {{"brV", "1.5"}}, "brV", "must be a whole number of at least 1"},
                    InputError{"NoLegs", {{"brH", "0"}}, "brH", "must be a whole number of at least 1"},
                    InputError{"NegativeBearing", {{"bearing_length", "-1"}}, "bearing_length", "must not be negative"},
                    InputError{
                        "NegativeBearingWidth", {{"bearing_width", "-1"}}, "bearing_width", "must not be negative"},
                    InputError{"NoShareOfFck", {{"alpha_cc", "0"}}, "alpha_cc", "must be above 0 and at most 1"},
                    InputError{"MoreThanFck", {{"alpha_cc", "1.01"}}, "alpha_cc", "must be above 0 and at most 1"},
                    InputError{"CoverAsDeepAsTheCorbel",
                               {{"cover", "700"}},
                               "cover",
                               "must be less than hc, so that d = hc - cover is above 0"},
                    InputError{"EdgeDeeperThanTheColumnFace",
                               {{"h_edge", "701"}},
                               "h_edge",
                               "must be at most hc, the depth at the column face"},
                    InputError{"BearingWiderThanTheCorbel",
                               {{"bearing_length", "200"}, {"bearing_width", "401"}},
                               "bearing_width",
                               "must be at most b: the bearing is no wider than the corbel"}),
    [](const testing::TestParamInfo<InputError>& p) { return std::string(p.param.name); });

// The texts of an SI corbel said in t, cm and kg/cm2 by convertedText.
test::Texts inTonnesAndCentimetres(const test::Texts& inSi)
{
    Changes converted;
    for (std::size_t i = 0; i < ec2.inputs.size(); ++i) {
        const InputSpec& input = ec2.inputs[i];
        converted[std::string(input.symbol)] =
            *convertedText(inSi.fields().text(i), DecimalMark::Period, UnitSystem::si().unit(input.dimension),
                           UnitSystem::tCm().unit(input.dimension), ".");
    }
    return test::Texts(ec2, converted);
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// An SI corbel whose every text is a decimal of t, cm or kg/cm2 exactly (588.399 kN is 60 t,
// 29.41995 MPa 300 kg/cm2, 490.3325 MPa 5000 kg/cm2; every mm a decimal of cm), and its twin typed
// in t, cm and kg/cm2: the same inputs to the bit, so the same design to the bit. (An SI text of
// no such decimal, 120 kN, has none in t that reads back to its very bits.)
Changes wholeTonnes(const Changes& more)
{
    Changes changes{{"FEd", "588.399"},  {"HEd", "117.6798"},   {"fck", "29.41995"},
                    {"fyk", "490.3325"}, {"fyk_v", "490.3325"}, {"fyk_h", "490.3325"}};
    for (const auto& [symbol, text] : more) changes[symbol] = text;
    return changes;
}

struct Twin {
    const char* name;
    Changes changes;
    const char* links;
};
void PrintTo(const Twin& t, std::ostream* os) { *os << t.name; }

class Ec2TonneCentimetreTwin : public testing::TestWithParam<Twin> {};

TEST_P(Ec2TonneCentimetreTwin, DesignsTheSameCorbelToTheBit)
{
    const test::Texts inSi(ec2, GetParam().changes);
    const test::Texts inTcm = inTonnesAndCentimetres(inSi);
    const DesignRecord si = test::designed(inSi, ".", DecimalMark::Period, UnitSystem::si());
    const DesignRecord tCm = test::designed(inTcm, ".", DecimalMark::Period, UnitSystem::tCm());
    for (std::size_t i = 0; i < ec2.inputs.size(); ++i)
        ASSERT_TRUE(sameBits(si.inputs[i], tCm.inputs[i]))
            << ec2.inputs[i].symbol << " typed as " << inTcm.fields().text(i);
    ASSERT_EQ(si.status, RunStatus::Designed);
    ASSERT_EQ(tCm.status, RunStatus::Designed);
    EXPECT_EQ(linksOf(si), GetParam().links);
    EXPECT_EQ(si.written, tCm.written);
    for (std::size_t k = 0; k < ec2.kept.size(); ++k)
        EXPECT_TRUE(sameBits(si.kept[k], tCm.kept[k])) << ec2.kept[k].name;
    ASSERT_EQ(si.checks.size(), tCm.checks.size());
    for (std::size_t i = 0; i < si.checks.size(); ++i) {
        EXPECT_EQ(si.checks[i].holds, tCm.checks[i].holds) << si.checks[i].kind->id;
        EXPECT_TRUE(sameBits(si.checks[i].value, tCm.checks[i].value)) << si.checks[i].kind->id;
    }
    EXPECT_EQ(si.lines.verticalStirrups, tCm.lines.verticalStirrups);
    EXPECT_EQ(si.lines.horizontalStirrups, tCm.lines.horizontalStirrups);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ec2TonneCentimetreTwin,
    testing::Values(
        Twin{"HorizontalLinks", wholeTonnes({}), "horizontal"},
        Twin{"CappedWithABearing",
             wholeTonnes({{"ac", "100"}, {"bearing_length", "250"}, {"bearing_width", "350"}, {"alpha_cc", "0.85"}}),
             "horizontal"},
        Twin{"VerticalLinks", wholeTonnes({{"ac", "385"}, {"hc", "750"}, {"cover", "47.5"}, {"b", "600"}}), "vertical"},
        Twin{"NoLinks", wholeTonnes({{"FEd", "78.4532"}, {"HEd", "15.69064"}, {"ac", "400"}}), "none"}),
    [](const testing::TestParamInfo<Twin>& p) { return std::string(p.param.name); });

TEST(Ec2Lines, SayEachLinkRegime)
{
    const DesignRecord horizontal = designedInSi({});
    EXPECT_EQ(horizontal.lines.mainSteel, "As= 1063 mm2   use 4 bars");
    EXPECT_EQ(horizontal.lines.horizontalStirrups, "use 2 links");
    EXPECT_EQ(horizontal.lines.verticalStirrups, "no vertical links");
    const CorbelLayout l = ec2.layout(horizontal);
    EXPECT_EQ(l.nTies, 2);
    EXPECT_FALSE(l.hasStirrups);
    EXPECT_DOUBLE_EQ(l.tieZone, 2 * 65.0 / 3);

    const DesignRecord none = designedInSi({{"FEd", "80"}, {"HEd", "16"}, {"ac", "400"}});
    EXPECT_EQ(none.lines.horizontalStirrups, "no horizontal links");
    EXPECT_EQ(none.lines.verticalStirrups, "no vertical links");
    EXPECT_EQ(ec2.layout(none).nTies, 0);
    EXPECT_FALSE(ec2.layout(none).hasStirrups);

    // In cm2, to two decimals: 1062.51 mm2.
    const DesignRecord inTcm =
        test::designed(inTonnesAndCentimetres(test::Texts(ec2, {})), ".", DecimalMark::Period, UnitSystem::tCm());
    ASSERT_EQ(inTcm.status, RunStatus::Designed);
    EXPECT_EQ(inTcm.lines.mainSteel, "As= 10.63 cm2   use 4 bars");
}

// Reading, designing and the three lines into a record of the last run's room: no allocation.
TEST(Ec2Design, AllocatesNothing)
{
    const test::Texts texts(ec2, published("0.85"));
    DesignSettings settings;
    settings.units = &UnitSystem::si();
    settings.code = &ec2;
    DesignRecord record;
    designCommand(texts.fields(), settings, record);
    ASSERT_EQ(record.status, RunStatus::Designed);
    const long long before = allocations.load();
    designCommand(texts.fields(), settings, record);
    EXPECT_EQ(allocations.load() - before, 0);
}

// The search keeps only choices that break no check: bars of 8 mm do not fit, larger ones do.
TEST(Ec2Search, FindsBarsThatFit)
{
    const test::Texts texts(ec2, {{"phi", "8"}, {"phiH", "4"}, {"brH", "1"}});
    const InputValues typed = readInputs(ec2, texts.fields(), DecimalMark::Period, inputUnitsOf(ec2, UnitSystem::si()));
    const std::optional<search::Choice> best = search::suggestAtTypedDepth(ec2, typed);
    ASSERT_TRUE(best);
    EXPECT_FALSE(best->design.checks.breaksACheck());
    // The least steel that fits: As,req = 1062.51 in 6 φ16 (1206.37) against 4 φ20 (1256.64); links of
    // 8 mm and 2 legs, 265.63 in 3 of 100.53.
    EXPECT_EQ(test::input(best->design, "phi"), 16);
    EXPECT_EQ(test::input(best->design, "phiH"), 8);
    EXPECT_EQ(test::input(best->design, "brH"), 2);
    EXPECT_EQ(kept(best->design, "nLinks"), 3);
}

} // namespace
} // namespace corbel
