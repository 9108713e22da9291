// The main window: its start-up state, its keys, the live captions, invalidation, the design
// run's messages, the about round trip and the layout as drawn.

#include "checkcases.h"
#include "designtexts.h"
#include "installedsettings.h"
#include "settings/preferences.h"
#include "testdialogs.h"
#include "ui/form1.h"
#include "ui/form1layout.h"
#include "ui/form2.h"
#include "uitestmain.h"
#include <QPalette>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <memory>

using namespace corbel;

// Drives the real main window through clicks, keys and field texts, and reads back its labels, its
// design and the dialogs it raised. Each test function, and each row of its data, gets a new
// window and new dialogs from init, so typed texts and recorded messages do not carry over. The
// default locale is shared by the whole process, so tests that change it put it back to the C
// locale themselves.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // Loaded once and shared by all the tests; a test that needs other settings changes a copy.
    Settings settings_ = test::installedSettings();
    // Declared before the window, so that members destroyed in reverse order take the window down
    // first, while its dialogs still exist.
    std::unique_ptr<test::TestDialogs> dialogs_;
    std::unique_ptr<ui::Form1> window_;

    // Fields are numbered from 1, as in their object names: field(7) is Text7. This is not the
    // index that fieldOf takes, which counts the design code's inputs from 0.
    QLineEdit* field(int n) const { return window_->field(n); }
    // The name must be that of an existing label, since the pointer found is used unchecked.
    QString text(const char* label) const { return window_->findChild<QLabel*>(QLatin1String(label))->text(); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(QLatin1String(name)); }
    QStringList resultLines() const { return {text("Label25"), text("Label26"), text("Label27")}; }
    bool designed() const { return window_->design().designed; }

    // QVERIFY returns only from the function it stands in. When no design results, the failure is
    // recorded here but the calling test runs on to its next line.
    void design()
    {
        window_->designButton()->click();
        QVERIFY(designed());
    }

