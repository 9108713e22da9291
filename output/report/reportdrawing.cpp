/*
 * Turns a drawing, a list of marks each with a role and a shape, into QPainter strokes inside a
 * box. drawCorbel measures the typeface on the painter's device, gets the layout from
 * corbelDrawing and hands it to paintDrawing, where the role picks colour and line and the shape
 * picks the Painter overload. Points and sizes in the drawing are divided by its scale to become
 * mm on paper; pen widths are mm on paper already. The painter's pen, brush and font are not put
 * back, so a caller that needs its own must save the painter first.
 */
#include "reportdrawing.h"

#include "reportstyle.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace corbel::output {

namespace {

// The window's sketch's colours.
const QColor outlineColour(0, 0, 0);
const QColor verticalStirrupColour(0x80, 0x40, 0x00);
const QColor horizontalStirrupColour(0x00, 0x00, 0x80);
const QColor dimensionColour(0x00, 0x00, 0x80);
const QColor dimensionEnd(0xC0, 0x00, 0x00);
const QColor extensionColour(0x80, 0x80, 0xFF);

constexpr double textPoints = 6.5;
constexpr double mmPerPoint = 25.4 / 72;

struct Stroke {
    QColor colour;
    double width; // mm on paper
    Qt::PenStyle style = Qt::SolidLine;
};

// Without a default label a compiler can warn when a new role has no case; a value that matches
// none is drawn as an outline.
Stroke strokeOf(Role role)
{
    switch (role) {
    case Role::Outline: return {outlineColour, 0.35};
    case Role::BreakLine: return {outlineColour, 0.15, Qt::DashLine};
    case Role::MainSteel:
    case Role::MainSteelSample: return {outlineColour, 0.6};
    case Role::HorizontalStirrup:
    case Role::HorizontalStirrupSample: return {horizontalStirrupColour, 0.25};
    case Role::VerticalStirrup:
    case Role::VerticalStirrupSample: return {verticalStirrupColour, 0.25};
    case Role::Dimension: return {dimensionColour, 0.15};
    case Role::Extension: return {extensionColour, 0.12, Qt::DotLine};
    case Role::Load: return {outlineColour, 0.5};
    // Text takes only the colour from here. In Qt a pen of width 0 is not invisible but a
    // hairline, so these roles do not hide a line drawn with them.
    case Role::Label: return {outlineColour, 0};
    case Role::DimensionText: return {dimensionColour, 0};
    }
    return {outlineColour, 0.35};
}

class Painter {
public:
    Painter(QPainter& painter, const QRectF& box, double mm, const Drawing& drawing)
        : painter_(painter), box_(box), mm_(mm), drawing_(drawing)
    {
    }

