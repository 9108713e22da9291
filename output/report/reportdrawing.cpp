#include "reportdrawing.h"

#include "reportstyle.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace corbel::output {

namespace {

// The window's sketch's colours.
const QColor outlineColour(0, 0, 0);
const QColor verticalStirrupColour(0x80, 0x40, 0x00);
const QColor horizontalStirrupColour(0x00, 0x00, 0x80);
const QColor dimensionColour(0x00, 0x00, 0x80);
const QColor dimensionEnd(0xC0, 0x00, 0x00);
const QColor extensionColour(0x80, 0x80, 0xFF);

// Room on the paper around the corbel, in mm: for the dimensions, the loads and the legend.
constexpr double leftRoom = 11, topRoom = 13, gapRoom = 26, rightRoom = 14, bottomRoom = 20;
constexpr double textPoints = 6.5;

// How far into the column the bars are anchored, and the column drawn above and below the corbel.
double columnRun(const CorbelDrawing& g) { return std::max(0.15 * g.t, 8.0); }
double deepest(const CorbelDrawing& g) { return std::max(g.t, g.outerDepth); }
double columnTop(const CorbelDrawing& g) { return -(std::max(g.y, 0.0) + columnRun(g)); }
double columnBottom(const CorbelDrawing& g) { return deepest(g) + columnRun(g); }

// Where a horizontal stirrup at `depth` meets the bottom face, less the cover; the outer end, less
// the cover, when it reaches that first.
double stirrupEnd(const CorbelDrawing& g, double depth)
{
    const double last = g.length - g.cover;
    if (depth + g.cover <= g.outerDepth || g.outerDepth == g.t) return std::max(0.0, last);
    const double x = (depth + g.cover - g.t) * g.length / (g.outerDepth - g.t);
    return std::clamp(x, 0.0, std::max(0.0, last));
}

class Pen {
public:
    explicit Pen(double unitsPerMm) : unitsPerMm_(unitsPerMm) {}
    QPen operator()(const QColor& colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen pen(colour, widthMm * unitsPerMm_, style, Qt::FlatCap, Qt::MiterJoin);
        return pen;
    }

private:
    double unitsPerMm_;
};

// The painter at the drawing's scale, with what every part of the drawing draws alike.
struct Canvas {
    QPainter& painter;
    const CorbelDrawing& g;
    QRectF box;
    double mm;          // device units a mm of paper
    double scale;       // 1:scale
    double k;           // device units a cm of the corbel
    double faceX, topY; // where the column face meets the corbel's top face
    Pen pen;
    QFontMetricsF metrics;
    const std::string& decimalSeparator;

    QPointF at(double x, double depth) const { return QPointF(faceX + x * k, topY + depth * k); }
    double level(double depth) const { return at(0, depth).y(); }
    QString number(double v) const { return reportNumber(v, decimalSeparator); }

    // One line of text beside `anchor`, which `align` says where on the text it is.
    void text(const QPointF& anchor, Qt::Alignment align, const QString& words, const QColor& colour) const
    {
        const double w = metrics.horizontalAdvance(words) + mm, h = metrics.height();
        QRectF r(anchor.x(), anchor.y(), w, h);
        if (align & Qt::AlignRight)
            r.moveRight(anchor.x());
        else if (align & Qt::AlignHCenter)
            r.moveLeft(anchor.x() - w / 2);
        if (align & Qt::AlignBottom)
            r.moveBottom(anchor.y());
        else if (align & Qt::AlignVCenter)
            r.moveTop(anchor.y() - h / 2);
        painter.setPen(colour);
        painter.drawText(r, static_cast<int>(align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, words);
    }
    void dot(const QPointF& p) const
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dimensionEnd);
        painter.drawEllipse(p, 0.45 * mm, 0.45 * mm);
        painter.setBrush(Qt::NoBrush);
    }
    void dimension(const QPointF& from, const QPointF& to) const
    {
        painter.setPen(pen(dimensionColour, 0.15));
        painter.drawLine(from, to);
        dot(from);
        dot(to);
    }
    void extension(const QPointF& from, const QPointF& to) const
    {
        painter.setPen(pen(extensionColour, 0.12, Qt::DotLine));
        painter.drawLine(from, to);
    }
    void arrow(const QPointF& from, const QPointF& to) const
    {
        painter.setPen(pen(outlineColour, 0.5));
        painter.drawLine(from, to);
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF across(-along.y(), along.x());
        painter.drawLine(to, to - 1.8 * mm * along + 0.9 * mm * across);
        painter.drawLine(to, to - 1.8 * mm * along - 0.9 * mm * across);
    }
};

