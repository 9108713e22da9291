#include "windowsnapshot.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace corbel::output {

namespace {

constexpr double twipsPerInch = 1440;

template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
XcbReply<Reply> owned(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

struct NativeRect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom beyond the last pixel

    bool overlaps(const NativeRect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A child of the root as the X server places it, border included, in the root's pixels.
std::optional<NativeRect> placeOf(xcb_connection_t* x, xcb_window_t w)
{
    const auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr));
    if (!geometry) return std::nullopt;
    const int border = 2 * geometry->border_width;
    return NativeRect{geometry->x, geometry->y, geometry->x + geometry->width + border,
                      geometry->y + geometry->height + border};
}

// Whether any window above the frame that holds `window`, in the stacking order of the root's
// children, covers part of it. Unknown counts as covered.
bool frameIsCovered(xcb_connection_t* x, xcb_window_t window)
{
    // Up from the window to the child of the root: the window manager's frame around it.
    xcb_window_t frame = window, root = XCB_NONE;
    for (int depth = 0; depth < 32; ++depth) {
        const auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, frame), nullptr));
        if (!tree) return true;
        root = tree->root;
        if (tree->parent == root || tree->parent == XCB_NONE) break;
        frame = tree->parent;
    }
    const std::optional<NativeRect> framePlace = placeOf(x, frame);
    const auto stacking = owned(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    if (!framePlace || !stacking) return true;

    const xcb_window_t* children = xcb_query_tree_children(stacking.get());
    const int count = xcb_query_tree_children_length(stacking.get());
    int at = 0;
    while (at < count && children[at] != frame) ++at;
    if (at == count) return true;
    for (int i = at + 1; i < count; ++i) { // bottom first: these stand above the frame
        const auto attributes =
            owned(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr));
        if (!attributes) return true;
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        const std::optional<NativeRect> place = placeOf(x, children[i]);
        if (!place || place->overlaps(*framePlace)) return true;
    }
    return false;
}

// The window manager's title bar and frame from the screen, with the window's own rendering in
// them; nothing unless the frame can be had whole.
std::optional<QImage> framedPicture(QWidget* window, const QPixmap& rendering)
{
    // Only X11 itself: the offscreen platform may answer for X11 too, with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QScreen* screen = window->screen();
    const QRect frame = window->frameGeometry();
    if (!x11 || !x11->connection() || !screen) return std::nullopt;
    if (frame == window->geometry()) return std::nullopt;         // no frame is drawn
    if (!screen->geometry().contains(frame)) return std::nullopt; // some of it is off the screen
    if (frameIsCovered(x11->connection(), static_cast<xcb_window_t>(window->winId()))) return std::nullopt;

    const QPoint onScreen = frame.topLeft() - screen->geometry().topLeft();
    const QPixmap screenArea = screen->grabWindow(0, onScreen.x(), onScreen.y(), frame.width(), frame.height());
    if (screenArea.isNull()) return std::nullopt;
    QImage picture = screenArea.toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawPixmap(window->geometry().topLeft() - frame.topLeft(), rendering);
    painter.end();
    return picture;
}

} // namespace

std::optional<WindowSnapshot> snapshotWindow(QWidget* window)
{
    QCoreApplication::processEvents();

    const QPixmap rendering = window->grab();
    if (rendering.isNull()) return std::nullopt;

    WindowSnapshot snapshot{rendering.toImage(), {}};
    QSize outer = window->size();
    if (std::optional<QImage> framed = framedPicture(window, rendering)) {
        snapshot.picture = *framed;
        outer = window->frameGeometry().size();
    }
    snapshot.outerSizeTwips = QSizeF(outer.width() * twipsPerInch / window->logicalDpiX(),
                                     outer.height() * twipsPerInch / window->logicalDpiY());
    return snapshot;
}

} // namespace corbel::output
