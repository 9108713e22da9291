/*
 * Sets up one process for print tests and gives each test a window, a working folder and job
 * counts of its own. The environment's SetUp runs first and leaves its result in the statics
 * below: on success an empty problem text and a pointer to the scheduler, otherwise a reason. The
 * fixtures' SetUp reads that text before it touches the scheduler, so a missing tool ends the test
 * early. PrintCommandTest then notes how many jobs exist, and after the command was pressed it
 * compares the counts.
 */
#include "printfixture.h"

#include "output/print/printcommand.h"
#include "ownmounts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

namespace corbel::test {

namespace {

PrivateCups* theCups = nullptr;
std::string theProblem = "the print environment was not set up";
std::string theMountProblem = "the process was given no mounts of its own";
QString theTempFolder;

// CI runs with CI=true: there a missing tool is a failure, never a skip.
bool underCi()
{
    const QByteArray ci = qgetenv("CI");
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

} // namespace

PrintEnvironment::PrintEnvironment(PrivateCups::Queues queues, Mounts mounts, const char* platform)
    : queues_(queues), mounts_(mounts), platform_(platform)
{
}

// Defaulted here rather than in the header, where QApplication is only declared: the unique_ptr
// needs the full type to delete it.
PrintEnvironment::~PrintEnvironment() = default;

void PrintEnvironment::SetUp()
{
    // Before anything starts a thread or makes a temporary file.
    std::string pattern = (std::filesystem::temp_directory_path() / "corbel-print-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        theProblem = "no temporary folder for the print tests";
        return;
    }
    tempFolder_ = pattern;
    ::chmod(tempFolder_.c_str(), 0755); // the scheduler's filters, run as lp, pass through it
    ::setenv("TMPDIR", tempFolder_.c_str(), 1);
    theTempFolder = QString::fromStdString(tempFolder_);
    if (mounts_ == Mounts::Own) {
        const std::string refused = enterOwnMountNamespace();
        theMountProblem =
            refused.empty() ? "" : "No mount namespace of the test's own for its tmpfs folders: " + refused;
    }

    std::string missing;
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "pdffonts", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing = std::string(tool) + " is not installed (Debian: poppler-utils)";
    if (missing.empty()) {
        // Made only now that TMPDIR is set, so the scheduler's folder lies inside tempFolder_.
        cups_ = std::make_unique<PrivateCups>(queues_);
        missing = cups_->error();
    }
    if (!missing.empty()) {
        theProblem = "No private CUPS for the print tests: " + missing;
        return;
    }
    theProblem.clear();
    theCups = cups_.get();
    cups_->exportToEnvironment();

    qputenv("QT_QPA_PLATFORM", platform_);
    // QApplication keeps a reference to argc and the argv pointer, so these must outlive it and
    // cannot be plain locals.
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(cups_->runtimeFolder()));
    app_ = std::make_unique<QApplication>(argc, argv);
}

void PrintEnvironment::TearDown()
{
    // Reverse order of SetUp: Qt goes while its print server still runs, and the scheduler stops
    // before the folder that holds its files is removed.
    app_.reset();
    theCups = nullptr;
    cups_.reset();
    if (!tempFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(tempFolder_, ignored);
    }
}

// Call only between a SetUp that left problem() empty and TearDown; outside that span the pointer
// is null.
PrivateCups& PrintEnvironment::cups() { return *theCups; }

const std::string& PrintEnvironment::problem() { return theProblem; }

const std::string& PrintEnvironment::mountProblem() { return theMountProblem; }

QString PrintEnvironment::tempFolder() { return theTempFolder; }

void PrintServerTest::SetUp() { require(PrintEnvironment::problem()); }

void PrintServerTest::require(const std::string& problem)
{
    if (problem.empty()) return;
    // Both macros return from require() alone, not from its caller, which is why a subclass has to
    // ask ready().
    if (underCi()) FAIL() << problem;
    GTEST_SKIP() << problem;
}

StandInWindow::StandInWindow()
{
    setWindowTitle(QStringLiteral("Corbel Design Based on ECP 203-2007"));
    setFixedSize(655, 312);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(background));
    setPalette(palette);
    setAutoFillBackground(true);

