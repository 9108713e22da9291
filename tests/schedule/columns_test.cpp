// Which header names are inputs, which are copied, and which are refused as near misses: the
// refusals must catch a misspelt input and never a mark, an id or a note.

#include "designtexts.h"
#include "schedule/columns.h"
#include "schedule/csvreader.h"

#include <gtest/gtest.h>

namespace corbel::schedule {
namespace {

// Gives the index of an input by its symbol, so that the tables name inputs as a header does and
// do not depend on their order.
std::size_t in(const char* symbol) { return test::inputIndex(symbol); }

struct Name {
    const char* header;
    std::optional<std::size_t> input; // none: copied
};

class HeaderName : public testing::TestWithParam<Name> {};

// The name under test is column 0, so its result is inputOf[0]. The Nu beside it gives the header
// an input even where the name itself is copied; no row of the table tests Nu, so the header never
// names it twice.
TEST_P(HeaderName, IsAnInputOrCopied)
{
    const HeaderMap map = mapHeader({GetParam().header, "Nu"}, 1);
    EXPECT_EQ(map.inputOf[0], GetParam().input);
}

// Blanks around a name are dropped, the no-break space (bytes C2 A0) among them, and a unit may
// stand in round or square brackets, with or without a blank before it. Capitals do not matter in
// a unit, as "KGF/CM^2" shows, though they do in a symbol: "QU" is refused in the next table.
// "Qu2" is copied, so beginning with an input's symbol is not enough to be a near miss.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaderName,
    testing::Values(Name{"Qu", in("Qu")}, Name{" Qu\t", in("Qu")}, Name{"Qu (t)", in("Qu")}, Name{"Qu(t)", in("Qu")},
                    Name{"Qu (tonnes)", in("Qu")}, Name{"Fcu [kg/cm2]", in("Fcu")},
                    Name{"Fcu (kg/cm\xC2\xB2)", in("Fcu")}, Name{"Fy (KGF/CM^2)", in("Fy")}, Name{"Qu\t(t)", in("Qu")},
                    Name{"cover (cm)", in("cover")}, Name{"phiMain (mm)", in("phiMain")}, Name{"brV (-)", in("brV")},
                    Name{"brH (no.)", in("brH")}, Name{"\xC2\xA0te", in("te")},
                    // Marks, ids and notes are copied: none of them is an input misspelt.
                    Name{"mark", std::nullopt}, Name{"id", std::nullopt}, Name{"Type", std::nullopt},
                    Name{"level", std::nullopt}, Name{"notes (site)", std::nullopt}, Name{"", std::nullopt},
                    Name{"Qu2", std::nullopt}, Name{"axis", std::nullopt}),
    [](const testing::TestParamInfo<Name>& p) { return "Row" + std::to_string(p.index); });

struct Miss {
    const char* header;
    // Only a part of the refusal's text, so a row can give just the words that matter to it.
    const char* suggestion;
};

class NearMiss : public testing::TestWithParam<Miss> {};

// FAIL returns from the test when the header is accepted. Only a CsvError is caught, so another
// kind of exception is reported by the test framework as a failure.
TEST_P(NearMiss, IsRefusedWithTheInputItResembles)
{
    try {
        mapHeader({"mark", GetParam().header}, 1);
        FAIL() << "accepted";
    } catch (const CsvError& error) {
        EXPECT_NE(error.reason().find(GetParam().suggestion), std::string::npos) << error.reason();
    }
}

// A name differing from an input in capitals, in a hyphen or underscore, or by the Greek letter
// (bytes CF 86) for "phi" is refused with that input. "Qy" is one letter from both Qu and Fy, so
// both are offered. "qu" gets a text of its own because the tool writes a column of that name.
// "Fuc (kg/cm2" is both misspelt and left open, and the row asks for the open bracket to be told.
INSTANTIATE_TEST_SUITE_P(
    Table, NearMiss,
    testing::Values(Miss{"QU", "did you mean Qu?"}, Miss{"nu", "did you mean Nu?"}, Miss{"A", "did you mean a?"},
                    Miss{"T (cm)", "did you mean t?"}, Miss{"FCU", "did you mean Fcu?"},
                    Miss{"phi_main", "did you mean phiMain?"}, Miss{"Phi-H", "did you mean phiH?"},
                    Miss{"\xCF\x86V", "did you mean phiV?"}, Miss{"phiMian", "did you mean phiMain?"},
                    Miss{"Cover", "did you mean cover?"}, Miss{"brv", "did you mean brV?"},
                    Miss{"qu", "one that the tool writes; rename or remove it (did you mean Qu?)"},
                    // A swap of neighbours, and a slip of one letter in a name of two.
                    Miss{"Fuc", "did you mean Fcu?"}, Miss{"Qy", "did you mean Qu or Fy?"},
                    Miss{"No", "did you mean Nu? (inputs are named exactly as the tool spells them; --keep-column No "
                               "copies it as it is)"},
                    Miss{"Fy (kg/cm2", "opens a bracket that it does not close"},
                    Miss{"Fcu [MPa", "opens a bracket that it does not close"},
                    Miss{"Fuc (kg/cm2", "opens a bracket that it does not close"}),
    [](const testing::TestParamInfo<Miss>& p) { return "Row" + std::to_string(p.index); });

TEST(KeepColumn, CopiesANearMissItNamesAndNoOther)
{
    // Both near misses are on the keep list, so they are copied and have no input, while Nu
    // between them is still read as an input.
    const HeaderMap map = mapHeader({"mark", "No", "Nu", "Qy"}, 1, ColumnUnits::Known, {"No", "Qy"});
    EXPECT_EQ(map.inputOf[1], std::nullopt);
    EXPECT_EQ(map.inputOf[2], in("Nu"));
    EXPECT_EQ(map.inputOf[3], std::nullopt);
    EXPECT_THROW(mapHeader({"mark", "No", "Nu", "Qy"}, 1, ColumnUnits::Known, {"No"}), CsvError) << "Qy not kept";
    try {
        // The keep list is matched letter for letter: "Mark" does not find the column "mark", and
        // a kept name that finds no column is an error rather than being passed over.
        mapHeader({"mark", "Nu"}, 1, ColumnUnits::Known, {"Mark"});
        FAIL() << "accepted";
    } catch (const CsvError& error) {
        EXPECT_EQ(error.reason(), "--keep-column Mark names no column of the header");
    }
}

// Bracketed words that are no unit of an input, and brackets closed, stay as they were: copied.
TEST(OpenBracket, IsRefusedOnlyAfterAnInputsName)
{
    // The first two names open a bracket too, but no input's name stands before it, so they are
    // copied and not refused as "Fy (kg/cm2" is.
    const HeaderMap map = mapHeader({"mark (A", "notes [site", "Qu", "b (cm)"}, 1);
    EXPECT_EQ(map.inputOf[0], std::nullopt);
    EXPECT_EQ(map.inputOf[1], std::nullopt);
    EXPECT_EQ(map.inputOf[3], in("b"));
}

struct HiddenCharacter {
    const char* name;
    // A std::string and not a const char*, since one row holds a zero character, at which a plain
    // C string would end.
    std::string header;
    const char* reason; // empty: taken, the column copied
};

class HiddenCharacters : public testing::TestWithParam<HiddenCharacter> {};

// One body serves both outcomes. A header that is taken must have no reason in its row and be
// copied; a refused one must give the row's reason word for word, so a refusal of a row that
// should be taken fails there as well.
TEST_P(HiddenCharacters, AreRefusedNamingTheColumnAndTheCharacter)
{
    const HiddenCharacter& c = GetParam();
    try {
        const HeaderMap map = mapHeader({"Nu", c.header}, 1, ColumnUnits::Known);
        EXPECT_STREQ(c.reason, "") << "taken";
        EXPECT_EQ(map.inputOf[1], std::nullopt);
    } catch (const CsvError& error) {
        EXPECT_EQ(error.reason(), c.reason);
    }
}

// The hidden characters are written as their UTF-8 bytes: E2 80 8B is U+200B, the code point that
// the refusal spells out. The refusal places the character after the text that precedes it, or
// before the rest of the name when it comes first. The length 3 given for "N\0u" keeps the letter
// behind the zero. The soft hyphen row shows that a column which would only be copied is refused
// too.
INSTANTIATE_TEST_SUITE_P(
    Table, HiddenCharacters,
    testing::Values(
        HiddenCharacter{"ZeroWidthSpaceAfter", "Qu\xE2\x80\x8B",
                        "the column \"Qu<U+200B>\" holds an invisible character, U+200B after \"Qu\"; retype its name"},
        HiddenCharacter{"ByteOrderMarkBefore", "\xEF\xBB\xBFQu",
                        "the column \"<U+FEFF>Qu\" holds an invisible character, U+FEFF before \"Qu\"; retype its "
                        "name"},
        HiddenCharacter{"NulInside", std::string("N\0u", 3),
                        "the column \"N<U+0000>u\" holds an invisible character, U+0000 after \"N\"; retype its name"},
        HiddenCharacter{"RightToLeftMarkInAUnit", "Fcu (kg/cm2\xE2\x80\x8F)",
                        "the column \"Fcu (kg/cm2<U+200F>)\" holds an invisible character, U+200F after \"Fcu "
                        "(kg/cm2\"; retype its name"},
        HiddenCharacter{"SoftHyphenInACopiedColumn", "re\xC2\xADmarks",
                        "the column \"re<U+00AD>marks\" holds an invisible character, U+00AD after \"re\"; retype "
                        "its name"},
        HiddenCharacter{"LineBreakInAnInput", "Qu\n(t)",
                        "the column \"Qu<U+000A>(t)\" holds an invisible character, U+000A after \"Qu\"; retype its "
                        "name"},
        // A spreadsheet's cell may show a line break: a copied column's name may hold one.
        HiddenCharacter{"LineBreakInACopiedColumn", "site\nnotes", ""},
        // A tab is a blank, as before: "Qu\t(t)" is Qu in t, and another copied column.
        HiddenCharacter{"TabInACopiedColumn", "site\tnotes", ""},
        HiddenCharacter{"ArabicName", "\xD9\x85\xD9\x84\xD8\xA7\xD8\xAD\xD8\xB8\xD8\xA9", ""}),
    [](const testing::TestParamInfo<HiddenCharacter>& p) { return std::string(p.param.name); });

// The window's captions as headers, each giving its input, its unit checked as a bracketed one.
struct Caption {
    const char* name;
    const char* header;
    std::optional<std::size_t> input; // none: refused
    const char* unit;                 // the unit's name, null where none is given
};

class Captions : public testing::TestWithParam<Caption> {};

// A caption may be refused only where its row names no input, and taken only where it names one.
// The unit is checked as well, including that none is recorded when the caption gives none.
TEST_P(Captions, GiveTheFieldTheyCaption)
{
    const Caption& c = GetParam();
    try {
        const HeaderMap map = mapHeader({"mark", c.header}, 1, ColumnUnits::Known);
        // Has to be an ASSERT: it leaves the test before c.input is dereferenced below for a row
        // that has none.
        ASSERT_TRUE(c.input) << "taken";
        EXPECT_EQ(map.inputOf[1], c.input);
        // The two tables of the map are indexed differently: inputOf by the column's place in the
        // header, unitOf by the input's index.
        const KnownUnit* unit = map.unitOf[*c.input];
        if (c.unit) {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->unit->name, c.unit);
        } else {
            EXPECT_EQ(unit, nullptr);
        }
    } catch (const CsvError& error) {
        EXPECT_FALSE(c.input) << error.reason();
    }
}

