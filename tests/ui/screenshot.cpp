// screenshot MAIN [ABOUT]: the main window after a design on its default texts, and the about
// window, rendered offscreen, for the README.

#include "testdialogs.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screenshot MAIN [ABOUT]\n");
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
    if (argc == 3) {
        window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        if (!window.aboutWindow()->grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
    }
    return 0;
}
