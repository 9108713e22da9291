#include "corbeldrawing.h"

#include "design/numberformat.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace corbel::output {

Layer layerOf(Role role)
{
    switch (role) {
    case Role::Outline:
    case Role::BreakLine: return Layer::Concrete;
    case Role::MainSteel: return Layer::MainSteel;
    case Role::HorizontalStirrup: return Layer::HorizontalStirrups;
    case Role::VerticalStirrup: return Layer::VerticalStirrups;
    case Role::Dimension:
    case Role::Extension:
    case Role::DimensionText: return Layer::Dimensions;
    case Role::Load:
    case Role::Label:
    case Role::MainSteelSample:
    case Role::HorizontalStirrupSample:
    case Role::VerticalStirrupSample: return Layer::Text;
    }
    return Layer::Text;
}

namespace {

// Room on the paper around the corbel, in mm: for the dimensions, the loads and the legend.
constexpr double leftRoom = 11, topRoom = 13, gapRoom = 26, rightRoom = 14, bottomRoom = 20;
// Bars closer than this on paper, edge to edge, run together as solid discs.
constexpr double leastBarGap = 0.2; // mm

// How far into the column the bars are anchored, and the column drawn above and below the corbel.
double columnRun(const CorbelGeometry& g) { return std::max(0.15 * g.t, 8.0); }
double deepest(const CorbelGeometry& g) { return std::max(g.t, g.outerDepth); }
double columnTop(const CorbelGeometry& g) { return -(std::max(g.y, 0.0) + columnRun(g)); }
double columnBottom(const CorbelGeometry& g) { return deepest(g) + columnRun(g); }

// Where a horizontal stirrup at `depth` meets the bottom face, less the cover; the outer end, less
// the cover, when it reaches that first.
double stirrupEnd(const CorbelGeometry& g, double depth)
{
    const double last = g.length - g.cover;
    if (depth + g.cover <= g.outerDepth || g.outerDepth == g.t) return std::max(0.0, last);
    const double x = (depth + g.cover - g.t) * g.length / (g.outerDepth - g.t);
    return std::clamp(x, 0.0, std::max(0.0, last));
}

Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point operator*(double k, Point p) { return {k * p.x, k * p.y}; }

// The drawing in the making: the corbel's cm to the drawing's mm, and paper's mm at the scale.
class Maker {
public:
    Maker(const CorbelGeometry& geometry, const DrawingStyle& style, double scale)
        : g(geometry), style_(style), scale_(scale), units_(*style.units)
    {
        drawing_.scale = scale;
    }

    const CorbelGeometry& g;

    // A point of the elevation, `x` cm from the column face and `depth` cm below the top face.
    static Point at(double x, double depth) { return {x * 10, -depth * 10}; }
    // `right` mm across and `up` mm up on paper, in mm of the drawing.
    Point paper(double right, double up) const { return {right * scale_, up * scale_}; }
    double paper(double mm) const { return mm * scale_; }
    double lineHeight() const { return style_.lineHeight; } // on paper

    void line(Role role, View view, Point from, Point to) { drawing_.add(role, view, Line{from, to}); }
    void dimension(View view, Point from, Point to) { drawing_.add(Role::Dimension, view, DimensionLine{from, to}); }
    void extension(View view, Point from, Point to) { line(Role::Extension, view, from, to); }
    void text(Role role, View view, Point at, Across across, Upright upright, std::string words)
    {
        drawing_.add(role, view, Text{at, across, upright, style_.textSize * scale_, std::move(words)});
    }
    // A load's arrow, its head at `to`.
    void arrow(Point from, Point to)
    {
        line(Role::Load, View::Elevation, from, to);
        const Point d = to - from;
        const double length = std::hypot(d.x, d.y);
        const Point along{d.x / length, d.y / length}, across{along.y, -along.x};
        line(Role::Load, View::Elevation, to, to - paper(1.8) * along + paper(0.9) * across);
        line(Role::Load, View::Elevation, to, to - paper(1.8) * along - paper(0.9) * across);
    }
    void add(Role role, View view, Shape shape) { drawing_.add(role, view, std::move(shape)); }