// A caption works with or without its unit, and the period after "(mm)" may be left out. "ton" is
// read as t. The caption of a bar in cm is refused, since bars are taken in mm only.
INSTANTIATE_TEST_SUITE_P(Table, Captions,
                         testing::Values(Caption{"VerticalStirrupsSteel", "Fy vl.s", in("Fyv"), nullptr},
                                         Caption{"HorizontalStirrupsSteel", "Fy hl.s", in("Fyh"), nullptr},
                                         Caption{"StirrupsSteelWithItsUnit", "Fy hl.s (MPa)", in("Fyh"), "MPa"},
                                         Caption{"Span", "a (cm)", in("a"), "cm"},
                                         Caption{"LoadInTons", "Qu (ton)", in("Qu"), "t"},
                                         Caption{"VerticalStirrups", "VL. stirrups dim (mm)", in("phiV"), "mm"},
                                         Caption{"HorizontalStirrupsBare", "HL. stirrups dim", in("phiH"), nullptr},
                                         Caption{"MainSteelWithItsPeriod", "main steel dim (mm).", in("phiMain"), "mm"},
                                         Caption{"MainSteelWithoutIt", "main steel dim (mm)", in("phiMain"), "mm"},
                                         Caption{"BarsInCentimetres", "VL. stirrups dim (cm)", std::nullopt, nullptr},
                                         // The two fields of branches share their caption, which names neither.
                                         Caption{"Branches", "branches", std::nullopt, nullptr}),
                         [](const testing::TestParamInfo<Caption>& p) { return std::string(p.param.name); });