// The scale: the elevation and the section side by side, the column above and below the corbel.
Canvas scaledCanvas(QPainter& painter, const QRectF& box, double mm, const CorbelDrawing& g,
                    const std::string& decimalSeparator)
{
    const double run = columnRun(g);
    const double widthCm = g.columnWidth + g.length + std::max(g.b, 0.0);
    const double heightCm = std::max(g.y, 0.0) + run + deepest(g) + run;
    const double scale = fittingScale(widthCm, heightCm, box.width() / mm - leftRoom - gapRoom - rightRoom,
                                      box.height() / mm - topRoom - bottomRoom);
    const double k = 10 / scale * mm;
    const double faceX = box.left() + leftRoom * mm + g.columnWidth * k;
    const double topY = box.top() + topRoom * mm + (std::max(g.y, 0.0) + run) * k;
    const QFont font = reportFont(textPoints);
    painter.setFont(font);
    return Canvas{painter,         g, box, mm, scale, k, faceX, topY, Pen(mm), QFontMetricsF(font, painter.device()),
                  decimalSeparator};
}

// The column, broken off above and below the corbel, its face joined by the corbel.
void drawColumn(const Canvas& c)
{
    const CorbelDrawing& g = c.g;
    const double top = columnTop(g), bottom = columnBottom(g);
    c.painter.setPen(c.pen(outlineColour, 0.35));
    c.painter.drawLine(c.at(-g.columnWidth, top), c.at(-g.columnWidth, bottom));
    c.painter.drawLine(c.at(0, top), c.at(0, 0));
    c.painter.drawLine(c.at(0, g.t), c.at(0, bottom));
    c.painter.setPen(c.pen(outlineColour, 0.15, Qt::DashLine));
    for (const double level : {top, bottom})
        c.painter.drawLine(c.at(-g.columnWidth, level) - QPointF(1.5 * c.mm, 0),
                           c.at(0, level) + QPointF(1.5 * c.mm, 0));
    c.text(c.at(-g.columnWidth / 2, top) - QPointF(0, 0.5 * c.mm), Qt::AlignHCenter | Qt::AlignBottom,
           QStringLiteral("column"), outlineColour);
}

// The corbel: its top face, its outer end te deep, and its bottom face down to t at the column.
void drawOutline(const Canvas& c)
{
    const CorbelDrawing& g = c.g;
    c.painter.setPen(c.pen(outlineColour, 0.35));
    c.painter.drawPolyline(QPolygonF({c.at(0, 0), c.at(g.length, 0), c.at(g.length, g.outerDepth), c.at(0, g.t)}));
}

// Where the loads reach on the paper, which the dimensions beside them keep clear of.
struct LoadsDrawn {
    double aboveLoads; // the level of Nu, or the top face when y is below it
    QPointF nuHead;    // the tip of Nu's arrow
};

// The bearing plate under Qu, and the two loads: Qu from above the dimension a, Nu at its height y.
LoadsDrawn drawLoads(const Canvas& c)
{
    const CorbelDrawing& g = c.g;
    const double mm = c.mm;
    const double plate = std::min(10.0, g.length);
    const double plateLeft = std::clamp(g.a - plate / 2, 0.0, g.length - plate);
    c.painter.fillRect(QRectF(c.at(plateLeft, 0) - QPointF(0, 0.8 * mm), c.at(plateLeft + plate, 0)), outlineColour);
    const double aboveLoads = c.at(0, -std::max(g.y, 0.0)).y();
    const QPointF quTop(c.at(g.a, 0).x(), std::max(aboveLoads - 9 * mm, c.box.top() + 3 * mm));
    c.arrow(quTop, c.at(g.a, 0) - QPointF(0, 0.8 * mm));
    c.text(quTop - QPointF(0.8 * mm, 0), Qt::AlignRight | Qt::AlignVCenter,
           QStringLiteral("Qu = %1 t").arg(c.number(g.Qu)), outlineColour);
    const QPointF nuFrom = c.at(g.a, -g.y), nuTo = nuFrom + QPointF(8 * mm, 0);
    c.arrow(nuFrom, nuTo);
    c.text(nuFrom + QPointF(1.5 * mm, -0.4 * mm), Qt::AlignLeft | Qt::AlignBottom,
           QStringLiteral("Nu = %1 t").arg(c.number(g.Nu)), outlineColour);
    return {aboveLoads, nuTo};
}

