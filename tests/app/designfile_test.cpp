// The window's design files, through the real window and the program's own DesignFiles: saved and
// opened again with every text as typed, designed by the built corbel-batch (run as a process)
// with the window's result, a schedule's row picked and opened, bad files refused with the window
// left as it was, saves that fail told; and the shortcuts that reach them.

#include "design/ecp203/quantities.h"
#include "design/readnumber.h"
#include "design/units.h"
#include "designfile/csvdesignfiles.h"
#include "designtexts.h"
#include "installedsettings.h"
#include "schedule/conventions.h"
#include "schedule/csvreader.h"
#include "schedule/csvwriter.h"
#include "settings/preferences.h"
#include "testdialogs.h"
#include "ui/form1.h"
#include "ui/form1layout.h"
#include "uitestmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corbel;

namespace {

// Drives a real window with key clicks, actions and field texts, and checks what it shows, what it
// writes and, in several tests, what corbel-batch makes of the same file. Dialog answers are
// queued in dialogs_ before the step that asks for them, and the messages, filters and offered
// names are read from it afterwards. init gives every data row a new folder, dialogs and window,
// and cleanup takes them down, the window first. The helpers outside the class run corbel-batch
// and turn its CSV into rows looked up by column name.
const QString mainTitle = QStringLiteral("Corbel Design Based on ECP 203-2007");

// A file that cannot be opened gives a marker text instead of failing here, so a missing file
// shows in the caller's comparison. In designByBatch the marker parses as a lone header cell,
// which leaves no rows.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Replaces whatever the path held. QVERIFY returns from this helper alone: a failed open is
// recorded as a failure, but the calling test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Flushed and closed when f leaves scope, so the caller can have the window or the tool open
    // the file right after the call.
    f.write(bytes);
}

// corbel-batch's results for a file, by row and column, with the separator its header line has.
struct BatchResults {
    // Empty when the tool ran and exited with 0. Callers check it before rows, which stays empty
    // on an error.
    QString error;
    // Keyed by header cell. A units row gets no special treatment: where the results have one it
    // is rows[0], and the corbels start at rows[1].
    std::vector<std::map<std::string, std::string>> rows;
    // Its mark is what the As cell must be read with, since the results may be written with a
    // decimal comma.
    schedule::Conventions conventions;
};

// Blocks until the tool is done, for 60 seconds at most, then reads the results file whole.
BatchResults designByBatch(const QString& schedule, const QString& results)
{
    BatchResults r;
    QProcess tool;
    tool.start(QStringLiteral(CORBEL_BATCH_PATH), {schedule, QStringLiteral("-o"), results});
    // The wait also fails when the program could not be started, and then the exit code is not
    // looked at. The error text still holds "corbel-batch: " in that case, so a check for an empty
    // error catches it.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        r.error = QStringLiteral("corbel-batch: ") + QString::fromLocal8Bit(tool.readAllStandardError());
        return r;
    }
    const std::string bytes = contentOf(results).toStdString();
    r.conventions = schedule::conventionsOf(bytes, std::nullopt, std::nullopt);
    schedule::StringSource source(bytes);
    schedule::CsvReader reader(source, schedule::CsvFormat{r.conventions.separator});
    std::vector<std::string> header, cells;
    // The first record names the columns and is taken before the loop, so it is not among the
    // rows.
    reader.next(header);
    while (reader.next(cells)) {
        std::map<std::string, std::string> row;
        // Stops at the shorter of the two: a short row simply lacks its last columns. A test that
        // asks for one of them with at() then gets an exception, not an empty text that might
        // compare equal.
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        r.rows.push_back(row);
    }
    return r;
}

} // namespace

// Qt Test runs init before and cleanup after every data row of every test slot. The private
// functions above the slots are helpers and are not run as tests.
class DesignFileTest : public QObject {
    Q_OBJECT

private:
    Settings settings_ = test::installedSettings();
    // Handed to the windows by pointer, so it has to outlive them. Being declared before window_,
    // it does.
    designfile::CsvDesignFiles files_;
    // Everything a test writes lies in here, and the folder is removed from disk with the object.
    std::unique_ptr<QTemporaryDir> folder_;
    // Both the script of answers and the record of what was asked or told. The window holds on to
    // it, so it may be destroyed or replaced only after the window.
    std::unique_ptr<test::TestDialogs> dialogs_;
    // Declared last so that it is destroyed first, before the dialogs, files and settings it was
    // built on.
    std::unique_ptr<ui::Form1> window_;

