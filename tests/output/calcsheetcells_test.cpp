// The cells the export writes, without an office, from the standing design's record: their
// references in the order written, the values that cannot be formed, and the stamp's form.

#include "checkcases.h"
#include "designtexts.h"

#include "design/designcommand.h"
#include "design/ecp203/sheet.h"
#include "design/units.h"
#include "output/calcsheet/calcsheetcells.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/localenumbers.h"

#include <gtest/gtest.h>

#include <functional>

namespace corbel::output {
namespace {

// Bound while the program's static objects are initialised, so defaultCode() has to work before
// main runs and its sheet pointer must not be null.
const SheetLayout& sheet = *defaultCode().sheet;

// Keeps order and duplicates, so comparing the result with a list also catches a cell written
// twice or out of turn.
std::vector<QString> references(const std::vector<CalcSheetCell>& cells)
{
    std::vector<QString> refs;
    for (const CalcSheetCell& c : cells) refs.push_back(c.reference);
    return refs;
}

TEST(CalcSheetCells, ReferencesInTheOrderWritten)
{
    const DesignRecord design = test::designed(test::Texts());
    // The working cells come first, from the inputs in column e to i54; b18, which is cleared, and
    // j56, which takes the stamp, close the list at indexes 35 and 36. A cell added to the export
    // has to be added here at the place where it is written.
    const std::vector<QString> expected = {"e6",  "e7",  "e8",  "e9",  "e10", "e11", "e12", "e13", "e14", "e15",
                                           "e16", "e17", "c21", "c22", "c23", "c25", "c34", "c36", "b38", "e38",
                                           "l36", "e39", "d42", "d43", "d44", "d46", "j46", "m46", "d48", "e49",
                                           "h49", "n49", "e53", "f54", "i54", "b18", "j56"};
    const std::vector<CalcSheetCell> cells = calcSheetCells(sheet, design, QStringLiteral("stamp"));
    EXPECT_EQ(references(cells), expected);
    // This stops the test before the two fixed indexes below are read; with fewer than 37 cells
    // they would run past the end of the vector.
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(ecp203::sheetCellCount));
    EXPECT_EQ(std::get<QString>(*cells[35].value), QString()) << "b18 is cleared with the empty text";
    // The stamp is passed in by the caller and must arrive in its cell unaltered.
    EXPECT_EQ(std::get<QString>(*cells[36].value), QStringLiteral("stamp"));
}

// Works for text cells only: std::get throws when a value holds a number. A cell without a value
// becomes "(none)", which keeps it apart from one that is written with the empty text.
std::vector<std::pair<QString, QString>> written(const std::vector<CalcSheetCell>& cells)
{
    std::vector<std::pair<QString, QString>> texts;
    for (const CalcSheetCell& c : cells)
        texts.emplace_back(c.reference, c.value ? std::get<QString>(*c.value) : QStringLiteral("(none)"));
    return texts;
}

// The engine's table of code checks, as the sheet writes them: a verdict in each check's row and
// the words of the broken ones, one a row, in the words the window uses.
class CheckCells : public testing::TestWithParam<test::CheckCase> {};

// Runs one row of the case table through the engine and builds the expected cells from that same
// row: seven verdicts first, then four rows of words, eleven cells in all. The comparison covers
// references, texts and order together.
TEST_P(CheckCells, TellTheChecksInTheWindowsWords)
{
    const test::CheckCase& c = GetParam();
    const DesignRecord design = test::designed(test::Texts(c.changes));
    // A design that did not complete would have no results to check, so the comparison below would
    // say nothing about the words.
    ASSERT_EQ(design.status, RunStatus::Designed);
    // The expected verdict comes from the checks the case lists as broken, not from the design, so
    // a check the engine judges wrongly shows up as a difference.
    auto verdict = [&](const char* check) {
        return test::breaks(c, check) ? QStringLiteral("NOT OK") : QStringLiteral("OK");
    };
    // The verdict cells stand in the order they are written, which is down the sheet's column l.
    std::vector<std::pair<QString, QString>> expected = {{"l21", verdict("short-corbel")},
                                                         {"l22", verdict("load-ratio")},
                                                         {"l23", verdict("outer-depth")},
                                                         {"l45", verdict("main-bar-spacing")},
                                                         {"l51", verdict("horizontal-stirrup-spacing")},
                                                         {"l53", verdict("vertical-branch-spacing")},
                                                         {"l55", verdict("stirrup-spacing")}};
    // One a row, the fourth holding the rest.
    QStringList words;
    for (const std::string& said : test::brokenWords(c)) words << QString::fromStdString(said);
    // With six texts, the rows hold the first, the second, the third, and "fourth; fifth; sixth".
    // The right side is worked out in full before the assignment, so mid(3) still sees the whole
    // list.
    if (words.size() > 4) words = words.mid(0, 3) << words.mid(3).join(QStringLiteral("; "));
    // Rows d58 to d61 are expected each time. A row with nothing to say is written with the empty
    // text and is not left out, so a design with no broken check still yields all eleven cells.
    for (qsizetype row = 0; row < 4; ++row)
        expected.emplace_back(QStringLiteral("d%1").arg(58 + row), row < words.size() ? words[row] : QString());
    const std::vector<CalcSheetCell> cells = calcSheetCheckCells(sheet, design, ".");
    EXPECT_EQ(written(cells), expected);
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(ecp203::sheetCheckCellCount));
}