// The main bars along the top at the cover, anchored down into the column and down the outer end.
void drawMainBars(const Canvas& c)
{
    const CorbelDrawing& g = c.g;
    const double anchorDepth = std::min(columnBottom(g) - g.cover, g.cover + 0.8 * g.t);
    const double endDepth = std::max(g.cover, g.outerDepth - g.cover);
    c.painter.setPen(c.pen(outlineColour, 0.6));
    c.painter.drawPolyline(
        QPolygonF({c.at(-g.columnWidth + g.cover, anchorDepth), c.at(-g.columnWidth + g.cover, g.cover),
                   c.at(g.length - g.cover, g.cover), c.at(g.length - g.cover, endDepth)}));
}

// Horizontal stirrups from the column to the bottom face, over 2/3 d below the main steel.
void drawHorizontalStirrups(const Canvas& c)
{
    const CorbelDrawing& g = c.g;
    const double mm = c.mm;
    c.painter.setPen(c.pen(horizontalStirrupColour, 0.25));
    for (const double depth : g.horizontalStirrups)
        c.painter.drawLine(c.at(-g.columnWidth + g.cover, depth), c.at(stirrupEnd(g, depth), depth));
    const double zoneX = -g.columnWidth;
    c.dimension(c.at(zoneX, g.cover) - QPointF(3 * mm, 0), c.at(zoneX, g.cover + 2 * g.d / 3) - QPointF(3 * mm, 0));
    c.text(c.at(zoneX, g.cover + g.d / 3) - QPointF(3.8 * mm, 0), Qt::AlignRight | Qt::AlignVCenter,
           QStringLiteral("2/3 d"), dimensionColour);
}

// Vertical stirrups at their spacing, from the main steel down to the bottom face's cover.
void drawVerticalStirrups(const Canvas& c)
{
    const CorbelDrawing& g = c.g;
    c.painter.setPen(c.pen(verticalStirrupColour, 0.25));
    for (const double x : g.verticalStirrups)
        c.painter.drawLine(c.at(x, g.cover), c.at(x, bottomDepthAt(g, x) - g.cover));
}

// The dimensions: a above the loads; y, te and t beyond the outer end and the head of Nu. Gives
// where the dimension t stands, the section being drawn beyond it.
double drawDimensions(const Canvas& c, const LoadsDrawn& loads)
{
    const CorbelDrawing& g = c.g;
    const double mm = c.mm;
    const QPointF aFrom(c.at(0, 0).x(), loads.aboveLoads - 4 * mm), aTo(c.at(g.a, 0).x(), loads.aboveLoads - 4 * mm);
    c.dimension(aFrom, aTo);
    c.text((aFrom + aTo) / 2 - QPointF(0, 0.3 * mm), Qt::AlignHCenter | Qt::AlignBottom,
           QStringLiteral("a = ") + c.number(g.a), dimensionColour);
    const double endX = std::max(c.at(g.length, 0).x(), loads.nuHead.x() + 1 * mm) + 3 * mm;
    const double tX = endX + 9 * mm;
    c.extension(c.at(g.length, 0), QPointF(tX + 1 * mm, c.level(0)));
    c.extension(loads.nuHead, QPointF(endX, c.level(-g.y)));
    c.dimension(QPointF(endX, c.level(-g.y)), QPointF(endX, c.level(0)));
    c.text(QPointF(endX + 0.8 * mm, c.level(-g.y / 2)), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("y = ") + c.number(g.y), dimensionColour);
    c.extension(c.at(g.length, g.outerDepth), QPointF(endX, c.level(g.outerDepth)));
    c.dimension(QPointF(endX, c.level(0)), QPointF(endX, c.level(g.outerDepth)));
    c.text(QPointF(endX + 0.8 * mm, c.level(g.outerDepth / 2)), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("te = ") + c.number(g.te), dimensionColour);
    c.extension(c.at(0, g.t), QPointF(tX, c.level(g.t)));
    c.dimension(QPointF(tX, c.level(0)), QPointF(tX, c.level(g.t)));
    c.text(QPointF(tX + 0.8 * mm, c.level(g.t / 2)), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("t = ") + c.number(g.t), dimensionColour);
    return tX;
}