private slots:
    // Qt Test calls this before each test function and each data row.
    void init()
    {
        dialogs_ = std::make_unique<test::TestDialogs>();
        window_ = std::make_unique<ui::Form1>(settings_, *dialogs_);
        window_->show();
        // Keys and focusWidget() depend on the window being active, and activation comes from the
        // window system some time after show(), so it is waited for.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // The window goes first because it was built on the dialogs. It is destroyed and not closed,
    // since it refuses to close.
    void cleanup()
    {
        window_.reset();
        dialogs_.reset();
    }

    void opensWithItsDefaults()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Corbel Design Based on ECP 203-2007"));
        QCOMPARE(window_->size(), QSize(655, 312));
        // Equal minimum and maximum sizes are what fix the window's size.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)));
        QVERIFY(!window_->windowIcon().isNull());
        // The entry at n - 1 belongs to Text n, so the list must keep the order of the field
        // numbers and hold an entry for each field. Later tests rest on these values: Qu = 30, Nu
        // = 6, Fcu = 250, a = 40, t = 70, cover = 5, b = 35, main bars of 16 and te = 40.
        const char* defaults[] = {"30", "6",  "250", "3600", "2400", "3600", "40", "10", "70",
                                  "5",  "35", "16",  "8",    "10",   "2",    "2",  "40"};
        for (int n = 1; n <= static_cast<int>(ui::form1::fieldCount); ++n)
            QCOMPARE(field(n)->text(), QLatin1String(defaults[n - 1]));
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 30 ton"));
        QCOMPARE(text("Label7"), QStringLiteral("Nu = 6 ton"));
        QCOMPARE(resultLines(), QStringList({"", "", ""}));
        QVERIFY(!designed());
        // The opening focus is on a, not on the first field; the tab order test starts from here.
        QCOMPARE(QApplication::focusWidget(), field(7));
    }

    // The texts are compared character by character, so their spelling and their outer spaces are
    // part of what is expected. Correcting one in the window means changing its row here too.
    void tooltipsAreExact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Qu") << "Text1"
                            << " vertival ultimate load Qu (ton) ";
        QTest::newRow("Nu") << "Text2"
                            << " horizontal ultimate load Nu (ton) ";
        QTest::newRow("Fcu") << "Text3"
                             << " concrete Fcu ";
        QTest::newRow("Fy") << "Text4"
                            << " yield stress for main steel ";
        QTest::newRow("Fyv two spaces at the end") << "Text5"
                                                   << " yield stress for vertical stirrups  ";
        QTest::newRow("Fyh two spaces at the end") << "Text6"
                                                   << " yield stress for horizontal stirrups  ";
        QTest::newRow("a has none") << "Text7"
                                    << "";
        QTest::newRow("phiMain") << "Text12"
                                 << " bar diameter for main steel ";
        QTest::newRow("phiV") << "Text13"
                              << " bar diameter for vertical stirrups ";
        QTest::newRow("phiH") << "Text14"
                              << " bar diameter for horizontal stirrups ";
        QTest::newRow("DESIGN") << "Command2"
                                << " click to start design ";
        QTest::newRow("print") << "Command4"
                               << " print results ";
        QTest::newRow("about") << "Command3"
                               << " about programe and programmer ";
        QTest::newRow("calc. sheet, no spaces") << "Command5"
                                                << "Export data to microsoft Excel";
        QTest::newRow("exit") << "Command1"
                              << " exit the program ";
    }
    void tooltipsAreExact()
    {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        QCOMPARE(window_->findChild<QWidget*>(name)->toolTip(), tooltip);
    }

    void tabFollowsTheFocusOrder()
    {
        // The opening focus stands for entry 0, so the first Tab must reach entry 1. Each press
        // goes to whichever widget holds the focus, so a wrong step shows at the entry where it
        // happens.
        for (std::size_t i = 1; i < ui::form1::focusOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(ui::form1::focusOrder[i]));
        }
    }

    void loadCaptionsFollowTheirFields_data()
    {
        QTest::addColumn<int>("textNumber");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a digit after 30") << 1 << "5" << false << "Qu = 305 ton";
        QTest::newRow("all deleted") << 1 << "" << true << "Qu =  ton";
        QTest::newRow("letters") << 1 << "abc" << true << "Qu = abc ton";
        // The characters are typed one by one and must stand in the label's text exactly as typed,
        // with no entity turned into a character.
        QTest::newRow("markup stays text") << 2 << "<b>7&amp;" << true << "Nu = <b>7&amp; ton";
        QTest::newRow("spaces kept") << 2 << " 6 " << true << "Nu =  6  ton";
    }
    void loadCaptionsFollowTheirFields()
    {
        QFETCH(int, textNumber);
        QFETCH(QString, typed);
        QFETCH(bool, clearFirst);
        QFETCH(QString, caption);
        QLineEdit* f = field(textNumber);
        f->setFocus();
        // Puts the cursor at the end with nothing selected. With the old text selected, the typed
        // 5 would replace 30 instead of making 305.
        f->end(false);
        // The field is emptied by key presses, so the caption has to follow each deletion as a
        // user would cause it, down to the empty text.
        if (clearFirst)
            while (!f->text().isEmpty()) QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, typed);
        QCOMPARE(text(textNumber == 1 ? "Label6" : "Label7"), caption);
    }

    void captionFollowsEachKeystroke()
    {
        field(1)->setFocus();
        field(1)->end(false);
        // The caption is read after each key, 305 and then 30 again, which shows that it does not
        // wait for the field to lose the focus.
        QTest::keyClick(field(1), Qt::Key_5);
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 305 ton"));
        QTest::keyClick(field(1), Qt::Key_Backspace);
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 30 ton"));
    }

    // One row for each field, so a field added to the window without clearing the design on an
    // edit fails here under its own name.
    void anEditClearsAStandingDesign_data()
    {
        QTest::addColumn<int>("textNumber");
        for (int n = 1; n <= static_cast<int>(ui::form1::fieldCount); ++n) QTest::addRow("Text%d", n) << n;
    }
    void anEditClearsAStandingDesign()
    {
        QFETCH(int, textNumber);
        design();
        // The lines are checked to be filled first, otherwise finding them empty afterwards would
        // prove nothing. A bar of 16 mm has 2.01 cm2, so 8.59 cm2 takes 4.27 bars, told as 5.
        QCOMPARE(resultLines(), QStringList({"As= 8.59 cm2   use 5 bars", "stirrup @ 15 cm", "use 3 stirrups"}));
        // A keystroke and its undoing leave the text as it was, but the design is gone.
        field(textNumber)->setFocus();
        QTest::keyClick(field(textNumber), Qt::Key_X);
        QTest::keyClick(field(textNumber), Qt::Key_Backspace);
        QVERIFY(!designed());
        QCOMPARE(resultLines(), QStringList({"", "", ""}));
    }

    void enterPressesDesignFromAField()
    {
        QTest::keyClick(field(11), Qt::Key_Return);
        QVERIFY(designed());
        QCOMPARE(text("Label25"), QStringLiteral("As= 8.59 cm2   use 5 bars"));
    }

    // Return must go to the focused button and not to DESIGN. The message about the missing design
    // shows that the calculation sheet button was the one pressed, and designed() that DESIGN was
    // not.
    void enterOnAnotherButtonPressesThatButton()
    {
        button("Command5")->setFocus();
        QTest::keyClick(button("Command5"), Qt::Key_Return);
        QVERIFY(!designed());
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("No Design"));
    }

    // The window only emits exitRequested, so the test can count three requests in one run: Esc in
    // a field, Esc on the about button and a click on the exit button.
    void escapeEndsTheProgramFromAnywhere()
    {
        QSignalSpy exit(window_.get(), &ui::Form1::exitRequested);
        QTest::keyClick(field(3), Qt::Key_Escape);
        QCOMPARE(exit.count(), 1);
        button("Command3")->setFocus();
        QTest::keyClick(button("Command3"), Qt::Key_Escape);
        QCOMPARE(exit.count(), 2);
        // A null pointer here means that the about window has not been opened.
        QVERIFY2(!window_->aboutWindow(), "Esc on the about button does not press it");
        button("Command1")->click();
        QCOMPARE(exit.count(), 3);
    }

    void closeRequestsAreRefused()
    {
        // QWidget::close() returns false when the widget ignores the close event.
        QVERIFY(!window_->close());
        QVERIFY(window_->isVisible());
    }

    void stopsShowTheirMessageThenEmptyTheLines_data()
    {
        QTest::addColumn<int>("textNumber");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("input error") << 3 << "0"
                                     << "input data error\nFcu (kg/cm2) must be above 0"
                                     << "error";
        // With d = t - cover = 65 cm, the stress is 150000 / (35 x 65) = 65.93 kg/cm2. That is
        // above both 0.15 Fcu = 37.5 and 50, and the message names the 50.
        QTest::newRow("shear friction, with its numbers")
            << 1 << "150"
            << "shear friction is unsafe , increase dimension\nqu = 65.93 kg/cm2 is above 50 kg/cm2"
            << "unsafe";
        // The load is chosen so that 113750 / (35 x 65) is exactly 50. That is not above 50, so
        // the limit named is the other one, 0.15 x 250 = 37.5.
        QTest::newRow("shear friction by the share of Fcu")
            << 1 << "113.75"
            << "shear friction is unsafe , increase dimension\nqu = 50 kg/cm2 is above 0.15 Fcu = 37.5 kg/cm2"
            << "unsafe";
        // At t = 30 the depth d is 25 cm and the shear stress 30000 / (35 x 25) = 34.3 kg/cm2,
        // below 37.5. Shear friction therefore holds, and the stop can only come from the depth.
        QTest::newRow("depth, with its numbers")
            << 9 << "30"
            << "depth is unsafe , please increase depth and redesign\nC1 = 2.06 is below 2.2"
            << "error";
        QTest::newRow("no load") << 1 << "0"
                                 << "Qu and Nu are both zero , there is no load to design for"
                                 << "error";
        // 1e999 is well formed but larger than a double can hold, about 1.8e308. The run must stop
        // on it and not reckon with infinity.
        QTest::newRow("number out of range") << 17 << "1e999"
                                             << "the number given for te is beyond the range of numbers"
                                             << "error";
    }
    void stopsShowTheirMessageThenEmptyTheLines()
    {
        QFETCH(int, textNumber);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // The row can set only one field, and this stop needs both loads at zero, so Nu is set
        // here; the row itself sets Qu.
        if (message.startsWith(QLatin1String("Qu and Nu"))) field(2)->setText(QStringLiteral("0"));
        field(textNumber)->setText(text);
        // Starts as true so that the check below fails if the callback never runs. The callback
        // refers to this local variable, so no message may be raised once the test has returned.
        bool designedWhileShown = true;
        dialogs_->onMessage = [&] { designedWhileShown = designed(); };
        window_->designButton()->click();
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].text, message);
        QCOMPARE(dialogs_->messages[0].title, title);
        QCOMPARE(dialogs_->messages[0].icon, output::MessageIcon::Stop);
        // At the moment the box was up, the window already held no design.
        QVERIFY(!designedWhileShown);
        QCOMPARE(resultLines(), QStringList({"", "", ""}));
    }

    // Each field that a rule tests, typed below its rule: the box names it by its caption and unit.
    void inputErrorsNameTheFieldAndItsRule_data()
    {
        QTest::addColumn<int>("textNumber");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("Qu") << 1 << "Qu (ton) must not be negative";
        QTest::newRow("Nu") << 2 << "Nu (ton) must not be negative";
        QTest::newRow("Fcu, its unit from the frame's heading") << 3 << "Fcu (kg/cm2) must be above 0";
        QTest::newRow("Fy, its caption's space dropped") << 4 << "Fy (kg/cm2) must be above 0";
        QTest::newRow("Fyv") << 5 << "Fy vl.s (kg/cm2) must be above 0";
        QTest::newRow("Fyh") << 6 << "Fy hl.s (kg/cm2) must be above 0";
        QTest::newRow("a") << 7 << "a (cm) must be above 0";
        QTest::newRow("y") << 8 << "y (cm) must be above 0";
        QTest::newRow("t") << 9 << "t (cm) must be above 0";
        QTest::newRow("cover") << 10 << "cover (cm) must not be negative";
        QTest::newRow("b") << 11 << "b (cm) must be above 0";
        QTest::newRow("phiMain, its caption's period dropped") << 12 << "main steel dim (mm) must be above 0";
        QTest::newRow("phiV") << 13 << "VL. stirrups dim (mm) must be above 0";
        QTest::newRow("phiH") << 14 << "HL. stirrups dim (mm) must be above 0";
        QTest::newRow("brV, one of two captions alike") << 15 << "branches of the vertical stirrups must be above 0";
        QTest::newRow("brH, the other") << 16 << "branches of the horizontal stirrups must be above 0";
    }
    void inputErrorsNameTheFieldAndItsRule()
    {
        QFETCH(int, textNumber);
        QFETCH(QString, secondLine);
        field(textNumber)->setText(QStringLiteral("-1"));
        window_->designButton()->click();
        // The other fields keep their valid defaults, so exactly one rule is broken and one box is
        // expected.
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].text, QStringLiteral("input data error\n") + secondLine);
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("error"));
        QCOMPARE(dialogs_->messages[0].icon, output::MessageIcon::Stop);
    }

    // The engine's table of code checks: the window tells the broken ones in one box after the
    // result lines, in the engine's words, and shows no box when all hold.
    void codeChecksAreToldAfterTheResults_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < test::checkCases.size(); ++i)
            QTest::newRow(test::checkCases[i].name) << static_cast<int>(i);
    }
    void codeChecksAreToldAfterTheResults()
    {
        QFETCH(int, row);
        const test::CheckCase& c = test::checkCases[static_cast<std::size_t>(row)];
        // A case names its inputs by symbol. inputIndex turns the symbol into the input's place in
        // the design code, and fieldOf finds the field showing it, so the table needs no field
        // numbers.
        for (const auto& [symbol, text] : c.changes)
            window_->fieldOf(test::inputIndex(symbol))->setText(QString::fromStdString(text));
        QStringList linesWhileShown;
        // Keeps the result lines as they stand while the box is up. Equal to the final lines and
        // not empty, they prove that the results were written before the box was shown.
        dialogs_->onMessage = [&] { linesWhileShown = resultLines(); };
        design();
        // A case that breaks nothing must raise no box at all, so the callback does not run and
        // there is nothing more to compare.
        if (c.broken.empty()) {
            QCOMPARE(dialogs_->messages.size(), 0u);
            return;
        }
        QStringList words;
        for (const std::string& w : test::brokenWords(c)) words << QString::fromStdString(w);
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].text, words.join(u'\n'));
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("code checks"));
        QCOMPARE(dialogs_->messages[0].icon, output::MessageIcon::Information);
        QCOMPARE(linesWhileShown, resultLines());
        QVERIFY(!linesWhileShown[0].isEmpty());
    }

    // A text not read whole is told in the same box, after the checks, naming the field by its
    // caption; numbers in the locale's decimal separator.
    void doubtfulReadingsAreToldAfterTheChecks_data()
    {
        QTest::addColumn<QLocale>("locale");
        // Pairs of a field number and the text for it, in one flat list, so a row can set as many
        // fields as it needs.
        QTest::addColumn<QStringList>("typed"); // field number, text, ...
        QTest::addColumn<QString>("told");
        const QLocale english(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
        QTest::newRow("a unit typed after the number")
            << english << QStringList{"17", "40cm"} << "te (cm) \"40cm\" read as 40";
        // A cover of 0 is allowed, since its rule is only that it must not be negative. The blank
        // field therefore gives a design with a note and not a stop.
        QTest::newRow("a blank field") << english << QStringList{"10", ""} << "cover (cm) blank, read as 0";
        QTest::newRow("a comma in a period locale")
            << english << QStringList{"1", "30,5"} << "Qu (ton) \"30,5\" read as 30";
        QTest::newRow("branches, by the stirrups they belong to")
            << english << QStringList{"15", "2x"} << "branches of the vertical stirrups \"2x\" read as 2";
        // With a = 80 and d = 65, a/d is 1.23. The outer end of 20 is below 70 / 2 = 35. Eight
        // bars with their centres over 35 - 2 x 5 = 25 cm have seven gaps of 3.57 cm, and less the
        // bar of 1.6 cm that leaves 1.97 cm clear.
        QTest::newRow("after the checks") << english << QStringList{"7", "80", "17", "20 cm"}
                                          << "a/d = 1.23 is above 1: the member is not a short corbel\n"
                                             "te = 20 is below t/2 = 35: the outer end is too shallow\n"
                                             "8 φ16 in one layer: clear spacing 1.97 cm is below 2.5 cm: use larger "
                                             "bars, two layers or a wider corbel\n"
                                             "te (cm) \"20 cm\" read as 20";
        // The German locale reads 5,7 as 5.7, so Nu/Qu = 5.7 / 30 = 0.19. It also reads 250,5
        // whole, and only the x after it is doubtful. The numbers of the checks and the note alike
        // are written with a comma.
        QTest::newRow("in the words of a comma locale")
            << german << QStringList{"7", "80", "2", "5,7", "3", "250,5x"}
            << "a/d = 1,23 is above 1: the member is not a short corbel\n"
               "Nu/Qu = 0,19 is below 0,2: Nu is to be taken as at least 0,2 Qu\n"
               "8 φ16 in one layer: clear spacing 1,97 cm is below 2,5 cm: use larger bars, two layers or a wider "
               "corbel\n"
               "Fcu (kg/cm2) \"250,5x\" read as 250,5";
    }
    void doubtfulReadingsAreToldAfterTheChecks()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, typed);
        QFETCH(QString, told);
        // The step is two, and a last number without its text would be left out.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) field(typed[i].toInt())->setText(typed[i + 1]);
        // Fields are read and messages written during the click, so the locale has to be in place
        // before it.
        QLocale::setDefault(locale);
        window_->designButton()->click();
        // Put back before the first check, because a failed check returns at once and would leave
        // the German locale to the tests that follow.
        QLocale::setDefault(QLocale::c());
        QVERIFY(designed());
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].text, told);
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("code checks"));
    }

    void resultsUseTheLocalesDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        design();
        // design() returns here even when its own check fails, so the locale is restored in either
        // case.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(text("Label25"), QStringLiteral("As= 8,59 cm2   use 5 bars"));
    }

    // The locale's separator, an Arabic one's too, unless the user's preferences choose "." or ",";
    // what the window writes, its fields read.
    void resultsUseTheSeparatorThePreferencesChoose_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("chosen"); // empty: none
        QTest::addColumn<QString>("Qu");
        QTest::addColumn<QString>("mainSteel");
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt), german(QLocale::German, QLocale::Germany);
        QTest::newRow("the Arabic locale's own") << arabic << ""
                                                 << "30" << QStringLiteral("As= 8\u066B59 cm2   use 5 bars");
        QTest::newRow("a period chosen in the Arabic locale") << arabic << "."
                                                              << "32.5"
                                                              << "As= 9.11 cm2   use 5 bars";
        QTest::newRow("a comma chosen in the Arabic locale, and read") << arabic << ","
                                                                       << "32,5"
                                                                       << "As= 9,11 cm2   use 5 bars";
        QTest::newRow("a period chosen in a comma locale") << german << "."
                                                           << "30"
                                                           << "As= 8.59 cm2   use 5 bars";
    }
    void resultsUseTheSeparatorThePreferencesChoose()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, chosen);
        QFETCH(QString, Qu);
        QFETCH(QString, mainSteel);
        Settings settings = settings_;
        // An empty choice leaves the separator of the installed settings as it is. The test for it
        // also guards at(0), which needs at least one character.
        if (!chosen.isEmpty()) settings.decimalSeparator = chosen.at(0).toLatin1();
        test::TestDialogs dialogs;
        // The choice is part of the settings a window is built with, so the window from init
        // cannot be used. This one is never shown, as click() works on a hidden button too. The
        // dialogs are declared first so that they outlive it.
        ui::Form1 window(settings, dialogs);
        window.field(1)->setText(Qu);
        QLocale::setDefault(locale);
        window.designButton()->click();
        QLocale::setDefault(QLocale::c());
        QVERIFY(window.design().designed);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label25"))->text(), mainSteel);
    }

    // A field reads the decimal separator that the window writes: in a locale of the decimal
    // comma, "32,5" designs 32.5 (and a period still reads as the decimal point); elsewhere a
    // comma ends the number, as ever.
    void fieldsReadTheLocalesDecimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("Qu");
        QTest::addColumn<double>("read");
        QTest::addColumn<QString>("mainSteel");
        const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma in a comma locale") << german << "32,5" << 32.5 << "As= 9,11 cm2   use 5 bars";
        // In German the period groups thousands, so a plain reading by the locale would not give
        // 32.5. The field takes it as a decimal point all the same.
        QTest::newRow("period in a comma locale") << german << "32.5" << 32.5 << "As= 9,11 cm2   use 5 bars";
        QTest::newRow("French writes a comma too")
            << QLocale(QLocale::French, QLocale::France) << "32,5" << 32.5 << "As= 9,11 cm2   use 5 bars";
        QTest::newRow("period in a period locale") << english << "32.5" << 32.5 << "As= 9.11 cm2   use 5 bars";
        // Reading stops at the comma and leaves 32, for which the steel is 9 cm2, written without
        // trailing zeros.
        QTest::newRow("comma in a period locale ends the number")
            << english << "32,5" << 32.0 << "As= 9 cm2   use 5 bars";
    }
    void fieldsReadTheLocalesDecimalSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, Qu);
        QFETCH(double, read);
        QFETCH(QString, mainSteel);
        QLocale::setDefault(locale);
        field(1)->setText(Qu);
        window_->designButton()->click();
        QLocale::setDefault(QLocale::c());
        QVERIFY(designed());
        // The number that the design was made with is checked as well as the result line, which is
        // rounded and would not show a small error in reading.
        QCOMPARE(test::input(window_->design(), "Qu"), read);
        QCOMPARE(text("Label25"), mainSteel);
    }

    // The print button's refusal depends on the machine's printers: its test runs against a
    // print server of its own, with the outputs' tests.
    void calcSheetRefusesWithoutADesign()
    {
        button("Command5")->click();
        QCOMPARE(dialogs_->messages.size(), 1u);
        QCOMPARE(dialogs_->messages[0].text, QStringLiteral("No design found to be displayed"));
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("No Design"));
        QCOMPARE(dialogs_->messages[0].icon, output::MessageIcon::Information);
        // No file name was asked for, so the refusal comes before the save dialog.
        QVERIFY(dialogs_->saveFilters.isEmpty());
    }

    // Covers the whole round trip: the main window hides while the about window shows, and coming
    // back must neither design again nor lose anything typed. Qu is changed to 31 first, so a
    // window silently rebuilt with its defaults would be noticed.
    void aboutAndBackKeepEverything()
    {
        field(1)->setText(QStringLiteral("31"));
        design();
        const QStringList lines = resultLines();
        const double As = test::kept(window_->design(), "As");

        button("Command3")->click();
        ui::Form2* about = window_->aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!window_->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
        // The about window refuses to close just as the main window does; the ways back are Esc
        // and its button.
        QVERIFY(!about->close());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(window_->isVisible());
        QVERIFY(!about->isVisible());
        QVERIFY(designed());
        QCOMPARE(test::kept(window_->design(), "As"), As);
        QCOMPARE(resultLines(), lines);
        QCOMPARE(field(1)->text(), QStringLiteral("31"));
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 31 ton"));

        // A second visit shows the same window again; back does what Esc does.
        button("Command3")->click();
        // The same pointer as on the first visit shows that the about window was hidden and kept,
        // not built anew.
        QCOMPARE(window_->aboutWindow(), about);
        about->backButton()->click();
        QVERIFY(window_->isVisible() && !about->isVisible());
    }

    // The commands no button shows are in the context menu of the window's background, on the
    // window itself and on a frame alike, each with its shortcut; a field keeps its own menu.
    void theBackgroundsMenuHoldsTheCommands_data()
    {
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<bool>("windowsMenu");
        QTest::newRow("the window's white") << QPoint(9000, 600) << true;
        QTest::newRow("a frame") << QPoint(200, 2000) << true;
        QTest::newRow("a sketch label") << QPoint(8100, 1550) << true;
        QTest::newRow("a field, Text7") << QPoint(1000, 700) << false;
    }
    void theBackgroundsMenuHoldsTheCommands()
    {
        QFETCH(QPoint, twips);
        QFETCH(bool, windowsMenu);
        QStringList shown;
        // An open menu may hold the click in an event loop of its own, where no later line of the
        // test would run. The timer also fires inside such a loop, so it can read the menu and
        // close it from there. It is declared after the list it fills, so that it is destroyed
        // first.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            // Separators are passed over, and a shortcut is joined to its text by a tab, the form
            // of the list below.
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    shown << (action->shortcut().isEmpty() ? action->text()
                                                           : action->text() + u'\t' + action->shortcut().toString());
            poll.stop();
            menu->close();
        });
        poll.start(10);
        // The click is sent to the native window and not to a widget, so Qt itself finds what lies
        // under the point, as it does for a real mouse.
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, QPoint(twips.x() / 15, twips.y() / 15));
        QTRY_VERIFY(!shown.isEmpty());
        const QStringList commands{"open…\tCtrl+O",
                                   "save\tCtrl+S",
                                   "save as…\tCtrl+Shift+S",
                                   "SI units (kN, mm, N/mm2)\tCtrl+I",
                                   "project lines…",
                                   "design report…\tCtrl+R",
                                   "drawing (DXF)…\tCtrl+Shift+D",
                                   "calculation package…",
                                   "suggest bars and depth…\tCtrl+G"};
        // The list must match on the background and must differ on a field. A field still has to
        // show some menu, because the wait above ends only when something was listed.
        QCOMPARE(shown == commands, windowsMenu);
        QVERIFY(dialogs_->messages.empty());
    }

    // Ctrl+I, from a field too, says every unit in SI and each field as the same number in
    // it; the design made in either system is the same corbel, to the bit.
    void siUnitsKeepTheDesign()
    {
        design();
        // A copy, because the design made in SI later replaces the values held by the window.
        const KeptValues inTcm = window_->design().kept;
        const QStringList tcmLines = resultLines();
        field(9)->setFocus();
        QTest::keyClick(field(9), Qt::Key_I, Qt::ControlModifier);
        // Compares addresses, as each unit system is one shared object.
        QCOMPARE(&window_->units(), &UnitSystem::si());
        // Changing the units clears the standing design and its lines, as an edit does.
        QVERIFY(!designed());
        QCOMPARE(resultLines(), QStringList({"", "", ""}));
        QCOMPARE(text("Label10"), QStringLiteral("Qu (kN)"));
        QCOMPARE(text("Label17"), QStringLiteral("a (mm)"));
        QCOMPARE(text("Label12"), QStringLiteral("stress units (N/mm2)"));
        QCOMPARE(text("Label22"), QStringLiteral("main steel dim (mm)."));
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 294.1995 kN"));
        QCOMPARE(field(1)->toolTip(), QStringLiteral(" vertival ultimate load Qu (kN) "));
        // 30 t x 9.80665 is 294.1995 kN, and 250 kg/cm2 x 0.0980665 is 24.516625 N/mm2. Lengths in
        // cm become ten times as many mm, while bar diameters, already in mm, and numbers of
        // branches stay as they are.
        QCOMPARE(field(1)->text(), QStringLiteral("294.1995"));
        QCOMPARE(field(3)->text(), QStringLiteral("24.516625"));
        QCOMPARE(field(7)->text(), QStringLiteral("400"));
        QCOMPARE(field(12)->text(), QStringLiteral("16"));
        QCOMPARE(field(15)->text(), QStringLiteral("2"));
        design();
        QCOMPARE(resultLines(), QStringList({"As= 859 mm2   use 5 bars", "stirrup @ 150 mm", "use 3 stirrups"}));
        const KeptValues inSi = window_->design().kept;
        const DesignCode& code = window_->code();
        // The bytes are compared because QCOMPARE allows doubles a small difference. A value that
        // was converted to SI and back with a rounding error in its last bit would fail here.
        for (std::size_t k = 0; k < code.kept.size(); ++k)
            QVERIFY2(std::memcmp(&inSi[k], &inTcm[k], sizeof(double)) == 0, code.kept[k].name.data());

        QTest::keyClick(window_.get(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(&window_->units(), &UnitSystem::tCm());
        // After the way back each field must show its default text again, character for character,
        // and not a number such as 29.9999 left by the two conversions.
        for (std::size_t i = 0; i < window_->code().inputs.size(); ++i) {
            const std::string_view defaultText = window_->code().inputs[i].defaultText;
            QCOMPARE(window_->fieldOf(i)->text(),
                     QString::fromUtf8(defaultText.data(), static_cast<qsizetype>(defaultText.size())));
        }
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 30 ton"));
        design();
        QCOMPARE(resultLines(), tcmLines);
        QVERIFY(dialogs_->messages.empty());
    }

    // What a design in SI tells: the checks and the input errors in its units and captions.
    void siUnitsAreSpokenByTheBoxes()
    {
        window_->setUnits(UnitSystem::si());
        field(7)->setText(QStringLiteral("800"));  // a = 80 cm
        field(17)->setText(QStringLiteral("200")); // te = 20 cm
        design();
        QCOMPARE(dialogs_->messages.size(), std::size_t{1});
        QCOMPARE(
            dialogs_->messages[0].text,
            QStringLiteral("a/d = 1.23 is above 1: the member is not a short corbel\n"
                           "te = 200 mm is below t/2 = 350 mm: the outer end is too shallow\n"
                           "8 φ16 in one layer: clear spacing 19.71 mm is below 25 mm: use larger bars, two layers "
                           "or a wider corbel"));
        field(3)->setText(QStringLiteral("0"));
        window_->designButton()->click();
        QCOMPARE(dialogs_->messages.back().text, QStringLiteral("input data error\nFcu (N/mm2) must be above 0"));
    }

    // Nu below 0.2 Qu: the box offers the code's least Nu; pressed, it is written into the field
    // and designed, and the design breaks nothing more. Not pressed, the design is as it was.
    void theLeastNuIsOfferedAndDesigned()
    {
        // With Qu = 31 the default Nu of 6 gives a ratio of 0.194, just under 0.2, and the least
        // Nu is 0.2 x 31 = 6.2.
        field(1)->setText(QStringLiteral("31"));
        design();
        // No answer is queued for this first design, so the offer is recorded but not taken, and
        // Nu must stay at 6.
        QCOMPARE(dialogs_->actionsOffered, QStringList{QStringLiteral("design with Nu = 0.2 Qu (Nu = 6.2 t)")});
        QCOMPARE(field(2)->text(), QStringLiteral("6"));
        const QStringList before = resultLines();

        dialogs_->actionAnswers = {true};
        // Cleared so that the count below covers the second design only.
        dialogs_->messages.clear();
        design();
        QCOMPARE(field(2)->text(), QStringLiteral("6.2"));
        QVERIFY(designed());
        QCOMPARE(dialogs_->messages.size(), std::size_t{1}); // the box before the press, none after
        // The numbers the design used are divided, not the texts. A least Nu rounded down when
        // written into the field would leave the ratio under 0.2 and break the same check again.
        QVERIFY(test::input(window_->design(), "Nu") / test::input(window_->design(), "Qu") >= 0.2);
        QCOMPARE(text("Label6"), QStringLiteral("Qu = 31 ton"));
        QCOMPARE(text("Label7"), QStringLiteral("Nu = 6.2 ton"));
        QVERIFY(resultLines() != before);
    }

    // While a design that breaks a check stands, its lines are in the warning colour and carry
    // what is told as their tooltip; a clean design, and an edit, look as they always have.
    void aBrokenCheckColoursTheLines()
    {
        QLabel* line = window_->findChild<QLabel*>(QStringLiteral("Label25"));
        // Taken before any design, as the look that a clean design and an edit must give back.
        const QPalette clean = line->palette();
        design();
        QCOMPARE(line->palette(), clean);
        QVERIFY(line->toolTip().isEmpty());

        // 80 / 65 = 1.23 breaks the check on a/d, yet a design still stands, unlike after a stop.
        field(7)->setText(QStringLiteral("80"));
        design();
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(ui::form1::warningText));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label27"))->palette().color(QPalette::WindowText),
                 QColor(ui::form1::warningText));
        QCOMPARE(line->toolTip(), dialogs_->messages.back().text);
        QVERIFY(line->toolTip().startsWith(QStringLiteral("a/d = 1.23 is above 1")));

        // No design is made after this edit, so the edit alone must remove the colour and the
        // tooltip.
        field(7)->setText(QStringLiteral("40"));
        QCOMPARE(line->palette(), clean);
        QVERIFY(line->toolTip().isEmpty());
    }

    // A strength that looks like a slip of units is told after the stop it likely caused.
    void aSlipIsToldAfterTheStop()
    {
        // A strength meant in N/mm2 but read in kg/cm2. The shear limit falls to 0.15 x 25 = 3.75
        // while the stress is 30000 / (35 x 65) = 13.19, so the run stops as unsafe. The hint
        // comes as a second box, with 25 / 0.0980665 = 254.9.
        field(3)->setText(QStringLiteral("25"));
        window_->designButton()->click();
        QCOMPARE(dialogs_->messages.size(), std::size_t{2});
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("unsafe"));
        QCOMPARE(
            dialogs_->messages[1].text,
            QStringLiteral("Fcu = 25 kg/cm2 is below any concrete grade: is it in N/mm2 (25 N/mm2 = 254.9 kg/cm2)?"));
        QCOMPARE(resultLines(), QStringList({"", "", ""}));
    }

    // Ctrl+G designs every choice of the bars and depth, offers those that pass a depth a row,
    // and writes the one picked into the fields and designs it: a design that breaks nothing.
    void suggestionsAreOfferedAndDesigned()
    {
        field(7)->setText(QStringLiteral("60")); // a = 60: more steel than the defaults need
        // Picks the first row offered. The answer is queued before the key is pressed, because the
        // choice is made while the key is being handled.
        dialogs_->rowAnswers = {0};
        QTest::keyClick(field(9), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(dialogs_->rowPrompts.size(), 1);
        QCOMPARE(dialogs_->rowHeaders, QStringList({"t (cm)", "te (cm)", "main bars", "horizontal stirrups",
                                                    "vertical stirrups", "As provided / required (cm2)"}));
        // Tested before the cast in the next line, which would turn a negative row into a huge
        // index.
        QVERIFY(dialogs_->markedRow >= 0);
        QCOMPARE(dialogs_->rowsOffered[static_cast<std::size_t>(dialogs_->markedRow)][0], QStringLiteral("70 (typed)"));
        const QStringList least = dialogs_->rowsOffered.front();
        // The first word is the depth alone, so the comparison also holds when the first row is
        // the marked one and ends in "(typed)".
        QCOMPARE(field(9)->text() + QStringLiteral(" cm"), least[0].section(u' ', 0, 0) + QStringLiteral(" cm"));
        QCOMPARE(field(17)->text(), least[1]);
        // The bars' cell has the count first and the diameter after a space, so section 1 is the
        // diameter with its sign.
        QCOMPARE(QStringLiteral("φ") + field(12)->text(), least[2].section(u' ', 1, 1));
        QVERIFY(designed());
        QVERIFY2(dialogs_->messages.empty(), "the design picked breaks no check");
    }

    // The table is in the window's units, and so are the texts the choice writes: a depth of
    // 700 mm is not written as 70.
    void suggestionsAreInTheWindowsUnits_data()
    {
        QTest::addColumn<bool>("si");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("typed"); // the marked row's depth
        QTest::newRow("t, cm and kg/cm2") << false << QStringList{"t (cm)",
                                                                  "te (cm)",
                                                                  "main bars",
                                                                  "horizontal stirrups",
                                                                  "vertical stirrups",
                                                                  "As provided / required (cm2)"}
                                          << "70 (typed)";
        QTest::newRow("SI") << true << QStringList{"t (mm)",
                                                   "te (mm)",
                                                   "main bars",
                                                   "horizontal stirrups",
                                                   "vertical stirrups",
                                                   "As provided / required (mm2)"}
                            << "700 (typed)";
    }
    void suggestionsAreInTheWindowsUnits()
    {
        QFETCH(bool, si);
        QFETCH(QStringList, headers);
        QFETCH(QString, typed);
        // The units are switched before the suggestion is asked for, and the typed depth follows
        // them: 70 cm is marked as 700.
        if (si) window_->setUnits(UnitSystem::si());
        dialogs_->rowAnswers = {0};
        QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(dialogs_->rowHeaders, headers);
        QVERIFY(dialogs_->markedRow >= 0);
        QCOMPARE(dialogs_->rowsOffered[static_cast<std::size_t>(dialogs_->markedRow)][0], typed);
        const QStringList least = dialogs_->rowsOffered.front();
        // The whole cell is compared here, so for the default corbel the first row must be a depth
        // other than the typed one, whose cell carries a mark.
        QCOMPARE(field(9)->text(), least[0]);
        QCOMPARE(field(17)->text(), least[1]);
        QVERIFY(designed());
        QVERIFY2(dialogs_->messages.empty(), "the design picked breaks no check");
    }

    void whenNothingPassesTheSuggestionSaysWhy()
    {
        // With Nu = 0 the ratio Nu/Qu is 0 whatever the depth, so no choice can pass. The reason
        // is told in one box and no table is offered.
        field(2)->setText(QStringLiteral("0"));
        QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(dialogs_->rowPrompts.isEmpty());
        QCOMPARE(dialogs_->messages.size(), std::size_t{1});
        QCOMPARE(dialogs_->messages[0].text, QStringLiteral("No choice of the bars and the depth passes: Nu/Qu lies "
                                                            "outside 0.2 to 1 at every depth."));
        // An input error must be told as DESIGN tells it, and not as a lack of passing choices.
        field(3)->setText(QStringLiteral("0"));
        QTest::keyClick(window_.get(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(dialogs_->messages.back().text, QStringLiteral("input data error\nFcu (kg/cm2) must be above 0"));
    }

    // The choice outlives the window, in the user's own preferences.
    void siUnitsAreRemembered()
    {
        QTemporaryDir folder;
        Preferences preferences(folder.filePath(QStringLiteral("preferences.conf")));
        // The window from init is given no preferences, so the other tests neither read nor change
        // a saved choice. This one keeps its file in a folder that is removed with the test.
        window_ = std::make_unique<ui::Form1>(settings_, *dialogs_, nullptr, &preferences);
        QCOMPARE(&window_->units(), &UnitSystem::tCm());
        window_->findChild<QAction*>(QStringLiteral("siUnitsAction"))->trigger();
        QVERIFY(preferences.siUnits());
        // A second window on the same preferences stands for the next start of the program. Nobody
        // touches its units, so SI can only come from what the first one saved.
        window_ = std::make_unique<ui::Form1>(settings_, *dialogs_, nullptr, &preferences);
        QCOMPARE(&window_->units(), &UnitSystem::si());
        QVERIFY(window_->findChild<QAction*>(QStringLiteral("siUnitsAction"))->isChecked());
        // 6 t x 9.80665 = 58.8399 kN: the defaults are converted at the start too, not just the
        // captions.
        QCOMPARE(field(2)->text(), QStringLiteral("58.8399"));
        QCOMPARE(text("Label7"), QStringLiteral("Nu = 58.8399 kN"));
    }

    void captionsFitBeforeTheirFields()
    {
        for (const ui::form1::Field& row : ui::form1::fields) {
            auto* caption = window_->findChild<QLabel*>(QLatin1String(row.captionName));
            // The end of the drawn text is measured, not that of the label, whose box may be wider
            // than its words. Positions are relative to the parent, so a caption and its field are
            // comparable only while they share one.
            const int captionEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
            QVERIFY2(captionEnd < field(row.textNumber)->x(), row.captionName);
        }
        // These labels have no field after them to run into, so the edge of their parent is their
        // limit.
        for (const char* name : {"Label10", "Label12", "Label22", "Label2", "Label1"}) {
            auto* label = window_->findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label->x() + label->width() <= label->parentWidget()->width(), name);
        }
        const QFontMetrics designFont(button("Command2")->font());
        QVERIFY(designFont.horizontalAdvance(QStringLiteral("DESIGN")) < button("Command2")->width());
    }

    void layoutIsDrawnWhereTheTablesSay()
    {
        // The picture is taken with the result lines filled, as one of the points lies beside the
        // main steel line.
        design();
        const QImage shot = window_->grab().toImage();
        // Turns twips into pixels, so 200, 2000 is the pixel 13, 133. The mask drops the alpha
        // byte that rgb() puts above the colour. pixelColor counts the image's own pixels, so the
        // points fit only at a device pixel ratio of 1.
        auto at = [&](int xTwips, int yTwips) { return shot.pixelColor(xTwips / 15, yTwips / 15).rgb() & 0xFFFFFF; };
        QCOMPARE(at(200, 2000), 0xFF80FFu);  // Frame1, left of Frame4
        QCOMPARE(at(400, 700), 0xFFC0FFu);   // Frame3, between its fields
        QCOMPARE(at(4640, 3450), 0xFF80FFu); // Frame5, right of the main steel line
        QCOMPARE(at(6700, 1260), 0x000000u); // the bearing plate
        QCOMPARE(at(5040, 3000), 0x000000u); // the column's left face
        QCOMPARE(at(5880, 2000), 0x804000u); // the first vertical stirrup
        QCOMPARE(at(6000, 1755), 0x000080u); // the second horizontal stirrup
        QCOMPARE(at(9000, 600), 0xFFFFFFu);  // the window's background
        QCOMPARE(at(8200, 3900), 0xFFC0FFu); // behind the designer's name line
        // The DESIGN button's face, away from its caption and border.
        const QColor face = shot.pixelColor(ui::form1::designButton.left / 15 + 120 / 15 + 8, 1400 / 15 + 120 / 15 + 4);
        // A style may shade a button's face slightly, so the colour need only be near 0xFFFFC0,
        // unlike the flat areas above, which must match exactly.
        QVERIFY2(std::abs(face.red() - 0xFF) <= 12 && std::abs(face.green() - 0xFF) <= 12 &&
                     std::abs(face.blue() - 0xC0) <= 16,
                 qPrintable(face.name()));
    }
};

CORBEL_UI_TEST_MAIN(Form1Test)
#include "form1_test.moc"
