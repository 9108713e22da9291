// corbel-batch on schedules as engineers' programs write them: semicolons and decimal commas,
// tabs, CRLF and a byte-order mark, a units row, thousands separators, blank cells, headers with
// units and stray blanks. Each file gives the rows it must give: their status and warnings, and
// the very quantities of the window's run on the texts the engineer meant.

#include "batchcsv.h"
#include "design/designcommand.h"
#include "design/ecp203/quantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace corbel::batch {
namespace {

using ecp203::Input;
using schedule::conventionsOf;
using schedule::resultQuantities;

struct ExpectedRow {
    using Texts = std::vector<std::pair<Input, const char*>>;
    ExpectedRow(std::map<std::string, std::string> mustHold, Texts texts = {})
        : cells(std::move(mustHold)), window(std::move(texts))
    {
    }

    std::map<std::string, std::string> cells; // what these columns must hold
    // The texts of the window's run whose quantities and lines the row must have (the other
    // fields at their defaults); none for a row that is not designed.
    Texts window;
};

struct ScheduleFile {
    const char* name;
    std::string bytes;
    std::vector<ExpectedRow> rows;
    test::Asked asked = {};
};

double numberIn(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.'); // a decimal comma where the file has them
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    return v;
}

class ScheduleFiles : public testing::TestWithParam<ScheduleFile> {};

TEST_P(ScheduleFiles, GiveTheirRows)
{
    const auto result = test::runOn(GetParam().bytes, GetParam().asked);
    ASSERT_EQ(result.status, Success) << result.diagnostic;
    ASSERT_EQ(result.rows.size(), GetParam().rows.size());
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        const ExpectedRow& expected = GetParam().rows[r];
        for (const auto& [column, text] : expected.cells)
            EXPECT_EQ(result.cell(r, column), text) << "row " << r << ", " << column;
        if (expected.window.empty()) continue;

        const DesignCode& code = defaultCode();
        FieldTexts fields = defaultTexts(code);
        for (const auto& [input, text] : expected.window) fields.set(ecp203::indexOf(input), text);
        const DesignRecord window = designCommand(fields, DesignSettings{});
        ASSERT_EQ(result.cell(r, "status"), statusName(window.stop)) << "row " << r;
        for (const std::size_t k : resultQuantities(code)) {
            const KeptSpec& q = code.kept[k];
            if (!window.wrote(k) || q.isCount) continue;
            const double v = numberIn(result.cell(r, std::string(q.name)));
            const double w = window.kept[k];
            EXPECT_EQ(std::memcmp(&v, &w, sizeof v), 0) << "row " << r << ", " << q.name << ": " << v << " for " << w;
        }
        std::string line = window.lines.mainSteel;
        if (conventionsOf(GetParam().bytes, GetParam().asked.separator, GetParam().asked.mark).decimalComma())
            std::replace(line.begin(), line.end(), '.', ',');
        EXPECT_EQ(result.cell(r, "main_line"), line) << "row " << r;
    }
}

using I = ecp203::Input;
using test::runOn;

