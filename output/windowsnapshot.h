#pragma once
// The window's picture as shown on screen, and the outer size it covers in twips.
//
// Under X11 the window manager draws the title bar and the frame, so the picture is the screen
// area of the window's frame, whatever stands there. Where the window system lends no such
// picture (Wayland, offscreen) it is the window's own rendering, and the size is that of the
// window alone: the picture and the size it is printed at always agree.

#include <QImage>
#include <QSizeF>

#include <optional>

class QWidget;

namespace corbel::output {

struct WindowSnapshot {
    QImage picture;
    QSizeF outerSizeTwips; // single-precision values in the printing rule
};

// Handles the pending events once first, so that what just changed in the window (the focus) is
// on screen; empty when no picture can be had.
std::optional<WindowSnapshot> snapshotWindow(QWidget* window);

} // namespace corbel::output