INSTANTIATE_TEST_SUITE_P(Table, CheckCells, testing::ValuesIn(test::checkCases),
                         [](const testing::TestParamInfo<test::CheckCase>& p) { return std::string(p.param.name); });

TEST(CheckCells, WriteTheLocalesDecimalSeparatorAndReadItsComma)
{
    // The standing t = 70 and cover = 5 give d = 65, so a/d = 80 / 65 = 1.23. With the comma read
    // as a decimal mark, Nu/Qu = 5.7 / 30 = 0.19; had the reading stopped at the comma, the ratio
    // would be 5 / 30 = 0.17 and the second text would differ.
    const DesignRecord design =
        test::designed(test::Texts({{"a", "80"}, {"Nu", "5,7"}}), ",", DecimalMark::PeriodOrComma);
    const std::vector<CalcSheetCell> cells = calcSheetCheckCells(sheet, design, ",");
    // Indexes 7 and 8 are d58 and d59, the first two rows of words after the seven verdicts. Both
    // the worked-out ratio and the limit in the sentence carry the comma.
    EXPECT_EQ(std::get<QString>(*cells[7].value),
              QStringLiteral("a/d = 1,23 is above 1: the member is not a short corbel"));
    EXPECT_EQ(std::get<QString>(*cells[8].value),
              QStringLiteral("Nu/Qu = 0,19 is below 0,2: Nu is to be taken as at least 0,2 Qu"));
}

