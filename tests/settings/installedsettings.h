#pragma once
// The settings the build installs beside the programs, for the tests that need them.
// CORBEL_SETTINGS_FILE comes from the corbel_test_settings target.

#include "settings/settings.h"

#include <QString>

#include <stdexcept>

namespace corbel::test {

inline Settings installedSettings()
{
    QString error;
    const std::optional<Settings> settings = Settings::load(QStringLiteral(CORBEL_SETTINGS_FILE), error);
    if (!settings) throw std::runtime_error(error.toStdString());
    return *settings;
}

} // namespace corbel::test