INSTANTIATE_TEST_SUITE_P(
    Table, ScheduleFiles,
    testing::Values(
        // The one copied column of a semicolon file designed the defaults; with decimal commas the
        // second row was "2 cells where the header has 1".
        ScheduleFile{"SemicolonsAndDecimalCommas",
                     "mark;Qu;Nu\r\nC2;150;4\r\nC3;30,5;6\r\n",
                     {{{{"mark", "C2"}, {"status", "shear-friction-unsafe"}, {"Qu", "150"}, {"warnings", ""}},
                       {{I::Qu, "150"}, {I::Nu, "4"}}},
                      {{{"mark", "C3"},
                        {"Qu", "30,5"},
                        {"warnings", "Nu/Qu = 0,197 is below 0,2: Nu is to be taken "
                                     "as at least 0,2 Qu"}},
                       {{I::Qu, "30.5"}, {I::Nu, "6"}}}}},
        ScheduleFile{
            "Tabs",
            "mark\tQu\tFcu\nT1\t45,5\t300\nT2\t30\t250\n",
            {{{{"mark", "T1"}, {"warnings", "Nu/Qu = 0,13 is below 0,2: Nu is to be taken as at least 0,2 Qu"}},
              {{I::Qu, "45.5"}, {I::Fcu, "300"}}},
             {{{"mark", "T2"}}, {{I::Qu, "30"}}}}},
        ScheduleFile{"CrLfAndByteOrderMark",
                     "\xEF\xBB\xBFmark,Qu,Nu\r\nA,150,6\r\nB,30,6\r\n",
                     {{{{"mark", "A"}}, {{I::Qu, "150"}}}, {{{"mark", "B"}, {"warnings", ""}}, {{I::Qu, "30"}}}}},
        // The units row is copied, with the units of the results beside it.
        ScheduleFile{"UnitsRow",
                     "mark,Qu (t),Fcu,brV\n,t,kg/cm\xC2\xB2,-\nA,30,250,2\n",
                     {{{{"mark", ""},
                        {"Qu (t)", "t"},
                        {"Fcu", "kg/cm\xC2\xB2"},
                        {"brV", "-"},
                        {"status", ""},
                        {"Mu", "t.m"},
                        {"qu", "kg/cm2"},
                        {"C1", ""},
                        {"nMain", "bars"},
                        {"sV", "cm"}}},
                      {{{"mark", "A"}, {"warnings", ""}}, {{I::Qu, "30"}, {I::Fcu, "250"}, {I::brV, "2"}}}}},
        // A spreadsheet's thousands format read 3, and came back designed with 5125 bars: refused.
        ScheduleFile{"ThousandsSeparators",
                     "mark,Fy,Qu\nA,\"3,600\",30\nB,3 600,30\n",
                     {{{{"mark", "A"},
                        {"status", "input-error"},
                        {"message", "input data error: Fy \"3,600\" looks like 3600 written with a thousands separator "
                                    "(--decimal-comma or --decimal-point tells how to read it)"},
                        {"nMain", ""}}},
                      {{{"mark", "B"}, {"warnings", ""}}, {{I::Fy, "3600"}}}}},
        // With the decimal mark given, the comma is read as that mark reads it, and warned.
        ScheduleFile{
            "ThousandsSeparatorsWithTheMarkGiven",
            "mark,Fy,Qu\nA,\"3,600\",30\n",
            {{{{"mark", "A"},
               {"status", "designed"},
               {"nMain", "5125"},
               {"warnings",
                "Fy \"3,600\" read as 3; 5125 φ16 in one layer: clear spacing -1.6 cm is below 2.5 cm: use larger "
                "bars, two layers or a wider "
                "corbel; 2549 φ10 stirrups over 2/3 d: clear spacing -0.98 cm is below 2.5 cm: use larger stirrups "
                "with more branches, or a deeper corbel; Fy = 3 kg/cm2 is below any steel grade"}},
              {{I::Fy, "3"}}}},
            test::Asked::conventions(',', DecimalMark::Period)},
        // Where decimal commas are written, a period is the thousands separator of "3.600".
        ScheduleFile{
            "DecimalPointsWithDecimalCommas",
            "mark;Fy\nA;3.60\nB;3600\n",
            {{{{"mark", "A"},
               {"warnings", "Fy \"3.60\" read as 3,6, with a decimal point in a file of decimal commas; "
                            "4271 φ16 in one layer: clear spacing -1,59 cm is below 2,5 cm: use larger bars, "
                            "two layers or a wider corbel; 2124 φ10 stirrups over 2/3 d: clear spacing -0,98 cm "
                            "is below 2,5 cm: use larger stirrups with more branches, or a deeper corbel; Fy = "
                            "3,6 kg/cm2 is below any steel grade"}},
              {{I::Fy, "3.6"}}},
             {{{"mark", "B"}, {"warnings", ""}}, {{I::Fy, "3600"}}}}},
        // Read as 3.6, "3.600" would design a corbel a thousand times off.
        ScheduleFile{"ThousandsSeparatorsWithDecimalCommas",
                     "mark;Fy\nA;3.600\nB;3600\n",
                     {{{{"mark", "A"},
                        {"status", "input-error"},
                        {"message", "input data error: Fy \"3.600\" looks like 3600 written with a thousands "
                                    "separator (--decimal-comma or --decimal-point tells how to read it)"},
                        {"warnings", ""},
                        {"main_line", ""}}},
                      {{{"mark", "B"}, {"warnings", ""}}, {{I::Fy, "3600"}}}}},
        ScheduleFile{"DecimalCommaInACommaFile",
                     "mark,Fcu\nA,\"30,5\"\n",
                     {{{{"warnings", "Fcu \"30,5\" read as 30; Fcu = 30 kg/cm2 is below any concrete grade: is "
                                     "it in N/mm2 (30 N/mm2 = 305.9 kg/cm2)?"}},
                       {{I::Fcu, "30"}}}}},
        // A blank Qu still designs, as the window would, and says so.
        ScheduleFile{"BlankCells",
                     "mark,Qu,cover\nA,,5\nB,30,\n",
                     {{{{"status", "designed"},
                        {"warnings", "Qu blank, read as 0; Nu/Qu has no value with Qu = 0: Nu may "
                                     "not exceed Qu"}},
                       {{I::Qu, ""}}},
                      {{{"warnings", "cover blank, read as 0"}}, {{I::cover, ""}}}}},
        // Trimmed of blanks and of their units, these are the inputs' own names.
        ScheduleFile{"HeaderWithBlanksAndUnits",
                     "Qu ,Fcu (kg/cm\xC2\xB2),Nu [t], mark\n150,250,6,A\n",
                     {{{{"Qu ", "150"}, {" mark", "A"}}, {{I::Qu, "150"}}}}},
        ScheduleFile{"NoVerticalStirrupSpacingFits",
                     "mark,phiV\nA,4\n",
                     {{{{"status", "designed"},
                        {"vertical_line", "stirrup @ 0 cm"},
                        {"warnings", "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups"}},
                       {{I::phiV, "4"}}}}},
        ScheduleFile{
            "InputErrorNamesTheColumnAndItsRule",
            "mark,Fcu (kg/cm2),cover\nA,0,5\nB,250,-1\n",
            {{{{"status", "input-error"}, {"message", "input data error: Fcu (kg/cm2) must be above 0"}, {"Mu", ""}}},
             {{{"status", "input-error"}, {"message", "input data error: cover must not be negative"}}}}},
        // Strict, a doubtful reading is an input error, with nothing designed.
        ScheduleFile{
            "StrictRefusesDoubtfulReadings",
            "mark,Fy,Qu\nA,\"3,6\",30\nB,3600,\nC,3600,30\n",
            {{{{"status", "input-error"},
               {"message",
                "input data error: Fy \"3,6\" read as 3; 5125 φ16 in one layer: clear spacing -1.6 cm is below 2.5 cm: "
                "use larger bars, two layers or a wider "
                "corbel; 2549 φ10 stirrups over 2/3 d: clear spacing -0.98 cm is below 2.5 cm: use larger stirrups "
                "with more branches, or a deeper corbel; Fy = 3 kg/cm2 is below any steel grade (--strict)"},
               {"warnings",
                "Fy \"3,6\" read as 3; 5125 φ16 in one layer: clear spacing -1.6 cm is below 2.5 cm: use larger bars, "
                "two layers or a wider "
                "corbel; 2549 φ10 stirrups over 2/3 d: clear spacing -0.98 cm is below 2.5 cm: use larger stirrups "
                "with more branches, or a deeper corbel; Fy = 3 kg/cm2 is below any steel grade"},
               {"Mu", ""},
               {"main_line", ""}}},
             {{{"status", "input-error"}, {"As", ""}}},
             {{{"status", "designed"}, {"warnings", ""}}, {{I::Qu, "30"}}}},
            test::Asked::strictly()},
        // For a reviewer: the columns chosen, in their order, the quantities rounded.
        ScheduleFile{"ChosenColumnsRounded",
                     "mark,Qu\nA,30\n",
                     {{{{"mark", "A"}, {"As", "8.59"}, {"Mu", "12.90"}, {"nMain", "5"}}}},
                     test::Asked::columnsOf("mark,As,Mu,nMain", 2)},
        ScheduleFile{
            "ForcedSeparatorAndDecimalComma",
            "mark,Qu\nA,\"30,5\"\n",
            {{{{"warnings", "Nu/Qu = 0,197 is below 0,2: Nu is to be taken as at least 0,2 Qu"}}, {{I::Qu, "30.5"}}}},
            test::Asked::conventions(',', DecimalMark::PeriodOrComma)}),
    [](const testing::TestParamInfo<ScheduleFile>& p) { return std::string(p.param.name); });

