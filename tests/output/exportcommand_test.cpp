// The calc. sheet export against the real office, started headless by the export itself: the
// saved file is read back by another office, without a password, cell by cell.

#include "cellreadback.h"
#include "checkcases.h"
#include "design/ecp203/quantities.h"
#include "designtexts.h"
#include "exporttesting.h"
#include "officetesting.h"
#include "testdialogs.h"

#include "design/designcommand.h"
#include "design/numberformat.h"
#include "output/calcsheet/calcsheetcells.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/office/officeerror.h"
#include "output/office/sheet.h"
#include "output/office/showndocuments.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <csignal>
#include <map>
#include <string>

namespace corbel {
namespace {

using test::TestDialogs;

using test::Texts;

Settings settings() { return test::installedSettings(); }

QString inTestFolderOf(const std::string& name)
{
    return test::testFolder() + QLatin1Char('/') + QString::fromStdString(name);
}

// One export with all it needs. The request is tied to this object's own design, dialogs and
// lastChosenName: tests alter them after construction and the export sees the change. A copied or
// moved run would still lead back to the first one, so keep it where it was made.
struct ExportRun {
    Texts texts;
    DesignRecord design;
    ecp203::DesignState state; // what the design worked out, by name
    TestDialogs dialogs;
    // Goes both ways: the save dialog starts from this name, and after an export it holds the name
    // the sheet was saved under.
    QString lastChosenName;
    output::ExportRequest request;

