#pragma once
// The window's picture, and the outer size it covers in twips.
//
// The picture is the window's own rendering, not the screen's pixels: the whole window, whatever
// part of it is off the screen or covered by another window, at any scale. The title bar and the
// frame are added where the window system draws them and they can be had whole: under X11, where
// a window manager draws them in a window of its own around ours, they are taken from the screen
// when that frame lies wholly on the screen and no other window covers any of it. Otherwise
// (Wayland, offscreen, no window manager, a frame partly hidden) the picture is the window alone,
// and the size is that of the window alone: the picture and the size it is printed at always agree.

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
// drawn; empty when no picture can be had.
std::optional<WindowSnapshot> snapshotWindow(QWidget* window);

} // namespace corbel::output