    QString inFolder(const QString& name) const { return QDir(folder_->path()).filePath(name); }
    // corbel-batch's calculation package of `schedule`, written to `pdf`.
    static bool batchPackage(const QString& schedule, const QString& pdf)
    {
        // Run with --report, the tool writes a PDF and no results are read back. A timeout, a
        // failed start and a nonzero exit all come back as false, without a reason.
        QProcess tool;
        tool.start(QStringLiteral(CORBEL_BATCH_PATH), {schedule, QStringLiteral("--report"), pdf});
        return tool.waitForFinished(60000) && tool.exitCode() == 0;
    }
    // A PDF's text as pdftotext -layout reads it.
    static QString pdfText(const QString& path)
    {
        // The last "-" sends the text to standard output. A missing pdftotext or a timeout gives
        // an empty text, which is why the callers look for expected words before they compare two
        // PDFs: two empty texts would be equal.
        QProcess poppler;
        poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        return poppler.waitForFinished(30000) ? QString::fromUtf8(poppler.readAllStandardOutput()) : QString();
    }
    // Fields are numbered from 1 and the list from 0, so texts[0] is field 1, the Qu field.
    QStringList fieldTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= static_cast<int>(ui::form1::fieldCount); ++n) texts << window_->field(n)->text();
        return texts;
    }
    // The name must be the object name of a label the window has, because the result of findChild
    // is used without a check.
    QString label(const char* name) const { return window_->findChild<QLabel*>(QLatin1String(name))->text(); }
    // In the order main, vertical, horizontal, which the batch columns main_line, vertical_line
    // and horizontal_line are compared with.
    QStringList resultLines() const { return {label("Label25"), label("Label26"), label("Label27")}; }
    // Keys go to an input field, not to the window, so a shortcut must also work while a line edit
    // has its own handling of keys. Ctrl is the default; Esc has to be sent with NoModifier.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(window_->field(7), key, modifiers);
    }
    // Takes symbol and text in turn: {"Qu", "45.5", "a", "30"} sets two fields. An empty list
    // leaves the defaults standing, and a symbol without a text at the end is passed over.
    void setTexts(const QStringList& typed) // symbol, text, ...
    {
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            window_->fieldOf(corbel::test::inputIndex(typed[i].toStdString()))->setText(typed[i + 1]);
    }
    // Goes through the action and its dialog as a user would. The answer must be queued first,
    // because the action asks for it while trigger runs.
    void setProjectLines(const output::ProjectLines& lines)
    {
        dialogs_->projectAnswers = {lines};
        window_->findChild<QAction*>(QStringLiteral("projectLinesAction"))->trigger();
    }
    // Also replaces the dialogs, so answers and records of an earlier window are gone and counts
    // start from zero. No preferences are passed in, so a choice of units made in the window
    // before does not carry over.
    void newWindow()
    {
        // The old window goes before the dialogs it uses are replaced.
        window_.reset();
        dialogs_ = std::make_unique<test::TestDialogs>();
        window_ = std::make_unique<ui::Form1>(settings_, *dialogs_, &files_);
        window_->show();
        // Key clicks and the focus check need an active window. As in write, a failure here
        // returns from the helper, not from the test.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // Sets the whole list of answers, so one left over from an earlier step cannot be taken for
    // this open.
    void openWithCtrlO(const QString& path)
    {
        dialogs_->openAnswers = {path};
        keys(Qt::Key_O);
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        newWindow();
    }
    // Taken down in order of use: window, dialogs, folder. The default locale is global to the
    // process, so without the last line a German row would change how the next test reads numbers.
    void cleanup()
    {
        window_.reset();
        dialogs_.reset();
        folder_.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Ctrl+S asks for a name the first time, writes the fields as they are (designed or not) and
    // the project lines; Ctrl+O in another window gives every text back as typed.
    void aSavedDesignOpensAsTyped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("lines"); // project, mark, designed by, checked by
        // Compared with the start of the file, line end included, so a further column or another
        // order of columns fails.
        QTest::addColumn<QByteArray>("header");
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        // The mark, the 17 inputs and three of the project lines: 21 columns. The fourth project
        // line, the mark, is the first column.
        const QByteArray commas =
            "mark,Qu,Nu,Fcu,Fy,Fyv,Fyh,a,y,t,te,cover,b,brV,brH,phiMain,phiV,phiH,project,designed_by,"
            "checked_by\n";
        QByteArray semicolons = commas;
        semicolons.replace(',', ';');
        QTest::newRow("numbers, as the window opens")
            << english << QStringList() << QStringList{"Depot", "C12", "Designer A", "Checker B"} << commas;
        // Texts that a reader might tidy: blanks around 30 must survive, and an empty phiV must
        // stay distinct from a te of two blanks. The comma in 3,600 is also the separator here, so
        // the cell has to be quoted.
        QTest::newRow("commas, quotes and blanks")
            << english << QStringList{"Fy", "3,600", "Qu", " 30 ", "a", "40\"", "Nu", "6,5", "phiV", "", "te", "  "}
            << QStringList{"Tower \"B\", level 3", " C 12 ", "", "a, b; c"} << commas;
        // Quotes, the other separator, a byte order mark inside a cell, and a project line holding
        // just a quote or a comma. The byte order mark and the 5 are separate literals because 5
        // is a hex digit: in one literal it would be taken into the last escape.
        QTest::newRow("what a CSV cell must be quoted for") << english
                                                            << QStringList{"Fcu",
                                                                           "\"250\"",
                                                                           "b",
                                                                           "35;36",
                                                                           "cover",
                                                                           "\xEF\xBB\xBF"
                                                                           "5",
                                                                           "t",
                                                                           "=70",
                                                                           "y",
                                                                           "#10"}
                                                            << QStringList{"\"", ",", "", "φ16 über 3 m²"} << commas;
        // Saved with the apostrophe that keeps a spreadsheet from taking them as formulas, and
        // opened without it.
        QTest::newRow("texts a spreadsheet would take as formulas")
            << english << QStringList{"Fy", "+3600", "b", "-35", "a", "@40", "phiV", "-"}
            << QStringList{"=HYPERLINK(\"http://x.invalid/\",\"x\")", "@SUM(1)", "'=1+1", "-1+2"} << commas;
        // With semicolons between the cells, 32,5 needs no quoting, while 40;5 and the project
        // line with a semicolon do. The period in 6.5 must come back as a period, not turned into
        // the locale's comma.
        QTest::newRow("decimal commas, in a locale that writes them")
            << german << QStringList{"Qu", "32,5", "Fy", "3,600", "Nu", "6.5", "a", "40;5"}
            << QStringList{"Halle 3; Achse B", "K1", "Designer A", "Checker B"} << semicolons;
    }
    void aSavedDesignOpensAsTyped()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, header);
        // The first window was already built by init, so it has to follow a default locale changed
        // afterwards. The second window is built under the new one.
        QLocale::setDefault(locale);
        setTexts(typed);
        const output::ProjectLines project{lines[0], lines[1], lines[2], lines[3]};
        setProjectLines(project);
        const QStringList texts = fieldTexts();

        // The name is given without an extension. The file expected below is c12.csv, so the save
        // has to add it.
        dialogs_->saveAnswers = {inFolder(QStringLiteral("c12"))};
        keys(Qt::Key_S);
        QCOMPARE(dialogs_->saveFilters, QStringList{QStringLiteral("Design file, CSV (*.csv);;All Files (*)")});
        // Fails with the text of the message, which a comparison of counts would not show.
        for (const test::ShownMessage& m : dialogs_->messages) QFAIL(qPrintable(m.text));
        const QString file = inFolder(QStringLiteral("c12.csv"));
        QCOMPARE(window_->filePath(), file);
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — c12.csv"));
        QVERIFY(contentOf(file).startsWith(header));
        // Hidden files are listed too, so a temporary file left behind by the save would fail
        // this.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("c12.csv")});
        for (const QString& text : lines + texts) {
            const QByteArray bytes = text.toUtf8();
            if (!schedule::takenAsFormula(bytes.toStdString())) continue;
            // An apostrophe goes in front, and quotes are doubled as in any quoted CSV cell: a
            // formula text =A("x") must be found in the file as '=A(""x""). Texts that are not
            // taken as formulas were skipped above.
            const QByteArray marked = '\'' + QByteArray(bytes).replace('"', "\"\"");
            QVERIFY2(contentOf(file).contains(marked), bytes.constData());
        }

        // Saved again without a question, over the same file.
        keys(Qt::Key_S);
        // The count includes the first save, so 1 means that the second asked nothing.
        QCOMPARE(dialogs_->saveFilters.size(), 1);

        // Another window, with a design standing, opens it as if typed.
        newWindow();
        // Gives the second window results to lose. Without them the checks below that the open
        // clears the design and its three lines would pass on a fresh window.
        window_->designButton()->click();
        QVERIFY(window_->design().designed);
        // Designing may have told something of its own. Cleared, any message left after the open
        // is the open's.
        dialogs_->messages.clear();
        openWithCtrlO(file);
        for (const test::ShownMessage& m : dialogs_->messages) QFAIL(qPrintable(m.text));
        QCOMPARE(fieldTexts(), texts);
        QCOMPARE(window_->projectLines(), project);
        QVERIFY(!window_->design().designed);
        QCOMPARE(resultLines(), QStringList({"", "", ""}));
        // The label repeats the field's text untrimmed: a field of " 30 " gives "Qu =  30  ton".
        QCOMPARE(label("Label6"), QStringLiteral("Qu = ") + window_->field(1)->text() + QStringLiteral(" ton"));
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — c12.csv"));

        // The file opened is the design's: saved again without a question, to the same bytes.
        const QByteArray saved = contentOf(file);
        keys(Qt::Key_S);
        // newWindow brought new dialogs, so an empty list means that this window has not asked for
        // a name at all.
        QVERIFY(dialogs_->saveFilters.isEmpty());
        QCOMPARE(contentOf(file), saved);
    }

    // The same file designed by corbel-batch gives the window's result lines, its As to the bit,
    // and the code checks the window tells among its warnings; a design that stops, stops there too.
    void theBatchDesignsTheFileAsTheWindowDoes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("typed");
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        QTest::newRow("the defaults") << english << QStringList();
        QTest::newRow("other sizes") << english << QStringList{"Qu", "45.5", "a", "30", "phiMain", "18", "b", "40"};
        QTest::newRow("broken checks") << english << QStringList{"a", "80", "te", "20", "phiV", "4"};
        // By the readings expected in numbersReadOtherwiseAreTold, a period locale reads 6,5 as 6,
        // and the tool does so in a file separated by commas. Both sides should therefore design
        // with the same shortened numbers.
        QTest::newRow("a comma a period locale does not read") << english << QStringList{"Nu", "6,5", "Fy", "3,6 "};
        QTest::newRow("decimal commas") << german
                                        << QStringList{"Qu", "32,5", "Nu", "6,5", "t", "75,5", "Fy", "3600.5"};
        // Takes the path where nothing is designed: the status and the three lines are still
        // compared, then the test returns before As and the warnings.
        QTest::newRow("a depth that stops the design") << english << QStringList{"t", "30"};
    }
    // Designs in the window first, then saves and has the tool design the saved file, so both
    // start from the same texts.
    void theBatchDesignsTheFileAsTheWindowDoes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, typed);
        QLocale::setDefault(locale);
        setTexts(typed);
        window_->designButton()->click();
        QStringList told; // the code checks the window's box tells, one a line
        // Other boxes may have been shown, so the one wanted is picked by title. With no such box,
        // told stays empty and the loop over it at the end checks nothing.
        for (const test::ShownMessage& m : dialogs_->messages)
            if (m.title == QLatin1String("code checks")) told = m.text.split(u'\n');
        dialogs_->messages.clear();
        dialogs_->saveAnswers = {inFolder(QStringLiteral("corbel.csv"))};
        window_->findChild<QAction*>(QStringLiteral("saveAsAction"))->trigger();
        QCOMPARE(dialogs_->messages.size(), 0u);

        const BatchResults batch =
            designByBatch(inFolder(QStringLiteral("corbel.csv")), inFolder(QStringLiteral("results.csv")));
        QVERIFY2(batch.error.isEmpty(), qPrintable(batch.error));
        // A file in t, cm has no units row, so the corbel is the first row here. In the SI test it
        // is the second.
        QCOMPARE(batch.rows.size(), 1u);
        const auto& row = batch.rows[0];
        const ecp203::DesignState state = ecp203::stateOf(window_->design());
        // Any status other than "designed" must go with a window that has no design, whatever the
        // wording of the status.
        QCOMPARE(row.at("status") == "designed", window_->design().designed);
        QCOMPARE(QString::fromStdString(row.at("main_line")), label("Label25"));
        QCOMPARE(QString::fromStdString(row.at("vertical_line")), label("Label26"));
        QCOMPARE(QString::fromStdString(row.at("horizontal_line")), label("Label27"));
        if (!window_->design().designed) return;
        // Wrapped in std::optional, the values are compared with ==. QCOMPARE on two plain doubles
        // would allow a small difference and miss a lost last digit. A cell that gives no number
        // fails as well.
        QCOMPARE(readNumber(row.at("As"), batch.conventions.mark), std::optional<double>(state.As));
        const QString warnings = QString::fromStdString(row.at("warnings"));
        // The box also tells how a field's text was read and which fields are blank. Those lines
        // are left out, and the others must each appear somewhere in the one warnings cell.
        for (const QString& line : told)
            if (!line.contains(QLatin1String(" read as ")) && !line.contains(QLatin1String(" blank")))
                QVERIFY2(warnings.contains(line), qPrintable(line + QStringLiteral(" not in: ") + warnings));
    }

    // In t, cm and kg/cm2 a design file is as it always was: the header and one row. In SI it has the
    // units row that corbel-batch reads between them; opened in a window of t, cm, it switches that
    // window to SI with every text as typed, saves again to the same bytes, and the batch designs
    // it as the window does, its results in SI.
    void aDesignInSiKeepsItsUnits_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("unitsRow");
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        // Lines up with the 21 columns of the header: an empty cell for the mark, two of kN, four
        // of N/mm2, six of mm, two empty for brV and brH, three of mm, and three empty for the
        // project columns.
        const QByteArray units = ",kN,kN,N/mm2,N/mm2,N/mm2,N/mm2,mm,mm,mm,mm,mm,mm,,,mm,mm,mm,,,\n";
        QByteArray semicolons = units;
        semicolons.replace(',', ';');
        QTest::newRow("the defaults in SI") << english << QStringList() << units;
        QTest::newRow("other sizes") << english << QStringList{"Qu", "300", "a", "450", "b", "400", "phiMain", "18"}
                                     << units;
        QTest::newRow("broken checks") << english << QStringList{"a", "800", "te", "200", "phiV", "4"} << units;
        QTest::newRow("decimal commas") << german << QStringList{"Qu", "300,5", "Nu", "65,5", "Fcu", "24,5"}
                                        << semicolons;
    }
    // Saves in t, cm first to get the plain header, then again in SI, where the same header must
    // be followed by the units row. A second window and then the tool read that SI file.
    void aDesignInSiKeepsItsUnits()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, unitsRow);
        QLocale::setDefault(locale);
        const QString tcmFile = inFolder(QStringLiteral("tcm.csv")), siFile = inFolder(QStringLiteral("si.csv"));
        dialogs_->saveAnswers = {tcmFile};
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const QByteArray tcm = contentOf(tcmFile);
        // Two line ends are the header and one corbel, so no units row was written.
        QCOMPARE(tcm.count('\n'), 2);
        const QByteArray header = tcm.left(tcm.indexOf('\n') + 1);
        // The corbel's row begins with an empty mark, then Qu at its default of 30. The separator
        // to expect is taken from the units row of the data.
        QCOMPARE(tcm.mid(header.size(), 4), unitsRow.contains(';') ? QByteArray(";30;") : QByteArray(",30,"));

        // Comes before setTexts, because the typed numbers are meant in SI: the 300 for Qu is kN.
        window_->findChild<QAction*>(QStringLiteral("siUnitsAction"))->trigger();
        // Unit systems are compared by address throughout, so the window has to hand out the
        // shared object and not a copy.
        QCOMPARE(&window_->units(), &UnitSystem::si());
        setTexts(typed);
        window_->designButton()->click();
        QStringList told; // the code checks the window's box tells, one a line
        for (const test::ShownMessage& m : dialogs_->messages)
            if (m.title == QLatin1String("code checks")) told = m.text.split(u'\n');
        dialogs_->messages.clear();
        const QStringList texts = fieldTexts(), lines = resultLines();
        // The state is in t, cm whatever the window shows, as the conversion in the As comparison
        // below relies on.
        const ecp203::DesignState state = ecp203::stateOf(window_->design());
        QVERIFY(window_->design().designed);
        dialogs_->saveAnswers = {siFile};
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs_->messages.size(), 0u);
        const QByteArray si = contentOf(siFile);
        QCOMPARE(si.count('\n'), 3);
        QVERIFY(si.startsWith(header + unitsRow));

        // Another window, in t, cm, opens it in SI as typed, and saves it again to the same bytes.
        newWindow();
        // Shows that the window starts in the other system, so the switch to SI seen after the
        // open was made by the file.
        QCOMPARE(&window_->units(), &UnitSystem::tCm());
        openWithCtrlO(siFile);
        for (const test::ShownMessage& m : dialogs_->messages) QFAIL(qPrintable(m.text));
        QCOMPARE(&window_->units(), &UnitSystem::si());
        QVERIFY(window_->findChild<QAction*>(QStringLiteral("siUnitsAction"))->isChecked());
        QCOMPARE(fieldTexts(), texts);
        QCOMPARE(label("Label6"), QStringLiteral("Qu = ") + window_->field(1)->text() + QStringLiteral(" kN"));
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — si.csv"));
        keys(Qt::Key_S);
        QVERIFY(dialogs_->saveFilters.isEmpty());
        QCOMPARE(contentOf(siFile), si);
        // The texts came back equal. Designing again shows that they are also read as the same
        // numbers and units.
        window_->designButton()->click();
        QCOMPARE(resultLines(), lines);

        // corbel-batch reads its units row, and gives the window's design in SI.
        const BatchResults batch = designByBatch(siFile, inFolder(QStringLiteral("results.csv")));
        QVERIFY2(batch.error.isEmpty(), qPrintable(batch.error));
        QCOMPARE(batch.rows.size(), 2u); // the units row, then the corbel
        // The results carry a units row too. Besides the inputs it names the units of computed
        // columns, here As in mm2.
        QCOMPARE(batch.rows[0].at("As"), std::string("mm2"));
        QCOMPARE(batch.rows[0].at("Qu"), std::string("kN"));
        const auto& row = batch.rows[1];
        QCOMPARE(row.at("status"), std::string("designed"));
        QCOMPARE(QString::fromStdString(row.at("main_line")), lines[0]);
        QCOMPARE(QString::fromStdString(row.at("vertical_line")), lines[1]);
        QCOMPARE(QString::fromStdString(row.at("horizontal_line")), lines[2]);
        // Equality is exact, so the expected value comes from the program's own conversion.
        // Multiplying cm2 by 100 here could differ from it in the last bit.
        QCOMPARE(readNumber(row.at("As"), batch.conventions.mark),
                 std::optional<double>(UnitSystem::si().present(Dimension::Area, state.As, UnitSystem::tCm())));
        // A count, the same in both systems, while sV goes from cm to mm: 15 in the state is 150
        // in the results.
        QCOMPARE(row.at("nMain"), std::to_string(state.nMain));
        QCOMPARE(row.at("sV"), std::to_string(10 * state.sV));
        const QString warnings = QString::fromStdString(row.at("warnings"));
        // No line is left out here, unlike in the t, cm test: whatever the box tells must be in
        // the warnings.
        for (const QString& line : told)
            QVERIFY2(warnings.contains(line), qPrintable(line + QStringLiteral(" not in: ") + warnings));
    }

    // A file opens in its own units whatever the window's, the remembered choice left as it was: SI
    // where its marked columns agree on SI (N and m among them, converted to kN and mm), t, cm and
    // kg/cm2 where they are unmarked or mix the two, a column in the other system converted. A
    // converted file is not saved over.
    void aFileOpensInItsOwnUnits_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("siBefore");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("inSi");
        QTest::addColumn<QStringList>("texts"); // symbol, text, ...
        // True where Ctrl+S writes to the opened file without asking, false where it asks for a
        // name.
        QTest::addColumn<bool>("savedOver");
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        QTest::newRow("unmarked, in an SI window") << english << true << QByteArray("mark,Qu,a\nC1,33,40\n") << false
                                                   << QStringList{"Qu", "33", "a", "40", "Nu", "6"} << true;
        // Marks come from both places, Qu by its brackets and a by the units row. The numbers stay
        // 33 and 40, yet Ctrl+S is expected to ask for a name.
        QTest::newRow("marked in t, cm, in an SI window")
            << english << true << QByteArray("mark,Qu (t),a\n,,cm\nC1,33,40\n") << false
            << QStringList{"Qu", "33", "a", "40"} << false;
        // Inputs without a column keep the default's size in the new units: Nu is 6 t x 9.80665 =
        // 58.8399 kN, Fcu is 250 kg/cm2 x 0.0980665 = 24.516625 N/mm2, and a cover of 5 cm is 50
        // mm.
        QTest::newRow("in kN by brackets")
            << english << false << QByteArray("mark,Qu (kN),a (mm)\nC1,300,400\n") << true
            << QStringList{"Qu", "300", "a", "400", "Nu", "58.8399", "Fcu", "24.516625", "cover", "50"} << true;
        // An unmarked column still means t, cm, even in a window that goes to SI for the marked
        // one. Nu 6 becomes 58.8399 and a 40 becomes 400, so this file counts as converted.
        QTest::newRow("in kN, the other columns unmarked")
            << english << false << QByteArray("mark,Qu (kN),Nu,a\nC1,300,6,40\n") << true
            << QStringList{"Qu", "300", "Nu", "58.8399", "a", "400"} << false;
        // 294199.5 N is 294.1995 kN and 0.35 m is 350 mm. The system is right but the units are
        // not the window's, so the texts change and the file is not written over.
        QTest::newRow("in N and m") << english << false << QByteArray("mark,Qu (N),b (m)\nC1,294199.5,0.35\n") << true
                                    << QStringList{"Qu", "294.1995", "b", "350"} << false;
        // One column in kN and one in t do not agree, so t, cm wins, even in a window that was in
        // SI. 294.1995 kN / 9.80665 gives the 30 t expected.
        QTest::newRow("mixed, in an SI window")
            << english << true << QByteArray("mark,Qu (kN),Nu (t),a\nC1,294.1995,6,40\n") << false
            << QStringList{"Qu", "30", "Nu", "6", "a", "40"} << false;
        // Converted defaults are written with the locale's mark, 24,516625, while the file's own
        // 300,5 and 60,25 stay as they are.
        QTest::newRow("decimal commas in kN")
            << german << false << QByteArray("mark;Qu;Nu\n;kN;kN\nC1;300,5;60,25\n") << true
            << QStringList{"Qu", "300,5", "Nu", "60,25", "a", "400", "Fcu", "24,516625"} << true;
    }
    // newWindow passes no preferences, so the window is built again here, on the dialogs that init
    // made, to see what opening a file does to the remembered units.
    void aFileOpensInItsOwnUnits()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, siBefore);
        QFETCH(QByteArray, content);
        QFETCH(bool, inSi);
        QFETCH(QStringList, texts);
        QFETCH(bool, savedOver);
        QLocale::setDefault(locale);
        // Kept in the test's folder, so a user's own preferences are neither read nor changed.
        const QString remembered = inFolder(QStringLiteral("preferences.conf"));
        Preferences preferences(remembered);
        window_.reset();
        window_ = std::make_unique<ui::Form1>(settings_, *dialogs_, &files_, &preferences);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        if (siBefore) window_->findChild<QAction*>(QStringLiteral("siUnitsAction"))->trigger();
        // Triggering the action is a choice of the user and is remembered. The same check after
        // the open shows that a switch made by a file is not.
        QCOMPARE(preferences.siUnits(), siBefore);

        const QString file = inFolder(QStringLiteral("c1.csv"));
        write(file, content);
        openWithCtrlO(file);
        QCOMPARE(dialogs_->messages.size(), 0u);
        QCOMPARE(window_->filePath(), file);
        QCOMPARE(&window_->units(), inSi ? &UnitSystem::si() : &UnitSystem::tCm());
        QCOMPARE(window_->findChild<QAction*>(QStringLiteral("siUnitsAction"))->isChecked(), inSi);
        for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
            QCOMPARE(window_->fieldOf(corbel::test::inputIndex(texts[i].toStdString()))->text(), texts[i + 1]);
        QCOMPARE(label("Label6"), QStringLiteral("Qu = ") + window_->field(1)->text() +
                                      (inSi ? QStringLiteral(" kN") : QStringLiteral(" ton")));
        QCOMPARE(preferences.siUnits(), siBefore);
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — c1.csv"));

        // No name, as when the dialog is cancelled: a save that asks ends there, and one that does
        // not ask has already written the file.
        dialogs_->saveAnswers = {std::nullopt};
        keys(Qt::Key_S);
        QCOMPARE(dialogs_->saveFilters.size(), savedOver ? 0 : 1);
        // Not compared where the save went through, since the window writes its full set of
        // columns and not just the few in this content.
        if (!savedOver) QCOMPARE(contentOf(file), content);
    }

    // A schedule of several corbels offers their marks; the row picked opens with the window's
    // defaults where the schedule has no column, and designs as corbel-batch designs it. Saving
    // it asks for a name of its own: the schedule is never written over with one row.
    void aSchedulesRowPickedOpens()
    {
        const QString schedule = inFolder(QStringLiteral("schedule.csv"));
        // Units are given both in brackets and in a units row, and level is a column that names no
        // input. Neither keeps the schedule from opening.
        const QByteArray bytes = "mark,Qu (t),Nu,level,a [cm]\n"
                                 ",t,t,,cm\n"
                                 "A,30,6,first,40\n"
                                 "B,45,9,second,35\n"
                                 "C,50,10,third,30\n";
        write(schedule, bytes);
        // Answers count from 0, so this picks B. The units row is not among the items.
        dialogs_->choiceAnswers = {1};
        openWithCtrlO(schedule);
        QCOMPARE(dialogs_->choiceItems.size(), 1u);
        QCOMPARE(dialogs_->choiceItems[0], (QStringList{"A", "B", "C"}));
        QCOMPARE(dialogs_->choicePrompts,
                 QStringList{QStringLiteral("schedule.csv holds 3 corbels. Open the corbel: | open")});
        QCOMPARE(window_->fieldOf(corbel::test::inputIndex("Qu"))->text(), QStringLiteral("45"));
        QCOMPARE(window_->fieldOf(corbel::test::inputIndex("Nu"))->text(), QStringLiteral("9"));
        QCOMPARE(window_->fieldOf(corbel::test::inputIndex("a"))->text(), QStringLiteral("35"));
        // The schedule has no Fcu column, so the window's default stands.
        QCOMPARE(window_->fieldOf(corbel::test::inputIndex("Fcu"))->text(), QStringLiteral("250"));
        QCOMPARE(window_->projectLines(), (output::ProjectLines{QString(), QStringLiteral("B"), QString(), QString()}));
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — schedule.csv"));

        window_->designButton()->click();
        const BatchResults batch = designByBatch(schedule, inFolder(QStringLiteral("results.csv")));
        QVERIFY2(batch.error.isEmpty(), qPrintable(batch.error));
        QCOMPARE(batch.rows.size(), 4u); // the units row, copied, then the three corbels
        // Row 0 is the units row and row 1 is A, so B, the corbel picked in the window, is row 2.
        QCOMPARE(QString::fromStdString(batch.rows[2].at("main_line")), label("Label25"));
        QCOMPARE(QString::fromStdString(batch.rows[2].at("vertical_line")), label("Label26"));

        dialogs_->saveAnswers = {std::nullopt};
        keys(Qt::Key_S);
        QCOMPARE(dialogs_->saveStartNames, QStringList{inFolder(QStringLiteral("B.csv"))});
        QCOMPARE(contentOf(schedule), bytes);
    }

    // Save as, the report and the drawing offer a name beside the open file: a design file's own
    // name, a schedule's row its mark (never the schedule's name); with no file open, the mark alone.
    void namesOfferedFollowTheOpenFile_data()
    {
        QTest::addColumn<QString>("open"); // "saved" as "depot c7.csv", a "row" of a schedule, or "none"
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("offered"); // by save as, the report and the drawing; "~/" the folder
        QTest::newRow("a design file, by its name")
            << "saved"
            << "C7" << QStringList{"~/depot c7.csv", "~/depot c7.pdf", "~/depot c7.dxf"};
        QTest::newRow("a schedule's row, by its mark") << "row"
                                                       << "B" << QStringList{"~/B.csv", "~/B.pdf", "~/B.dxf"};
        // A slash in the mark would be read as a folder in the offered path, so it becomes a
        // hyphen.
        QTest::newRow("a row's mark with a slash") << "row"
                                                   << "C1/2" << QStringList{"~/C1-2.csv", "~/C1-2.pdf", "~/C1-2.dxf"};
        // Nothing is offered, not even the schedule's name, which could lead to a save over the
        // whole schedule with one row.
        QTest::newRow("a row without a mark") << "row"
                                              << "" << QStringList{"", "", ""};
        // As a file name, ".." means the parent folder, so it counts as no usable mark.
        QTest::newRow("a row marked ..") << "row"
                                         << ".." << QStringList{"", "", ""};
        QTest::newRow("no file, the mark alone") << "none"
                                                 << "C12" << QStringList{"C12.csv", "C12.pdf", "C12.dxf"};
        QTest::newRow("no file and no mark") << "none"
                                             << "" << QStringList{"", "", ""};
    }
    void namesOfferedFollowTheOpenFile()
    {
        QFETCH(QString, open);
        QFETCH(QString, mark);
        QFETCH(QStringList, offered);
        if (open == QLatin1String("saved") || open == QLatin1String("none"))
            setProjectLines(output::ProjectLines{QString(), mark, QString(), QString()});
        if (open == QLatin1String("saved")) {
            dialogs_->saveAnswers = {inFolder(QStringLiteral("depot c7.csv"))};
            keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(window_->filePath(), inFolder(QStringLiteral("depot c7.csv")));
        }
        if (open == QLatin1String("row")) {
            const QString schedule = inFolder(QStringLiteral("hall.csv"));
            // The mark under test is on the second row, after a first row that makes the file a
            // schedule with a choice to answer.
            write(schedule, "mark,Qu\nA,30\n" + mark.toUtf8() + ",31\n");
            dialogs_->choiceAnswers = {1};
            openWithCtrlO(schedule);
            QCOMPARE(window_->filePath(), schedule);
            QCOMPARE(window_->projectLines().mark, mark);
        }
        // The report needs a design standing: without one Ctrl+R stops with "print aborted" and
        // offers no name.
        window_->designButton()->click();
        QVERIFY(window_->design().designed);
        // The "saved" case has already recorded the name offered by its own save.
        dialogs_->saveStartNames.clear();
        // One cancelled answer for each of the three dialogs, which are opened in the order of the
        // offered column: save as, report, drawing.
        dialogs_->saveAnswers = {std::nullopt, std::nullopt, std::nullopt};
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        keys(Qt::Key_R);
        keys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QStringList expected;
        for (const QString& name : offered)
            expected << (name.startsWith(QLatin1String("~/")) ? inFolder(name.mid(2)) : name);
        QCOMPARE(dialogs_->saveStartNames, expected);
    }

    // A mark alone is the label where it is unique. A repeated one gets its line added, a missing
    // one is replaced by its line, and if a label made so would equal another row's, all the
    // labels put the line first.
    void rowsAreOfferedByMarkOrLine_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("no mark column") << QByteArray("Qu\n30\n31\n") << QStringList{"line 2", "line 3"};
        QTest::newRow("a mark on two rows, and none") << QByteArray("Qu,mark\n30,A\n31, A \n32,\n\n33,B\n")
                                                      << QStringList{"A (line 2)", "A (line 3)", "line 4", "B"};
        QTest::newRow("a mark spelt as another row's label")
            << QByteArray("mark,Qu\nA (line 3),30\nA,31\nA,32\n")
            << QStringList{"line 2: A (line 3)", "line 3: A", "line 4: A"};
        // A line break inside quotes is part of the mark and does not start a new row.
        QTest::newRow("a quoted cell over two lines")
            << QByteArray("mark,Qu\n\"C\n1\",30\nC2,31\n") << QStringList{"C\n1", "C2"};
    }
    void rowsAreOfferedByMarkOrLine()
    {
        QFETCH(QByteArray, schedule);
        QFETCH(QStringList, offered);
        write(inFolder(QStringLiteral("s.csv")), schedule);
        const QStringList before = fieldTexts();
        dialogs_->choiceAnswers = {std::nullopt}; // cancelled: nothing changes
        openWithCtrlO(inFolder(QStringLiteral("s.csv")));
        QCOMPARE(dialogs_->choiceItems.size(), 1u);
        QCOMPARE(dialogs_->choiceItems[0], offered);
        QCOMPARE(dialogs_->messages.size(), 0u);
        QCOMPARE(fieldTexts(), before);
        QCOMPARE(window_->windowTitle(), mainTitle);

        // The last row is picked because its Qu differs from the default 30 in every case, so a
        // changed field proves that the row was opened.
        dialogs_->choiceAnswers = {static_cast<int>(offered.size() - 1)};
        openWithCtrlO(inFolder(QStringLiteral("s.csv")));
        QVERIFY(window_->fieldOf(corbel::test::inputIndex("Qu"))->text() != before[0]);
    }

    // A file whose numbers corbel-batch reads with another decimal mark than the window's locale:
    // the texts open as they are, and the fields the window reads otherwise are told.
    void numbersReadOtherwiseAreTold_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("told"); // empty: nothing to tell
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        // Semicolons let the tool take the comma as the decimal point, while the window stops at
        // it and reads 30. 6 and 40.5 are not listed, as both sides read them alike.
        QTest::newRow("decimal commas where the locale writes a period")
            << english << QByteArray("mark;Qu;Nu;a\nC1;30,5;6;40.5\n")
            << "corbel-batch reads c.csv with a comma as the decimal point, and this window reads these fields "
               "otherwise:\nQu (ton) \"30,5\": 30 here, 30.5 in corbel-batch";
        // Commas separate the cells here, so the tool takes the period alone and reads 3,600 as 3,
        // while the German window reads 3,6. Each number in the message is written with its own
        // side's mark.
        QTest::newRow("a comma where the locale writes one")
            << german << QByteArray("mark,Fy,Qu\nC1,\"3,600\",30.5\n")
            << "corbel-batch reads c.csv with the period alone as the decimal point, and this window reads these "
               "fields "
               "otherwise:\nFy (kg/cm2) \"3,600\": 3,6 here, 3 in corbel-batch";
        QTest::newRow("periods alone read alike") << german << QByteArray("mark,Qu\nC1,30.5\n") << "";
    }
    void numbersReadOtherwiseAreTold()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        QLocale::setDefault(locale);
        write(inFolder(QStringLiteral("c.csv")), content);
        openWithCtrlO(inFolder(QStringLiteral("c.csv")));
        // Checked before the message: the file is opened either way, and the note about the
        // numbers is information, not a refusal.
        QCOMPARE(window_->filePath(), inFolder(QStringLiteral("c.csv")));
        if (told.isEmpty()) {
            QCOMPARE(dialogs_->messages.size(), 0u);
            return;
        }
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0],
                 (test::ShownMessage{told, QStringLiteral("open"), output::MessageIcon::Information}));
    }

    // A file that cannot be read, or that corbel-batch would refuse, is told, naming it; the
    // window keeps its fields, its design, its project lines and its file.
    void aBadFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // A null QByteArray writes no file, while QByteArray("") is empty but not null and writes
        // one of zero bytes. The "empty" case depends on that difference.
        QTest::addColumn<QByteArray>("content"); // none: the file is not there
        QTest::addColumn<QString>("told");
        QTest::newRow("not there") << "missing.csv" << QByteArray() << "No such file or directory.";
        QTest::newRow("a folder") << "folder.csv" << QByteArray() << "it is a folder.";
        QTest::newRow("empty") << "empty.csv" << QByteArray("") << "line 1: the file is empty.";
        QTest::newRow("a header naming no input")
            << "marks.csv" << QByteArray("mark,level\nC1,3\n") << "line 1: the header names none of the inputs";
        QTest::newRow("a near miss of an input")
            << "near.csv" << QByteArray("mark,QU\nC1,30\n") << "line 1: the column \"QU\" names no input";
        QTest::newRow("a unit the tool does not read")
            << "kip.csv" << QByteArray("Qu (kip)\n300\n")
            << "line 1: the column \"Qu (kip)\" gives \"kip\" as the unit of Qu, which the tool reads in t, kN or N";
        QTest::newRow("a units row the tool does not read")
            << "psi.csv" << QByteArray("mark,Qu,Fcu\n,kN,psi\nC1,300,3600\n")
            << "line 2: the units row gives \"psi\" as the unit of Fcu";
        QTest::newRow("corbel-batch's results") << "results.csv" << QByteArray("Qu,status\n30,designed\n")
                                                << "line 1: the column \"status\" is one that the tool writes";
        QTest::newRow("a header alone") << "header.csv" << QByteArray("mark,Qu\n")
                                        << "it holds a header and no corbel.";
        QTest::newRow("a quote not closed") << "quote.csv" << QByteArray("mark,Qu\nC1,\"30\n")
                                            << "line 2: a quoted cell is not closed before the end of the input.";
        QTest::newRow("a row of another width")
            << "wide.csv" << QByteArray("mark,Qu\nC1,30\nC2,31,6\n") << "line 3: 3 cells where the header has 2";
        QTest::newRow("a spreadsheet") << "schedule.xlsx" << QByteArray("PK") << "it is a spreadsheet";
        // The length is given because the text holds zero bytes, at the first of which a plain
        // literal would end.
        QTest::newRow("UTF-16") << "utf16.csv" << QByteArray("\xFF\xFEQ\0u\0\n\0", 8) << "UTF-16";
        // A QLineEdit holds 32767 characters unless told otherwise. Filled with these 40000 digits
        // it would cut them off without a word.
        QTest::newRow("a text longer than a field holds")
            << "long.csv" << QByteArray("Qu\n") + QByteArray(40000, '3') + "\n"
            << "its Qu is longer than the field holds.";
    }
    // Opens a good file, changes a field and designs it first, so that fields, results, project
    // lines, file name and the mark of a change are all there to be lost.
    void aBadFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        const QString good = inFolder(QStringLiteral("C7.csv"));
        write(good, "mark,Qu,Nu,project\nC7,31,7,Depot\n");
        openWithCtrlO(good);
        window_->fieldOf(corbel::test::inputIndex("b"))->setText(QStringLiteral("36"));
        window_->designButton()->click();
        QVERIFY(window_->design().designed);
        const QStringList texts = fieldTexts(), lines = resultLines();
        const output::ProjectLines project = window_->projectLines();
        const double As = corbel::test::kept(window_->design(), "As");
        dialogs_->messages.clear();

        const QString bad = inFolder(name);
        if (name == QLatin1String("folder.csv"))
            QVERIFY(QDir(folder_->path()).mkdir(name));
        else if (!content.isNull())
            write(bad, content);
        // b was changed since C7.csv was opened: the window asks first, and gives it up.
        dialogs_->saveQuestionAnswers = {output::SaveAnswer::Discard};
        openWithCtrlO(bad);
        QCOMPARE(dialogs_->saveQuestions.size(), 1);
        QCOMPARE(dialogs_->messages.size(), 1u);
        const test::ShownMessage& m = dialogs_->messages[0];
        // Start and reason are checked apart, since the data gives just a part of the reason and
        // the path changes with every run.
        QVERIFY2(m.text.startsWith(QStringLiteral("\"%1\" cannot be opened: ").arg(bad)), qPrintable(m.text));
        QVERIFY2(m.text.contains(told), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("open"));
        QCOMPARE(m.icon, output::MessageIcon::Stop);
        // Discard only lets the open go ahead. As the open then fails, b keeps its 36, and the
        // title keeps its asterisk.
        QCOMPARE(fieldTexts(), texts);
        QVERIFY(window_->design().designed);
        QCOMPARE(corbel::test::kept(window_->design(), "As"), As);
        QCOMPARE(resultLines(), lines);
        QCOMPARE(window_->projectLines(), project);
        QCOMPARE(window_->filePath(), good);
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — C7.csv *")); // b is still as changed
    }

    // A save that cannot be made is told with the file's name; whatever the name held stays, and
    // nothing is left beside it.
    void aFailedSaveIsTold_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder not there") << "missing/c1.csv"
                                            << "No such file or directory";
        QTest::newRow("a folder of that name") << "taken.csv"
                                               << "it is a folder";
        // Opened, these held the window until a reader came, or took the design's bytes.
        QTest::newRow("a named pipe") << "pipe.csv"
                                      << "it is a named pipe, not a regular file";
        QTest::newRow("a link to a named pipe") << "pipe-link.csv"
                                                << "it is a named pipe, not a regular file";
        QTest::newRow("a device, through a link") << "null.csv"
                                                  << "it is a device, not a regular file";
    }
    // The folder, pipe and links are made for every row, so that the listing at the end is the
    // same whichever name was chosen.
    void aFailedSaveIsTold()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, told);
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("taken.csv")));
        // A reader holds the pipe open, so that a save that opens it writes instead of waiting.
        const QByteArray pipe = QFile::encodeName(inFolder(QStringLiteral("pipe.csv")));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        QVERIFY(QFile::link(inFolder(QStringLiteral("pipe.csv")), inFolder(QStringLiteral("pipe-link.csv"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), inFolder(QStringLiteral("null.csv"))));
        // O_NONBLOCK lets the open return although no writer is there yet. The reader must stand
        // before the save, which would otherwise wait on the pipe if it opened it.
        const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        dialogs_->saveAnswers = {inFolder(chosen)};
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        char got[8];
        // Read and closed before the first check on the result, because a failing QVERIFY returns
        // at once and would leave the descriptor open.
        const ssize_t read = ::read(reader, got, sizeof got);
        ::close(reader);
        QVERIFY(read <= 0); // nothing was written into the pipe (no writer: 0, or one still there: -1)
        QCOMPARE(dialogs_->messages.size(), 1u);
        const test::ShownMessage& m = dialogs_->messages[0];
        QVERIFY2(m.text.startsWith(QStringLiteral("The design cannot be saved as \"%1\": ").arg(inFolder(chosen))),
                 qPrintable(m.text));
        QVERIFY2(m.text.contains(told), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("save"));
        QCOMPARE(m.icon, output::MessageIcon::Stop);
        QCOMPARE(window_->windowTitle(), mainTitle);
        QVERIFY(window_->filePath().isEmpty());
        // QDir::System is what makes the pipe and the device link show up, and Hidden would show a
        // leftover temporary file. The expected names are in QDir's default order, by name.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("null.csv"), QStringLiteral("pipe-link.csv"), QStringLiteral("pipe.csv"),
                              QStringLiteral("taken.csv")}));
    }

    // Ctrl+S onto a design file that has become a named pipe since it was saved: refused by name
    // at once, the pipe left a pipe.
    void aSaveOntoAFileThatBecameAPipeIsRefused()
    {
        const QString file = inFolder(QStringLiteral("C1.csv"));
        dialogs_->saveAnswers = {file};
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->filePath(), file);
        QVERIFY(QFile::remove(file));
        const QByteArray pipe = QFile::encodeName(file);
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        // Gives the save a change to write, so that bytes would reach the reader if the pipe were
        // opened.
        window_->field(1)->setText(QStringLiteral("31"));
        keys(Qt::Key_S);
        char got[8];
        const ssize_t read = ::read(reader, got, sizeof got);
        ::close(reader);
        QVERIFY(read <= 0);
        QCOMPARE(dialogs_->messages.size(), 1u);
        QVERIFY2(dialogs_->messages[0].text.contains(QStringLiteral("it is a named pipe, not a regular file")),
                 qPrintable(dialogs_->messages[0].text));
        struct stat seen {};
        // lstat looks at the entry itself. A save that wrote a new file and renamed it over the
        // name would leave a regular file here and fail the next check.
        QCOMPARE(::lstat(pipe.constData(), &seen), 0);
        QVERIFY(S_ISFIFO(seen.st_mode));
    }

    // The calculation package of the open schedule: every corbel of the file, the same pages and
    // words as corbel-batch --report writes of it, read back with poppler.
    void thePackageHoldsEveryCorbelOfTheOpenFile()
    {
        const QString schedule = inFolder(QStringLiteral("hall.csv"));
        write(schedule, "mark;Qu;Nu;a;t;te;b;project;designed_by;checked_by\n"
                        "C1;30;6;40;70;40;35;Depot hall 2;Designer A;Checker B\n"
                        "C2;32,5;6;40;70;40;0;Depot hall 2;Designer A;Checker B\n"
                        ";150;6;40;70;40;35;Depot hall 2;Designer A;Checker B\n");
        // Opening picks a single corbel, but the package must still cover the whole file.
        dialogs_->choiceAnswers = {0};
        QVERIFY(window_->openFile(schedule));
        dialogs_->messages.clear();
        // Given without an extension, and the file is then expected as "hall package.pdf".
        dialogs_->saveAnswers = {inFolder(QStringLiteral("hall package"))};
        window_->findChild<QAction*>(QStringLiteral("packageAction"))->trigger();
        const QString pdf = inFolder(QStringLiteral("hall package.pdf"));
        QCOMPARE(dialogs_->messages.size(), 0u);
        QCOMPARE(dialogs_->saveStartNames, QStringList{inFolder(QStringLiteral("hall package.pdf"))});
        QCOMPARE(dialogs_->opened, QStringList{pdf});

        QVERIFY(batchPackage(schedule, inFolder(QStringLiteral("batch.pdf"))));
        const QString windows = pdfText(pdf);
        for (const char* said :
             {"Calculation package", "Depot hall 2", "3: 1 designed, 2 not", "summary, page 1 of 4", "C1, page 2 of 4",
              "C2, page 3 of 4", "line 4, page 4 of 4", "input data error: b must be above 0", "32,5"})
            QVERIFY2(windows.contains(QString::fromUtf8(said)),
                     qPrintable(QString::fromUtf8(said) + QStringLiteral(" not in:\n") + windows));
        QCOMPARE(windows, pdfText(inFolder(QStringLiteral("batch.pdf"))));
    }

    // A schedule in SI is packaged as corbel-batch packages it, in t, cm and kg/cm2 from the same
    // numbers.
    void thePackageOfAnSiScheduleIsTheBatchs()
    {
        const QString schedule = inFolder(QStringLiteral("si.csv"));
        // C1 is 30 t, 6 t and 250 kg/cm2 written in SI: 294.1995 / 9.80665 = 30. "Qu = 30 t" in
        // the text below shows that it was converted back for the package.
        write(schedule, "mark,Qu,Nu,Fcu,a,t,te,b,project\n"
                        ",kN,kN,N/mm2,mm,mm,mm,mm,\n"
                        "C1,294.1995,58.8399,24.516625,400,700,400,350,Depot\n"
                        "C2,300,60,25,800,700,200,350,Depot\n");
        // Picks the second corbel, while "Qu = 30 t" belongs to the first, so the package cannot
        // come from the open row alone.
        dialogs_->choiceAnswers = {1};
        QVERIFY(window_->openFile(schedule));
        QCOMPARE(&window_->units(), &UnitSystem::si());
        dialogs_->messages.clear();
        dialogs_->saveAnswers = {inFolder(QStringLiteral("window"))};
        window_->findChild<QAction*>(QStringLiteral("packageAction"))->trigger();
        QCOMPARE(dialogs_->messages.size(), 0u);

        QVERIFY(batchPackage(schedule, inFolder(QStringLiteral("batch.pdf"))));
        const QString windows = pdfText(inFolder(QStringLiteral("window.pdf")));
        for (const char* said : {"Calculation package", "Depot", "2: 2 designed", "Qu = 30 t", "C2, page 3 of 3"})
            QVERIFY2(windows.contains(QString::fromUtf8(said)),
                     qPrintable(QString::fromUtf8(said) + QStringLiteral(" not in:\n") + windows));
        QCOMPARE(windows, pdfText(inFolder(QStringLiteral("batch.pdf"))));
    }

    // With no file open there is nothing to package, so the message comes instead of a save dialog
    // and no name is asked.
    void aPackageWantsAnOpenSchedule()
    {
        window_->findChild<QAction*>(QStringLiteral("packageAction"))->trigger();
        QCOMPARE(dialogs_->messages.size(), 1u);
        QVERIFY(dialogs_->messages[0].text.startsWith(QStringLiteral("Open a schedule first")));
        QVERIFY(dialogs_->saveFilters.isEmpty());
    }

    // The commands answer their shortcuts from a field; exit and Esc still end the program at
    // once with a file open, asking nothing.
    void theShortcutsReachTheCommands()
    {
        keys(Qt::Key_O);
        QCOMPARE(dialogs_->openFilters,
                 QStringList{QStringLiteral("Design files and schedules, CSV (*.csv);;All Files (*)")});
        keys(Qt::Key_S);
        keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // With no file open, Ctrl+S asks for a name just as save as does, which makes two
        // questions.
        QCOMPARE(dialogs_->saveFilters.size(), 2);
        keys(Qt::Key_R);
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("print aborted"));

        const QString file = inFolder(QStringLiteral("C3.csv"));
        write(file, "mark,Qu\nC3,33\n");
        openWithCtrlO(file);
        QSignalSpy exit(window_.get(), &ui::Form1::exitRequested);
        // The lists are not cleared but counted together, and the same sum after both exits shows
        // that nothing was asked or told.
        const std::size_t asked =
            dialogs_->messages.size() + dialogs_->saveFilters.size() + dialogs_->openFilters.size();
        keys(Qt::Key_Escape, Qt::NoModifier);
        window_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // Leaving is a signal to whoever owns the window. The window itself stays up, so the
        // button can be tried after Esc in one test.
        QCOMPARE(exit.count(), 2);
        QCOMPARE(dialogs_->messages.size() + dialogs_->saveFilters.size() + dialogs_->openFilters.size(), asked);
    }

    // Once a field differs from the open file the title says so, and exit, Esc, Ctrl+O and a
    // close from the desktop ask whether to save: each answer as a user gives it.
    void changesAreNotLost_data()
    {
        QTest::addColumn<QString>("by");
        // Carried as an int and cast back to SaveAnswer in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        // The exact bytes expected afterwards, or null where the change was saved and the file is
        // looked into for the new number instead.
        QTest::addColumn<QByteArray>("fileAfter");
        const QByteArray before("mark,Qu\nC3,33\n");
        for (const char* by : {"exit", "Esc", "close"}) {
            QTest::addRow("%s, cancelled", by) << by << int(output::SaveAnswer::Cancel) << false << before;
            QTest::addRow("%s, given up", by) << by << int(output::SaveAnswer::Discard) << true << before;
        }
        // The file then holds the window's full set of columns, so its bytes are not spelt out
        // here.
        QTest::addRow("exit, saved") << "exit" << int(output::SaveAnswer::Save) << true << QByteArray();
        QTest::addRow("Ctrl+O, cancelled") << "Ctrl+O" << int(output::SaveAnswer::Cancel) << false << before;
        QTest::addRow("Ctrl+O, given up") << "Ctrl+O" << int(output::SaveAnswer::Discard) << true << before;
    }
    void changesAreNotLost()
    {
        QFETCH(QString, by);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(QByteArray, fileAfter);
        const QString file = inFolder(QStringLiteral("C3.csv"));
        write(file, "mark,Qu\nC3,33\n");
        openWithCtrlO(file);
        QCOMPARE(QApplication::focusWidget(), window_->designButton()); // Enter designs the corbel at once
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — C3.csv"));
        window_->fieldOf(corbel::test::inputIndex("Qu"))->setText(QStringLiteral("34"));
        QCOMPARE(window_->windowTitle(), mainTitle + QStringLiteral(" — C3.csv *"));

        QSignalSpy exit(window_.get(), &ui::Form1::exitRequested);
        dialogs_->saveQuestionAnswers = {static_cast<output::SaveAnswer>(answer)};
        const QString other = inFolder(QStringLiteral("C4.csv"));
        write(other, "mark,Qu\nC4,44\n");
        if (by == QLatin1String("exit")) window_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (by == QLatin1String("Esc")) keys(Qt::Key_Escape, Qt::NoModifier);
        // A close from the desktop is expected to end in the same exitRequested signal as the
        // button and Esc when it goes on, and in none when it is cancelled.
        if (by == QLatin1String("close")) window_->close();
        if (by == QLatin1String("Ctrl+O")) openWithCtrlO(other);
        QCOMPARE(dialogs_->saveQuestions,
                 QStringList{QStringLiteral("save changes to C3.csv? | Corbel Design Based on ECP 203-2007")});
        const bool opened = window_->fieldOf(corbel::test::inputIndex("Qu"))->text() == QLatin1String("44");
        // For Ctrl+O, going on means that C4.csv's Qu of 44 is in the field. For the other ways it
        // means exactly one exit signal.
        QCOMPARE((by == QLatin1String("Ctrl+O") ? opened : exit.count() == 1), goesOn);
        if (!fileAfter.isNull()) QCOMPARE(contentOf(file), fileAfter);
        if (fileAfter.isNull()) QVERIFY(contentOf(file).contains("34"));
    }

    // With nothing changed, or no file open, exit asks nothing.
    void exitIsAtOnceWithNothingToLose()
    {
        QSignalSpy exit(window_.get(), &ui::Form1::exitRequested);
        window_->fieldOf(corbel::test::inputIndex("Qu"))->setText(QStringLiteral("34")); // no file open
        keys(Qt::Key_Escape, Qt::NoModifier);
        const QString file = inFolder(QStringLiteral("C3.csv"));
        write(file, "mark,Qu\nC3,33\n");
        openWithCtrlO(file);
        window_->fieldOf(corbel::test::inputIndex("Qu"))->setText(QStringLiteral("34"));
        // The change is judged by comparing with the file's text, not by a flag that any edit
        // sets, so going back to 33 leaves nothing to save.
        window_->fieldOf(corbel::test::inputIndex("Qu"))->setText(QStringLiteral("33")); // as in the file again
        keys(Qt::Key_Escape, Qt::NoModifier);
        QCOMPARE(exit.count(), 2);
        QVERIFY(dialogs_->saveQuestions.isEmpty());
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file,
// so its generated code has to be compiled along with it.
CORBEL_UI_TEST_MAIN(DesignFileTest)
#include "designfile_test.moc"