    void operator()(Role role, const Line& line) const
    {
        setPen(role);
        painter_.drawLine(at(line.from), at(line.to));
    }
    void operator()(Role role, const Polyline& line) const
    {
        QPolygonF points;
        for (const Point& p : line.points) points << at(p);
        setPen(role);
        painter_.drawPolyline(points);
    }
    void operator()(Role role, const Rectangle& r) const
    {
        const QRectF rect(at(r.corner), at(r.opposite));
        // A filled rectangle is painted without a pen, so the role's width and dash play no part.
        if (r.filled) return painter_.fillRect(rect, strokeOf(role).colour);
        setPen(role);
        painter_.drawRect(rect);
    }
    // A bar cut: a solid disc no smaller than can be seen, or the outline of its real size.
    void operator()(Role role, const Circle& c) const
    {
        const double radius = c.radius / drawing_.scale * mm_;
        if (c.filled) {
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(strokeOf(role).colour);
            const double drawn = std::max(radius, leastBarRadius * mm_);
            painter_.drawEllipse(at(c.centre), drawn, drawn);
            // The outlined shapes count on an empty brush: left set, it would fill the next
            // rectangle or open circle.
            painter_.setBrush(Qt::NoBrush);
        } else {
            painter_.setPen(pen(strokeOf(role).colour, 0.1));
            painter_.drawEllipse(at(c.centre), radius, radius);
        }
    }
    // A dimension line, a dot at each end.
    void operator()(Role role, const DimensionLine& d) const
    {
        setPen(role);
        painter_.drawLine(at(d.from), at(d.to));
        dot(at(d.from));
        dot(at(d.to));
    }
    // One line of text beside its point, which says where on the text it stands.
    void operator()(Role role, const Text& t)
    {
        const QFontMetricsF& metrics = font(t.size);
        const QString words = QString::fromStdString(t.words);
        const QPointF anchor = at(t.at);
        // The extra mm keeps rounding from clipping the last letter. The alignment follows the
        // anchored side, so the slack falls away from the anchor, or equally on both sides of
        // centred words.
        const double w = metrics.horizontalAdvance(words) + mm_, h = metrics.height();
        QRectF r(anchor.x(), anchor.y(), w, h);
        int align = Qt::AlignLeft;
        if (t.across == Across::Right) {
            r.moveRight(anchor.x());
            align = Qt::AlignRight;
        } else if (t.across == Across::Centre) {
            r.moveLeft(anchor.x() - w / 2);
            align = Qt::AlignHCenter;
        }
        if (t.upright == Upright::Bottom)
            r.moveBottom(anchor.y());
        else if (t.upright == Upright::Middle)
            r.moveTop(anchor.y() - h / 2);
        painter_.setPen(strokeOf(role).colour);
        painter_.drawText(r, align | Qt::AlignVCenter, words);
    }

private:
    QPointF at(const Point& p) const
    {
        // The drawing's y grows upwards and the page's downwards, hence top minus y. At a scale of
        // 10, a point 200 right of the sheet's left and 50 below its top lands 20 mm and 5 mm into
        // the box.
        return QPointF(box_.left() + (p.x - drawing_.sheet.left) / drawing_.scale * mm_,
                       box_.top() + (drawing_.sheet.top - p.y) / drawing_.scale * mm_);
    }
    QPen pen(const QColor& colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) const
    {
        // Flat caps end a line exactly at its points; Qt's default square caps would lengthen it
        // by half its width at each end.
        return QPen(colour, widthMm * mm_, style, Qt::FlatCap, Qt::MiterJoin);
    }
    void setPen(Role role) const
    {
        const Stroke s = strokeOf(role);
        painter_.setPen(pen(s.colour, s.width, s.style));
    }
    void dot(const QPointF& p) const
    {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(dimensionEnd);
        painter_.drawEllipse(p, 0.45 * mm_, 0.45 * mm_);
        painter_.setBrush(Qt::NoBrush);
    }
    // The report's typeface at the text's size on paper, to a thousandth of a point.
    const QFontMetricsF& font(double size)
    {
        // A size of 22.93 at a scale of 10 is 2.293 mm, which rounds to 6.5 points. Rounding lets
        // sizes that differ only in their last digits share one font.
        const double points = std::round(size / drawing_.scale / mmPerPoint * 1000) / 1000;
        if (!metrics_ || points != points_) {
            const QFont f = reportFont(points);
            // The painter's font is set only when the size changes, so nothing else may set it
            // while this Painter is in use.
            painter_.setFont(f);
            metrics_.emplace(f, painter_.device());
            points_ = points;
        }
        return *metrics_;
    }

    QPainter& painter_;
    QRectF box_;
    double mm_;
    const Drawing& drawing_;
    std::optional<QFontMetricsF> metrics_;
    double points_ = 0;
};

} // namespace

void paintDrawing(QPainter& painter, const QRectF& box, double unitsPerMm, const Drawing& drawing)
{
    Painter paint(painter, box, unitsPerMm, drawing);
    // Marks are painted in list order, a later one over an earlier one. A shape added to the
    // variant needs its own overload, or this does not compile.
    for (const Mark& mark : drawing.marks) std::visit([&](const auto& shape) { paint(mark.role, shape); }, mark.shape);
}

Drawing drawCorbel(QPainter& painter, const QRectF& box, double unitsPerMm, const CorbelGeometry& geometry,
                   DrawingStyle style)
{
    const QFont font = reportFont(textPoints);
    // The sheet and text sizes are given in mm on paper: 6.5 points make about 2.29 mm.
    style.sheetWidth = box.width() / unitsPerMm;
    style.sheetHeight = box.height() / unitsPerMm;
    style.textSize = textPoints * mmPerPoint;
    style.lineHeight = QFontMetricsF(font, painter.device()).height() / unitsPerMm;
    Drawing drawing = corbelDrawing(geometry, style);
    paintDrawing(painter, box, unitsPerMm, drawing);
    return drawing;
}

} // namespace corbel::output
