// The design report: written from the real window by Ctrl+R, read back from the PDF with
// poppler's tools (its text, its pages and their size, that it holds no picture), refused
// without a design, its failures told; the drawing's geometry, to scale; and the drawing as DXF
// (Ctrl+Shift+D), read back by ezdxf and opened by LibreCAD (readdxf.py).

#include "checkcases.h"
#include "design/ecp203/quantities.h"
#include "installedsettings.h"
#include "output/drawing/corbelgeometry.h"
#include "output/report/reportcommand.h"
#include "testdialogs.h"
#include "ui/form1.h"
#include "uitestmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace corbel;

namespace {

// What a poppler tool prints about a file, or why it could not.
QString poppler(const QString& tool, const QStringList& arguments)
{
    // A failure comes back as text rather than as an error: the callers' checks then fail and
    // print that text, which says what went wrong.
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished is also false when the tool cannot be started, for instance because it is
    // not installed.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What readdxf.py says of a DXF file, given the inputs and results it must show.
QString readDxf(const QString& path, const QStringList& expected)
{
    QProcess process;
    // The expected values follow the path as further arguments, such as "nMain=5".
    process.start(QStringLiteral(CORBEL_PYTHON), QStringList{QStringLiteral(CORBEL_READDXF), path} + expected);
    if (!process.waitForFinished(180000)) return QStringLiteral("readdxf.py did not finish");
    // Both streams are joined, so a Python traceback shows in the failed comparison, and a script
    // that prints "ok" but also complains does not pass.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
}

// The PDF's text in the order it was drawn, its blanks and line ends each made one space.
QString pdfText(const QString& path)
{
    // With each run of blanks made one space, a sentence that the page breaks over two lines can
    // still be searched for as one phrase.
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}).simplified();
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data, with init() and cleanup() around each row. A row therefore starts with a new folder, new
// dialogs and a new window, and a test can count messages from zero.
class ReportTest : public QObject {
    Q_OBJECT

private:
    Settings settings_ = test::installedSettings();
    std::unique_ptr<QTemporaryDir> folder_; // each test's own
    std::unique_ptr<test::TestDialogs> dialogs_;
    // Declared after the dialogs it works with, so that it is also destroyed before them.
    std::unique_ptr<ui::Form1> window_;

