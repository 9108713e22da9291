// Corbel Design: reads the settings from the program's data folder and opens the main window;
// `corbel-design FILE` opens the design file (or a schedule's row) FILE in it.

#include "datafolder.h"
#include "designfile/csvdesignfiles.h"
#include "output/dialogs.h"
#include "settings/preferences.h"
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
    // Qt has taken its own options out of the arguments: what is left is the file, if any.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() > 1 || (!arguments.isEmpty() && arguments[0].startsWith(u'-'))) {
        std::fprintf(stderr, "usage: corbel-design [FILE]\n");
        return 2;
    }
    // One style everywhere, so that the window looks as it was laid out on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The desktop entry's name, by which a Wayland desktop finds the program's icon and menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("corbel-design"));

    QString error;
    const QString settingsFile = QLatin1String(corbel::Settings::fileName);
    const QString path =
        QDir(corbel::app::dataFolder(QCoreApplication::applicationDirPath(), settingsFile)).filePath(settingsFile);
    std::optional<corbel::Settings> settings = corbel::Settings::load(path, error);
    if (!settings) {
        std::fprintf(stderr, "corbel-design: %s\n", qPrintable(error));
        QMessageBox::critical(nullptr, QStringLiteral("Corbel Design"), error);
        return 1;
    }
    // The user's preferences: what cannot be read of them is told, and the rest taken.
    corbel::Preferences preferences(corbel::Preferences::defaultPath());
    settings->decimalSeparator = preferences.decimalSeparator(&error);
    if (!error.isEmpty()) std::fprintf(stderr, "corbel-design: %s\n", qPrintable(error));

    corbel::output::QtDialogs dialogs;
    corbel::designfile::CsvDesignFiles files;
    corbel::ui::Form1 form1(*settings, dialogs, &files, &preferences);
    dialogs.setParentWindow(&form1);
    QObject::connect(&form1, &corbel::ui::Form1::exitRequested, &app, [] { QCoreApplication::exit(0); });
    form1.show();
    // A file that cannot be opened is told over the window, which opens with its defaults.
    if (!arguments.isEmpty()) form1.openFile(arguments[0]);
    return app.exec();
}
