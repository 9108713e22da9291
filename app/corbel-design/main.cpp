// Corbel Design: reads the settings from the program's data folder and opens the main window.

#include "datafolder.h"
#include "output/dialogs.h"
#include "settings/settings.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // One style everywhere, so that the window looks as it was laid out on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The desktop entry's name, by which a Wayland desktop finds the program's icon and menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("corbel-design"));

    QString error;
    const QString settingsFile = QLatin1String(corbel::Settings::fileName);
    const QString path =
        QDir(corbel::app::dataFolder(QCoreApplication::applicationDirPath(), settingsFile)).filePath(settingsFile);
    const std::optional<corbel::Settings> settings = corbel::Settings::load(path, error);
    if (!settings) {
        std::fprintf(stderr, "corbel-design: %s\n", qPrintable(error));
        QMessageBox::critical(nullptr, QStringLiteral("Corbel Design"), error);
        return 1;
    }

    corbel::output::QtDialogs dialogs;
    corbel::ui::Form1 form1(*settings, dialogs);
    dialogs.setParentWindow(&form1);
    QObject::connect(&form1, &corbel::ui::Form1::exitRequested, &app, [] { QCoreApplication::exit(0); });
    form1.show();
    return app.exec();
}
