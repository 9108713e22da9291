#pragma once
// The print button: the window's picture and the credit line on an A4 page in landscape, then
// the same picture saved as a BMP under a name the user types, and opened.
//
// How the picture travels: the window draws itself into the picture (focus on DESIGN), whole
// whatever of it the screen shows, with the window manager's frame where that can be had whole
// (windowsnapshot.h), and it is put on the clipboard; the page takes it from the clipboard, and
// after the name box so does the file.
// The picture stays on the clipboard when the command ends. The window's outer size in twips, by
// which the picture is sized on the page, is that of the area grabbed (windowsnapshot.h), so the
// window passes none. Every message box, the name box and the final open go through the window's
// dialogs. A step that fails says what failed (printer, print service, clipboard or file) and
// ends the command; the window and its design are left as they were. A paused printer is no
// failure: its queue keeps the page, and the user is told that it waits there before the command
// goes on to the file. A BMP that no program opens is no failure either: the user is told where it
// was saved.

#include "design/record.h"
#include "output/dialogs.h"

#include <QString>

class QWidget;

namespace corbel::output {

struct PrintRequest {
    QWidget* window = nullptr;       // the main window, whose picture is printed
    QWidget* designButton = nullptr; // takes the focus before the picture is taken
    const DesignRecord* design = nullptr;
    Dialogs* dialogs = nullptr;
    QString creditLine;
};

void printCommand(const PrintRequest& request);

} // namespace corbel::output