    QString inFolder(const QString& name) const { return QDir(folder_->path()).filePath(name); }
    void pressKeys(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // The key goes to one of the window's fields, as when a user is typing, so the shortcut
        // has to work from there.
        QTest::keyClick(window_->field(7), static_cast<Qt::Key>(key), modifiers);
    }
    // Takes pairs: {"a", "80", "te", "20"} sets a to 80 and te to 20. An empty list leaves the
    // window's defaults, and a last symbol without a text is ignored.
    void setTexts(const QStringList& typed) // symbol, text, ...
    {
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            window_->fieldOf(test::inputIndex(typed[i].toStdString()))->setText(typed[i + 1]);
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        dialogs_ = std::make_unique<test::TestDialogs>();
        window_ = std::make_unique<ui::Form1>(settings_, *dialogs_);
        window_->show();
        // Shortcuts act in the active window, so no key may be sent before this.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup()
    {
        // The window goes first because it uses the dialogs; the folder goes last, with the files
        // written into it.
        window_.reset();
        dialogs_.reset();
        folder_.reset();
        // Some rows make German the default locale, which is global to the program and would carry
        // over into the next test.
        QLocale::setDefault(QLocale::c());
    }

    // Ctrl+R after a design: one A4 page whose text tells the project lines, the inputs, As, the
    // bars and the code checks as the window's box tells them, drawn with no picture in it.
    void theReportIsAPageOfTextAndLines_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("told"); // words the text holds, beyond what every report holds
        QTest::addColumn<bool>("si");          // the window in SI units
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        // Five bars of 16 mm give 10.05 cm2 for the 8.59 cm2 needed; four would give 8.04.
        QTest::newRow("the defaults hold every check")
            << english << QStringList() << QStringList{"As = 8.59 cm2",
                                                       "As= 8.59 cm2 use 5 bars",
                                                       "5 bars of φ16 mm",
                                                       "3 closed stirrups of φ10 mm",
                                                       "at 15 cm",
                                                       "Fcu 250 kg/cm2",
                                                       "Qu 30 t",
                                                       "phiMain 16 mm",
                                                       "brV 2",
                                                       "Every code check holds"}
            << false;
        const test::CheckCase& broken = test::checkCases[1]; // a = 80, te = 20
        QStringList words{"a 80 cm", "te 20 cm", "NOT OK"};
        // The words for the broken checks come from the shared check case, so this row follows
        // that table instead of repeating its text.
        for (const std::string& w : test::brokenWords(broken)) words << QString::fromStdString(w);
        QTest::newRow("a long span and a shallow end")
            << english << QStringList{"a", "80", "te", "20"} << words << false;
        // Stirrups this thin leave sV = 0, which the report must put into words instead of
        // printing a spacing of 0.
        QTest::newRow("no vertical stirrup spacing fits")
            << english << QStringList{"phiV", "4"}
            << QStringList{"no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups",
                           "φ4 mm, 2 branches: no spacing fits",
                           "Passing at this depth, with the least steel: 3 bars of φ20 mm (9.43 cm2 for As = 8.59 "
                           "cm2); "
                           "2 horizontal stirrups of φ8 mm, 4 branches; vertical stirrups of φ8 mm, 2 branches at 15 "
                           "cm"}
            << false;
        // Bars too many for the width: a choice of larger bars passes at the same depth.
        QTest::newRow("crowded main bars, and the choice that passes")
            << english << QStringList{"Qu", "80", "Nu", "16", "Fcu", "300", "t", "80", "b", "30"}
            << QStringList{"in one layer: clear spacing",
                           "Passing at this depth, with the least steel: 3 bars of φ32 mm (24.14 cm2 for As = 22.72 "
                           "cm2); "
                           "2 horizontal stirrups of φ12 mm, 4 branches; vertical stirrups of φ8 mm, 2 branches at 20 "
                           "cm"}
            << false;
        // The comma must be read on input and written in the results and formulas; "3600 kg" must
        // be used as 3600 and the report must say so.
        QTest::newRow("a decimal comma, and a field not read whole")
            << german << QStringList{"Qu", "32,5", "Fy", "3600 kg"}
            << QStringList{"As = 9,11 cm2", "Qu 32,5 t", "Fy (kg/cm2) \"3600 kg\" read as 3600", "1,15 × Nu"} << false;
        // The second row's a and te, typed in mm. The report converts the rest: 30 t x 9.80665 =
        // 294.1995 kN, and 250 kg/cm2 x 0.0980665 = 24.516625 N/mm2. Eight bars of 16 mm give 1608
        // mm2 for the 1525 needed; seven would give 1407.
        QTest::newRow("SI units, with the factors stated")
            << english << QStringList{"a", "800", "te", "200"}
            << QStringList{"units: kN, mm, N/mm2, mm2, mm, kN.m",
                           "formulas in t, cm, kg/cm2; 1 t = 9.80665 kN, 1 cm = 10 mm, 1 kg/cm2 = 0.0980665 N/mm2",
                           "As= 1525 mm2 use 8 bars",
                           "Qu 294.1995 kN",
                           "a 800 mm",
                           "Fcu 24.516625 N/mm2",
                           "te = 200 mm is below t/2 = 350 mm: the outer end is too shallow",
                           "at 150 mm"}
            << true;
    }
    void theReportIsAPageOfTextAndLines()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, told);
        QFETCH(bool, si);
        // Locale and units are set before typing, because the row's texts are written in them:
        // "32,5" needs the German comma, and "800" means mm.
        QLocale::setDefault(locale);
        if (si) window_->setUnits(UnitSystem::si());
        setTexts(typed);
        window_->designButton()->click();
        // Without a design Ctrl+R is refused, and the checks below would fail for a misleading
        // reason.
        QVERIFY(window_->design().designed);
        const output::ProjectLines lines{QStringLiteral("Tower B, level 3"), QStringLiteral("C12"),
                                         QStringLiteral("Designer A"), QStringLiteral("Checker B")};
        // The answer must be queued before the action is triggered: with the queue empty,
        // TestDialogs cancels the dialog.
        dialogs_->projectAnswers = {lines};
        window_->findChild<QAction*>(QStringLiteral("projectLinesAction"))->trigger();
        // Designing may have shown messages of its own; from here on the count covers the report
        // alone.
        dialogs_->messages.clear();

