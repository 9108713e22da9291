// Corbel Design: reads the settings beside the program and opens the main window.

#include "output/dialogs.h"
#include "ui/form1.h"
#include "settings/settings.h"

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

    QString error;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(corbel::Settings::fileName));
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
