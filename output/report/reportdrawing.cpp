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
    auto number = [&](double v) { return reportNumber(v, decimalSeparator); };
    const double mm = unitsPerMm;
    const Pen pen(mm);

    // The scale: the elevation and the section side by side, the column above and below the corbel.
    const double run = columnRun(g);
    const double widthCm = g.columnWidth + g.length + std::max(g.b, 0.0);
    const double heightCm = std::max(g.y, 0.0) + run + deepest(g) + run;
    const double scale = fittingScale(widthCm, heightCm, box.width() / mm - leftRoom - gapRoom - rightRoom,
                                      box.height() / mm - topRoom - bottomRoom);
    const double k = 10 / scale * mm; // device units a cm
    const double faceX = box.left() + leftRoom * mm + g.columnWidth * k;
    const double topY = box.top() + topRoom * mm + (std::max(g.y, 0.0) + run) * k;
    auto at = [&](double x, double depth) { return QPointF(faceX + x * k, topY + depth * k); };

    const QFont font = reportFont(textPoints);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    auto text = [&](const QPointF& anchor, Qt::Alignment align, const QString& words, const QColor& colour) {
        const double w = metrics.horizontalAdvance(words) + mm, h = metrics.height();
        QRectF r(anchor.x(), anchor.y(), w, h);
        if (align & Qt::AlignRight) r.moveRight(anchor.x());
        else if (align & Qt::AlignHCenter) r.moveLeft(anchor.x() - w / 2);
        if (align & Qt::AlignBottom) r.moveBottom(anchor.y());
        else if (align & Qt::AlignVCenter) r.moveTop(anchor.y() - h / 2);
        painter.setPen(colour);
        painter.drawText(r, static_cast<int>(align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, words);
    };
    auto dot = [&](const QPointF& p) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dimensionEnd);
        painter.drawEllipse(p, 0.45 * mm, 0.45 * mm);
        painter.setBrush(Qt::NoBrush);
    };
    auto dimension = [&](const QPointF& from, const QPointF& to) {
        painter.setPen(pen(dimensionColour, 0.15));
        painter.drawLine(from, to);
        dot(from);
        dot(to);
    };
    auto extension = [&](const QPointF& from, const QPointF& to) {
        painter.setPen(pen(extensionColour, 0.12, Qt::DotLine));
        painter.drawLine(from, to);
    };
    auto arrow = [&](const QPointF& from, const QPointF& to) {
        painter.setPen(pen(outlineColour, 0.5));
        painter.drawLine(from, to);
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF across(-along.y(), along.x());
        painter.drawLine(to, to - 1.8 * mm * along + 0.9 * mm * across);
        painter.drawLine(to, to - 1.8 * mm * along - 0.9 * mm * across);
    };

    // The column, broken off above and below the corbel, its face joined by the corbel.
    const double columnTop = -(std::max(g.y, 0.0) + run), columnBottom = deepest(g) + run;
    painter.setPen(pen(outlineColour, 0.35));
    painter.drawLine(at(-g.columnWidth, columnTop), at(-g.columnWidth, columnBottom));
    painter.drawLine(at(0, columnTop), at(0, 0));
    painter.drawLine(at(0, g.t), at(0, columnBottom));
    painter.setPen(pen(outlineColour, 0.15, Qt::DashLine));
    for (const double level : {columnTop, columnBottom})
        painter.drawLine(at(-g.columnWidth, level) - QPointF(1.5 * mm, 0), at(0, level) + QPointF(1.5 * mm, 0));
    text(at(-g.columnWidth / 2, columnTop) - QPointF(0, 0.5 * mm), Qt::AlignHCenter | Qt::AlignBottom,
         QStringLiteral("column"), outlineColour);

    // The corbel: its top face, its outer end te deep, and its bottom face down to t at the column.
    painter.setPen(pen(outlineColour, 0.35));
    painter.drawPolyline(QPolygonF({at(0, 0), at(g.length, 0), at(g.length, g.outerDepth), at(0, g.t)}));

    // The bearing plate under Qu, and the two loads: Qu from above the dimension a, Nu at its height y.
    const double plate = std::min(10.0, g.length);
    const double plateLeft = std::clamp(g.a - plate / 2, 0.0, g.length - plate);
    painter.fillRect(QRectF(at(plateLeft, 0) - QPointF(0, 0.8 * mm), at(plateLeft + plate, 0)), outlineColour);
    const double aboveLoads = at(0, -std::max(g.y, 0.0)).y(); // the level of Nu, or the top face when y is below it
    const QPointF quTop(at(g.a, 0).x(), std::max(aboveLoads - 9 * mm, box.top() + 3 * mm));
    arrow(quTop, at(g.a, 0) - QPointF(0, 0.8 * mm));
    text(quTop - QPointF(0.8 * mm, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Qu = %1 t").arg(number(g.Qu)),
         outlineColour);
    const QPointF nuFrom = at(g.a, -g.y), nuTo = nuFrom + QPointF(8 * mm, 0);
    arrow(nuFrom, nuTo);
    text(nuFrom + QPointF(1.5 * mm, -0.4 * mm), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Nu = %1 t").arg(number(g.Nu)),
         outlineColour);

    // The main bars along the top at the cover, anchored down into the column and down the outer end.
    const double anchorDepth = std::min(columnBottom - g.cover, g.cover + 0.8 * g.t);
    const double endDepth = std::max(g.cover, g.outerDepth - g.cover);
    painter.setPen(pen(outlineColour, 0.6));
    painter.drawPolyline(QPolygonF({at(-g.columnWidth + g.cover, anchorDepth), at(-g.columnWidth + g.cover, g.cover),
                                    at(g.length - g.cover, g.cover), at(g.length - g.cover, endDepth)}));

    // Horizontal stirrups from the column to the bottom face, over 2/3 d below the main steel.
    painter.setPen(pen(horizontalStirrupColour, 0.25));
    for (const double depth : g.horizontalStirrups)
        painter.drawLine(at(-g.columnWidth + g.cover, depth), at(stirrupEnd(g, depth), depth));
    const double zoneX = -g.columnWidth;
    dimension(at(zoneX, g.cover) - QPointF(3 * mm, 0), at(zoneX, g.cover + 2 * g.d / 3) - QPointF(3 * mm, 0));
    text(at(zoneX, g.cover + g.d / 3) - QPointF(3.8 * mm, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2/3 d"),
         dimensionColour);

    // Vertical stirrups at their spacing, from the main steel down to the bottom face's cover.
    painter.setPen(pen(verticalStirrupColour, 0.25));
    for (const double x : g.verticalStirrups) painter.drawLine(at(x, g.cover), at(x, bottomDepthAt(g, x) - g.cover));

    // The dimensions: a above the loads; y, te and t beyond the outer end and the head of Nu.
    const QPointF aFrom(at(0, 0).x(), aboveLoads - 4 * mm), aTo(at(g.a, 0).x(), aboveLoads - 4 * mm);
    dimension(aFrom, aTo);
    text((aFrom + aTo) / 2 - QPointF(0, 0.3 * mm), Qt::AlignHCenter | Qt::AlignBottom,
         QStringLiteral("a = ") + number(g.a), dimensionColour);
    const double endX = std::max(at(g.length, 0).x(), nuTo.x() + 1 * mm) + 3 * mm;
    const double tX = endX + 9 * mm;
    auto level = [&](double depth) { return at(0, depth).y(); };
    extension(at(g.length, 0), QPointF(tX + 1 * mm, level(0)));
    extension(nuTo, QPointF(endX, level(-g.y)));
    dimension(QPointF(endX, level(-g.y)), QPointF(endX, level(0)));
    text(QPointF(endX + 0.8 * mm, level(-g.y / 2)), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("y = ") + number(g.y),
         dimensionColour);
    extension(at(g.length, g.outerDepth), QPointF(endX, level(g.outerDepth)));
    dimension(QPointF(endX, level(0)), QPointF(endX, level(g.outerDepth)));
    text(QPointF(endX + 0.8 * mm, level(g.outerDepth / 2)), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("te = ") + number(g.te), dimensionColour);
    extension(at(0, g.t), QPointF(tX, level(g.t)));
    dimension(QPointF(tX, level(0)), QPointF(tX, level(g.t)));
    text(QPointF(tX + 0.8 * mm, level(g.t / 2)), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("t = ") + number(g.t),
         dimensionColour);

    // The section at the column face: b wide, t deep, the main bars at the cover, the outline of a
    // vertical stirrup and the horizontal stirrups across it.
    const QPointF s0(tX + 13 * mm, topY);
    auto sat = [&](double x, double depth) { return s0 + QPointF(x * k, depth * k); };
    painter.setPen(pen(outlineColour, 0.35));
    painter.drawRect(QRectF(sat(0, 0), sat(g.b, g.t)));
    painter.setPen(pen(verticalStirrupColour, 0.25));
    painter.drawRect(QRectF(sat(g.cover, g.cover), sat(g.b - g.cover, g.t - g.cover)));
    painter.setPen(pen(horizontalStirrupColour, 0.25));
    for (const double depth : g.horizontalStirrups) painter.drawLine(sat(g.cover, depth), sat(g.b - g.cover, depth));
    const std::int64_t barsDrawn = std::min<std::int64_t>(g.nMain, static_cast<std::int64_t>(mostStirrupsDrawn));
    const double barRadius = std::max(g.phiMain / 20 * k, 0.4 * mm);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outlineColour);
    for (std::int64_t i = 0; i < barsDrawn; ++i) {
        const double x = barsDrawn == 1 ? g.b / 2
                                        : g.cover + (g.b - 2 * g.cover) * static_cast<double>(i) / static_cast<double>(barsDrawn - 1);
        painter.drawEllipse(sat(x, g.cover), barRadius, barRadius);
    }
    painter.setBrush(Qt::NoBrush);
    const QPointF bFrom = sat(0, g.t) + QPointF(0, 4 * mm), bTo = sat(g.b, g.t) + QPointF(0, 4 * mm);
    extension(sat(0, g.t), bFrom);
    extension(sat(g.b, g.t), bTo);
    dimension(bFrom, bTo);
    text((bFrom + bTo) / 2 + QPointF(0, 0.3 * mm), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("b = ") + number(g.b),
         dimensionColour);
    const QPointF cFrom = sat(g.b, 0) + QPointF(3 * mm, 0), cTo = sat(g.b, g.cover) + QPointF(3 * mm, 0);
    extension(sat(g.b, g.cover), cTo);
    dimension(cFrom, cTo);
    text(cTo + QPointF(0.8 * mm, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("cover = ") + number(g.cover),
         dimensionColour);
    text(sat(g.b / 2, 0) - QPointF(0, 0.5 * mm), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("section"), outlineColour);

    // The legend: what each kind of bar is, in its colour, and the scale.
    const QString scaleText = QStringLiteral("1:") + number(scale);
    double legendY = std::max(topY + columnBottom * k + 2 * mm, topY + g.t * k + 4 * mm + metrics.height() + 2 * mm);
    auto legend = [&](const QColor& colour, double widthMm, const QString& words) {
        painter.setPen(pen(colour, widthMm));
        painter.drawLine(QPointF(box.left() + leftRoom * mm, legendY), QPointF(box.left() + (leftRoom + 6) * mm, legendY));
        text(QPointF(box.left() + (leftRoom + 7.5) * mm, legendY), Qt::AlignLeft | Qt::AlignVCenter, words, outlineColour);
        legendY += metrics.height() * 1.1;
    };
    legend(outlineColour, 0.6, QStringLiteral("main steel: %1 φ%2").arg(g.nMain).arg(number(g.phiMain)));
    legend(horizontalStirrupColour, 0.25, QStringLiteral("horizontal stirrups: %1 φ%2, %3 branches, over 2/3 d")
                                              .arg(g.nH).arg(number(g.phiH), number(g.brH)));
    legend(verticalStirrupColour, 0.25,
           g.sV > 0 ? QStringLiteral("vertical stirrups: φ%1, %2 branches, @ %3 cm").arg(number(g.phiV), number(g.brV)).arg(g.sV)
                    : QStringLiteral("vertical stirrups: φ%1, %2 branches: no spacing fits").arg(number(g.phiV), number(g.brV)));
    text(QPointF(box.left() + leftRoom * mm, legendY), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("elevation and section at the column face, scale %1, dimensions in cm%2").arg(scaleText,
             g.stirrupsLeftOut ? QStringLiteral("; the first %1 stirrups of a kind drawn").arg(mostStirrupsDrawn) : QString()),
         outlineColour);
    return scaleText;
}

} // namespace corbel::output