// A blank record is skipped by the run: every cell of it empty or blanks, and all of them kept.
TEST(BlankRecord, IsEveryCellEmptyOrBlanks)
{
    EXPECT_TRUE(isBlankRecord({"", "", ""}, 3)) << "a row of empty cells";
    EXPECT_TRUE(isBlankRecord({"   "}, 1)) << "a line of spaces";
    EXPECT_TRUE(isBlankRecord({"\t", "\xC2\xA0", " "}, 3)) << "tabs and no-break spaces";
    EXPECT_FALSE(isBlankRecord({"", "", "0"}, 3));
    EXPECT_FALSE(isBlankRecord({"", "-", ""}, 3));
    // The number is the count of cells in the record, which may be more than were kept: two blank
    // cells out of five leave three unknown, so the record must not be skipped.
    EXPECT_FALSE(isBlankRecord({"", ""}, 5)) << "cells not kept are not known to be blank";
    const std::string_view views[] = {"", " ", "x"};
    // The count ends the look at the second cell, so the "x" behind it does not matter; with a
    // count of 3 it does, and the record is no longer blank.
    EXPECT_TRUE(isBlankRecord(views, 2, 2));
    EXPECT_FALSE(isBlankRecord(views, 3, 3));
}

// A units row has a unit in at least one input's cell and otherwise only blanks there; the cell of
// a copied column, such as "units" under mark, does not decide it. One number among the inputs is
// enough to make it a row to design.
TEST(UnitsRow, IsTheRowOfUnitsOnlyAndChecksThem)
{
    const HeaderMap map = mapHeader({"mark", "Qu", "Fcu", "brV"}, 1);
    EXPECT_TRUE(isUnitsRow({"", "t", "kg/cm2", ""}, map, 2));
    EXPECT_TRUE(isUnitsRow({"units", "T", "", "-"}, map, 2));
    EXPECT_FALSE(isUnitsRow({"A", "30", "250", "2"}, map, 2));
    EXPECT_FALSE(isUnitsRow({"A", "t", "250", "2"}, map, 2)) << "a number in it: a row to design";
    EXPECT_FALSE(isUnitsRow({"A", "", "", ""}, map, 2)) << "blank inputs: a row to design, and warned";
    EXPECT_FALSE(isUnitsRow({"A", "x", "abc", ""}, map, 2)) << "text that is no unit";
    // MPa is a unit the tool knows, but this map was made without ColumnUnits::Known and does not
    // take it for Fcu. That is an error, where the unknown words of the row above only make it no
    // units row.
    EXPECT_THROW(isUnitsRow({"", "t", "MPa", ""}, map, 2), CsvError);
}