// The section at the column face, beyond `tX`: b wide, t deep, the main bars at the cover, the
// outline of a vertical stirrup and the horizontal stirrups across it.
void drawSection(const Canvas& c, double tX)
{
    const CorbelDrawing& g = c.g;
    const double mm = c.mm;
    const QPointF s0(tX + 13 * mm, c.topY);
    auto sat = [&](double x, double depth) { return s0 + QPointF(x * c.k, depth * c.k); };
    c.painter.setPen(c.pen(outlineColour, 0.35));
    c.painter.drawRect(QRectF(sat(0, 0), sat(g.b, g.t)));
    c.painter.setPen(c.pen(verticalStirrupColour, 0.25));
    c.painter.drawRect(QRectF(sat(g.cover, g.cover), sat(g.b - g.cover, g.t - g.cover)));
    c.painter.setPen(c.pen(horizontalStirrupColour, 0.25));
    for (const double depth : g.horizontalStirrups) c.painter.drawLine(sat(g.cover, depth), sat(g.b - g.cover, depth));
    const std::int64_t barsDrawn = std::min<std::int64_t>(g.nMain, static_cast<std::int64_t>(mostStirrupsDrawn));
    const double barRadius = std::max(g.phiMain / 20 * c.k, 0.4 * mm);
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(outlineColour);
    for (std::int64_t i = 0; i < barsDrawn; ++i) {
        const double x = barsDrawn == 1 ? g.b / 2
                                        : g.cover + (g.b - 2 * g.cover) * static_cast<double>(i) /
                                                        static_cast<double>(barsDrawn - 1);
        c.painter.drawEllipse(sat(x, g.cover), barRadius, barRadius);
    }
    c.painter.setBrush(Qt::NoBrush);
    const QPointF bFrom = sat(0, g.t) + QPointF(0, 4 * mm), bTo = sat(g.b, g.t) + QPointF(0, 4 * mm);
    c.extension(sat(0, g.t), bFrom);
    c.extension(sat(g.b, g.t), bTo);
    c.dimension(bFrom, bTo);
    c.text((bFrom + bTo) / 2 + QPointF(0, 0.3 * mm), Qt::AlignHCenter | Qt::AlignTop,
           QStringLiteral("b = ") + c.number(g.b), dimensionColour);
    const QPointF cFrom = sat(g.b, 0) + QPointF(3 * mm, 0), cTo = sat(g.b, g.cover) + QPointF(3 * mm, 0);
    c.extension(sat(g.b, g.cover), cTo);
    c.dimension(cFrom, cTo);
    c.text(cTo + QPointF(0.8 * mm, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("cover = ") + c.number(g.cover),
           dimensionColour);
    c.text(sat(g.b / 2, 0) - QPointF(0, 0.5 * mm), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("section"),
           outlineColour);
}

// The legend below the elevation and the section: what each kind of bar is, in its colour, and
// the scale.
void drawLegend(const Canvas& c, const QString& scaleText)
{
    const CorbelDrawing& g = c.g;
    const double mm = c.mm, left = c.box.left() + leftRoom * mm;
    // Below the column's broken end and below the section's dimension b.
    double legendY =
        std::max(c.topY + columnBottom(g) * c.k + 2 * mm, c.topY + g.t * c.k + 4 * mm + c.metrics.height() + 2 * mm);
    auto legend = [&](const QColor& colour, double widthMm, const QString& words) {
        c.painter.setPen(c.pen(colour, widthMm));
        c.painter.drawLine(QPointF(left, legendY), QPointF(c.box.left() + (leftRoom + 6) * mm, legendY));
        c.text(QPointF(c.box.left() + (leftRoom + 7.5) * mm, legendY), Qt::AlignLeft | Qt::AlignVCenter, words,
               outlineColour);
        legendY += c.metrics.height() * 1.1;
    };
    legend(outlineColour, 0.6, QStringLiteral("main steel: %1 φ%2").arg(g.nMain).arg(c.number(g.phiMain)));
    legend(horizontalStirrupColour, 0.25,
           QStringLiteral("horizontal stirrups: %1 φ%2, %3 branches, over 2/3 d")
               .arg(g.nH)
               .arg(c.number(g.phiH), c.number(g.brH)));
    legend(verticalStirrupColour, 0.25,
           g.sV > 0 ? QStringLiteral("vertical stirrups: φ%1, %2 branches, @ %3 cm")
                          .arg(c.number(g.phiV), c.number(g.brV))
                          .arg(g.sV)
                    : QStringLiteral("vertical stirrups: φ%1, %2 branches: no spacing fits")
                          .arg(c.number(g.phiV), c.number(g.brV)));
    c.text(QPointF(left, legendY), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("elevation and section at the column face, scale %1, dimensions in cm%2")
               .arg(scaleText, g.stirrupsLeftOut
                                   ? QStringLiteral("; the first %1 stirrups of a kind drawn").arg(mostStirrupsDrawn)
                                   : QString()),
           outlineColour);
}

} // namespace

