#pragma once
// The calc. sheet button: the design's inputs and results written into a copy of the
// calculation-sheet template, saved under a name the user picks and shown in the office.

#include "design/designdata.h"
#include "design/inputfields.h"
#include "ui/dialogs.h"

#include <QString>

namespace corbel::output {

struct ExportRequest {
    const DesignState* state = nullptr;
    FieldTexts fields;             // the window's field texts, read again for the inputs
    ui::Dialogs* dialogs = nullptr;
    QString* lastChosenName = nullptr; // the save dialog starts with it and keeps the new choice
    QString templatePassword;
    QString sheetPassword;
};

void exportCommand(const ExportRequest& request);

} // namespace corbel::output
