#pragma once
// What the print tests share: the process's private print server and Qt application, a stand-in
// for the main window, and dialogs answered by the test.

#include "privatecups.h"
#include "ui/dialogs.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QApplication;

namespace corbel::test {

// Starts the private CUPS, points the process at it, then starts Qt on the offscreen platform:
// Qt's CUPS support reads CUPS_SERVER once. What is missing, if anything, is for PrintServerTest
// to report.
class PrintEnvironment : public testing::Environment {
public:
    explicit PrintEnvironment(PrivateCups::Queues queues);
    ~PrintEnvironment() override;

    void SetUp() override;
    void TearDown() override;

    static PrivateCups& cups();
    // Empty when the scheduler and Qt run, else what is missing.
    static const std::string& problem();

private:
    PrivateCups::Queues queues_;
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

class AnsweringDialogs : public ui::Dialogs {
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
    };

    // What the name box answers: the typed text, or nothing for Cancel.
    std::optional<QString> name = QStringLiteral("snapshot");
    // Runs while the name box is open, as the user might use the desktop meanwhile.
    std::function<void()> whileNameBoxOpen;

    std::vector<Message> messages;
    int nameBoxes = 0;
    QStringList opened;

    void message(const QString& text, const QString& title, MessageIcon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    std::optional<QString> saveFileName(const QString& filter, const QString& startName) override;
    void openWithDefaultApplication(const QString& path) override;
};

} // namespace corbel::test

namespace corbel::test {

inline bool operator==(const AnsweringDialogs::Message& x, const AnsweringDialogs::Message& y)
{
    return x.text == y.text && x.title == y.title && x.icon == y.icon;
}

inline void PrintTo(const AnsweringDialogs::Message& m, std::ostream* os)
{
    *os << '{' << '"' << m.text.toStdString() << "\", \"" << m.title.toStdString() << "\", "
        << (m.icon == MessageIcon::Stop ? "Stop" : "Information") << '}';
}

} // namespace corbel::test

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