// A column's unit, by its header's brackets: each spelling the unit of the input it marks, and
// none but t, cm and kg/cm2 where only those are taken (the window's design files).
struct MarkedColumn {
    const char* name;
    const char* header;
    const char* unit; // the unit's name; null: refused
    bool procedures;  // taken where only t, cm and kg/cm2 are
};

class MarkedColumns : public testing::TestWithParam<MarkedColumn> {};

// Each row is tried under both sets of units. "Qu (kN)" must be taken under Known and refused
// under TCm, "Qu (tonne)" taken under both, and "Qu (kip)", which has no unit in its row, refused
// under both.
TEST_P(MarkedColumns, GiveTheirUnit)
{
    const MarkedColumn& c = GetParam();
    for (const ColumnUnits units : {ColumnUnits::Known, ColumnUnits::TCm}) {
        const bool taken = c.unit && (units == ColumnUnits::Known || c.procedures);
        try {
            const HeaderMap map = mapHeader({"mark", c.header}, 1, units);
            ASSERT_TRUE(taken) << "taken";
            // The column's input is looked up first, because units are stored by input and not by
            // column.
            const KnownUnit* unit = map.unitOf[*map.inputOf[1]];
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->unit->name, c.unit);
        } catch (const CsvError& error) {
            EXPECT_FALSE(taken) << error.reason();
        }
    }
}

