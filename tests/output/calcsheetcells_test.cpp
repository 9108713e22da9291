// The cells the export writes, without an office: their references in the order written, the
// values that cannot be formed, and the stamp's form.

#include "designtexts.h"

#include "design/designcommand.h"
#include "output/calcsheetcells.h"

#include <gtest/gtest.h>

#include <functional>

namespace corbel::output {
namespace {

std::vector<QString> references(const std::vector<CalcSheetCell>& cells)
{
    std::vector<QString> refs;
    for (const CalcSheetCell& c : cells) refs.push_back(c.reference);
    return refs;
}

TEST(CalcSheetCells, ReferencesInTheOrderWritten)
{
    DesignState state;
    const test::Texts texts; // holds the texts that the views of `fields` point into
    const FieldTexts fields = texts.fields();
    designCommand(fields, state, ".");
    const std::vector<QString> expected = {
        "e6", "e7", "e8", "e9", "e10", "e11", "e12", "e13", "e14", "e15", "e16", "e17", "c21",
        "c22", "c23", "c25", "c34", "c36", "b38", "e38", "l36", "e39", "d42", "d43", "d44", "d46",
        "j46", "m46", "d48", "e49", "h49", "n49", "e53", "f54", "i54", "b18", "j56"};
    const std::vector<CalcSheetCell> cells = calcSheetCells(fields, state, QStringLiteral("stamp"));
    EXPECT_EQ(references(cells), expected);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(calcSheetCellCount));
    EXPECT_EQ(std::get<QString>(*cells[35].value), QString()) << "b18 is cleared with the empty text";
    EXPECT_EQ(std::get<QString>(*cells[36].value), QStringLiteral("stamp"));
}

struct NoValue {
    const char* name;
    std::function<test::Texts()> texts; // the fields at the export, after a design on the defaults
    std::vector<QString> without;       // the cells that get no value
};

class CellsWithoutAValue : public testing::TestWithParam<NoValue> {};

TEST_P(CellsWithoutAValue, AreTheOnesThatCannotBeFormed)
{
    DesignState state;
    designCommand(test::Texts().fields(), state, ".");
    const test::Texts texts = GetParam().texts();
    std::vector<QString> without;
    for (const CalcSheetCell& c : calcSheetCells(texts.fields(), state, QString()))
        if (!c.value) {
            without.push_back(c.reference);
            EXPECT_FALSE(c.whyNoValue.isEmpty()) << c.reference.toStdString();
        }
    EXPECT_EQ(without, GetParam().without);
}

INSTANTIATE_TEST_SUITE_P(
    CalcSheetCells, CellsWithoutAValue,
    testing::Values(NoValue{"Defaults", [] { return test::Texts(); }, {}},
                    NoValue{"QuZeroLeavesNuOverQu", [] { return test::Texts({{"Qu", "0"}}); }, {"c22"}},
                    NoValue{"ZeroEffectiveDepthLeavesTheSpanRatio", [] { return test::Texts({{"cover", "70"}}); }, {"c21"}},
                    NoValue{"TeBeyondTheRangeLeavesBothItsCells", [] { return test::Texts({{"te", "1e999"}}); }, {"e17", "c23"}},
                    NoValue{"TextReadsZeroAndIsWritten", [] { return test::Texts({{"te", "deep"}}); }, {}}),
    [](const testing::TestParamInfo<NoValue>& row) { return std::string(row.param.name); });

struct Stamp {
    const char* name;
    QLocale locale;
    const char* expected;
};

class Stamps : public testing::TestWithParam<Stamp> {};

TEST_P(Stamps, AreShortDateUnderscoreShortTime)
{
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(calcSheetStamp(when, GetParam().locale).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CalcSheetCells, Stamps,
                         testing::Values(Stamp{"British", QLocale(QLocale::English, QLocale::UnitedKingdom), "07/03/2026 _ 14:05"},
                                         Stamp{"American", QLocale(QLocale::English, QLocale::UnitedStates), "3/7/26 _ 2:05 PM"},
                                         Stamp{"German", QLocale(QLocale::German, QLocale::Germany), "07.03.26 _ 14:05"}),
                         [](const testing::TestParamInfo<Stamp>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corbel::output
