// The print button of the real main window, against the private CUPS with its PDF queue.

#include "design/ecp203/quantities.h"
#include "installedsettings.h"
#include "printedpage.h"
#include "printfixture.h"
#include "settings/settings.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace corbel::test {
namespace {

// Clicks the print button of a real Form1 and checks what came out: the page the private server
// received, the picture file, the messages, and the window's own state. The fixture makes the
// window in a temporary current folder and takes a baseline of the server's finished jobs, because
// the server is shared by the tests. One test follows a successful print, one a refusal without a
// design, and a parameterised one compares the window before and after a failed print. GoogleTest
// owns the environment registered here and deletes it.
testing::Environment* const printServer =
    testing::AddGlobalTestEnvironment(new PrintEnvironment(PrivateCups::Queues::Pdf));

class MainWindowPrint : public PrintServerTest {
protected:
    void SetUp() override
    {
        PrintServerTest::SetUp();
        // Without a ready server no window is made, and the null window_ tells TearDown there is
        // nothing to undo.
        if (!ready()) return;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        settings_ = test::installedSettings();
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        // Relative picture names land in the temporary folder, so the tests can look for them, or
        // for their absence, there.
        QDir::setCurrent(folder_.path());
        // An earlier test's page must go first, since RefusesWithoutADesign takes a missing file
        // as proof that nothing was printed.
        QFile::remove(QString::fromStdString(PrintEnvironment::cups().pagePath()));
        completedBefore_ = PrintEnvironment::cups().completedJobs();
        window_ = std::make_unique<ui::Form1>(*settings_, dialogs_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Runs even when an assertion in SetUp failed. The current folder is restored before folder_
    // is destroyed and its directory removed, and the wait keeps a late job out of the next test's
    // baseline.
    void TearDown() override
    {
        if (!window_) return;
        expectOnlyNameBoxes(dialogs_);
        window_.reset();
        QDir::setCurrent(previousFolder_);
        PrintEnvironment::cups().waitUntilIdle(60);
    }

    // click() runs directly connected slots before it returns. The button is found by object name,
    // so renaming it in the form would give a null pointer here.
    void pressPrint() { window_->findChild<QPushButton*>(QStringLiteral("Command4"))->click(); }

    std::optional<Settings> settings_;
    QTemporaryDir folder_;
    QString previousFolder_;
    TestDialogs dialogs_ = printDialogs();
    // Declared after the settings and dialogs it is constructed from, so it is destroyed before
    // them.
    std::unique_ptr<ui::Form1> window_;
    int completedBefore_ = 0;
};

TEST_F(MainWindowPrint, PrintsTheDesignedWindowThenSavesAndOpensItsPicture)
{
    window_->designButton()->click();
    ASSERT_TRUE(window_->design().designed);
    // Moves the focus off DESIGN, so that the focus check at the end can only pass if printing put
    // it there.
    window_->field(3)->setFocus();
    pressPrint();

    ASSERT_TRUE(PrintEnvironment::cups().waitUntilIdle(60)) << PrintEnvironment::cups().logTail();
    // A difference, not a total: with 3 jobs finished before the test, 4 are expected now.
    EXPECT_EQ(PrintEnvironment::cups().completedJobs() - completedBefore_, 1);
    const PrintedPage page = PrintedPage::read(QString::fromStdString(PrintEnvironment::cups().pagePath()));
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_EQ(page.pages, 1);
    ASSERT_EQ(page.images.size(), 1);
    EXPECT_EQ(page.images[0].width, window_->width());
    EXPECT_EQ(page.images[0].height, window_->height());

    const QString bmp = QDir(folder_.path()).absoluteFilePath(QStringLiteral("snapshot.BMP"));
    EXPECT_EQ(dialogs_.opened, QStringList{bmp});
    EXPECT_EQ(QImage(bmp).size(), window_->size());
    EXPECT_EQ(QApplication::focusWidget(), window_->designButton()) << "the picture shows the focus on DESIGN";
    EXPECT_TRUE(window_->design().designed);
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(MainWindowPrint, RefusesWithoutADesign)
{
    pressPrint();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("  design first then print  "));
    EXPECT_EQ(dialogs_.messages[0].title, QStringLiteral("print aborted"));
    EXPECT_EQ(dialogs_.messages[0].icon, output::MessageIcon::Information);
    // The refusal comes before the user is asked for a picture name.
    EXPECT_EQ(dialogs_.inputPrompts.size(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PrintEnvironment::cups().pagePath())));
}

// What the window shows and keeps: every caption and field text, and the kept design.
QStringList shownAndKept(const ui::Form1& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->objectName() + u'=' + label->text();
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        texts << field->objectName() + u'=' + field->text();
    const ecp203::DesignState s = ecp203::stateOf(window.design());
    // Seventeen significant digits tell any two different doubles apart: 0.1 + 0.2 gives
    // 0.30000000000000004, where the default six digits would give 0.3 and hide a small change.
    texts << QStringLiteral("designed=%1 Mu=%2 As=%3 Ah=%4 nMain=%5 nH=%6 sV=%7 AvReq=%8")
                 .arg(window.design().designed)
                 .arg(s.Mu, 0, 'g', 17)
                 .arg(s.As, 0, 'g', 17)
                 .arg(s.Ah, 0, 'g', 17)
                 .arg(s.nMain)
                 .arg(s.nH)
                 .arg(s.sV)
                 .arg(s.AvReq, 0, 'g', 17);
    return texts;
}

// A print that fails, at the printer or at the file, on the real window.
enum class Failure { PrintServerStops, BmpFolderMissing };

struct FailureCase {
    const char* name;
    Failure failure;
    const char* title; // of the message that reports it
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class MainWindowPrintFailure : public MainWindowPrint, public testing::WithParamInterface<FailureCase> {};

TEST_P(MainWindowPrintFailure, LeavesTheWindowAndItsDesignAsTheyWere)
{
    const FailureCase& c = GetParam();
    window_->designButton()->click();
    ASSERT_TRUE(window_->design().designed);
    const QStringList before = shownAndKept(*window_);
    const QRect geometry = window_->geometry();
    bool stopped = false;
    if (c.failure == Failure::PrintServerStops)
        atThePicture([&] {
            PrintEnvironment::cups().stop();
            stopped = true;
        });
    // The name is relative to the temporary folder, which has no "missing" subfolder, so the
    // picture cannot be written.
    if (c.failure == Failure::BmpFolderMissing) dialogs_.standingInput = QStringLiteral("missing/snap");

    pressPrint();
    if (c.failure == Failure::PrintServerStops) {
        // The server is brought back before the other checks, because a failed assertion ends the
        // test body and the shared server would stay down for TearDown and later tests.
        ASSERT_TRUE(PrintEnvironment::cups().restart()) << PrintEnvironment::cups().logTail();
        ASSERT_TRUE(stopped) << "the server was to stop as the picture was taken";
    }

    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(dialogs_.messages.back().title, QString::fromUtf8(c.title));
    EXPECT_EQ(dialogs_.messages.back().icon, output::MessageIcon::Stop);
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    // Not even a partial or hidden file may remain after either failure.
    EXPECT_TRUE(QDir(folder_.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(shownAndKept(*window_), before);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_EQ(window_->geometry(), geometry);
}

// The last argument names each case, giving for example
// Failures/MainWindowPrintFailure.LeavesTheWindowAndItsDesignAsTheyWere/PrintServerStops; such
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Failures, MainWindowPrintFailure,
                         testing::Values(FailureCase{"PrintServerStops", Failure::PrintServerStops, "print failed"},
                                         FailureCase{"BmpFolderMissing", Failure::BmpFolderMissing, "BMP not saved"}),
                         [](const testing::TestParamInfo<FailureCase>& row) { return row.param.name; });

} // namespace
} // namespace corbel::test