TEST(ScheduleFiles, ChosenColumnsAreTheOnlyOnes)
{
    const auto result = runOn("mark,Qu\nA,30\n", test::Asked::columnsOf("As, Qu,status"));
    EXPECT_EQ(result.header, (std::vector<std::string>{"As", "Qu", "status"}));
    EXPECT_EQ(result.output, "As,Qu,status\n8.59008097165992,30,designed\n");
}

TEST(ScheduleFiles, PlainCommaFileKeepsItsBytes)
{
    // Only the warnings column is new: quantities in the shortest exact form, a period, commas.
    const auto result = runOn("mark,Qu,Nu\nA,30,6\n");
    EXPECT_EQ(result.output,
              "mark,Qu,Nu,status,message,warnings,Mu,qu,An,Asf,C1,J,Af,As1,As2,Asmin,As,Ah,nMain,nH,sV,AvReq,main_line,"
              "horizontal_line,vertical_line\n"
              "A,30,6,designed,,,12.9,13.186813186813186,1.9166666666666665,9.902777777777777,5.353311660685758,"
              "0.8260869565217391,6.673414304993253,8.59008097165992,8.518518518518517,4.739583333333333,"
              "8.59008097165992,3.3367071524966265,5,3,15,0.875,As= 8.59 cm2   use 5 bars,use 3 stirrups,"
              "stirrup @ 15 cm\n");
}

} // namespace
} // namespace corbel::batch
