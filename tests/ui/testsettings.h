#pragma once
// Settings for the window tests: the ones the build installs beside the program.

#include "ui/settings.h"

#include <QString>
#include <QTest>

namespace corbel::test {

inline ui::Settings installedSettings()
{
    QString error;
    const auto settings = ui::Settings::load(QStringLiteral(CORBEL_SETTINGS_FILE), error);
    if (!settings) qFatal("%s", qPrintable(error));
    return *settings;
}

} // namespace corbel::test