// An SI design fills the sheet in the sheet's own units, the inputs converted, and its heading
// says how; its check words are the sheet's, in t, cm and kg/cm2.
TEST(CalcSheetCells, OfAnSiDesignAreInTheSheetsUnits)
{
    // Only a and te differ from the standing design. They break two checks, so the comparison of
    // the words below has sentences with lengths and ratios in them to compare.
    const test::Texts inTcm({{"a", "80"}, {"te", "20"}});
    // The same design typed in SI units, each field given: Qu = 30 t x 9.80665 = 294.1995 kN, Fcu
    // = 250 kg/cm2 x 0.0980665 = 24.516625 N/mm2, a = 80 cm x 10 = 800 mm. If a standing value
    // changes, its converted value here has to change with it.
    const test::Texts inSi({{"Qu", "294.1995"},
                            {"Nu", "58.8399"},
                            {"Fcu", "24.516625"},
                            {"Fy", "353.0394"},
                            {"Fyv", "235.3596"},
                            {"Fyh", "353.0394"},
                            {"a", "800"},
                            {"y", "100"},
                            {"t", "700"},
                            {"te", "200"},
                            {"cover", "50"},
                            {"b", "350"}});
    const DesignRecord tcm = test::designed(inTcm);
    const DesignRecord si = test::designed(inSi, ".", DecimalMark::Period, UnitSystem::si());
    // Keeps the cells that hold a number, with their references. Text cells and cells without a
    // value drop out, so a number missing from one design but present in the other still makes the
    // lists differ.
    const auto values = [](const std::vector<CalcSheetCell>& cells) {
        std::vector<std::pair<QString, double>> numbers;
        for (const CalcSheetCell& c : cells)
            if (c.value && std::holds_alternative<double>(*c.value))
                numbers.emplace_back(c.reference, std::get<double>(*c.value));
        return numbers;
    };
    // The numbers are compared for equality, with no tolerance: converting the SI inputs must give
    // the very values that are typed in the sheet's own units, down to the last bit.
    EXPECT_EQ(values(calcSheetCells(sheet, si, QString())), values(calcSheetCells(sheet, tcm, QString())));
    EXPECT_EQ(written(calcSheetCheckCells(sheet, si, ".")), written(calcSheetCheckCells(sheet, tcm, ".")));

    // Given a unit system other than the sheet's, the title block gets a fifth cell after the four
    // project lines: the heading in a2, which names the typed units and the factors used.
    const std::vector<CalcSheetCell> title = calcSheetTitleCells(sheet, ProjectLines{}, UnitSystem::si());
    ASSERT_EQ(title.size(), 5u);
    EXPECT_EQ(title.back().reference, QStringLiteral("a2"));
    EXPECT_EQ(
        std::get<QString>(*title.back().value),
        QStringLiteral("Design to the Egyptian Code ECP 203-2007, ultimate limit state. Units: t, cm, kg/cm², cm², "
                       "mm, t.m; typed in kN, mm, N/mm2 and converted, 1 t = 9.80665 kN, 1 cm = 10 mm, 1 kg/cm2 "
                       "= 0.0980665 N/mm2."));
    // Without the third argument the heading is not among the cells, so the text the template
    // holds there is left as it is.
    EXPECT_EQ(calcSheetTitleCells(sheet, ProjectLines{}).size(), 4u)
        << "a design in the sheet's units leaves the heading";
}

// A right-to-left override in a project line reversed the text after it in the sheet ("evil"
// printed "live"): each bidirectional control is written as a visible mark instead.
TEST(CalcSheetCells, TheTitleBlockShowsBidirectionalControlsNeverObeysThem)
{
    // The right-to-left override, the left-to-right isolate and the left-to-right mark. All three
    // are invisible in print, so they are made from their code points.
    const QString rlo = QString(QChar(0x202E)), lri = QString(QChar(0x2066)), lrm = QString(QChar(0x200E));
    // The controls stand inside, at the start and at the end of a line, and the fourth line has
    // none, so a replacement that misses either end of the text is caught.
    const std::vector<CalcSheetCell> title = calcSheetTitleCells(
        sheet, ProjectLines{QStringLiteral("Depot ") + rlo + QStringLiteral("evil"), lri + QStringLiteral("C1"),
                            QStringLiteral("A") + lrm, QStringLiteral("B")});
    ASSERT_EQ(title.size(), 4u);
    EXPECT_EQ(std::get<QString>(*title[0].value), QStringLiteral("Depot <U+202E>evil"));
    EXPECT_EQ(std::get<QString>(*title[1].value), QStringLiteral("<U+2066>C1"));
    EXPECT_EQ(std::get<QString>(*title[2].value), QStringLiteral("A<U+200E>"));
    EXPECT_EQ(std::get<QString>(*title[3].value), QStringLiteral("B"));
    // The Arabic letter mark, the two direction marks, the embeddings and overrides with their
    // closing character, and the isolates with theirs. The loop asks only that the control itself
    // is gone; the form of the visible mark is checked above.
    for (const int code :
         {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069})
        EXPECT_FALSE(withVisibleControls(QString(QChar(code))).contains(QChar(code))) << code;
    // The last letter is Hebrew and runs right to left by itself, yet it is a letter and no
    // control, so it has to pass unchanged.
    EXPECT_EQ(withVisibleControls(QStringLiteral("C5 \u00dc \u05d0")), QStringLiteral("C5 \u00dc \u05d0"))
        << "letters of any script stay";
}

// A design and the references of the cells that get no value from it, in the order the cells are
// written.
struct NoValue {
    const char* name;
    // A function, so the Texts are made when the test runs and not when the table of parameters is
    // built.
    std::function<test::Texts()> texts; // the fields of the standing design
    std::vector<QString> without;       // the cells that get no value
};

