// The sizing rule of the printed page, case by case. P, W and H in twips.

#include "output/print/picturesize.h"

#include <gtest/gtest.h>

#include <optional>

namespace corbel::output {
namespace {

struct SizingCase {
    const char* name;
    float P, W, H;
    std::optional<PictureBox> expected;
};

class SizingRule : public testing::TestWithParam<SizingCase> {};

TEST_P(SizingRule, GivesTheBoxOfTheTable)
{
    const SizingCase& c = GetParam();
    const std::optional<PictureBox> box = pictureBox(c.P, c.W, c.H);
    ASSERT_EQ(box.has_value(), c.expected.has_value());
    if (!box) return;
    EXPECT_EQ(box->width, c.expected->width);
    EXPECT_EQ(box->height, c.expected->height);
    EXPECT_EQ(box->left, c.expected->left); // exact: the fraction is part of the rule
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizingRule,
    testing::Values(
        // The window at its own size, centred.
        SizingCase{"WindowNarrowerThanThePageKeepsItsSize", 16120, 9885, 4740, PictureBox{9885, 4740, 3117.5f}},
        SizingCase{"EqualWidthsKeepTheWindowSizeToo", 9885, 9885, 4740, PictureBox{9885, 4740, 0}},
        SizingCase{"OwnSizeHalvesGoToEvenDown", 16000, 9824.5f, 4680.5f, PictureBox{9824, 4680, 3088}},
        SizingCase{"OwnSizeHalvesGoToEvenUp", 16000, 9825.5f, 4681.5f, PictureBox{9826, 4682, 3087}},
        // A window wider than the page spans it, its height scaled.
        SizingCase{"JustNarrowerPageScalesTheWindow", 9884, 9885, 4740, PictureBox{9884, 4740, 0}},
        SizingCase{"ScaledHeightHalfGoesToEvenDown", 1000, 2000, 4681, PictureBox{1000, 2340, 0}},
        SizingCase{"ScaledHeightHalfGoesToEvenUp", 1000, 2000, 4683, PictureBox{1000, 2342, 0}},
        // 8192 / 9884 * 4647 is 3851.4998 in double precision, 3851.5 in single.
        SizingCase{"ScaledHeightIsWorkedOutInDoublePrecision", 8192, 9884, 4647, PictureBox{8192, 3851, 0}},
        SizingCase{"FractionalPageWidthHalfGoesToEvenDown", 9000.5f, 9885, 4740, PictureBox{9000, 4316, 0.25f}},
        SizingCase{"FractionalPageWidthHalfGoesToEvenUp", 9001.5f, 9885, 4740, PictureBox{9002, 4316, -0.25f}},
        SizingCase{"LeftEdgeKeepsItsFraction", 16120.25f, 9885, 4740, PictureBox{9885, 4740, 3117.625f}},
        // Sizes with no 32-bit whole value.
        SizingCase{"WindowTooWideForWholeTwips", 4e9f, 3e9f, 4740, std::nullopt},
        SizingCase{"WindowTooHighForWholeTwips", 16120, 9885, 3e9f, std::nullopt}),
    [](const testing::TestParamInfo<SizingCase>& row) { return row.param.name; });

} // namespace
} // namespace corbel::output
