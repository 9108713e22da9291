#include "corbelgeometry.h"

#include <algorithm>
#include <cmath>

namespace corbel::output {

namespace {

// `count` things spread evenly over `span` from `first`, the first and the last at its ends (one
// alone in its middle), at most mostDrawn of them; true when some are left out.
bool spread(std::vector<double>& at, std::int64_t count, double first, double span)
{
    const std::int64_t drawn = std::min<std::int64_t>(count, static_cast<std::int64_t>(mostDrawn));
    for (std::int64_t i = 0; i < drawn; ++i)
        at.push_back(drawn == 1 ? first + span / 2
                                : first + span * static_cast<double>(i) / static_cast<double>(drawn - 1));
    return drawn < count;
}

} // namespace

CorbelGeometry corbelGeometry(const CorbelLayout& l)
{
    CorbelGeometry g;
    g.names = l.names;
    g.vertical = l.vertical;
    g.horizontal = l.horizontal;
    g.a = l.a;
    g.y = l.y;
    g.t = l.t;
    g.te = l.te;
    g.cover = l.cover;
    g.b = l.b;
    g.d = l.d;
    g.length = l.a + std::max(2 * l.cover, 15.0);
    g.columnWidth = std::max(l.t / 3, 15.0);
    g.outerDepth = std::max(l.te, 0.0);
    g.nMain = l.nMain;
    g.nTies = l.nTies;
    g.phiMain = l.phiMain;
    g.phiTies = l.phiTies;
    g.tieLegs = l.tieLegs;
    g.tieZone = l.tieZone;
    g.hasStirrups = l.hasStirrups;
    g.stirrupSpacing = l.stirrupSpacing;
    g.phiStirrups = l.phiStirrups;
    g.stirrupBranches = l.stirrupBranches;

    // Vertical stirrups from half a spacing off the column face, as far as the outer end's cover,
    // where the corbel is deep enough to hold one between the two covers.
    if (g.hasStirrups && g.stirrupSpacing > 0) {
        const double spacing = static_cast<double>(g.stirrupSpacing);
        for (double x = spacing / 2; x <= g.length - g.cover; x += spacing) {
            if (g.verticalStirrups.size() == mostDrawn) {
                g.verticalStirrupsLeftOut = true;
                break;
            }
            if (bottomDepthAt(g, x) - g.cover > g.cover) g.verticalStirrups.push_back(x);
        }
    }
    // Horizontal stirrups spread evenly over their zone (2/3 d) below the main steel, the last at
    // its end: those drawn take the whole of it, however many are left out.
    const std::int64_t drawn = std::min<std::int64_t>(g.nTies, static_cast<std::int64_t>(mostDrawn));
    g.horizontalStirrupsLeftOut = drawn < g.nTies;
    for (std::int64_t i = 1; i <= drawn; ++i)
        g.horizontalStirrups.push_back(g.cover + g.tieZone * static_cast<double>(i) / static_cast<double>(drawn));

    // Across the section: the main bars in one layer from cover to cover, as the design spaces
    // them; the vertical stirrups' branches likewise, the outer two those of a closed stirrup.
    const double across = g.b - 2 * g.cover;
    g.mainBarsLeftOut = spread(g.mainBars, g.nMain, g.cover, across);
    if (g.hasStirrups) {
        const double branches = std::clamp(std::round(g.stirrupBranches), 1.0, 1e9);
        g.branchesLeftOut = spread(g.verticalBranches, static_cast<std::int64_t>(branches), g.cover, across);
    }
    return g;
}

double bottomDepthAt(const CorbelGeometry& g, double x)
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

} // namespace corbel::output