class CellsWithoutAValue : public testing::TestWithParam<NoValue> {};

TEST_P(CellsWithoutAValue, AreTheOnesThatCannotBeFormed)
{
    const DesignRecord design = test::designed(GetParam().texts());
    // The case is about single cells that fail while the design as a whole succeeds, so a design
    // that was refused would make it meaningless.
    ASSERT_TRUE(design.designed);
    std::vector<QString> without;
    for (const CalcSheetCell& c : calcSheetCells(sheet, design, QString()))
        if (!c.value) {
            // A cell without a value must carry its reason, since that is what the user can be
            // told.
            without.push_back(c.reference);
            EXPECT_FALSE(c.whyNoValue.isEmpty()) << c.reference.toStdString();
        }
    EXPECT_EQ(without, GetParam().without);
}

INSTANTIATE_TEST_SUITE_P(CalcSheetCells, CellsWithoutAValue,
                         testing::Values(NoValue{"Defaults", [] { return test::Texts(); }, {}},
                                         NoValue{"QuZeroLeavesNuOverQu",
                                                 [] {
                                                     // Nu / Qu would divide by zero. The design still
                                                     // goes through, and c22 is the one cell that drops
                                                     // out.
                                                     return test::Texts({{"Qu", "0"}});
                                                 },
                                                 {"c22"}},
                                         NoValue{"TextReadsZeroAndIsWritten",
                                                 [] {
                                                     // Text that is no number reads as 0, and 0 is a
                                                     // value that can be written, so no cell is left out
                                                     // for it.
                                                     return test::Texts({{"te", "deep"}});
                                                 },
                                                 {}}),
                         [](const testing::TestParamInfo<NoValue>& row) { return std::string(row.param.name); });

// The sheet's inputs are the design's, as it read them: the decimal comma of a comma locale too.
struct Reading {
    const char* name;
    DecimalMark mark;
    const char* Qu;
    double e10;
};

class InputsAsRead : public testing::TestWithParam<Reading> {};

// The output separator is a comma in each row and only the decimal mark varies, so the number in
// e10 shows that reading follows the mark and not the separator used for writing.
TEST_P(InputsAsRead, FollowTheDecimalMarkOfTheDesign)
{
    const Reading& r = GetParam();
    const DesignRecord design = test::designed(test::Texts({{"Qu", r.Qu}}), ",", r.mark);
    const std::vector<CalcSheetCell> cells = calcSheetCells(sheet, design, QString());
    // Pins the index used below to its cell; a change in the order written fails here with the
    // reference and not with a puzzling number.
    ASSERT_EQ(cells[4].reference, QStringLiteral("e10"));
    EXPECT_EQ(std::get<double>(*cells[4].value), r.e10);
    EXPECT_EQ(std::get<double>(*cells[4].value), test::input(design, "Qu")) << "the sheet's Qu is the design's";
}

// With the comma allowed, "32,5" and "32.5" both read as 32.5. With the period alone, reading
// "32,5" ends at the comma and leaves 32.
INSTANTIATE_TEST_SUITE_P(CalcSheetCells, InputsAsRead,
                         testing::Values(Reading{"CommaInACommaLocale", DecimalMark::PeriodOrComma, "32,5", 32.5},
                                         Reading{"PeriodInACommaLocale", DecimalMark::PeriodOrComma, "32.5", 32.5},
                                         Reading{"CommaInAPeriodLocaleEndsTheNumber", DecimalMark::Period, "32,5", 32}),
                         [](const testing::TestParamInfo<Reading>& row) { return std::string(row.param.name); });

struct LocaleCase {
    const char* name;
    QLocale locale;
    const char* separator;
    DecimalMark mark;
};

class LocaleNumbersOf : public testing::TestWithParam<LocaleCase> {};

// The separator written and the mark accepted must agree: a locale that writes a comma has to read
// one too, or a number shown by the program could not be typed back.
TEST_P(LocaleNumbersOf, ReadTheSeparatorTheyWrite)
{
    const LocaleNumbers numbers = localeNumbers(GetParam().locale);
    EXPECT_EQ(numbers.decimalSeparator, GetParam().separator);
    EXPECT_EQ(numbers.mark, GetParam().mark);
}

