#pragma once
// The print button: the window's picture and the credit line on an A4 page in landscape, then
// the same picture saved as a BMP under a name the user types, and opened.

#include "design/designdata.h"
#include "ui/dialogs.h"

#include <QString>

class QWidget;

namespace corbel::output {

struct PrintRequest {
    QWidget* window = nullptr;       // the main window, whose picture is printed
    QWidget* designButton = nullptr; // takes the focus before the picture is taken
    const DesignState* state = nullptr;
    ui::Dialogs* dialogs = nullptr;
    QString creditLine;
};

void printCommand(const PrintRequest& request);

} // namespace corbel::output