CorbelDrawing corbelDrawing(const DesignInputs& in, const DesignState& state)
{
    CorbelDrawing g;
    g.Qu = in.Qu;
    g.Nu = in.Nu;
    g.a = in.a;
    g.y = in.y;
    g.t = in.t;
    g.te = in.te;
    g.cover = in.cover;
    g.b = in.b;
    g.d = in.t - in.cover;
    g.length = in.a + std::max(2 * in.cover, 15.0);
    g.columnWidth = std::max(in.t / 3, 15.0);
    g.outerDepth = std::max(in.te, 0.0);
    g.nMain = state.nMain;
    g.nH = state.nH;
    g.sV = state.sV;
    g.phiMain = state.phiMain;
    g.phiH = state.phiH;
    g.phiV = state.phiV;
    g.brH = state.brH;
    g.brV = state.brV;

    // Vertical stirrups from half a spacing off the column face, as far as the outer end's cover,
    // where the corbel is deep enough to hold one between the two covers.
    if (g.sV > 0) {
        const double spacing = static_cast<double>(g.sV);
        for (double x = spacing / 2; x <= g.length - g.cover; x += spacing) {
            if (g.verticalStirrups.size() == mostStirrupsDrawn) {
                g.stirrupsLeftOut = true;
                break;
            }
            if (bottomDepthAt(g, x) - g.cover > g.cover) g.verticalStirrups.push_back(x);
        }
    }
    // Horizontal stirrups spread evenly over 2/3 d below the main steel, the last at its end.
    const std::int64_t drawn = std::min<std::int64_t>(g.nH, static_cast<std::int64_t>(mostStirrupsDrawn));
    g.stirrupsLeftOut = g.stirrupsLeftOut || drawn < g.nH;
    for (std::int64_t i = 1; i <= drawn; ++i)
        g.horizontalStirrups.push_back(g.cover + (2 * g.d / 3) * static_cast<double>(i) / static_cast<double>(g.nH));
    return g;
}

double bottomDepthAt(const CorbelDrawing& g, double x)
{
    if (g.length <= 0) return g.t;
    return g.t + (g.outerDepth - g.t) * std::clamp(x, 0.0, g.length) / g.length;
}

double fittingScale(double widthCm, double heightCm, double widthMm, double heightMm)
{
    double n = 1;
    for (int power = 0; power < 15; ++power) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            n = m * std::pow(10.0, power);
            if (widthCm * 10 / n <= widthMm && heightCm * 10 / n <= heightMm) return n;
        }
    }
    return n;
}

QString drawCorbel(QPainter& painter, const QRectF& box, double unitsPerMm, const CorbelDrawing& g,
                   const std::string& decimalSeparator)
{
    const Canvas canvas = scaledCanvas(painter, box, unitsPerMm, g, decimalSeparator);
    drawColumn(canvas);
    drawOutline(canvas);
    const LoadsDrawn loads = drawLoads(canvas);
    drawMainBars(canvas);
    drawHorizontalStirrups(canvas);
    drawVerticalStirrups(canvas);
    const double tX = drawDimensions(canvas, loads);
    drawSection(canvas, tX);
    const QString scaleText = QStringLiteral("1:") + canvas.number(canvas.scale);
    drawLegend(canvas, scaleText);
    return scaleText;
}

} // namespace corbel::output