// German appears for two countries because the separator depends on the whole locale and not on
// the language: a comma in Germany, a period in Switzerland.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleNumbersOf,
    testing::Values(LocaleCase{"C", QLocale::c(), ".", DecimalMark::Period},
                    LocaleCase{"American", QLocale(QLocale::English, QLocale::UnitedStates), ".", DecimalMark::Period},
                    LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany), ",", DecimalMark::PeriodOrComma},
                    LocaleCase{"SwissGermanWritesAPeriod", QLocale(QLocale::German, QLocale::Switzerland), ".",
                               DecimalMark::Period}),
    [](const testing::TestParamInfo<LocaleCase>& row) { return std::string(row.param.name); });

// The name the sheet is saved under, from the name and filter entry the save dialog gives back.
struct SavedName {
    const char* name;
    const char* chosen;
    const char* filter;
    const char* savedAs;
};

class SavedNames : public testing::TestWithParam<SavedName> {};

// An offered extension at the end of the name wins over the filter, in capitals too. Otherwise the
// filter's extension is appended, even after another dot: "corbel C1.2" becomes "corbel C1.2.xls".
// A dot in a folder's name does not count, and the filter for all files adds nothing.
TEST_P(SavedNames, TakeTheChosenFiltersExtensionWhenTheyHaveNone)
{
    const SavedName& n = GetParam();
    EXPECT_EQ(calcSheetName({QString::fromUtf8(n.chosen), QString::fromUtf8(n.filter)}).toStdString(), n.savedAs);
}

INSTANTIATE_TEST_SUITE_P(
    CalcSheet, SavedNames,
    testing::Values(SavedName{"BareName", "/w/sheet1", "Microsoft Office Excel Workbook (*.xls)", "/w/sheet1.xls"},
                    SavedName{"OpenDocument", "/w/sheet1", "OpenDocument Spreadsheet (*.ods)", "/w/sheet1.ods"},
                    SavedName{"Pdf", "/w/review", "PDF, the filled sheet on one A4 page (*.pdf)", "/w/review.pdf"},
                    SavedName{"AllFilesAddsNone", "/w/sheet1", "All Files (*.*)", "/w/sheet1"},
                    SavedName{"OfferedExtensionKeptWhateverTheFilter", "/w/a.ods",
                              "Microsoft Office Excel Workbook (*.xls)", "/w/a.ods"},
                    SavedName{"ExtensionInCapitalsKept", "/w/A.XLS", "OpenDocument Spreadsheet (*.ods)", "/w/A.XLS"},
                    SavedName{"OtherDotIsNoExtension", "/w/corbel C1.2", "Microsoft Office Excel Workbook (*.xls)",
                              "/w/corbel C1.2.xls"},
                    SavedName{"DotInTheFolderOnly", "/w/v1.2/sheet", "Excel 2007-365 Workbook (*.xlsx)",
                              "/w/v1.2/sheet.xlsx"}),
    [](const testing::TestParamInfo<SavedName>& row) { return std::string(row.param.name); });

struct Stamp {
    const char* name;
    QLocale locale;
    const char* expected;
};

class Stamps : public testing::TestWithParam<Stamp> {};

// The day, 7, differs from the month, 3, so a swapped order would show. The hour, 14, tells the
// 24-hour clock from the 12-hour one, and the 9 seconds have to vanish from the short time.
TEST_P(Stamps, AreShortDateUnderscoreShortTime)
{
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(calcSheetStamp(when, GetParam().locale).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    CalcSheetCells, Stamps,
    testing::Values(Stamp{"British", QLocale(QLocale::English, QLocale::UnitedKingdom), "07/03/2026 _ 14:05"},
                    Stamp{"American", QLocale(QLocale::English, QLocale::UnitedStates), "3/7/26 _ 2:05 PM"},
                    Stamp{"German", QLocale(QLocale::German, QLocale::Germany), "07.03.26 _ 14:05"}),
    [](const testing::TestParamInfo<Stamp>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corbel::output
