// corbel-batch on spreadsheets, against the real office: schedules written by the office itself
// (.xlsx and .ods) give the rows a CSV file of the same cells gives, numeric cells read as the
// very numbers they hold; results written as a spreadsheet hold numbers as numbers; a sheet that
// cannot be read is named. No office of the tool's outlives its run.

#include "batchcsv.h"
#include "officetesting.h"

#include "output/office/office.h"
#include "output/office/sheet.h"
#include "output/office/sheetcells.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

namespace corbel::batch {
namespace {

using schedule::resultColumns;

using office::CellValue;

// What one run of the tool leaves behind: its exit status, or -1 if it did not exit by itself, and
// the full text of both output streams.
struct ToolRun {
    int status;
    std::string out, err;
};

// Binary mode keeps line ends as they were written. A file that cannot be opened gives an empty
// text, so a missing results file shows up in the comparisons that follow.
std::string slurp(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the built tool as a process of its own through the shell. The arguments go in as they are,
// so a path has to be quoted by the caller; the two output files are overwritten by the next run,
// which is why they are read before returning.
ToolRun runTool(const QString& args)
{
    const QString out = corbel::test::testFolder() + QStringLiteral("/stdout"),
                  err = corbel::test::testFolder() + QStringLiteral("/stderr");
    // All four values are filled in by one call of arg, so a percent sign inside a path is not
    // taken for another placeholder. With /dev/null as its input the tool cannot wait for the
    // terminal.
    const QString command =
        QStringLiteral("%1 %2 >'%3' 2>'%4' </dev/null").arg(QString::fromUtf8(CORBEL_BATCH_PATH), args, out, err);
    const int raw = std::system(QFile::encodeName(command).constData());
    // A shell that cannot start the tool exits with 127, so that case comes back as a status and
    // not as -1.
    return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

// A schedule's cells: numbers, a number held as text, a thousands separator, a blank input.
std::vector<std::vector<CellValue>> scheduleCells()
{
    const auto n = [](double v) { return CellValue::ofNumber(v); };
    const auto t = [](const char* s) { return CellValue::ofText(s); };
    // Beside its plain number, Fy comes as the text "3600", which reads like the number, and as
    // "3,600", which is refused. The Qu of C4 is a cell with nothing in it, not a zero, and C5 is
    // loaded until shear friction stops it.
    return {
        {t("mark"), t("Qu (t)"), t("Nu"), t("Fy"), t("phiMain")},
        {t(""), t("t"), t("t"), t("kg/cm2"), t("mm")},
        {t("C1"), n(30.5), n(6), n(3600), n(16)},
        {t("C2"), n(30.1234567890123), n(7.5), t("3600"), n(16)},
        {t("C3"), n(30), n(6), t("3,600"), n(16)},
        {}, // an empty row is skipped, and counted
        {t("C4"), CellValue{}, n(6), n(3600), n(16)},
        {t("C5"), n(150), n(6), n(3600), n(16)},
    };
}

// The same schedule as CSV, each number written so that it reads back the same double.
const char* scheduleCsv = "mark,Qu (t),Nu,Fy,phiMain\n"
                          ",t,t,kg/cm2,mm\n"
                          "C1,30.5,6,3600,16\n"
                          "C2,30.1234567890123,7.5,3600,16\n"
                          "C3,30,6,\"3,600\",16\n"
                          "\n"
                          "C4,,6,3600,16\n"
                          "C5,150,6,3600,16\n";

// Writes `rows` as a spreadsheet by the office itself, in the format the name's extension says.
void writeSpreadsheet(const QString& path, const std::vector<std::vector<CellValue>>& rows)
{
    // The file is made by the office that the tests themselves run, not by the tool, so the tool
    // meets a spreadsheet as an office really stores it.
    office::Document document = corbel::test::reader().newSpreadsheet();
    office::Sheet sheet = document.firstSheet();
    // An area is given as first row, first column, number of rows and number of columns. Each row
    // is written by its own width, so rows may differ in length, and an empty one is left
    // untouched while still taking up its place.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].empty())
            office::writeCells(sheet, {static_cast<int>(r), 0, 1, static_cast<int>(rows[r].size())}, rows[r]);
    document.storeCopy(path, document.filterFor(path));
    document.close();
}

// Two doubles that agree to 15 significant digits give the same text here, even if their last bits
// differ. The longest result, with sign, point and a three-digit exponent, is well within the 32
// characters.
std::string fifteenDigits(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// Gives the tests their paths and checks after each one that no office process and no office
// profile is left over.
class BatchSheets : public testing::Test {
protected:
    QString path(const char* name) const { return corbel::test::testFolder() + QLatin1Char('/') + QLatin1String(name); }
    // Single quotes keep the shell from splitting or expanding a path; the path itself must not
    // contain one.
    static QString quoted(const QString& p) { return QLatin1Char('\'') + p + QLatin1Char('\''); }

    // This runs after a failed ASSERT too, so an office left behind by a failing run is also
    // reported.
    void TearDown() override
    {
        EXPECT_TRUE(corbel::test::officeProcesses().empty()) << "an office of the tool's outlived its run";
        EXPECT_TRUE(corbel::test::leftProfiles().isEmpty())
            << corbel::test::leftProfiles().join(QLatin1Char(' ')).toStdString();
    }
};

// The base is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second testing::Test.
class SpreadsheetSchedule : public BatchSheets, public testing::WithParamInterface<const char*> {};

// The tool reads the sheet as a separate process, while the CSV of the same cells goes through the
// runner inside this test. The two sets of rows must then be equal.
TEST_P(SpreadsheetSchedule, GivesTheRowsOfTheSameCellsAsCsv)
{
    const QString input = path(GetParam());
    writeSpreadsheet(input, scheduleCells());
    const ToolRun run = runTool(quoted(input) + QStringLiteral(" -o ") + quoted(path("results.csv")));
    ASSERT_EQ(run.status, 0) << run.err;
    // C1, C2 and C4 are designed, C3 is the input error and C5 stops. The two warnings are those
    // of C1, whose 6 / 30.5 = 0.197 is below 0.2, and of C4 with its blank load. The stopped C5
    // has an even lower ratio and gets none.
    EXPECT_NE(run.err.find("5 rows: 3 designed, 1 shear-friction-unsafe, 1 input-error; 2 with warnings; 1 blank "
                           "row skipped"),
              std::string::npos)
        << run.err;

    const test::BatchResult fromSheet = test::parseOutput(Success, slurp(path("results.csv")), "");
    const test::BatchResult fromCsv = test::runOn(scheduleCsv);
    // The units row is row 0 of the parsed output, so the mark's number is also its index: C2 is
    // row 2. The blank row is not written.
    ASSERT_EQ(fromSheet.rows.size(), 6u) << "the units row and five corbels";
    EXPECT_EQ(fromSheet.header, fromCsv.header);
    // Whole rows are compared, copied cells included, so a numeric cell must come out in the same
    // characters as the number typed in the CSV.
    for (std::size_t r = 0; r < fromCsv.rows.size(); ++r) EXPECT_EQ(fromSheet.rows[r], fromCsv.rows[r]) << "row " << r;
    EXPECT_EQ(fromSheet.cell(2, "Qu (t)"), "30.1234567890123") << "the cell's own double";
    EXPECT_EQ(fromSheet.cell(3, "message"), "input data error: Fy \"3,600\" looks like 3600 written with a thousands "
                                            "separator (--decimal-comma or --decimal-point tells how to read it)");
    // rfind from position 0 asks whether the text begins with these words; further warnings may
    // follow them.
    EXPECT_EQ(fromSheet.cell(4, "warnings").rfind("Qu (t) blank, read as 0", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetSchedule, testing::Values("schedule.xlsx", "schedule.ods"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             // Takes what follows the dot, "xlsx" or "ods", because a test's name
                             // may not contain a dot.
                             return std::string(std::strchr(p.param, '.') + 1);
                         });

// As spreadsheets write schedules: the window's captions as the header, rows left empty or of
// blanks between the corbels, a number typed as text with a thousands separator, and a header
// that misspells an input.
class SpreadsheetReadings : public BatchSheets, public testing::WithParamInterface<const char*> {};

// One sheet that has to be read in spite of its captions and blank rows, then one that has to be
// refused for a misspelt header.
TEST_P(SpreadsheetReadings, AreReadAsTheSheetSaysOrRefused)
{
    const auto n = [](double v) { return CellValue::ofNumber(v); };
    const auto t = [](const char* s) { return CellValue::ofText(s); };
    const QString input = path((std::string("readings.") + GetParam()).c_str());
    // The captions stand for Fyv, Qu, phiV and Fy, as the CSV below spells them. The third and
    // fourth rows differ in kind, one without cells and one with cells of mere blanks, and both
    // must count as blank.
    writeSpreadsheet(input, {
                                {t("mark"), t("Fy vl.s"), t("Qu (ton)"), t("VL. stirrups dim (mm)"), t("Fy")},
                                {t("C1"), n(2400), n(30), n(8), n(3600)},
                                {},
                                {t(" "), t(" "), CellValue{}, CellValue{}, t("  ")},
                                {t("C2"), n(2400), n(30), n(8), t("3,600")},
                            });
    ToolRun run = runTool(quoted(input) + QStringLiteral(" -o ") + quoted(path("results.csv")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("2 rows: 1 designed, 1 input-error; 0 with warnings; 2 blank rows skipped"),
              std::string::npos)
        << run.err;
    const test::BatchResult results = test::parseOutput(Success, slurp(path("results.csv")), "");
    // The same corbel under the inputs' symbols. The headers of the two runs differ, so selected
    // results are compared and not whole rows.
    const test::BatchResult symbols = test::runOn("mark,Fyv,Qu,phiV,Fy\nC1,2400,30,8,3600\n");
    ASSERT_EQ(results.rows.size(), 2u);
    for (const char* column : {"status", "As", "main_line", "vertical_line"})
        EXPECT_EQ(results.cell(0, column), symbols.cell(0, column)) << column;
    EXPECT_EQ(results.cell(1, "message"), "input data error: Fy \"3,600\" looks like 3600 written with a thousands "
                                          "separator (--decimal-comma or --decimal-point tells how to read it)");

    // Qu is spelt correctly here, so it is the unknown "Fuc" alone that ends the run and not a
    // header without inputs.
    const QString misspelt = path((std::string("misspelt.") + GetParam()).c_str());
    writeSpreadsheet(misspelt, {{t("mark"), t("Qu"), t("Fuc")}, {t("A"), n(30), n(400)}});
    run = runTool(quoted(misspelt));
    EXPECT_EQ(run.status, 2);
    // In a sheet the place is called a row, where the CSV reader says line.
    EXPECT_NE(run.err.find("row 1: the column \"Fuc\" names no input; did you mean Fcu?"), std::string::npos)
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetReadings, testing::Values("xlsx", "ods"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

class SpreadsheetResults : public BatchSheets, public testing::WithParamInterface<const char*> {};

// Goes the other way: the input is CSV, and the results file is opened again in the office to see
// what kind of cell each value became.
TEST_P(SpreadsheetResults, HoldNumbersAsNumbers)
{
    const QString input = path("schedule.csv");
    std::ofstream(QFile::encodeName(input).constData(), std::ios::binary) << scheduleCsv;
    const QString results = path(GetParam());
    const ToolRun run = runTool(quoted(input) + QStringLiteral(" --output=") + quoted(results));
    ASSERT_EQ(run.status, 0) << run.err;
    // With a results file named, nothing may go to standard output.
    EXPECT_EQ(run.out, "");

    const test::BatchResult csv = test::runOn(scheduleCsv);
    office::Document document = corbel::test::reader().open(results, QString());
    const office::Sheet sheet = document.firstSheet();
    const office::CellArea area = office::usedArea(sheet);
    // The blank line of the CSV is skipped in the output, so the rows below it move up by one: C4
    // is at 5 and C5 at 6, counted from the header at 0.
    EXPECT_EQ(area.rows, 7) << "the header, the units row and five corbels";
    EXPECT_EQ(area.columns, static_cast<int>(csv.header.size()));
    std::vector<CellValue> cells;
    office::readCells(sheet, area, cells);
    // The cells lie row after row in one vector. Five input columns and 22 results make 27, so the
    // Qu of C2 is at 3 x 27 + 1 = 82. The column has to be one of the header's, as a name that is
    // not found would point past the end of its row.
    const auto at = [&](int row, const std::string& column) -> const CellValue& {
        const auto c = std::find(csv.header.begin(), csv.header.end(), column) - csv.header.begin();
        return cells.at(static_cast<std::size_t>(row * area.columns + c));
    };
    for (std::size_t c = 0; c < csv.header.size(); ++c) EXPECT_EQ(cells[c].text, csv.header[c]);
    EXPECT_EQ(at(1, "Mu").text, "t.m") << "the units row";
    // Row 3 of the sheet is C2.
    EXPECT_EQ(at(3, "Qu (t)").kind, CellValue::Kind::Number);
    // The number has exactly 15 significant digits, so it comes through the stored file unchanged
    // and can be compared with ==.
    EXPECT_EQ(at(3, "Qu (t)").number, 30.1234567890123);
    EXPECT_EQ(at(4, "Fy").kind, CellValue::Kind::Text) << "\"3,600\" is no number: kept as it was written";
    EXPECT_EQ(at(4, "status").text, "input-error") << "\"3,600\" looks like 3600 written with a thousands separator";
    // A quantity that was not computed is a cell with no content, neither a zero nor an empty
    // text, so a sum over the column passes it by.
    EXPECT_EQ(at(4, "Mu").kind, CellValue::Kind::Empty);
    // These are the designed rows C1, C2 and C4.
    for (int row : {2, 3, 5}) {
        for (const char* q : {"Mu", "As", "AvReq"}) {
            ASSERT_EQ(at(row, q).kind, CellValue::Kind::Number) << row << " " << q;
            // The office writes a number to 15 significant digits, in every format it stores.
            const double inCsv = std::stod(csv.cell(static_cast<std::size_t>(row - 1), q));
            EXPECT_EQ(fifteenDigits(at(row, q).number), fifteenDigits(inCsv)) << row << " " << q;
        }
        EXPECT_EQ(at(row, "nMain").kind, CellValue::Kind::Number);
        EXPECT_EQ(at(row, "status").text, "designed");
        EXPECT_EQ(at(row, "main_line").text, csv.cell(static_cast<std::size_t>(row - 1), "main_line"));
    }
    // C5 reached its status without reaching As, so that cell has to be empty too.
    EXPECT_EQ(at(6, "status").text, "shear-friction-unsafe");
    EXPECT_EQ(at(6, "As").kind, CellValue::Kind::Empty);
    document.close();
}

// The same expectations hold for the older xls format, which the tool is asked for only by the
// ending of the file's name.
INSTANTIATE_TEST_SUITE_P(Formats, SpreadsheetResults, testing::Values("results.xlsx", "results.ods", "results.xls"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             return std::string(std::strchr(p.param, '.') + 1);
                         });

// Spreadsheet in and spreadsheet out in one run, with only three columns kept and the quantities
// rounded.
TEST_F(BatchSheets, SpreadsheetToSpreadsheetWithChosenColumns)
{
    const QString input = path("schedule.ods");
    writeSpreadsheet(input, scheduleCells());
    const QString results = path("review.xlsx");
    const ToolRun run =
        runTool(quoted(input) + QStringLiteral(" --columns mark,status,As --digits 2 -o ") + quoted(results));
    ASSERT_EQ(run.status, 0) << run.err;
    office::Document document = corbel::test::reader().open(results, QString());
    const office::Sheet sheet = document.firstSheet();
    std::vector<CellValue> cells;
    // Reads the top left three rows by three columns, in row order: 0 to 2 are the header, 3 to 5
    // the units row and 6 to 8 the corbel C1. Index 5 is therefore the unit of As, and 8 its
    // value.
    office::readCells(sheet, {0, 0, 3, 3}, cells);
    EXPECT_EQ(cells[0].text, "mark");
    EXPECT_EQ(cells[2].text, "As");
    EXPECT_EQ(cells[5].text, "cm2");
    EXPECT_EQ(cells[6].text, "C1");
    EXPECT_EQ(cells[8].kind, CellValue::Kind::Number);
    // The expected number is the rounded text of the CSV run, parsed. Row 1 is C1, since the units
    // row is row 0 there.
    EXPECT_EQ(cells[8].number, std::stod(test::runOn(scheduleCsv, test::Asked::columnsOf("As", 2)).cell(1, "As")))
        << "rounded to two decimals, a number still";
    document.close();
}

// A schedule in SI: a numeric cell is read as the very number it holds, converted as the same
// number typed is, and the results are in SI as numbers, under a units row that says so.
TEST_F(BatchSheets, SpreadsheetInSiGivesTheRowsOfItsCsv)
{
    const auto n = [](double v) { return CellValue::ofNumber(v); };
    const auto t = [](const char* s) { return CellValue::ofText(s); };
    const QString input = path("si.xlsx");
    // With 9.80665 kN to the tonne-force, 294.1995 kN is 30 t and 58.8399 kN is 6 t; 24.516625 MPa
    // is 250 kg/cm2. C1 holds these as numbers and C2 as texts. Units come from the header for Qu
    // and a, and from the units row for Nu, Fcu and te.
    writeSpreadsheet(input, {{t("mark"), t("Qu (kN)"), t("Nu"), t("Fcu"), t("a (mm)"), t("te")},
                             {t(""), t(""), t("kN"), t("MPa"), t(""), t("mm")},
                             {t("C1"), n(294.1995), n(58.8399), n(24.516625), n(400), n(200)},
                             {t("C2"), t("294.1995"), t("58.8399"), t("24.516625"), t("400"), t("200")},
                             {t("C3"), n(196.133), n(58.8399), n(19.809433), n(350), n(400)}});
    const char* csv = "mark,Qu (kN),Nu,Fcu,a (mm),te\n"
                      ",,kN,MPa,,mm\n"
                      "C1,294.1995,58.8399,24.516625,400,200\n"
                      "C2,294.1995,58.8399,24.516625,400,200\n"
                      "C3,196.133,58.8399,19.809433,350,400\n";
    // The expected rows are worked out once, inside the test, and serve both for the CSV results
    // and for the spreadsheet further down.
    const test::BatchResult fromCsv = test::runOn(csv);
    ASSERT_EQ(fromCsv.status, Success) << fromCsv.diagnostic;

    ToolRun run = runTool(quoted(input) + QStringLiteral(" -o ") + quoted(path("si.csv")));
    ASSERT_EQ(run.status, 0) << run.err;
    const test::BatchResult fromSheet = test::parseOutput(Success, slurp(path("si.csv")), "");
    ASSERT_EQ(fromSheet.rows.size(), 4u) << "the units row and three corbels";
    for (std::size_t r = 0; r < fromCsv.rows.size(); ++r) EXPECT_EQ(fromSheet.rows[r], fromCsv.rows[r]) << "row " << r;
    // In the schedule given in tonnes this cell reads t.m; here the units of the input carry over
    // to the results.
    EXPECT_EQ(fromSheet.cell(0, "Mu"), "kN.m");
    // Rows 1 and 2 are C1 and C2. Only the tool's own columns are compared, because the marks
    // differ.
    for (std::string_view column : resultColumns(defaultCode()))
        EXPECT_EQ(fromSheet.cell(1, std::string(column)), fromSheet.cell(2, std::string(column)))
            << "a number and its text design alike: " << column;

    const QString results = path("si.ods");
    // The same input is run a second time, now with a spreadsheet for its results, so that the
    // types of the cells can be seen.
    run = runTool(quoted(input) + QStringLiteral(" -o ") + quoted(results));
    ASSERT_EQ(run.status, 0) << run.err;
    office::Document document = corbel::test::reader().open(results, QString());
    const office::Sheet sheet = document.firstSheet();
    const office::CellArea area = office::usedArea(sheet);
    std::vector<CellValue> cells;
    office::readCells(sheet, area, cells);
    // The same lookup as for the other results: the header of the CSV run gives the column's
    // place, which holds because both outputs have the same columns.
    const auto at = [&](int row, const std::string& column) -> const CellValue& {
        const auto c = std::find(fromCsv.header.begin(), fromCsv.header.end(), column) - fromCsv.header.begin();
        return cells.at(static_cast<std::size_t>(row * area.columns + c));
    };
    EXPECT_EQ(at(1, "Mu").text, "kN.m");
    // The input leaves this cell of its units row blank, so the tool has to fill it from the
    // header.
    EXPECT_EQ(at(1, "a (mm)").text, "mm") << "a column marked by its header, named in the units row";
    EXPECT_EQ(at(1, "te").text, "mm");
    for (int row : {2, 3, 4}) {
        ASSERT_EQ(at(row, "As").kind, CellValue::Kind::Number) << row;
        EXPECT_EQ(fifteenDigits(at(row, "As").number),
                  fifteenDigits(std::stod(fromCsv.cell(static_cast<std::size_t>(row - 1), "As"))))
            << row;
        // The spacing is compared as an exact double, while As is cut to 15 digits on both sides
        // first.
        EXPECT_EQ(at(row, "sV").number, std::stod(fromCsv.cell(static_cast<std::size_t>(row - 1), "sV"))) << row;
    }
    document.close();
}

// Two kinds of failure have their own exit status: 1 when the file cannot be read at all, 2 when
// it can be read but its contents are not a valid schedule.
TEST_F(BatchSheets, SheetErrorsNameTheFileAndTheRow)
{
    // A file that is no spreadsheet at all.
    const QString broken = path("broken.xlsx");
    // The first four bytes are the signature of a zip archive, which an xlsx file is, and the rest
    // is plain text. The length is given, so exactly these 14 bytes are written.
    std::ofstream(QFile::encodeName(broken).constData(), std::ios::binary) << std::string("PK\x03\x04 not a zip", 14);
    ToolRun run = runTool(quoted(broken));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(broken.toStdString()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cannot be opened"), std::string::npos) << run.err;

    run = runTool(quoted(path("missing.ods")));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(path("missing.ods").toStdString()), std::string::npos) << run.err;

    // A sheet's places are its rows, and a header error is one as in a CSV file.
    const QString nearMiss = path("near-miss.xlsx");
    // The load is a proper numeric cell, so only the spelling of the header can be what is
    // refused.
    writeSpreadsheet(nearMiss, {{CellValue::ofText("mark"), CellValue::ofText("QU")},
                                {CellValue::ofText("A"), CellValue::ofNumber(30)}});
    run = runTool(quoted(nearMiss));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("corbel-batch: row 1: the column \"QU\" names no input; did you mean Qu?"),
              std::string::npos)
        << run.err;

    const QString beyond = path("beyond.ods");
    // The header names columns A and B. The row of mark B leaves C empty and has a 7 in D, so the
    // error must point at D and not at the empty cell before it.
    writeSpreadsheet(beyond, {{CellValue::ofText("mark"), CellValue::ofText("Qu")},
                              {CellValue::ofText("A"), CellValue::ofNumber(30)},
                              {CellValue::ofText("B"), CellValue::ofNumber(30), CellValue{}, CellValue::ofNumber(7)}});
    run = runTool(quoted(beyond));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("row 3: column D holds a cell, and the header gives that column no name"), std::string::npos)
        << run.err;
}

// Killed half-way (as a crash, kill -9 or the out-of-memory killer would end it) while its office
// reads the schedule: the office goes with it, and so do its profile and pipe files; the results
// file the user had stays as it was, and nothing is left beside it.
TEST_F(BatchSheets, KilledHalfWayLeavesNoOfficeNorAnythingBesideTheResults)
{
    // Large enough that its office is still reading it when the kill comes.
    constexpr int rows = 20000;
    std::vector<CellValue> cells = {CellValue::ofText("mark"), CellValue::ofText("Qu"), CellValue::ofText("Nu")};
    // The header fills the first of the 20000 rows, so r runs to 19999. The loads repeat from 20
    // to 59; their values do not matter here, only the number of rows does.
    for (int r = 1; r < rows; ++r)
        cells.insert(cells.end(), {CellValue::ofText(("C" + std::to_string(r)).c_str()),
                                   CellValue::ofNumber(20 + r % 40), CellValue::ofNumber(5)});
    const QString input = path("large.ods");
    {
        // The block ends the life of the document and its sheet before the tool is started on the
        // file.
        office::Document document = corbel::test::reader().newSpreadsheet();
        office::Sheet sheet = document.firstSheet();
        office::writeCells(sheet, {0, 0, rows, 3}, cells);
        document.storeCopy(input, document.filterFor(input));
        document.close();
    }
    // A folder that holds nothing but the results file, so anything else found in it afterwards
    // must have come from the tool.
    const QString folder = path("killed");
    QDir().mkpath(folder);
    const QString results = folder + QStringLiteral("/results.xlsx");
    const std::string earlier = "the user's earlier results";
    std::ofstream(QFile::encodeName(results).constData(), std::ios::binary) << earlier;
    // Taken before the tool starts, so that profiles and pipe files already there are not laid to
    // its charge.
    const QStringList profilesBefore = corbel::test::leftProfiles();
    const QStringList pipesBefore = corbel::test::pipeFilesOfOurOffices();

    // Forked and executed without a shell in between, so the process id is that of the tool itself
    // and the kill hits it and not a parent. The paths need no quotes here for the same reason.
    const pid_t tool = fork();
    ASSERT_GE(tool, 0);
    if (tool == 0) {
        const QByteArray in = QFile::encodeName(input), out = QFile::encodeName(results);
        execl(CORBEL_BATCH_PATH, CORBEL_BATCH_PATH, in.constData(), "-o", out.constData(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves at once, so the child does not run the exit
        // handlers or flush the buffers it shares in copy with the test process.
        _exit(127);
    }
    // Its office is up once a profile of its own holds a running soffice.bin.
    QString profile;
    // Waits up to a minute for a profile that was not there before and that a running office
    // process uses. A new profile alone would not do, since it could exist before its office has
    // started.
    const bool officeUp = corbel::test::waitUntil(
        [&] {
            for (const QString& p : corbel::test::leftProfiles())
                if (!profilesBefore.contains(p) &&
                    !corbel::test::officeProcessesOf(corbel::test::testFolder() + QLatin1Char('/') + p).empty())
                    profile = p;
            return !profile.isEmpty();
        },
        std::chrono::seconds(60));
    ::kill(tool, SIGKILL);
    // The tool has been killed and is now reaped before the assertions below, so a failing test
    // returns without leaving it running or as a zombie.
    int status = 0;
    ::waitpid(tool, &status, 0);
    ASSERT_TRUE(officeUp) << "the tool's office never ran";
    // A tool that had already finished would have cleaned up in the ordinary way, and the test
    // would prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the tool ended before it could be killed";

    // True once no office process is left, the profiles are those from before, and no new pipe
    // file remains. The earlier pipe files are taken out of the list first, so it does not matter
    // if some of them have gone meanwhile.
    const auto nothingLeft = [&] {
        QStringList pipes = corbel::test::pipeFilesOfOurOffices();
        for (const QString& p : pipesBefore) pipes.removeAll(p);
        return corbel::test::officeProcesses().empty() && corbel::test::leftProfiles() == profilesBefore &&
               pipes.isEmpty();
    };
    // The office ends a moment after the tool and not in the same instant, so the state is polled
    // for up to five seconds.
    EXPECT_TRUE(corbel::test::waitUntil(nothingLeft, std::chrono::seconds(5)))
        << "left: " << corbel::test::leftProfiles().join(QLatin1Char(' ')).toStdString();
    // The old text is still there byte for byte, so the results file was neither opened for
    // writing nor replaced before the results were complete.
    EXPECT_EQ(slurp(results), earlier);
    // Hidden and system entries are listed too; otherwise a lock file or a temporary file whose
    // name begins with a dot would go unseen.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("results.xlsx")})
        << "no temporary results file";
}

} // namespace
} // namespace corbel::batch
