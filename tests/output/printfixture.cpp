#include "printfixture.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

namespace corbel::test {

namespace {

PrivateCups* theCups = nullptr;
std::string theProblem = "the print environment was not set up";

// CI runs with CI=true: there a missing tool is a failure, never a skip.
bool underCi()
{
    const QByteArray ci = qgetenv("CI");
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

} // namespace

PrintEnvironment::PrintEnvironment(PrivateCups::Queues queues) : queues_(queues) {}

PrintEnvironment::~PrintEnvironment() = default;

void PrintEnvironment::SetUp()
{
    std::string missing;
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "pdffonts", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing = std::string(tool) + " is not installed (Debian: poppler-utils)";
    if (missing.empty()) {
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

    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(cups_->runtimeFolder()));
    app_ = std::make_unique<QApplication>(argc, argv);
}

void PrintEnvironment::TearDown()
{
    app_.reset();
    theCups = nullptr;
    cups_.reset();
}

PrivateCups& PrintEnvironment::cups() { return *theCups; }

const std::string& PrintEnvironment::problem() { return theProblem; }

void PrintServerTest::SetUp()
{
    const std::string& problem = PrintEnvironment::problem();
    if (problem.empty()) return;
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
    design->setGeometry(208, 96, 97, 105);
    other = new QPushButton(QStringLiteral("exit"), this);
    other->setGeometry(384, 280, 60, 25);

    show();
    activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(this);
    other->setFocus();
}

void AnsweringDialogs::message(const QString& text, const QString& title, MessageIcon icon)
{
    messages.push_back({text, title, icon});
}

std::optional<QString> AnsweringDialogs::input(const QString& prompt, const QString& title)
{
    EXPECT_EQ(prompt, QStringLiteral("enter a name for the BMP picture"));
    EXPECT_EQ(title, QStringLiteral("Name"));
    ++nameBoxes;
    if (whileNameBoxOpen) whileNameBoxOpen();
    return name;
}

std::optional<QString> AnsweringDialogs::saveFileName(const QString&, const QString&)
{
    ADD_FAILURE() << "the print command has no save dialog";
    return std::nullopt;
}

void AnsweringDialogs::openWithDefaultApplication(const QString& path) { opened << path; }

} // namespace corbel::test
