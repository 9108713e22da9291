#include "sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>

namespace corbel::ui {

namespace {

const QColor black(Qt::black);
const QColor brown(0x804000);     // vertical stirrups
const QColor navy(0x000080);      // horizontal stirrups, leaders and dimensions
const QColor darkRed(0xC00000);   // dots on the vertical stirrups and the dimension ends
const QColor orange(0xC04000);    // dots on the horizontal stirrups
const QColor lightBlue(0x8080FF); // extension lines

// Draws in twips through the painter's transform; pens are cosmetic, so widths stay in pixels.
class Pen {
public:
    Pen(QPainter& painter, const TwipsScale& scale) : painter_(painter), scale_(scale) {}

    void line(std::initializer_list<QPointF> points, const QColor& colour, int pixels = 1,
              Qt::PenStyle style = Qt::SolidLine)
    {
        setPen(colour, pixels, style);
        painter_.drawPolyline(points.begin(), static_cast<int>(points.size()));
    }
    void thin(std::initializer_list<QPointF> points, const QColor& colour = black) { line(points, colour, 1); }
    void thick(std::initializer_list<QPointF> points, const QColor& colour = black) { line(points, colour, 2); }

    // A filled circle 90 twips across with a thin black outline.
    void dot(QPointF centre, const QColor& fill)
    {
        setPen(black, 1, Qt::SolidLine);
        painter_.setBrush(fill);
        painter_.drawEllipse(centre, 45, 45);
        painter_.setBrush(Qt::NoBrush);
    }

    void solidRect(int left, int top, int width, int height)
    {
        painter_.fillRect(QRectF(left, top, width, height), black);
    }

    // A closed bar seen obliquely, as a doubled stroke whose two ends overlap at one corner.
    void closedBar(const QPolygonF& outline, QPointF inward, const QColor& colour)
    {
        setPen(colour, 1, Qt::SolidLine);
        painter_.drawPolygon(outline);
        painter_.drawPolygon(outline.translated(inward));
        const QPointF corner = outline.first();
        painter_.drawLine(corner, corner + QPointF(120, 60)); // the overlapping ends
        painter_.drawLine(corner + inward, corner + inward + QPointF(120, 60));
    }

private:
    void setPen(const QColor& colour, int pixels, Qt::PenStyle style)
    {
        QPen pen(colour, scale_.linePixels(pixels), style);
        pen.setCosmetic(true);
        painter_.setPen(pen);
    }

    QPainter& painter_;
    const TwipsScale& scale_;
};

} // namespace

void drawSketch(QPainter& painter, const TwipsScale& scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(scale.pixelsPerTwip(), scale.pixelsPerTwip());
    Pen pen(painter, scale);

    // 1. Column: left face, the column face above and below the corbel, dashed break lines.
    pen.thin({{5040, 360}, {5040, 3480}});
    pen.thin({{5760, 360}, {5760, 1320}});
    pen.thin({{5760, 2640}, {5760, 3480}});
    pen.line({{4920, 360}, {5880, 360}}, black, 1, Qt::DashLine);
    pen.line({{4920, 3480}, {5880, 3480}}, black, 1, Qt::DashLine);

    // 2. Corbel outline: top face, outer end, sloping bottom face.
    pen.thin({{5760, 1320}, {7080, 1320}, {7080, 1980}, {5760, 2640}});

    // 3. Bearing plate on the top face.
    pen.solidRect(6480, 1200, 495, 135);

    // 4. Vertical load, down onto the plate.
    pen.thick({{6720, 480}, {6720, 1200}});
    pen.thick({{6600, 1080}, {6720, 1200}, {6840, 1080}});

    // 5. Horizontal load, away from the column.
    pen.thick({{6840, 840}, {7800, 840}});
    pen.thick({{7680, 720}, {7800, 840}, {7680, 960}});

    // 6. Main reinforcement: one looped bar with a hook at each end.
    pen.thick({{5160, 3240}, {5160, 1440}, {6960, 1440}, {6960, 1920}, {5760, 2520}, {5280, 2520}});
    pen.thick({{5160, 3240}, {5280, 3360}});
    pen.thick({{5280, 2520}, {5220, 2400}});

    // 7. Vertical stirrups, from the top leg of the main bar towards its sloping leg.
    const int vx[] = {5880, 6090, 6300, 6510, 6720};
    const int vEnd[] = {2460, 2360, 2240, 2140, 2040};
    for (int i = 0; i < 5; ++i) pen.thin({{double(vx[i]), 1440}, {double(vx[i]), double(vEnd[i])}}, brown);

    // 8. Horizontal stirrups, within two thirds of d below the main bar.
    const int hy[] = {1560, 1755, 1965, 2160};
    const int hEnd[] = {6960, 6960, 6860, 6460};
    for (int i = 0; i < 4; ++i) pen.thin({{5160, double(hy[i])}, {double(hEnd[i]), double(hy[i])}}, navy);

    // 9. Leaders to the labels.
    pen.thin({{5880, 1680}, {9000, 1680}}, navy);
    for (int x : vx) pen.dot({double(x), 1680}, darkRed);
    pen.closedBar(QPolygonF({{9240, 1320}, {9560, 1200}, {9560, 2160}, {9240, 2280}}), {40, 40}, brown);

    pen.thin({{6000, 2400}, {9000, 2400}}, navy);

    pen.thin({{5280, 1560}, {6240, 3000}, {8160, 3000}}, navy);
    // The slanting leg crosses each horizontal stirrup where y = 1560 + (x - 5280) * 1.5.
    for (int y : hy) pen.dot({5280 + (y - 1560) / 1.5, double(y)}, orange);
    pen.closedBar(QPolygonF({{8160, 3120}, {9200, 3120}, {9080, 3440}, {8040, 3440}}), {40, 40}, navy);

    // 10. Dimensions, with their extension lines.
    pen.line({{7080, 1320}, {8040, 1320}}, lightBlue, 1, Qt::DotLine);
    pen.line({{7080, 1440}, {7680, 1440}}, lightBlue, 1, Qt::DotLine);
    pen.line({{5760, 2640}, {8280, 2640}}, lightBlue, 1, Qt::DotLine);
    struct Dimension {
        QPointF from, to;
        const QColor& colour;
    };
    const Dimension dimensions[] = {
        {{5760, 960}, {6720, 960}, navy},    // a
        {{7200, 840}, {7200, 1320}, navy},   // y
        {{7440, 1320}, {7440, 1980}, black}, // te
        {{7680, 1440}, {7680, 2640}, navy},  // d
        {{7920, 1320}, {7920, 2640}, navy},  // t
    };
    for (const Dimension& d : dimensions) {
        pen.thin({d.from, d.to}, d.colour);
        pen.dot(d.from, darkRed);
        pen.dot(d.to, darkRed);
    }
    painter.restore();
}

} // namespace corbel::ui