// Several spellings lead to one name: "tonne" and "ton" to t, "N/mm^2" and the form with a raised
// two to N/mm2. A bracket has to match as a whole, so "kN.m" is refused and not read as kN. Bars
// in mm are taken under both sets.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkedColumns,
    testing::Values(MarkedColumn{"Tonnes", "Qu (tonne)", "t", true}, MarkedColumn{"Tons", "Nu [ton]", "t", true},
                    MarkedColumn{"Kilonewtons", "Qu (kN)", "kN", false},
                    MarkedColumn{"KilonewtonsInCapitals", "Qu (KN)", "kN", false},
                    MarkedColumn{"Newtons", "Nu [N]", "N", false},
                    MarkedColumn{"NewtonsPerSquareMillimetre", "Fcu (N/mm\xC2\xB2)", "N/mm2", false},
                    MarkedColumn{"NewtonsPerMillimetreSquared", "Fy [N/mm^2]", "N/mm2", false},
                    MarkedColumn{"Megapascals", "Fyv (MPa)", "MPa", false},
                    MarkedColumn{"KilogramsForce", "Fyh (kgf/cm2)", "kg/cm2", true},
                    MarkedColumn{"Millimetres", "a (mm)", "mm", false}, MarkedColumn{"Metres", "t [m]", "m", false},
                    MarkedColumn{"Centimetres", "cover (cm)", "cm", true},
                    MarkedColumn{"BarsInMillimetres", "phiMain (mm)", "mm", true},
                    MarkedColumn{"ACount", "brV (no.)", "", true},
                    // Units of another dimension, or that the tool reads nothing in.
                    MarkedColumn{"AMomentForALoad", "Qu (kN.m)", nullptr, false},
                    MarkedColumn{"AStressForALength", "b (MPa)", nullptr, false},
                    MarkedColumn{"BarsInCentimetres", "phiV (cm)", nullptr, false},
                    MarkedColumn{"Kips", "Qu (kip)", nullptr, false}, MarkedColumn{"Inches", "a (in)", nullptr, false}),
    [](const testing::TestParamInfo<MarkedColumn>& p) { return std::string(p.param.name); });

struct RefusedUnit {
    const char* name;
    std::vector<std::string> header, unitsRow; // no units row: refused by its header
    const char* reason;
};

class RefusedUnits : public testing::TestWithParam<RefusedUnit> {};

// A row is refused either by its header, when mapHeader throws, or by its units row. The ASSERT
// tells the two apart: reaching it without a units row means that a header was taken which should
// have been refused.
TEST_P(RefusedUnits, NameTheColumnAndTheUnitsItTakes)
{
    try {
        // Not const, since takeUnitsRow records the units it reads in the map.
        HeaderMap map = mapHeader(GetParam().header, 1, ColumnUnits::Known);
        ASSERT_FALSE(GetParam().unitsRow.empty()) << "the header was taken";
        takeUnitsRow(GetParam().unitsRow, map, 2);
        FAIL() << "the units row was taken";
    } catch (const CsvError& error) {
        // The whole reason is compared, not a part as for near misses, because the list of units
        // offered differs with the input's dimension.
        EXPECT_EQ(error.reason(), GetParam().reason);
    }
}

