/*
 * Draws a titled group box: the constructor sets a filled background, and paintEvent draws an
 * etched border with the caption set into its top edge.
 */
#include "framebox.h"

#include <QPainter>

namespace corbel::ui {

FrameBox::FrameBox(const QString& caption, const QColor& background, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect border = rect().adjusted(0, top, -2, -2);

    // Etched: a shadow line with a light line just inside and below it.
    painter.setPen(QColor(0x808080));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));

    const int captionLeft = metrics.averageCharWidth() + 2;
    const QRect captionBox(captionLeft, 0, metrics.horizontalAdvance(caption_), metrics.height());
    // Clears the border behind the caption, so it must follow the lines and precede the text.
    painter.fillRect(captionBox, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

} // namespace corbel::ui