    // Where the main window has them: DESIGN at 3120, 1440 twips, 1455 x 1575; exit at 5760, 4200.
    design = new QPushButton(QStringLiteral("DESIGN"), this);
    // At 15 twips to the pixel: 3120 / 15 = 208, 1440 / 15 = 96, 1455 / 15 = 97 and 1575 / 15 =
    // 105.
    design->setGeometry(208, 96, 97, 105);
    other = new QPushButton(QStringLiteral("exit"), this);
    other->setGeometry(384, 280, 60, 25);

    show();
    activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(this);
    other->setFocus();
}

void atThePicture(std::function<void()> step)
{
    // Queued, so the call returns at once and the step waits until the thread of qApp next
    // processes events.
    QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
}

TestDialogs printDialogs()
{
    TestDialogs dialogs;
    dialogs.standingInput = QStringLiteral("snapshot");
    return dialogs;
}

void expectOnlyNameBoxes(const TestDialogs& dialogs)
{
    for (const QString& asked : dialogs.inputPrompts)
        EXPECT_EQ(asked, QStringLiteral("enter a name for the BMP picture | Name"));
    EXPECT_TRUE(dialogs.saveFilters.isEmpty()) << "the print command has no save dialog";
}

} // namespace corbel::test

namespace corbel::test {

const QString PrintCommandTest::creditLine = QStringLiteral("Corbel Design - credit line of the print test");
const ShownMessage PrintCommandTest::savedInBmp{QStringLiteral(" The form was saved in BMP format "),
                                                QStringLiteral("BMP format"), output::MessageIcon::Information};

void PrintCommandTest::SetUp()
{
    PrintServerTest::SetUp();
    if (!ready()) return;
    ASSERT_TRUE(folder_.isValid());
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    // One process may run many tests against its scheduler: count this test's jobs alone.
    QFile::remove(QString::fromStdString(cups().pagePath()));
    // A job still active here could complete later and be counted as this test's, so the counts
    // are taken only once the queue is idle.
    ASSERT_TRUE(cups().waitUntilIdle(jobSeconds));
    jobsBefore_ = cups().allJobs();
    completedBefore_ = cups().completedJobs();
    design_.designed = true;
    window_ = std::make_unique<StandInWindow>();
    geometry_ = window_->geometry();
}

void PrintCommandTest::TearDown()
{
    // window_ is null when SetUp returned early; without a scheduler, the cups() call below would
    // have no object.
    if (!window_) return;
    expectOnlyNameBoxes(dialogs_);
    window_.reset();
    QDir::setCurrent(previousFolder_);
    cups().waitUntilIdle(jobSeconds);
}

void PrintCommandTest::press()
{
    output::printCommand({window_.get(), window_->design, &design_, &dialogs_, creditLine});
}

QString PrintCommandTest::inFolder(const QString& name) const { return QDir(folder_.path()).absoluteFilePath(name); }

QStringList PrintCommandTest::entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void PrintCommandTest::expectPagesPrinted(int count)
{
    ASSERT_TRUE(cups().waitUntilIdle(jobSeconds)) << cups().logTail();
    // Counts jobs, not sheets: with 3 completed before and 4 now, the result is 1. The file check
    // works for 0 as well, because SetUp removed any earlier page.
    EXPECT_EQ(cups().completedJobs() - completedBefore_, count) << cups().logTail();
    EXPECT_EQ(QFile::exists(QString::fromStdString(cups().pagePath())), count > 0);
}

void PrintCommandTest::expectWindowAsItWas() const
{
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_EQ(window_->geometry(), geometry_);
}

} // namespace corbel::test
