// screenshot MAIN [ABOUT [CHECKS [REPORT]]]: the main window after a design on its default texts,
// the about window, the "code checks" box that follows a design with a = 80 and te = 20, rendered
// offscreen, and the design report of the window's design as a PDF (with placeholder project
// lines), for the README.

#include "designtexts.h"
#include "testdialogs.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char** argv)
{
    // scripts/screenshot.sh gives the offscreen platform a desktop's screen, on which a message
    // box is as wide as on a desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: screenshot MAIN [ABOUT [CHECKS [REPORT]]]\n");
        return 2;
    }
    QString error;
    const auto settings = corbel::Settings::load(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/corbel-design.conf")), error);
    if (!settings) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(error));
        return 1;
    }
    corbel::test::TestDialogs dialogs;
    corbel::ui::Form1 window(*settings, dialogs);
    window.show();
    window.designButton()->click();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    if (argc >= 3) {
        window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        if (!window.aboutWindow()->grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
    }
    if (argc >= 4) {
        corbel::test::TestDialogs told;
        corbel::ui::Form1 checked(*settings, told);
        checked.show();
        checked.fieldOf(corbel::test::inputIndex("a"))->setText(QStringLiteral("80"));
        checked.fieldOf(corbel::test::inputIndex("te"))->setText(QStringLiteral("20"));
        checked.designButton()->click();
        if (told.messages.size() != 1) return 1;
        // The box as the program's dialogs show it (output/qtdialogs.cpp).
        QMessageBox box(QMessageBox::Information, told.messages[0].title, told.messages[0].text, QMessageBox::Ok);
        box.show();
        if (!box.grab().save(QString::fromLocal8Bit(argv[3]))) return 1;
    }
    if (argc == 5) {
        // The report as Ctrl+R writes it, of the design the main window shows.
        window.show();
        dialogs.projectAnswers = {corbel::output::ProjectLines{QStringLiteral("Example project, block B"),
                                                               QStringLiteral("C12"), QStringLiteral("Designer"),
                                                               QStringLiteral("Checker")}};
        window.findChild<QAction*>(QStringLiteral("projectLinesAction"))->trigger();
        dialogs.messages.clear();
        dialogs.saveAnswers = {QString::fromLocal8Bit(argv[4])};
        window.findChild<QAction*>(QStringLiteral("reportAction"))->trigger();
        if (!dialogs.messages.empty() || dialogs.opened.size() != 1) return 1;
    }
    return 0;
}
