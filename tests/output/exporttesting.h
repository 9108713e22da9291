#pragma once
// What the export tests share: an export request that works on a given design with a headless
// office, made from the settings the build installs, as the window makes it.

#include "installedsettings.h"
#include "output/calcsheet/calcsheetcommand.h"

namespace corbel::test {

// The request the window would make for `design`, but with a headless office.
inline output::ExportRequest headlessExportRequest(const DesignRecord& design, output::Dialogs& dialogs,
                                                   QString& lastChosenName)
{
    output::ExportRequest request = output::exportRequestFor(installedSettings());
    request.design = &design;
    request.dialogs = &dialogs;
    request.lastChosenName = &lastChosenName;
    request.office.headless = true;
    return request;
}

} // namespace corbel::test
