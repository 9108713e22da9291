// The corbel's drawing read as its marks: the section's vertical stirrup branches and main bars
// as the design places them, the horizontal stirrups within 2/3 d however many there are, and a
// legend that says what the drawing cannot show.

#include "design/designcommand.h"
#include "design/ecp203/quantities.h"
#include "designtexts.h"
#include "output/drawing/corbeldrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace corbel;
using namespace corbel::output;

namespace {

// One design with what is derived from it, kept together so that a test can compare the marks of
// the drawing with the inputs and results they come from.
struct Designed {
    DesignRecord record;
    ecp203::DesignInputs in;
    ecp203::DesignState state;
    CorbelGeometry geometry;
    Drawing drawing;
};

Designed design(const test::Texts& texts)
{
    // The order matters: inputs, state and geometry are all taken from the record, and the drawing
    // is made from the geometry.
    Designed d;
    d.record = test::designed(texts);
    d.in = ecp203::inputsOf(d.record.inputs);
    d.state = ecp203::stateOf(d.record);
    d.geometry = corbelGeometry(d.record.code->layout(d.record));
    d.drawing = corbelDrawing(d.geometry);
    return d;
}

// The x of each vertical stirrup branch cut in the section, left to right: a closed stirrup's
// rectangle gives its two, an inner branch one.
std::vector<double> sectionBranches(const Drawing& drawing)
{
    std::vector<double> xs;
    for (const Mark& m : drawing.marks) {
        if (m.role != Role::VerticalStirrup || m.view != View::Section) continue;
        if (const auto* r = std::get_if<Rectangle>(&m.shape)) {
            xs.push_back(r->corner.x);
            xs.push_back(r->opposite.x);
        } else if (const auto* l = std::get_if<Line>(&m.shape)) {
            xs.push_back(l->from.x);
        }
    }
    // A rectangle adds its two outer branches together, so an inner branch lands after them;
    // sorting puts the positions in order for the checks of width and spacing.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Keeps the bars in the order they were drawn. The test relies on that order when it takes the
// first and the last as the outermost.
std::vector<Circle> sectionBars(const Drawing& drawing)
{
    std::vector<Circle> bars;
    for (const Mark& m : drawing.marks)
        if (const auto* c = std::get_if<Circle>(&m.shape); c && m.role == Role::MainSteel && m.view == View::Section)
            bars.push_back(*c);
    return bars;
}

// Each text ends in a newline, so a phrase that is searched for cannot be found half in one text
// and half in the next.
std::string legend(const Drawing& drawing)
{
    std::string words;
    for (const Mark& m : drawing.marks)
        if (const auto* t = std::get_if<Text>(&m.shape); t && m.view == View::Legend) words += t->words + "\n";
    return words;
}

// Each gap between neighbours, less the first: zero for things evenly spaced.
double unevenness(const std::vector<double>& xs)
{
    double most = 0;
    // Starts at the third position, so fewer than three give 0 and nothing is read past the end.
    // For 0, 10, 20, 35 the last gap is 15 against a first of 10, and the result is 5.
    for (std::size_t i = 2; i < xs.size(); ++i) most = std::max(most, std::abs((xs[i] - xs[i - 1]) - (xs[1] - xs[0])));
    return most;
}

struct Case {
    const char* name;
    test::Texts texts;
    std::size_t branches; // drawn in the section
    bool solidBars;       // main bars as solid discs, not outlines
    std::string told;     // the legend says it; empty when it says nothing of what is left out
};

class SectionTest : public testing::TestWithParam<Case> {};

TEST_P(SectionTest, ShowsTheBranchesAndTheBarsAsDesigned)
{
    const Case& c = GetParam();
    const Designed d = design(c.texts);
    ASSERT_TRUE(d.record.designed);
    // The design is in cm and the drawing in mm, hence the 10. With b = 35 and cover = 5 the steel
    // spans (35 - 10) x 10 = 250 mm between the outermost centres.
    const double cover = d.in.cover * 10, across = (d.in.b - 2 * d.in.cover) * 10;

    const std::vector<double> branches = sectionBranches(d.drawing);
    ASSERT_EQ(branches.size(), c.branches);
    // A single branch has no width or spacing to check, and its position is not checked here.
    if (branches.size() >= 2) {
        EXPECT_NEAR(branches.back() - branches.front(), across, 1e-9);
        EXPECT_LT(unevenness(branches), 1e-9);
    }

    const std::vector<Circle> bars = sectionBars(d.drawing);
    // The drawing shows at most 60 bars. The cast makes both sides the same signed type for the
    // comparison.
    ASSERT_EQ(static_cast<std::int64_t>(bars.size()), std::min<std::int64_t>(d.state.nMain, 60));
    std::vector<double> xs;
    for (const Circle& bar : bars) {
        EXPECT_DOUBLE_EQ(bar.radius, d.state.phiMain / 2);
        // Heights are measured from 0 at the top and grow negative downwards, so the bars' centres
        // lie at minus the cover.
        EXPECT_DOUBLE_EQ(bar.centre.y, -cover);
        EXPECT_EQ(bar.filled, c.solidBars);
        xs.push_back(bar.centre.x);
    }
    EXPECT_NEAR(xs.back() - xs.front(), across, 1e-9);
    EXPECT_LT(unevenness(xs), 1e-9);
    // Above 60 bars the drawn ones are spread over the full width and no longer stand at the
    // design's spacing: of 113 bars over 1900 mm, 60 are drawn about 32 mm apart, where the design
    // has about 17.
    if (d.state.nMain <= 60) {
        EXPECT_NEAR(xs[1] - xs[0], across / static_cast<double>(d.state.nMain - 1), 1e-9);
    }

    const std::string words = legend(d.drawing);
    // A drawing that shows the bars in full must not claim otherwise, so the words of both notes
    // have to be absent from the legend.
    if (c.told.empty()) {
        EXPECT_EQ(words.find("drawn"), std::string::npos) << words;
        EXPECT_EQ(words.find("overlapping"), std::string::npos) << words;
    } else {
        EXPECT_NE(words.find(c.told), std::string::npos) << words;
    }
}

// The distances told follow from the width: 19 bars at b = 35 have 18 gaps in 25 cm, 1.39 cm each;
// 20 bars at b = 30 have 19 gaps in 20 cm, 1.05 cm each, which is less than their 2 cm diameter,
// so they overlap.
INSTANTIATE_TEST_SUITE_P(
    Drawing, SectionTest,
    testing::Values(Case{"TheDefaultsAClosedStirrup", {}, 2, true, ""},
                    Case{"FourBranchesTwoInner", {{"brV", "4"}, {"b", "60"}}, 4, true, ""},
                    Case{"ThreeBranchesOneInner", {{"brV", "3"}}, 3, true, ""},
                    Case{"OneBranchInTheMiddle", {{"brV", "1"}, {"phiV", "12"}}, 1, true, ""},
                    Case{"BarsTooCloseToDrawSolid",
                         {{"Qu", "50"}, {"Nu", "10"}, {"b", "35"}, {"phiMain", "10"}},
                         2,
                         false,
                         "main steel: 19 \u03c610, drawn as outlines: 1.39 cm apart centre to centre"},
                    Case{"BarsThatOverlap",
                         {{"Qu", "90"},
                          {"Nu", "27"},
                          {"Fcu", "500"},
                          {"Fy", "2400"},
                          {"a", "60"},
                          {"t", "70"},
                          {"te", "45"},
                          {"b", "30"},
                          {"phiMain", "20"}},
                         2,
                         false,
                         "main steel: 20 \u03c620, overlapping: 1.05 cm apart centre to centre"},
                    Case{"MoreBarsThanCanBeDrawn",
                         {{"Qu", "200"}, {"Nu", "40"}, {"t", "120"}, {"te", "60"}, {"b", "200"}, {"phiMain", "8"}},
                         2,
                         false,
                         "main steel: 113 \u03c68, 60 of them drawn"}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// However many horizontal stirrups, those drawn lie within 2/3 d below the main steel, the last at
// its end, in the elevation and across the section alike.
TEST(HorizontalStirrups, StayWithinTwoThirdsOfTheDepth)
{
    // The second design pairs a heavy load with thin stirrups of a single branch, which drives
    // their number up, while the first keeps the standing values.
    for (const test::Texts& texts : {test::Texts{}, test::Texts{{"Qu", "200"},
                                                                {"Nu", "40"},
                                                                {"t", "120"},
                                                                {"te", "60"},
                                                                {"b", "60"},
                                                                {"phiMain", "25"},
                                                                {"phiH", "4"},
                                                                {"brH", "1"}}}) {
        const Designed d = design(texts);
        ASSERT_TRUE(d.record.designed);
        // The zone is 2/3 of d = t - cover, in mm. With t = 70 and cover = 5 it is 2 x 65 / 3 x 10
        // = 433.3 mm, so the lowest stirrup lies at -50 - 433.3 = -483.3.
        const double top = -d.in.cover * 10, zone = 2 * (d.in.t - d.in.cover) / 3 * 10;
        for (const View view : {View::Elevation, View::Section}) {
            std::vector<double> levels;
            for (const Mark& m : d.drawing.marks)
                if (const auto* l = std::get_if<Line>(&m.shape);
                    l && m.role == Role::HorizontalStirrup && m.view == view)
                    levels.push_back(l->from.y);
            ASSERT_EQ(static_cast<std::int64_t>(levels.size()), std::min<std::int64_t>(d.state.nH, 60));
            for (const double y : levels) {
                // Strictly below the main steel: no stirrup may be drawn at its level. The lower
                // limit has a small tolerance, since the last one lies exactly on it.
                EXPECT_LT(y, top);
                EXPECT_GE(y, top - zone - 1e-9);
            }
            EXPECT_NEAR(*std::min_element(levels.begin(), levels.end()), top - zone, 1e-9);
        }
        // The note on stirrups left out must appear above 60 and must be absent at 60 or fewer, so
        // it is compared with the count both ways.
        const bool leftOut = d.state.nH > 60;
        EXPECT_EQ(legend(d.drawing).find("over 2/3 d, 60 of them drawn") != std::string::npos, leftOut)
            << legend(d.drawing);
    }
}

// The words that name a unit take it from the unit system the drawing is made for.
TEST(DrawingWords, NameTheUnitsOfTheirSystem)
{
    const Designed d = design({});
    const std::string words = legend(d.drawing);
    EXPECT_NE(words.find("@ 15 cm"), std::string::npos) << words;
    EXPECT_NE(words.find("dimensions in cm"), std::string::npos) << words;
    const UnitSystem& other = UnitSystem::si();
    DrawingStyle style;
    style.units = &other;
    // The geometry is the same as before; only the style's unit system changes, so the differing
    // words can come from nothing else.
    const Drawing drawing = corbelDrawing(d.geometry, style);
    std::string all;
    for (const Mark& m : drawing.marks)
        if (const auto* t = std::get_if<Text>(&m.shape)) all += t->words + "\n";
    // The standing 30 t, 40 cm and 15 cm become 294.2 kN, 400 and 150 mm. The newline after 400
    // ends the label there, so a unit or further digits behind it would fail.
    for (const char* said : {"Qu = 294.2 kN", "a = 400\n", "@ 150 mm", "dimensions in mm", "main steel: 5 \u03c616"})
        EXPECT_NE(all.find(said), std::string::npos) << said << " not in:\n" << all;
    // The search covers the texts of all views: none may end in tonnes or hold "cm" anywhere,
    // which would be a label that missed the change of units.
    EXPECT_EQ(all.find(" t\n"), std::string::npos) << all;
    EXPECT_EQ(all.find("cm"), std::string::npos) << all;
}

} // namespace