        // Given without an extension; the report must add ".pdf" itself.
        dialogs_->saveAnswers = {inFolder(QStringLiteral("C12 report"))};
        pressKeys(Qt::Key_R);
        const QString pdf = inFolder(QStringLiteral("C12 report.pdf"));
        QCOMPARE(dialogs_->messages.size(), 0u);
        QCOMPARE(dialogs_->saveFilters, QStringList{QStringLiteral("PDF, the design report on one A4 page (*.pdf)")});
        // The suggested name is the second project line, "C12", with the extension.
        QCOMPARE(dialogs_->saveStartNames, QStringList{QStringLiteral("C12.pdf")});
        QCOMPARE(dialogs_->opened, QStringList{pdf});

        const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // A4 is 595.28 x 841.89 points; the pattern takes 841 or 842, with or without decimals, as
        // the tool may round.
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        const QStringList images =
            poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the list's two heading lines: the drawing is lines, not a picture

        const QString text = pdfText(pdf);
        // Formatted in the row's locale, so the German row expects a German date.
        const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        for (const QString& words :
             QStringList{"Corbel design report", "Tower B, level 3", "C12", "Designer A", "Checker B", date,
                         "Design, step by step", "Mu = (Qu × a + Nu × (y + cover)) / 100"} +
                 told)
            QVERIFY2(text.contains(words), qPrintable(QStringLiteral("\"%1\" not in: %2").arg(words, text)));
        // A passing choice is named only for a design that breaks a check, and only where one passes.
        if (!told.join(u' ').contains(QStringLiteral("Passing at this depth")))
            QVERIFY2(!text.contains(QStringLiteral("Passing at this depth")), qPrintable(text));
    }

    // Ctrl+Shift+D after a design: the DXF of the corbel as the design has it, under the name
    // asked for (".dxf" added), opened; ezdxf reads its layers, units, bars, branches and size,
    // and LibreCAD prints it.
    void theDrawingIsTheCorbelAsDxf_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("typed");
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        // Each row changes something the drawing must follow: the branches, bars drawn over each
        // other, or the way numbers are written.
        QTest::newRow("the defaults") << english << QStringList();
        QTest::newRow("four branches in a wide corbel") << english << QStringList{"brV", "4", "b", "60"};
        QTest::newRow("bars that overlap")
            << english << QStringList{"Qu", "90", "Nu", "27", "Fcu", "500", "Fy", "2400",    "a",
                                      "60", "t",  "70", "te", "45",  "b",   "30", "phiMain", "20"};
        QTest::newRow("decimal commas") << german << QStringList{"a", "42,5", "cover", "4,5"};
    }
    void theDrawingIsTheCorbelAsDxf()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, typed);
        QLocale::setDefault(locale);
        setTexts(typed);
        window_->designButton()->click();
        QVERIFY(window_->design().designed);
        // The bars and branches expected in the file come from the design itself, so a row need
        // not list them.
        const ecp203::DesignState s = ecp203::stateOf(window_->design());
        dialogs_->messages.clear();
        dialogs_->saveAnswers = {inFolder(QStringLiteral("C12 drawing"))};
        // Shift is what separates the drawing from the report; both use the same window and the
        // same save dialog.
        pressKeys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        const QString dxf = inFolder(QStringLiteral("C12 drawing.dxf"));
        QCOMPARE(dialogs_->messages.size(), 0u);
        QCOMPARE(dialogs_->saveFilters,
                 QStringList{QStringLiteral("DXF, the corbel's drawing in mm at full size (*.dxf)")});
        QCOMPARE(dialogs_->opened, QStringList{dxf});

        // arg() with %1 writes numbers in the C locale, so these keep a decimal point in the
        // German row as well.
        QStringList expected{QStringLiteral("--cad"), QStringLiteral("nMain=%1").arg(s.nMain),
                             QStringLiteral("phiMain=%1").arg(s.phiMain), QStringLiteral("brV=%1").arg(s.brV)};
        // The sizes are compared with what the fields show. The German row's "42,5" and "4,5"
        // become "a=42.5" and "cover=4.5", the form used for the other values.
        for (const char* symbol : {"a", "t", "te", "b", "cover"})
            expected
                << QLatin1String(symbol) + QLatin1Char('=') +
                       window_->fieldOf(test::inputIndex(symbol))->text().replace(QLatin1Char(','), QLatin1Char('.'));
        QCOMPARE(readDxf(dxf, expected), QStringLiteral("ok"));
    }

    void theDrawingIsRefusedWithoutADesign()
    {
        pressKeys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].text, QStringLiteral("  design first then print  "));
        // Refused before any file name is asked for.
        QVERIFY(dialogs_->saveFilters.isEmpty());
    }

    // A drawing that cannot be written is told with its name; nothing is left beside it.
    void aDrawingNotWrittenIsTold()
    {
        window_->designButton()->click();
        // The folder "missing" is never made, so the file cannot be created.
        dialogs_->saveAnswers = {inFolder(QStringLiteral("missing/C12.dxf"))};
        pressKeys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        // The default design shows no message, so the single one counted is the failure's.
        QCOMPARE(dialogs_->messages.size(), 1u);
        QVERIFY2(dialogs_->messages[0].text.startsWith(QStringLiteral("The drawing cannot be written as \"%1\": ")
                                                           .arg(inFolder(QStringLiteral("missing/C12.dxf")))),
                 qPrintable(dialogs_->messages[0].text));
        QCOMPARE(dialogs_->messages[0].icon, output::MessageIcon::Stop);
        QVERIFY(dialogs_->opened.isEmpty());
        // Hidden entries are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
        QVERIFY(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    void theReportIsRefusedWithoutADesign()
    {
        pressKeys(Qt::Key_R);
        QCOMPARE(dialogs_->messages.size(), 1u);
        // Text, title and icon are compared together through ShownMessage's operator==.
        QCOMPARE(dialogs_->messages[0],
                 (test::ShownMessage{QStringLiteral("  design first then print  "), QStringLiteral("print aborted"),
                                     output::MessageIcon::Information}));
        QVERIFY(dialogs_->saveFilters.isEmpty());
    }

    // A report that cannot be written is told with its name; an earlier file of that name stays.
    void aReportNotWrittenIsTold_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder that is not there") << "missing/report.pdf"
                                                    << "No such file or directory";
        // The reason is left empty because contains("") is true for any text: this row checks the
        // message's opening and not the system's wording.
        QTest::newRow("a folder of that name") << "taken.pdf"
                                               << "";
    }
    void aReportNotWrittenIsTold()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, why);
        // Made for both rows, though one alone writes to it; the listing at the end can then be
        // the same for both.
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("taken.pdf")));
        window_->designButton()->click();
        dialogs_->saveAnswers = {inFolder(chosen)};
        pressKeys(Qt::Key_R);
        QCOMPARE(dialogs_->messages.size(), 1u);
        const test::ShownMessage& m = dialogs_->messages[0];
        QVERIFY2(
            m.text.startsWith(QStringLiteral("The design report cannot be written as \"%1\": ").arg(inFolder(chosen))),
            qPrintable(m.text));
        QVERIFY2(m.text.contains(why), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("design report"));
        QCOMPARE(m.icon, output::MessageIcon::Stop);
        QVERIFY(dialogs_->opened.isEmpty());
        // The folder that stood in the way must still be there, with no partial or temporary file
        // beside it.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("taken.pdf")});
    }

    void aReportNoProgramOpensIsToldWhereItIs()
    {
        window_->designButton()->click();
        // Stands for a desktop where no program takes the file; the dialogs still record the
        // attempt.
        dialogs_->opens = false;
        // The extension counts in capitals too: the file must exist under exactly this name, with
        // no second ".pdf" added.
        dialogs_->saveAnswers = {inFolder(QStringLiteral("review.PDF"))};
        pressKeys(Qt::Key_R);
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(
            dialogs_->messages[0].text,
            QStringLiteral("The design report was saved as \"%1\". No program to show PDF files is installed, so it "
                           "was not opened.")
                .arg(inFolder(QStringLiteral("review.PDF"))));
        // Information and not Stop, because the report itself was saved.
        QCOMPARE(dialogs_->messages[0].icon, output::MessageIcon::Information);
        QVERIFY(QFile::exists(inFolder(QStringLiteral("review.PDF"))));
    }

    // The drawing's geometry: the vertical stirrups at their spacing within the corbel, the
    // horizontal ones spread over 2/3 d below the main steel, at a scale that fits the box.
    void theDrawingIsToScale_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("verticalStirrups");
        // With sV = 15 the stirrups stand at 7.5, 22.5 and 37.5 cm; a fourth at 52.5 is left out,
        // too near the end at 55.
        QTest::newRow("the defaults: 15 cm in a 55 cm corbel") << QStringList() << 3;
        // sV is 0 here, which must give an empty list rather than stirrups piled up at one place.
        QTest::newRow("no spacing fits: none drawn") << QStringList{"phiV", "4"} << 0;
        QTest::newRow("a pointed end: none where no stirrup fits between the covers")
            << QStringList{"te", "0", "a", "60"} << 4;
        // The count is capped at 60, which keeps an extreme input from filling the drawing with
        // lines.
        QTest::newRow("a long corbel: the first 60 only") << QStringList{"a", "2000", "t", "2100", "Qu", "1"} << 60;
    }
    void theDrawingIsToScale()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, verticalStirrups);
        setTexts(typed);
        window_->designButton()->click();
        QVERIFY(window_->design().designed);
        const ecp203::DesignState s = ecp203::stateOf(window_->design());
        // Taken from the same design as s above, so the two can be compared value by value.
        const output::CorbelGeometry g = output::corbelGeometry(window_->code().layout(window_->design()));

        QCOMPARE(static_cast<int>(g.verticalStirrups.size()), verticalStirrups);
        for (std::size_t i = 0; i < g.verticalStirrups.size(); ++i) {
            // The first stirrup stands half a spacing from the start, the others a full spacing
            // apart: 7.5, 22.5, 37.5 for sV = 15.
            QCOMPARE(g.verticalStirrups[i], static_cast<double>(s.sV) * (0.5 + static_cast<double>(i)));
            QVERIFY(g.verticalStirrups[i] <= g.length - g.cover);
            // Under the sloping bottom a stirrup needs some height left between the top and bottom
            // covers; towards a pointed end that height runs out.
            QVERIFY(output::bottomDepthAt(g, g.verticalStirrups[i]) - g.cover > g.cover);
        }
        // The horizontal stirrups have the same cap of 60; the depth bound below allows 1e-9 for
        // rounding.
        QCOMPARE(static_cast<std::int64_t>(g.horizontalStirrups.size()), std::min<std::int64_t>(s.nH, 60));
        for (const double depth : g.horizontalStirrups)
            QVERIFY(depth > g.cover && depth <= g.cover + 2 * g.d / 3 + 1e-9);
        // The corbel must reach past the distance a.
        QVERIFY(g.length > g.a);
    }

    void theScaleIsTheUsualOneThatFits_data()
    {
        QTest::addColumn<double>("widthCm");
        QTest::addColumn<double>("heightCm");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("heightMm");
        QTest::addColumn<double>("scale");
        // Sizes are in cm, the box in mm: 3000 / 100 needs at least 1:30. At 1:25 the width would
        // take 120 mm, so the next usual scale, 1:50, is used.
        QTest::newRow("1:25 is too small for the width") << 300.0 << 200.0 << 100.0 << 90.0 << 50.0;
        // The width needs 1250 / 72 = 17.4, the height 1220 / 61 = 20, so the larger decides, and
        // a scale that fills the box exactly still counts as fitting.
        QTest::newRow("the height decides") << 125.0 << 122.0 << 72.0 << 61.0 << 20.0;
        QTest::newRow("a small corbel at full size") << 10.0 << 10.0 << 100.0 << 100.0 << 1.0;
        // 1e7 mm in 100 mm is exactly 1:100000, so the usual scales must reach at least that far.
        QTest::newRow("a long one") << 1e6 << 10.0 << 100.0 << 100.0 << 1e5;
    }
    void theScaleIsTheUsualOneThatFits()
    {
        QFETCH(double, widthCm);
        QFETCH(double, heightCm);
        QFETCH(double, widthMm);
        QFETCH(double, heightMm);
        QFETCH(double, scale);
        QCOMPARE(output::fittingScale(widthCm, heightCm, widthMm, heightMm), scale);
    }
};

// The class has Q_OBJECT but lives in a .cpp file, so its moc output has to be included here,
// after the class.
CORBEL_UI_TEST_MAIN(ReportTest)
#include "report_test.moc"