// The first five rows have one refused header for each kind of input: load, stress, length, bar
// and count. In the last, the row's t is a proper unit for Qu, but it contradicts the kN of the
// header, and neither is allowed to win silently.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedUnits,
    testing::Values(
        RefusedUnit{"ALoad",
                    {"Qu (kip)"},
                    {},
                    "the column \"Qu (kip)\" gives \"kip\" as the unit of Qu, which the tool reads in t, kN or N"},
        RefusedUnit{"AStress",
                    {"mark", "Fcu [psi]"},
                    {},
                    "the column \"Fcu [psi]\" gives \"psi\" as the unit of Fcu, which the tool reads in kg/cm2, "
                    "N/mm2 or MPa"},
        RefusedUnit{"ALength",
                    {"a (ft)"},
                    {},
                    "the column \"a (ft)\" gives \"ft\" as the unit of a, which the tool reads in cm, mm or m"},
        RefusedUnit{"ABar",
                    {"phiH (cm)"},
                    {},
                    "the column \"phiH (cm)\" gives \"cm\" as the unit of phiH, which the "
                    "tool reads in mm"},
        RefusedUnit{"ACount",
                    {"brH (mm)"},
                    {},
                    "the column \"brH (mm)\" gives \"mm\" as the unit of brH, which the "
                    "tool reads as a count"},
        RefusedUnit{"InTheUnitsRow",
                    {"mark", "Qu", "y"},
                    {"", "kN", "in"},
                    "the units row gives \"in\" as the unit of y, which the tool reads in cm, mm or m"},
        RefusedUnit{"InTheUnitsRowAgainstTheHeader",
                    {"Qu (kN)", "b"},
                    {"t", "mm"},
                    "the units row gives \"t\" as the unit of Qu (kN), whose header gives kN"}),
    [](const testing::TestParamInfo<RefusedUnit>& p) { return std::string(p.param.name); });

TEST(UnitsRow, MarksTheColumnsItGivesAUnit)
{
    HeaderMap map = mapHeader({"mark", "Qu (kN)", "Fcu", "a", "brV", "phiV"}, 1, ColumnUnits::Known);
    // The row repeats kN for Qu in other capitals, which agrees with the header and is accepted.
    // The return value says whether the row was a units row; only then is the map changed.
    ASSERT_TRUE(takeUnitsRow({"", "KN", "N/mm\xC2\xB2", "", "-", "mm"}, map, 2));
    // Addresses are compared, so the map must point at the unit held by UnitSystem::si() itself
    // and not at an equal copy.
    EXPECT_EQ(map.unitOf[in("Qu")]->unit, &UnitSystem::si().unit(Dimension::Force)) << "the same unit as its header's";
    EXPECT_EQ(map.unitOf[in("Fcu")]->unit, &UnitSystem::si().unit(Dimension::Stress));
    EXPECT_EQ(map.unitOf[in("a")], nullptr) << "blank: read in t, cm and kg/cm2";
    EXPECT_EQ(map.unitOf[in("phiV")]->system, nullptr) << "bars are in mm in either system";
    // The map has an entry for an input that no column of the header gives, so it can be asked
    // about t and answers null.
    EXPECT_EQ(map.unitOf[in("t")], nullptr) << "no column";

    HeaderMap data = mapHeader({"mark", "Qu (kN)", "Fcu"}, 1, ColumnUnits::Known);
    // Qu already has its unit from the header here, but the numbers 300 and 25 still make this a
    // row to design, and Fcu stays without a unit.
    EXPECT_FALSE(takeUnitsRow({"A", "300", "25"}, data, 2));
    EXPECT_EQ(data.unitOf[in("Fcu")], nullptr) << "a row to design marks nothing";
}

} // namespace
} // namespace corbel::schedule