    explicit ExportRun(const std::map<std::string, std::string>& changes = {}) : texts(changes)
    {
        design = test::designed(texts);
        // A test built on a design that did not complete would compare meaningless numbers, so it
        // fails here by exception before any office is started.
        if (design.status != RunStatus::Designed) throw std::runtime_error("the test's design does not complete");
        state = ecp203::stateOf(design);
        request = test::headlessExportRequest(design, dialogs, lastChosenName);
    }
};

// Every number the export writes, by cell, as the design and the fields give it.
std::vector<std::pair<QString, double>> exportedNumbers(const Texts& in, const ecp203::DesignState& s)
{
    // These are the 35 numeric cells; the two others that the export writes, b18 and j56, hold
    // text. C1 and J are expected rounded to four decimals, half to even, and the other results as
    // they were computed. The ratio in c22 needs a Qu other than 0.
    return {
        {"e6", in.number("Fcu")},
        {"e7", in.number("Fy")},
        {"e8", in.number("Fyv")},
        {"e9", in.number("Fyh")},
        {"e10", in.number("Qu")},
        {"e11", in.number("Nu")},
        {"e12", in.number("t")},
        {"e13", in.number("cover")},
        {"e14", in.number("a")},
        {"e15", in.number("y")},
        {"e16", in.number("b")},
        {"e17", in.number("te")},
        {"c21", in.number("a") / (in.number("t") - in.number("cover"))},
        {"c22", in.number("Nu") / in.number("Qu")},
        {"c23", in.number("te")},
        {"c25", s.qu},
        {"c34", s.An},
        {"c36", s.Af},
        {"b38", roundHalfEven(s.C1, 4)},
        {"e38", roundHalfEven(s.J, 4)},
        {"l36", s.Mu},
        {"e39", s.Asf},
        {"d42", s.As1},
        {"d43", s.As2},
        {"d44", s.Asmin},
        {"d46", s.As},
        {"j46", s.phiMain},
        {"m46", static_cast<double>(s.nMain)},
        {"d48", s.Ah},
        {"e49", s.phiH},
        {"h49", static_cast<double>(s.nH)},
        {"n49", in.number("brH")},
        {"e53", s.phiV},
        {"f54", in.number("brV")},
        {"i54", static_cast<double>(s.sV)},
    };
}

enum class Format { Xls, Xlsx, Ods };

// Tells the format from the file's content and not from its name, because some cases save under a
// name whose extension is missing.
Format formatOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return Format::Xls;
    // Both newer formats are zip files. An OpenDocument package stores its media type
    // uncompressed, and a zip keeps the names of its entries in clear, so either can be found by a
    // plain search of the bytes.
    if (bytes.startsWith("PK") && bytes.contains("application/vnd.oasis.opendocument.spreadsheet")) return Format::Ods;
    if (bytes.startsWith("PK") && bytes.contains("xl/workbook.xml")) return Format::Xlsx;
    throw std::runtime_error(path.toStdString() + " is in no format the export writes");
}

// The paper of each page of a PDF: "A4" for 210 mm x 297 mm, else its size in points.
QStringList pdfPages(const QString& path)
{
    QFile f(path);
    // Failure is returned as a list entry and not thrown, so the comparison with the expected
    // pages fails and prints it.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("no PDF")};
    // Latin-1 maps each byte to one character, so the binary streams in the file cannot upset the
    // conversion.
    const QString pdf = QString::fromLatin1(f.readAll());
    QStringList pages;
    // The [^s] after /Page passes over the /Pages nodes of the page tree. The dot has to match
    // line breaks as well, as a page's entries may be spread over several lines before its
    // MediaBox.
    const QRegularExpression page(
        QStringLiteral("/Type\\s*/Page[^s].*?/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = page.globalMatch(pdf); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double width = m.captured(1).toDouble(), height = m.captured(2).toDouble();
        // A4 is 595.28 x 841.89 points, at 72 points to the inch, and one point of rounding is
        // allowed. A landscape page fails the test and is listed by its size.
        pages << (std::abs(width - 595.3) < 1 && std::abs(height - 841.9) < 1
                      ? QStringLiteral("A4")
                      : m.captured(1) + QLatin1Char('x') + m.captured(2));
    }
    return pages;
}

// A PDF's text, as pdftotext reads it in reading order.
QString pdfText(const QString& path)
{
    QProcess pdftotext;
    // The dash sends the text to standard output, where it is read once the process has ended.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Waits at most 30 seconds. A program that cannot be started also ends up here, and the words
    // returned then show in the failing test's output.
    if (!pdftotext.waitForFinished(30000)) return QStringLiteral("pdftotext did not finish");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The stamps the clock could have given between `before` and `after`, second by second.
QStringList possibleStamps(const QDateTime& before, const QDateTime& after)
{
    const QLocale locale = QLocale::system();
    QStringList stamps;
    // One second is added at each end. An export from 14:04:59 to 14:05:02 may carry 14:04 or
    // 14:05, and both are in the list. Repeated entries do no harm, as the list is only searched.
    for (QDateTime t = before.addSecs(-1); t <= after.addSecs(1); t = t.addSecs(1))
        stamps << locale.toString(t.date(), QLocale::ShortFormat) + QStringLiteral(" _ ") +
                      locale.toString(t.time(), QLocale::ShortFormat);
    return stamps;
}

// Looks for leftovers in three ways: the count of running offices, the office processes that
// exist, and the profile folders. An office that was forgotten but still runs would pass the first
// and fail the second.
void expectNothingLeft()
{
    EXPECT_EQ(test::runningOffices(), 0);
    EXPECT_TRUE(test::officeProcesses().empty()) << "an office process is left running";
    EXPECT_TRUE(test::leftProfiles().isEmpty()) << "left profiles: " << test::leftProfiles().join(' ').toStdString();
}

// One way to save the sheet: the changed fields, the name and filter chosen in the dialog, and
// what the saved file must then be and say.
struct Export {
    const char* name;
    std::map<std::string, std::string> changes;
    const char* fileName;
    Format format;
    const char* governs;           // the row of the governing candidate that the sheet marks
    const char* allChecks;         // the sheet's own verdict on its checks
    const char* chosenFilter = ""; // the save dialog's entry chosen with the name; "": its first
    const char* savedAs = nullptr; // the name saved under, when not fileName
};

class Exports : public testing::TestWithParam<Export> {};

// Exports through the whole command, closes the shown sheet, then opens the file in the reader's
// office and checks its numbers, verdicts, title block, printed page and protection. The steps
// build on each other: the first office must be gone before expectNothingLeft, and the wrong
// password is tried before the right one lifts the protection.
TEST_P(Exports, SavedFileHoldsTheFilledProtectedSheet)
{
    const Export& e = GetParam();
    ExportRun run(e.changes);
    // The mark as a formula would be typed: the title block holds it as text.
    run.request.project = {QStringLiteral("Depot, hall 2"), QStringLiteral("=C12"), QStringLiteral("Designer A"),
                           QStringLiteral("Checker B")};
    run.dialogs.standingSave = test::testFolder() + QLatin1Char('/') + QLatin1String(e.fileName);
    run.dialogs.chosenFilter = QLatin1String(e.chosenFilter);
    const QString name = test::testFolder() + QLatin1Char('/') + QLatin1String(e.savedAs ? e.savedAs : e.fileName);

    // The two clock readings enclose the export, and the stamp in j56 must be one that the clock
    // could have given between them.
    const QDateTime before = QDateTime::currentDateTime();
    output::exportCommand(run.request);
    const QDateTime after = QDateTime::currentDateTime();

    // A successful export of a workbook shows no message, so each one is reported as a failure
    // together with its text.
    for (const test::ShownMessage& m : run.dialogs.messages) ADD_FAILURE() << m.text.toStdString();
    // The dialog must have been shown exactly once, which also makes the index 0 below valid.
    ASSERT_EQ(run.dialogs.saveFilters.size(), 1u);
    EXPECT_EQ(run.dialogs.saveFilters[0],
              QStringLiteral(
                  "Microsoft Office Excel Workbook (*.xls);;OpenDocument Spreadsheet (*.ods);;"
                  "Excel 2007-365 Workbook (*.xlsx);;PDF, the filled sheet on one A4 page (*.pdf);;All Files (*.*)"));
    EXPECT_EQ(run.lastChosenName, name);
    EXPECT_EQ(test::runningOffices(), 1) << "the sheet is shown, its office kept for it";
    EXPECT_EQ(formatOf(name), e.format);

    // The user closes the sheet: its office ends and its profile goes. The file stays as stored.
    office::closeShownDocuments();
    // An office takes a moment to end after its document is closed, so the test waits for the
    // processes to go before it looks for leftovers.
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
    expectNothingLeft();

    {
        office::Document saved = test::reader().open(name, QString()); // no password
        office::Sheet sheet = saved.firstSheet();
        // Numbers in the zipped formats go through a decimal text; the Excel 97 file keeps every bit.
        const double tolerance = e.format == Format::Xls ? 0 : 1e-13;
        // For the Excel 97 format the tolerance is 0, which makes EXPECT_NEAR ask for equality. It
        // scales with the value, so an input of 0 must come back as exactly 0 in each format.
        for (const auto& [reference, value] : exportedNumbers(run.texts, run.state)) {
            // The kind of content is checked as well as the value: a number stored as text, or a
            // formula left in the cell, could look the same when read.
            EXPECT_EQ(test::cellContent(sheet, reference), test::CellContent::Number) << reference.toStdString();
            EXPECT_NEAR(test::cellNumber(sheet, reference), value, std::abs(value) * tolerance)
                << reference.toStdString();
        }
        EXPECT_EQ(test::cellContent(sheet, QStringLiteral("b18")), test::CellContent::Empty)
            << "the template's note is cleared";
        EXPECT_EQ(test::cellContent(sheet, QStringLiteral("j56")), test::CellContent::Text);
        EXPECT_TRUE(possibleStamps(before, after).contains(test::cellText(sheet, QStringLiteral("j56"))))
            << test::cellText(sheet, QStringLiteral("j56")).toStdString();

        // The sheet's own working-out from the exported cells.
        for (const char* row : {"42", "43", "44"})
            EXPECT_EQ(
                test::cellText(sheet, QStringLiteral("f") + QLatin1String(row)).contains(QLatin1String("governs")),
                QLatin1String(row) == QLatin1String(e.governs))
                << "row " << row;
        // This cell is the sheet's own conclusion, drawn from its verdict cells, so it shows that
        // the exported verdicts reach the template's formulas.
        EXPECT_EQ(test::cellText(sheet, QStringLiteral("d57")), QLatin1String(e.allChecks));
        // The title block: the project lines as the window keeps them.
        for (const auto& [reference, text] : {std::pair{"c3", "Depot, hall 2"}, std::pair{"j3", "=C12"},
                                              std::pair{"c4", "Designer A"}, std::pair{"j4", "Checker B"}}) {
            // Reading the shown text would not be enough for "=C12": taken as a formula, it would
            // show another cell's content. The cell therefore has to be of the text kind.
            EXPECT_EQ(test::cellContent(sheet, QLatin1String(reference)), test::CellContent::Text) << reference;
            EXPECT_EQ(test::cellText(sheet, QLatin1String(reference)), QLatin1String(text)) << reference;
        }

        const QString pdf = name + QStringLiteral(".pdf");
        // The copy is printed from the saved file as the reader opened it, so the page setup that
        // is tested is the one stored with the sheet.
        saved.storeCopy(pdf, QStringLiteral("calc_pdf_Export"));
        EXPECT_EQ(pdfPages(pdf), QStringList{QStringLiteral("A4")}) << "printed on one A4 page";

        EXPECT_TRUE(sheet.isProtected());
        // The title block can be filled in and signed in the protected sheet; nothing else can.
        for (const char* entry : {"c3", "j3", "c4", "j4", "c62", "j62"})
            EXPECT_FALSE(test::cellLocked(sheet, QLatin1String(entry))) << entry;
        for (const char* locked : {"e6", "d46", "l21", "d57", "d58", "j56", "a3"})
            EXPECT_TRUE(test::cellLocked(sheet, QLatin1String(locked))) << locked;
        // A wrong password must be refused and must leave the protection standing, which the next
        // line checks. After that the right one lifts it.
        EXPECT_THROW(sheet.unprotect(QStringLiteral("1234567")), office::OfficeError);
        EXPECT_TRUE(sheet.isProtected());
        sheet.unprotect(settings().sheetPassword);
        EXPECT_FALSE(sheet.isProtected());
        saved.close();
    }
}

// The cases vary two things: the format, by extension or by filter, and the candidate that governs
// the steel area, in row 42, 43 or 44. With all files chosen and no extension typed, the name
// stays bare and the file is in the Excel 97 format.
INSTANTIATE_TEST_SUITE_P(
    CalcSheet, Exports,
    testing::Values(Export{"DefaultDesignAsExcel97", {}, "default.xls", Format::Xls, "42", "ALL OK"},
                    Export{"As2GovernsAsOpenDocument", {{"a", "10"}}, "as2 governs.ods", Format::Ods, "43", "ALL OK"},
                    // Nu / Qu = 0 is below the 0.2 that the sheet checks.
                    Export{"MinimumGovernsAsExcel2007",
                           {{"Qu", "5"}, {"Nu", "0"}},
                           "minimum.xlsx",
                           Format::Xlsx,
                           "44",
                           "SEE NOT OK ABOVE"},
                    Export{"NoExtensionTakesTheFirstFiltersExtension",
                           {},
                           "calc sheet",
                           Format::Xls,
                           "42",
                           "ALL OK",
                           "",
                           "calc sheet.xls"},
                    Export{"NoExtensionTakesTheChosenFiltersExtension",
                           {},
                           "chosen",
                           Format::Xlsx,
                           "42",
                           "ALL OK",
                           "Excel 2007-365 Workbook (*.xlsx)",
                           "chosen.xlsx"},
                    Export{"ADotInTheNameIsNoExtension",
                           {},
                           "corbel C1.2",
                           Format::Ods,
                           "42",
                           "ALL OK",
                           "OpenDocument Spreadsheet (*.ods)",
                           "corbel C1.2.ods"},
                    Export{"AnOfferedExtensionTypedIsKept",
                           {},
                           "typed.ods",
                           Format::Ods,
                           "42",
                           "ALL OK",
                           "Microsoft Office Excel Workbook (*.xls)"},
                    Export{"AllFilesKeepsTheNameAndTheTemplatesFormat",
                           {},
                           "as typed",
                           Format::Xls,
                           "42",
                           "ALL OK",
                           "All Files (*.*)"}),
    [](const testing::TestParamInfo<Export>& row) { return std::string(row.param.name); });

// The filled sheet as a PDF for a reviewer: one A4 page, with the design's numbers and the code
// checks in the window's words; the office ends and the PDF is opened.
TEST(CalcSheet, APdfIsTheFilledSheetOnOneA4PageAndIsOpened)
{
    // These two changes break two checks, so the page has sentences to show: a/d = 80 / 65 = 1.23,
    // and te = 20 against t/2 = 70 / 2 = 35.
    ExportRun run({{"a", "80"}, {"te", "20"}});
    run.dialogs.standingSave = inTestFolderOf("for review");
    run.dialogs.chosenFilter = QStringLiteral("PDF, the filled sheet on one A4 page (*.pdf)");
    const QString name = inTestFolderOf("for review.pdf");

    output::exportCommand(run.request);

    for (const test::ShownMessage& m : run.dialogs.messages) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(run.dialogs.opened, QStringList{name});
    EXPECT_EQ(run.lastChosenName, name);
    // Nothing has to be closed first, unlike after a workbook: a PDF is opened by another program,
    // so the office must be gone by the time the command returns.
    expectNothingLeft();
    EXPECT_EQ(pdfPages(name), QStringList{QStringLiteral("A4")});
    const QString text = pdfText(name);
    for (const QString& shown : {QStringLiteral("a/d = 1.23 is above 1: the member is not a short corbel"),
                                 QStringLiteral("te = 20 is below t/2 = 35: the outer end is too shallow"),
                                 QStringLiteral("SEE NOT OK ABOVE"), QStringLiteral("15.25")})
        EXPECT_TRUE(text.contains(shown)) << "lacks: " << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("NOT FILLED IN"))) << "the template's note is cleared";
    // Hidden files are listed too, since the office's lock files begin with a dot. A workbook left
    // under the same base name, or a lock left behind, would make the list longer than the one
    // PDF.
    EXPECT_EQ(QDir(test::testFolder())
                  .entryList({QStringLiteral("for review*"), QStringLiteral(".~lock*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("for review.pdf")})
        << "the PDF alone, no workbook beside it";
}

TEST(CalcSheet, APdfThatNoProgramOpensIsToldByItsPath)
{
    ExportRun run;
    // The dialogs now report that nothing opens the file. The export itself has succeeded, so the
    // message informs and is no error, and the PDF stays stored.
    run.dialogs.opens = false;
    const QString name = inTestFolderOf("unopened.pdf");
    run.dialogs.standingSave = name;

    output::exportCommand(run.request);

    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(
        run.dialogs.messages[0].text,
        QStringLiteral("The calculation sheet was saved as \"%1\". No program to show PDF files is installed, so it "
                       "was not opened.")
            .arg(name));
    EXPECT_EQ(run.dialogs.messages[0].icon, output::MessageIcon::Information);
    EXPECT_EQ(pdfPages(name), QStringList{QStringLiteral("A4")});
    expectNothingLeft();
}

// The engine's table of code checks, through the office: the saved sheet states the verdicts and
// the words of the broken checks that the window tells, and its own overall verdict counts them.
class SheetChecks : public testing::TestWithParam<test::CheckCase> {};

// Follows each case of the table into a saved file and back: seven verdicts, four rows of words
// and the sheet's overall verdict. The expected values come from the case table, as in the test of
// the cells without an office.
TEST_P(SheetChecks, AreTheWindowsInItsWords)
{
    const test::CheckCase& c = GetParam();
    ExportRun run(c.changes);
    // Named after the case, so each one writes and reads a file of its own.
    const QString name = inTestFolderOf(std::string(c.name) + ".ods");
    run.dialogs.standingSave = name;
    output::exportCommand(run.request);
    for (const test::ShownMessage& m : run.dialogs.messages) ADD_FAILURE() << m.text.toStdString();
    // The export's own office is closed and awaited before the file is opened again for reading.
    office::closeShownDocuments();
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));

    office::Document saved = test::reader().open(name, QString());
    const office::Sheet sheet = saved.firstSheet();
    const std::pair<const char*, const char*> verdicts[] = {{"l21", "short-corbel"},
                                                            {"l22", "load-ratio"},
                                                            {"l23", "outer-depth"},
                                                            {"l45", "main-bar-spacing"},
                                                            {"l51", "horizontal-stirrup-spacing"},
                                                            {"l53", "vertical-branch-spacing"},
                                                            {"l55", "stirrup-spacing"}};
    bool codeCheckBroken = false;
    for (const auto& [reference, check] : verdicts) {
        EXPECT_EQ(test::cellText(sheet, QLatin1String(reference)), test::breaks(c, check) ? "NOT OK" : "OK")
            << reference;
        // Remembers whether any of the seven verdicts is broken; this alone decides the overall
        // verdict expected below.
        codeCheckBroken = codeCheckBroken || test::breaks(c, check);
    }
    // One a row, the fourth holding the rest.
    std::vector<std::string> words = test::brokenWords(c);
    // Texts from the fifth on are joined to the fourth: of six, the fourth row shows "fourth;
    // fifth; sixth". The list keeps its length, but only the first four entries are read.
    for (std::size_t extra = 4; extra < words.size(); ++extra) words[3] += "; " + words[extra];
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_EQ(test::cellText(sheet, QStringLiteral("d%1").arg(58 + row)).toStdString(),
                  row < words.size() ? words[row] : "")
            << "row " << 58 + row;
    // The sheet's verdict counts the code checks' verdicts; a strength told as a slip has none.
    EXPECT_EQ(test::cellText(sheet, QStringLiteral("d57")), codeCheckBroken ? "SEE NOT OK ABOVE" : "ALL OK");
    saved.close();
}

// The designs whose sheet can be filled: with Qu = 0, Nu / Qu has no value (CalcSheet.QuZero...).
std::vector<test::CheckCase> fillableCheckCases()
{
    std::vector<test::CheckCase> cases;
    for (const test::CheckCase& c : test::checkCases) {
        const DesignRecord design = test::designed(test::Texts(c.changes));
        bool fillable = true;
        // The stamp is empty because only the presence of values counts here. One cell without a
        // value is enough to stop the export, so one is enough to drop the case.
        for (const output::CalcSheetCell& cell : output::calcSheetCells(*design.code->sheet, design, QString()))
            fillable = fillable && cell.value.has_value();
        if (fillable) cases.push_back(c);
    }
    return cases;
}

// The list is worked out when the parameters are built, so each design in the table is run once
// there and again in its own test.
INSTANTIATE_TEST_SUITE_P(Table, SheetChecks, testing::ValuesIn(fillableCheckCases()),
                         [](const testing::TestParamInfo<test::CheckCase>& p) { return std::string(p.param.name); });

// The user quits LibreOffice itself rather than closing the sheet: the watch sees its office gone
// and tidies up after it.
TEST(CalcSheet, QuittingTheOfficeEndsTheWatchOfItsSheet)
{
    ExportRun run;
    run.dialogs.standingSave = test::testFolder() + QStringLiteral("/quit.xls");
    output::exportCommand(run.request);
    // Without a running office there would be no process to end, and the signal below needs one.
    ASSERT_EQ(test::runningOffices(), 1);
    const std::vector<int> running = test::officeProcesses();
    ASSERT_FALSE(running.empty());

    ::kill(running.front(), SIGTERM); // soffice.bin, as the desktop's quit would end it

    // The sheet is not closed by the test, so the office's profile can only have been removed by
    // the watch that saw the process end.
    EXPECT_TRUE(test::waitUntil([] { return test::officeProcesses().empty(); }));
    expectNothingLeft();
}

// A run that ends early: what the user is told, and that it leaves no office behind.
struct EarlyEnd {
    const char* name;
    // Applied after the ordinary names are set, so it can replace any part of the run, the chosen
    // name included.
    std::function<void(ExportRun&)> arrange;
    std::vector<QString> told; // pieces of the one message expected; none: the run ends silently
    output::MessageIcon icon = output::MessageIcon::Stop;
    // False for the failures that are found before the user is asked for a name.
    bool dialogShown = true;
};

class EarlyEnds : public testing::TestWithParam<EarlyEnd> {};

QString inTestFolder(const char* name) { return test::testFolder() + QLatin1Char('/') + QLatin1String(name); }

// A name no one can write, even root: its folder is a file.
QString underAFile()
{
    // An ordinary file takes the place of the folder, so a path that leads through it fails by its
    // form and not by permissions, which root would bypass.
    QFile f(inTestFolder("a file"));
    if (f.open(QIODevice::WriteOnly)) f.write("not a folder");
    return inTestFolder("a file/chosen.xls");
}

QString textDocument()
{
    // A text document in the single-file XML form, small enough to be written here in full.
    const QString path = inTestFolder("text document.fodt");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text><text:p>No sheet here.</text:p></office:text></office:body></office:document>
)");
    return path;
}

// Each case spoils one thing in an otherwise good run. The test then checks how many messages
// came, what they say and with which icon, whether the dialog was reached, and that no office or
// profile remains.
TEST_P(EarlyEnds, TellWhatFailedAndLeaveNoOffice)
{
    const EarlyEnd& e = GetParam();
    ExportRun run;
    run.lastChosenName = inTestFolder("earlier.xls");
    run.dialogs.standingSave = inTestFolder("chosen.xls");
    // Has to come last, as some cases replace the chosen name set just above.
    e.arrange(run);

    output::exportCommand(run.request);

    if (e.told.empty()) {
        for (const test::ShownMessage& m : run.dialogs.messages) ADD_FAILURE() << m.text.toStdString();
    } else {
        // Exactly one message: a failure that was told twice, or a later step that failed as well,
        // would show here.
        ASSERT_EQ(run.dialogs.messages.size(), 1u);
        const test::ShownMessage& m = run.dialogs.messages.front();
        for (const QString& piece : e.told)
            EXPECT_TRUE(m.text.contains(piece)) << m.text.toStdString() << "\nlacks: " << piece.toStdString();
        EXPECT_EQ(m.icon, e.icon);
        // Two of the cases are about passwords, and no message may repeat the correct ones from
        // the settings, whatever went wrong.
        EXPECT_FALSE(m.text.contains(settings().templatePassword) || m.text.contains(settings().sheetPassword));
    }
    // Shows how far the run came. When the dialog was shown, it must have started from the name of
    // the earlier export.
    EXPECT_EQ(run.dialogs.saveStartNames.size(), e.dialogShown ? 1u : 0u);
    if (e.dialogShown) {
        EXPECT_EQ(run.dialogs.saveStartNames[0], inTestFolder("earlier.xls"));
    }
    expectNothingLeft();
}

const QString noProgram = QStringLiteral("/nonexistent/soffice");

// The order of the steps shows in the cases. A missing design is told even when there is no office
// either, so it is checked first. Office, template and both passwords are tried before the dialog,
// so the user is not asked for a name in vain; only a failing save comes after it. A cancelled
// dialog gives no name at all, and an empty name counts the same.
INSTANTIATE_TEST_SUITE_P(
    CalcSheet, EarlyEnds,
    testing::Values(EarlyEnd{"NoDesignIsRefusedBeforeAnyOffice",
                             [](ExportRun& r) {
                                 r.design.designed = false;
                                 r.request.office.program = noProgram; // an office start would be told otherwise
                             },
                             {QStringLiteral("No design found to be displayed")},
                             output::MessageIcon::Information,
                             false},
                    EarlyEnd{"CancelledDialogEndsSilentlyAndKeepsTheLastName",
                             [](ExportRun& r) { r.dialogs.standingSave.reset(); },
                             {}},
                    EarlyEnd{"EmptyNameEndsSilently", [](ExportRun& r) { r.dialogs.standingSave = QString(); }, {}},
                    EarlyEnd{"NoOfficeInstalled",
                             [](ExportRun& r) { r.request.office.program = noProgram; },
                             {QStringLiteral("LibreOffice is not installed")},
                             output::MessageIcon::Stop,
                             false},
                    EarlyEnd{"MissingTemplate",
                             [](ExportRun& r) { r.request.templatePath = inTestFolder("short_cantilever"); },
                             {inTestFolder("short_cantilever"), QStringLiteral("missing")},
                             output::MessageIcon::Stop,
                             false},
                    EarlyEnd{"WrongTemplatePassword",
                             [](ExportRun& r) { r.request.templatePassword = QStringLiteral("111111111"); },
                             {QStringLiteral(CORBEL_TEMPLATE_PATH), QStringLiteral("password")},
                             output::MessageIcon::Stop,
                             false},
                    EarlyEnd{"WrongSheetPassword",
                             [](ExportRun& r) { r.request.sheetPassword = QStringLiteral("1111111"); },
                             {QStringLiteral(CORBEL_TEMPLATE_PATH), QStringLiteral("does not unprotect")},
                             output::MessageIcon::Stop,
                             false},
                    // A text document: with only Calc installed the office cannot read it at all.
                    EarlyEnd{"TemplateThatIsNoSpreadsheet",
                             [](ExportRun& r) { r.request.templatePath = textDocument(); },
                             {inTestFolder("text document.fodt"), QStringLiteral("cannot be opened")},
                             output::MessageIcon::Stop,
                             false},
                    EarlyEnd{"SaveThatFails",
                             [](ExportRun& r) { r.dialogs.standingSave = underAFile(); },
                             {inTestFolder("a file/chosen.xls"), QStringLiteral("cannot be saved")}}),
    [](const testing::TestParamInfo<EarlyEnd>& row) { return std::string(row.param.name); });

// Qu = 0 passes the design, but Nu / Qu has no value: the copy saved before the cells are
// written stays as the template was, and the user is told which cell failed.
TEST(CalcSheet, QuZeroStopsAtNuOverQuAndSaysSo)
{
    // The design completes, so the run passes the constructor's check and the failure arises in
    // the export, where c22 cannot be formed.
    ExportRun run(std::map<std::string, std::string>{{"Qu", "0"}});
    const QString name = inTestFolder("qu zero.xls");
    run.dialogs.standingSave = name;

    output::exportCommand(run.request);

    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    const QString told = run.dialogs.messages.front().text;
    // The message must name the cell, the quotient, the cause, the file and the outcome, so that
    // the user knows which field to change.
    for (const QString& piece : {QStringLiteral("c22"), QStringLiteral("Nu / Qu"), QStringLiteral("Qu is 0"), name,
                                 QStringLiteral("nothing was saved")})
        EXPECT_TRUE(told.contains(piece)) << told.toStdString() << "\nlacks: " << piece.toStdString();
    expectNothingLeft();
    // The chosen path must stay free of any file, as a sheet stored with cells unfilled could be
    // taken for a finished calculation.
    EXPECT_FALSE(QFileInfo::exists(name)) << "a sheet that cannot be filled is not stored";
}

} // namespace
} // namespace corbel
