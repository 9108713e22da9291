#pragma once
// What the export tests share: the settings the build installs, and an export request that works
// on a given design with a headless office. CORBEL_SETTINGS_PATH and CORBEL_TEMPLATE_PATH come from
// the test's build.

#include "output/exportcommand.h"
#include "ui/settings.h"

#include <optional>
#include <stdexcept>

namespace corbel::test {

inline ui::Settings installedSettings()
{
    QString error;
    const std::optional<ui::Settings> s = ui::Settings::load(QStringLiteral(CORBEL_SETTINGS_PATH), error);
    if (!s) throw std::runtime_error(error.toStdString());
    return *s;
}

// The request the window would make for `state` and `fields`, but with a headless office.
inline output::ExportRequest headlessExportRequest(const DesignState& state, const FieldTexts& fields,
                                                   ui::Dialogs& dialogs, QString& lastChosenName)
{
    const ui::Settings s = installedSettings();
    output::ExportRequest request;
    request.state = &state;
    request.fields = fields;
    request.dialogs = &dialogs;
    request.lastChosenName = &lastChosenName;
    request.templatePath = QStringLiteral(CORBEL_TEMPLATE_PATH);
    request.templatePassword = s.templatePassword;
    request.sheetPassword = s.sheetPassword;
    request.office.headless = true;
    return request;
}

} // namespace corbel::test