    // A number of the geometry's (t and cm) in the style's units, as the report writes it.
    std::string number(double value, Dimension dimension) const
    {
        return formatRounded(units_.present(dimension, value, UnitSystem::tCm()), 2, style_.decimalSeparator);
    }
    std::string count(double value) const { return formatRounded(value, 2, style_.decimalSeparator); }
    std::string unit(Dimension dimension) const { return std::string(units_.unitName(dimension)); }
    // "a = 40": a dimension's words, in the unit the legend names.
    std::string length(std::string_view name, double cm) const
    {
        return std::string(name) + " = " + number(cm, corbel::Dimension::Length);
    }

    Drawing& drawing() { return drawing_; }

private:
    const DrawingStyle& style_;
    double scale_;
    const UnitSystem& units_;
    Drawing drawing_;
};

// The column, broken off above and below the corbel, its face joined by the corbel.
void drawColumn(Maker& m)
{
    const CorbelGeometry& g = m.g;
    const double top = columnTop(g), bottom = columnBottom(g);
    m.line(Role::Outline, View::Elevation, m.at(-g.columnWidth, top), m.at(-g.columnWidth, bottom));
    m.line(Role::Outline, View::Elevation, m.at(0, top), m.at(0, 0));
    m.line(Role::Outline, View::Elevation, m.at(0, g.t), m.at(0, bottom));
    for (const double level : {top, bottom})
        m.line(Role::BreakLine, View::Elevation, m.at(-g.columnWidth, level) - m.paper(1.5, 0),
               m.at(0, level) + m.paper(1.5, 0));
    m.text(Role::Label, View::Elevation, m.at(-g.columnWidth / 2, top) + m.paper(0, 0.5), Across::Centre,
           Upright::Bottom, "column");
}

// The corbel: its top face, its outer end te deep, and its bottom face down to t at the column.
void drawOutline(Maker& m)
{
    const CorbelGeometry& g = m.g;
    m.add(Role::Outline, View::Elevation,
          Polyline{{m.at(0, 0), m.at(g.length, 0), m.at(g.length, g.outerDepth), m.at(0, g.t)}});
}

// Where the loads reach, which the dimensions beside them keep clear of.
struct LoadsDrawn {
    double aboveLoads; // the level of Nu, or the top face when y is below it
    Point nuHead;      // the tip of Nu's arrow
};

// The bearing plate under Qu, and the two loads: Qu from above the dimension a, Nu at its height y.
LoadsDrawn drawLoads(Maker& m)
{
    const CorbelGeometry& g = m.g;
    const double plate = std::min(10.0, g.length);
    const double plateLeft = std::clamp(g.a - plate / 2, 0.0, g.length - plate);
    m.add(Role::Load, View::Elevation,
          Rectangle{m.at(plateLeft, 0) + m.paper(0, 0.8), m.at(plateLeft + plate, 0), true});
    const double aboveLoads = m.at(0, -std::max(g.y, 0.0)).y;
    const Point quTop{m.at(g.a, 0).x, aboveLoads + m.paper(9)};
    m.arrow(quTop, m.at(g.a, 0) + m.paper(0, 0.8));
    m.text(Role::Label, View::Elevation, quTop - m.paper(0.8, 0), Across::Right, Upright::Middle,
           std::string(g.names.vertical) + " = " + m.number(g.vertical, Dimension::Force) + " " +
               m.unit(Dimension::Force));
    const Point nuFrom = m.at(g.a, -g.y), nuTo = nuFrom + m.paper(8, 0);
    m.arrow(nuFrom, nuTo);
    m.text(Role::Label, View::Elevation, nuFrom + m.paper(1.5, 0.4), Across::Left, Upright::Bottom,
           std::string(g.names.horizontal) + " = " + m.number(g.horizontal, Dimension::Force) + " " +
               m.unit(Dimension::Force));
    return {aboveLoads, nuTo};
}

// The main bars along the top at the cover, anchored down into the column and down the outer end.
void drawMainBars(Maker& m)
{
    const CorbelGeometry& g = m.g;
    const double anchorDepth = std::min(columnBottom(g) - g.cover, g.cover + 0.8 * g.t);
    const double endDepth = std::max(g.cover, g.outerDepth - g.cover);
    m.add(Role::MainSteel, View::Elevation,
          Polyline{{m.at(-g.columnWidth + g.cover, anchorDepth), m.at(-g.columnWidth + g.cover, g.cover),
                    m.at(g.length - g.cover, g.cover), m.at(g.length - g.cover, endDepth)}});
}

// Horizontal stirrups from the column to the bottom face, over 2/3 d below the main steel.
void drawHorizontalStirrups(Maker& m)
{
    const CorbelGeometry& g = m.g;
    for (const double depth : g.horizontalStirrups)
        m.line(Role::HorizontalStirrup, View::Elevation, m.at(-g.columnWidth + g.cover, depth),
               m.at(stirrupEnd(g, depth), depth));
    const double zoneX = -g.columnWidth;
    m.dimension(View::Elevation, m.at(zoneX, g.cover) - m.paper(3, 0),
                m.at(zoneX, g.cover + g.tieZone) - m.paper(3, 0));
    m.text(Role::DimensionText, View::Elevation, m.at(zoneX, g.cover + g.tieZone / 2) - m.paper(3.8, 0), Across::Right,
           Upright::Middle, "2/3 d");
}

// Vertical stirrups at their spacing, from the main steel down to the bottom face's cover.
void drawVerticalStirrups(Maker& m)
{
    const CorbelGeometry& g = m.g;
    for (const double x : g.verticalStirrups)
        m.line(Role::VerticalStirrup, View::Elevation, m.at(x, g.cover), m.at(x, bottomDepthAt(g, x) - g.cover));
}

// The dimensions: a above the loads; y, te and t beyond the outer end and the head of Nu. Gives
// where the dimension t stands, the section being drawn beyond it.
double drawDimensions(Maker& m, const LoadsDrawn& loads)
{
    const CorbelGeometry& g = m.g;
    const View v = View::Elevation;
    const double aY = loads.aboveLoads + m.paper(4);
    const Point aFrom{m.at(0, 0).x, aY}, aTo{m.at(g.a, 0).x, aY};
    m.dimension(v, aFrom, aTo);
    m.text(Role::DimensionText, v, 0.5 * (aFrom + aTo) + m.paper(0, 0.3), Across::Centre, Upright::Bottom,
           m.length(g.names.a, g.a));
    const double endX = std::max(m.at(g.length, 0).x, loads.nuHead.x + m.paper(1)) + m.paper(3);
    const double tX = endX + m.paper(9);
    const double level0 = m.at(0, 0).y, levelY = m.at(0, -g.y).y, levelEnd = m.at(0, g.outerDepth).y,
                 levelT = m.at(0, g.t).y;
    m.extension(v, m.at(g.length, 0), {tX + m.paper(1), level0});
    if (!g.names.y.empty()) {
        m.extension(v, loads.nuHead, {endX, levelY});
        m.dimension(v, {endX, levelY}, {endX, level0});
        m.text(Role::DimensionText, v, {endX + m.paper(0.8), m.at(0, -g.y / 2).y}, Across::Left, Upright::Middle,
               m.length(g.names.y, g.y));
    }
    m.extension(v, m.at(g.length, g.outerDepth), {endX, levelEnd});
    m.dimension(v, {endX, level0}, {endX, levelEnd});
    m.text(Role::DimensionText, v, {endX + m.paper(0.8), m.at(0, g.outerDepth / 2).y}, Across::Left, Upright::Middle,
           m.length(g.names.te, g.te));
    m.extension(v, m.at(0, g.t), {tX, levelT});
    m.dimension(v, {tX, level0}, {tX, levelT});
    m.text(Role::DimensionText, v, {tX + m.paper(0.8), m.at(0, g.t / 2).y}, Across::Left, Upright::Middle,
           m.length(g.names.t, g.t));
    return tX;
}

// Whether the section's bars, drawn solid, would run together on paper.
bool barsRunTogether(const Maker& m, double scale)
{
    const CorbelGeometry& g = m.g;
    if (g.mainBars.size() < 2) return false;
    const double spacing = (g.mainBars[1] - g.mainBars[0]) * 10 / scale;
    const double radius = std::max(g.phiMain / 2 / scale, leastBarRadius);
    return spacing < 2 * radius + leastBarGap;
}

// The section at the column face, beyond `tX`: b wide, t deep, the main bars at the cover, the
// vertical stirrup closed round them with its inner branches, and the horizontal stirrups across.
void drawSection(Maker& m, double tX, bool outlinedBars)
{
    const CorbelGeometry& g = m.g;
    const View v = View::Section;
    const Point s0{tX + m.paper(13), 0};
    auto sat = [&](double x, double depth) { return s0 + Maker::at(x, depth); };
    m.add(Role::Outline, v, Rectangle{sat(0, 0), sat(g.b, g.t), false});
    const std::vector<double>& branches = g.verticalBranches;
    const std::size_t inner = branches.size() >= 2 ? 1 : 0; // the outer two are the closed stirrup's
    if (branches.size() >= 2)
        m.add(Role::VerticalStirrup, v, Rectangle{sat(g.cover, g.cover), sat(g.b - g.cover, g.t - g.cover), false});
    for (std::size_t i = inner; i + inner < branches.size(); ++i)
        m.line(Role::VerticalStirrup, v, sat(branches[i], g.cover), sat(branches[i], g.t - g.cover));
    for (const double depth : g.horizontalStirrups)
        m.line(Role::HorizontalStirrup, v, sat(g.cover, depth), sat(g.b - g.cover, depth));
    for (const double x : g.mainBars) m.add(Role::MainSteel, v, Circle{sat(x, g.cover), g.phiMain / 2, !outlinedBars});
    const Point bFrom = sat(0, g.t) - m.paper(0, 4), bTo = sat(g.b, g.t) - m.paper(0, 4);
    m.extension(v, sat(0, g.t), bFrom);
    m.extension(v, sat(g.b, g.t), bTo);
    m.dimension(v, bFrom, bTo);
    m.text(Role::DimensionText, v, 0.5 * (bFrom + bTo) - m.paper(0, 0.3), Across::Centre, Upright::Top,
           m.length(g.names.b, g.b));
    const Point cFrom = sat(g.b, 0) + m.paper(3, 0), cTo = sat(g.b, g.cover) + m.paper(3, 0);
    m.extension(v, sat(g.b, g.cover), cTo);
    m.dimension(v, cFrom, cTo);
    m.text(Role::DimensionText, v, cTo + m.paper(0.8, 0), Across::Left, Upright::Top, m.length(g.names.cover, g.cover));
    m.text(Role::Label, v, sat(g.b / 2, 0) + m.paper(0, 0.5), Across::Centre, Upright::Bottom, "section");
}

// The legend below the elevation and the section: what each kind of bar is, beside a line of it,
// what the drawing could not show, and the scale.
void drawLegend(Maker& m, double scale, bool outlinedBars)
{
    const CorbelGeometry& g = m.g;
    const View v = View::Legend;
    const double left = m.at(-g.columnWidth, 0).x;
    // Below the column's broken end and below the section's dimension b.
    double legendY =
        -std::max(columnBottom(g) * 10 + m.paper(2), g.t * 10 + m.paper(4) + m.paper(m.lineHeight()) + m.paper(2));
    auto legend = [&](Role sample, const std::string& words) {
        m.line(sample, v, {left, legendY}, {left + m.paper(6), legendY});
        m.text(Role::Label, v, {left + m.paper(7.5), legendY}, Across::Left, Upright::Middle, words);
        legendY -= m.paper(m.lineHeight() * 1.1);
    };
    const std::string phi = "\u03c6";
    std::string main = std::string(g.names.mainBars) + ": " + std::to_string(g.nMain) + " " + phi +
                       m.number(g.phiMain, Dimension::BarDiameter);
    if (g.mainBarsLeftOut) main += ", " + std::to_string(mostDrawn) + " of them drawn";
    if (outlinedBars && g.nMain >= 2) {
        // As the design spaces them, however many are drawn.
        const double spacing = (g.b - 2 * g.cover) / static_cast<double>(g.nMain - 1);
        const std::string apart =
            m.number(spacing, Dimension::Length) + " " + m.unit(Dimension::Length) + " apart centre to centre";
        main += spacing * 10 < g.phiMain ? ", overlapping: " + apart : ", drawn as outlines: " + apart;
    }
    legend(Role::MainSteelSample, main);
    const std::string legs = " " + std::string(g.names.legs);
    std::string horizontal = std::string(g.names.ties) + ": " + std::to_string(g.nTies) + " " + phi +
                             m.number(g.phiTies, Dimension::BarDiameter) + ", " + m.count(g.tieLegs) + legs +
                             ", over 2/3 d";
    if (g.horizontalStirrupsLeftOut) horizontal += ", " + std::to_string(mostDrawn) + " of them drawn";
    legend(Role::HorizontalStirrupSample, horizontal);
    if (g.hasStirrups) {
        std::string vertical = std::string(g.names.stirrups) + ": " + phi +
                               m.number(g.phiStirrups, Dimension::BarDiameter) + ", " + m.count(g.stirrupBranches) +
                               legs;
        vertical += g.stirrupSpacing > 0 ? ", @ " + m.number(static_cast<double>(g.stirrupSpacing), Dimension::Length) +
                                               " " + m.unit(Dimension::Length)
                                         : ": no spacing fits";
        if (g.verticalStirrupsLeftOut) vertical += ", the first " + std::to_string(mostDrawn) + " drawn";
        if (g.branchesLeftOut) vertical += ", " + std::to_string(mostDrawn) + " branches drawn";
        legend(Role::VerticalStirrupSample, vertical);
    }
    m.text(Role::Label, v, {left, legendY}, Across::Left, Upright::Middle,
           "elevation and section at the column face, scale 1:" + m.count(scale) + ", dimensions in " +
               m.unit(Dimension::Length));
}

} // namespace

