/*
 * Paints the window icons, the program icon and the about banner into in-memory images with
 * QPainter. The corbel drawing is laid out on a grid of 32 units and scaled to the size asked for,
 * so the small icon and the large figure on the banner share one routine. That routine leaves its
 * own pen and brush set on the painter, so a caller sets its own before drawing on.
 */
#include "artwork.h"

#include "windowfonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corbel::ui {

namespace {

// A column with its corbel, the bearing plate and the load, in a box `size` pixels wide.
void drawCorbel(QPainter& p, double size, const QColor& concrete)
{
    // One grid unit in pixels: 1 at size 32, and 5 at size 160, where the outline runs from 20 to
    // 140 pixels across.
    const double u = size / 32.0;
    QPainterPath outline;
    outline.moveTo(4 * u, 1 * u);
    outline.lineTo(12 * u, 1 * u);
    outline.lineTo(12 * u, 12 * u);
    outline.lineTo(28 * u, 12 * u);
    outline.lineTo(28 * u, 18 * u);
    outline.lineTo(12 * u, 25 * u);
    outline.lineTo(12 * u, 31 * u);
    outline.lineTo(4 * u, 31 * u);
    outline.closeSubpath();
    // The pen never gets thinner than one pixel; at size 16 the unit alone would give half a
    // pixel.
    p.setPen(QPen(Qt::black, std::max(1.0, u)));
    p.setBrush(concrete);
    p.drawPath(outline);
    p.setBrush(Qt::NoBrush);

    // Main bar, looped through the corbel.
    p.setPen(QPen(QColor(0xC00000), std::max(1.0, 1.5 * u)));
    p.drawPolyline(
        QPolygonF({{6 * u, 29 * u}, {6 * u, 14 * u}, {26 * u, 14 * u}, {26 * u, 17.5 * u}, {12 * u, 23 * u}}));

    // Bearing plate and the vertical load on it.
    p.fillRect(QRectF(20 * u, 10.5 * u, 5 * u, 1.5 * u), Qt::black);
    p.setPen(QPen(QColor(0x000080), std::max(1.0, 1.5 * u)));
    // The arrow stands over the middle of the plate, 20 + 5 / 2 = 22.5, and its tip at 9.5 stops
    // one unit above the plate's top at 10.5.
    p.drawLine(QPointF(22.5 * u, 2 * u), QPointF(22.5 * u, 9.5 * u));
    p.drawPolyline(QPolygonF({{20.5 * u, 7 * u}, {22.5 * u, 9.5 * u}, {24.5 * u, 7 * u}}));
}

// Takes a plain function pointer, so a lambda passed here must not capture anything.
QPixmap iconPixmap(void (*draw)(QPainter&))
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the ground is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawCorbel(p, size, QColor(0xFFC0FF));
    p.end();
    return image;
}

QIcon mainWindowIcon() { return QIcon(QPixmap::fromImage(programIcon(32))); }

QIcon aboutWindowIcon()
{
    return QIcon(iconPixmap([](QPainter& p) {
        p.setPen(QPen(QColor(0x804000), 2));
        p.setBrush(QColor(0xFFFFC0));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x000080));
        p.drawEllipse(QRectF(14, 7, 4, 4));
        p.drawRoundedRect(QRectF(14, 13, 4, 12), 1, 1);
    }));
}

QImage aboutBanner()
{
    QImage image(565, 189, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 565, 189);
    sky.setColorAt(0, QColor(0xFF80FF));
    sky.setColorAt(1, QColor(0xFFFFFF));
    // The format has no alpha and the image starts undefined, so this fill has to cover all of it.
    p.fillRect(image.rect(), sky);

    // A large corbel on the left, drawn as the icon is.
    p.save();
    // At size 160 the outline spans 38 to 158 across, clear of the text that begins at 190. The
    // shift is undone by the restore, or it would move the text too.
    p.translate(18, 14);
    drawCorbel(p, 160, QColor(0xFFC0FF));
    p.restore();

    p.setPen(QColor(0x000080));
    QFont title = sansFont(26, true, true);
    p.setFont(title);
    p.drawText(QRect(190, 30, 365, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corbel Design"));
    p.setPen(QColor(0x804000));
    p.setFont(sansFont(13, true));
    p.drawText(QRect(192, 84, 365, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("reinforced-concrete short cantilevers"));
    p.setPen(QColor(0xC00000));
    p.setFont(sansFont(13, true));
    p.drawText(QRect(192, 118, 365, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("to the Egyptian code ECP 203-2007"));
    p.setPen(QPen(QColor(0x000080), 3));
    p.drawLine(192, 160, 545, 160);
    p.end();
    return image;
}

} // namespace corbel::ui
