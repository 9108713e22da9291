/*
 * Grabs the framed window from the screen, or failing that renders the widget alone, and sizes
 * whichever was used in twips.
 */
#include "windowsnapshot.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace corbel::output {

namespace {

constexpr double twipsPerInch = 1440;

// The screen's pixels under the window's frame: X11 lends the root window's contents.
QPixmap screenAreaOfFrame(QWidget* window, QRect& area)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    QScreen* screen = window->screen();
    if (!screen) return {};
    area = window->frameGeometry();
    // Relative to the screen's corner: a frame at 2000 on a screen starting at 1920 gives 80.
    const QPoint onScreen = area.topLeft() - screen->geometry().topLeft();
    return screen->grabWindow(0, onScreen.x(), onScreen.y(), area.width(), area.height());
}

} // namespace

std::optional<WindowSnapshot> snapshotWindow(QWidget* window)
{
    QCoreApplication::processEvents();

    QRect area;
    QPixmap pixmap = screenAreaOfFrame(window, area);
    if (pixmap.isNull()) {
        // A failed grab may have left the frame's rectangle here.
        area = window->rect();
        pixmap = window->grab();
    }
    if (pixmap.isNull()) return std::nullopt;

    // Logical pixels, not the pixmap's: 960 at 96 dpi gives 14400.
    const QSizeF outer(area.width() * twipsPerInch / window->logicalDpiX(),
                       area.height() * twipsPerInch / window->logicalDpiY());
    return WindowSnapshot{pixmap.toImage(), outer};
}

} // namespace corbel::output