Drawing corbelDrawing(const CorbelGeometry& g, const DrawingStyle& style)
{
    // The scale: the elevation and the section side by side, the column above and below the corbel.
    const double run = columnRun(g);
    const double widthCm = g.columnWidth + g.length + std::max(g.b, 0.0);
    const double heightCm = std::max(g.y, 0.0) + run + deepest(g) + run;
    const double scale = fittingScale(widthCm, heightCm, style.sheetWidth - leftRoom - gapRoom - rightRoom,
                                      style.sheetHeight - topRoom - bottomRoom);
    Maker m(g, style, scale);
    m.drawing().sheet = {-(g.columnWidth * 10 + leftRoom * scale), (std::max(g.y, 0.0) + run) * 10 + topRoom * scale,
                         style.sheetWidth * scale, style.sheetHeight * scale};
    drawColumn(m);
    drawOutline(m);
    const LoadsDrawn loads = drawLoads(m);
    drawMainBars(m);
    drawHorizontalStirrups(m);
    drawVerticalStirrups(m);
    const double tX = drawDimensions(m, loads);
    const bool outlinedBars = barsRunTogether(m, scale);
    drawSection(m, tX, outlinedBars);
    drawLegend(m, scale, outlinedBars);
    return std::move(m.drawing());
}

} // namespace corbel::output
