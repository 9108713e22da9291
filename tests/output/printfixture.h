#pragma once
// What the print tests share: the process's private print server and Qt application, a stand-in
// for the main window, and dialogs answered by the test.

#include "design/record.h"
#include "privatecups.h"
#include "testdialogs.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QApplication;

namespace corbel::test {

// Gives the process a temporary folder of its own (TMPDIR), where Qt spools the pages it prints,
// then, when asked, a mount namespace of its own (ownmounts.h); then starts the private CUPS,
// points the process at it, and starts Qt on the offscreen platform, or the one asked for: Qt's
// CUPS support reads CUPS_SERVER once. What is missing, if anything, is for PrintServerTest to
// report.
class PrintEnvironment : public testing::Environment {
public:
    enum class Mounts { Shared, Own };

    explicit PrintEnvironment(PrivateCups::Queues queues, Mounts mounts = Mounts::Shared,
                              const char* platform = "offscreen");
    ~PrintEnvironment() override;

    void SetUp() override;
    void TearDown() override;

    static PrivateCups& cups();
    // Empty when the scheduler and Qt run, else what is missing.
    static const std::string& problem();
    // Empty when the process has mounts of its own, else why not.
    static const std::string& mountProblem();
    // The process's own TMPDIR.
    static QString tempFolder();

private:
    PrivateCups::Queues queues_;
    Mounts mounts_;
    const char* platform_;
    std::string tempFolder_;
    std::unique_ptr<PrivateCups> cups_;
    std::unique_ptr<QApplication> app_;
};

// The base of every print test: without CUPS or poppler-utils a test is skipped, and under
// CI=true it fails instead, as CI must not pass on tests that did not run.
class PrintServerTest : public testing::Test {
protected:
    void SetUp() override;
    // False when SetUp skipped or failed the test: a subclass's SetUp then returns at once.
    bool ready() const { return !IsSkipped() && !HasFatalFailure(); }
    // Skips the test when `problem` is not empty, or fails it under CI=true; see ready().
    void require(const std::string& problem);
};

// A top-level window of the main window's fixed client size (655 x 312 pixels) with a DESIGN
// button where the main window has it, on a background colour of its own so that its picture
// can be found on the printed page. It is shown, active, with the focus on another button.
class StandInWindow : public QWidget {
public:
    static constexpr QRgb background = 0xFFFF80FF;

    StandInWindow();

    QPushButton* design;
    QPushButton* other;
};

// The print tests' dialogs: the name box answers "snapshot" unless a test says otherwise.
TestDialogs printDialogs();
// The print command asks for nothing but the BMP's name, in its own words, and has no save dialog.
void expectOnlyNameBoxes(const TestDialogs& dialogs);

// Runs `step` where the print command first handles pending events: as it takes the window's
// picture, after the printer was chosen and its page set, before anything is drawn on the page.
// A test checks that it ran before the command returned.
void atThePicture(std::function<void()> step);

// The print command pressed on a stand-in window with a design, in a working folder of its own,
// against the private scheduler's pdf queue.
class PrintCommandTest : public PrintServerTest {
protected:
    static const QString creditLine;
    // The message shown after the page is sent, before the name box.
    static const ShownMessage savedInBmp;
    static constexpr double jobSeconds = 60; // a bound for a stuck scheduler, not a speed target

    void SetUp() override;
    void TearDown() override;

    static PrivateCups& cups() { return PrintEnvironment::cups(); }

    void press();

    QString inFolder(const QString& name) const;
    static QStringList entries(const QString& folder); // hidden ones too
    QStringList filesInFolder() const { return entries(folder_.path()); }

    // The page reached the queue's file, or not at all.
    void expectPagesPrinted(int count);
    // Visible, enabled and where it was.
    void expectWindowAsItWas() const;

    QTemporaryDir folder_;
    QString previousFolder_;
    DesignRecord design_;
    TestDialogs dialogs_ = printDialogs();
    std::unique_ptr<StandInWindow> window_;
    QRect geometry_;
    int jobsBefore_ = 0, completedBefore_ = 0;
};

} // namespace corbel::test

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
