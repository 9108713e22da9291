#pragma once
// The report's drawing of the corbel, to scale: an elevation with the column face, the two load
// points, the main bars with their count and diameter, the horizontal stirrups over 2/3 d below
// them, the vertical stirrups at their spacing, the cover and the dimensions a, y, t and te;
// beside it the section at the column face with its width b and the main bars in it.
//
// First the geometry in cm (corbelDrawing), which the tests read; then its drawing with a
// QPainter into a box of the page (drawCorbel), at the largest of the usual scales that fits.
// Coordinates in cm: x from the column face out along the corbel, depth down from its top face.

#include "design/designdata.h"

#include <QRectF>
#include <QString>

#include <string>
#include <vector>

class QPainter;

namespace corbel::output {

struct CorbelDrawing {
    double Qu = 0, Nu = 0;
    double a = 0, y = 0, t = 0, te = 0, cover = 0, b = 0;
    double d = 0;           // t - cover
    double length = 0;      // of the corbel, from the column face to its outer end
    double columnWidth = 0; // drawn, not designed
    double outerDepth = 0;  // te as drawn: no less than 0
    std::int64_t nMain = 0, nH = 0, sV = 0;
    double phiMain = 0, phiH = 0, phiV = 0, brH = 0, brV = 0;
    std::vector<double> verticalStirrups;   // x of each one drawn, from the column face
    std::vector<double> horizontalStirrups; // depth of each one drawn, below the top face
    bool stirrupsLeftOut = false;           // more than a drawing can tell apart: the first ones only
};

// The corbel's outer end is not a design input: it is drawn max(2 cover, 15 cm) beyond the load,
// so that the bearing plate sits on the corbel. At most this many stirrups of either kind are drawn.
inline constexpr std::size_t mostStirrupsDrawn = 60;

CorbelDrawing corbelDrawing(const DesignInputs& in, const DesignState& state);

// The depth of the corbel's bottom face at `x` cm from the column face.
double bottomDepthAt(const CorbelDrawing& drawing, double x);

// The scale 1:n with n the smallest of 1, 2, 2.5, 5 times a power of ten at which `widthCm` by
// `heightCm` fit into `widthMm` by `heightMm` on paper.
double fittingScale(double widthCm, double heightCm, double widthMm, double heightMm);

// Draws the elevation and the section into `box` (device units, `unitsPerMm` of them a mm);
// numbers in `decimalSeparator`. Gives the scale it drew at, as "1:10".
QString drawCorbel(QPainter& painter, const QRectF& box, double unitsPerMm, const CorbelDrawing& drawing,
                   const std::string& decimalSeparator);

} // namespace corbel::output
