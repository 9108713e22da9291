#include "preferences.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace corbel {

namespace {

const QString unitsKey = QStringLiteral("units");
const QString siValue = QStringLiteral("si");
const QString tcmValue = QStringLiteral("t-cm");

} // namespace

QString Preferences::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("corbel-design/preferences.conf"));
}

bool Preferences::siUnits() const
{
    const QSettings file(path_, QSettings::IniFormat);
    return file.value(unitsKey, tcmValue).toString() == siValue;
}

bool Preferences::setSiUnits(bool on)
{
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(unitsKey, on ? siValue : tcmValue);
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace corbel
