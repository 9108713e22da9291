// Which header names are inputs, which are copied, and which are refused as near misses: the
// refusals must catch a misspelt input and never a mark, an id or a note.

#include "schedule/columns.h"
#include "schedule/csvreader.h"

#include <gtest/gtest.h>

namespace corbel::schedule {
namespace {

struct Name {
    const char* header;
    std::optional<Input> input; // none: copied
};

class HeaderName : public testing::TestWithParam<Name> {};

TEST_P(HeaderName, IsAnInputOrCopied)
{
    const HeaderMap map = mapHeader({GetParam().header, "Nu"}, 1);
    EXPECT_EQ(map.inputOf[0], GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(Table, HeaderName,
                         testing::Values(Name{"Qu", Input::Qu}, Name{" Qu\t", Input::Qu}, Name{"Qu (t)", Input::Qu},
                                         Name{"Qu(t)", Input::Qu}, Name{"Qu (tonnes)", Input::Qu},
                                         Name{"Fcu [kg/cm2]", Input::Fcu}, Name{"Fcu (kg/cm\xC2\xB2)", Input::Fcu},
                                         Name{"Fy (KGF/CM^2)", Input::Fy}, Name{"cover (cm)", Input::cover},
                                         Name{"phiMain (mm)", Input::phiMain}, Name{"brV (-)", Input::brV},
                                         Name{"brH (no.)", Input::brH}, Name{"\xC2\xA0te", Input::te},
                                         // Marks, ids and notes are copied: none of them is an input misspelt.
                                         Name{"mark", std::nullopt}, Name{"No", std::nullopt}, Name{"id", std::nullopt},
                                         Name{"Type", std::nullopt}, Name{"level", std::nullopt},
                                         Name{"notes (site)", std::nullopt}, Name{"", std::nullopt},
                                         Name{"Qu2", std::nullopt}, Name{"axis", std::nullopt}),
                         [](const testing::TestParamInfo<Name>& p) { return "Row" + std::to_string(p.index); });

struct Miss {
    const char* header;
    const char* suggestion;
};

class NearMiss : public testing::TestWithParam<Miss> {};

TEST_P(NearMiss, IsRefusedWithTheInputItResembles)
{
    try {
        mapHeader({"mark", GetParam().header}, 1);
        FAIL() << "accepted";
    } catch (const CsvError& error) {
        EXPECT_NE(error.reason().find(GetParam().suggestion), std::string::npos) << error.reason();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearMiss,
    testing::Values(Miss{"QU", "did you mean Qu?"}, Miss{"nu", "did you mean Nu?"}, Miss{"A", "did you mean a?"},
                    Miss{"T (cm)", "did you mean t?"}, Miss{"FCU", "did you mean Fcu?"},
                    Miss{"phi_main", "did you mean phiMain?"}, Miss{"Phi-H", "did you mean phiH?"},
                    Miss{"\xCF\x86V", "did you mean phiV?"}, Miss{"phiMian", "did you mean phiMain?"},
                    Miss{"Cover", "did you mean cover?"}, Miss{"brv", "did you mean brV?"},
                    Miss{"qu", "one that the tool writes; rename or remove it (did you mean Qu?)"}),
    [](const testing::TestParamInfo<Miss>& p) { return "Row" + std::to_string(p.index); });

TEST(UnitsRow, IsTheRowOfUnitsOnlyAndChecksThem)
{
    const HeaderMap map = mapHeader({"mark", "Qu", "Fcu", "brV"}, 1);
    EXPECT_TRUE(isUnitsRow({"", "t", "kg/cm2", ""}, map, 2));
    EXPECT_TRUE(isUnitsRow({"units", "T", "", "-"}, map, 2));
    EXPECT_FALSE(isUnitsRow({"A", "30", "250", "2"}, map, 2));
    EXPECT_FALSE(isUnitsRow({"A", "t", "250", "2"}, map, 2)) << "a number in it: a row to design";
    EXPECT_FALSE(isUnitsRow({"A", "", "", ""}, map, 2)) << "blank inputs: a row to design, and warned";
    EXPECT_FALSE(isUnitsRow({"A", "x", "abc", ""}, map, 2)) << "text that is no unit";
    EXPECT_THROW(isUnitsRow({"", "t", "MPa", ""}, map, 2), CsvError);
}

} // namespace
} // namespace corbel::schedule
