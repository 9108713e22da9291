#pragma once
// Where each part of a designed corbel stands, in cm, worked out from the design's layout (what
// its code says the drawing draws, design/layout.h): the outline with the column it stands off,
// the vertical stirrups along the corbel at their spacing (when the code has any), the closed
// stirrups or ties over their zone below the main steel, and across the section the main bars and
// the vertical stirrups' branches. The drawing (corbeldrawing.h) is made from it; the tests read it.
//
// Coordinates: x from the column face out along the corbel (or across the section from its left
// face), depth down from the corbel's top face.

#include "design/layout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corbel::output {

// At most this many bars, stirrups or branches of one kind are drawn: more could not be told apart.
inline constexpr std::size_t mostDrawn = 60;

struct CorbelGeometry {
    CorbelLayout::Names names;           // what the code calls each part
    double vertical = 0, horizontal = 0; // the loads, t
    double a = 0, y = 0, t = 0, te = 0, cover = 0, b = 0;
    double d = 0;           // t - cover
    double length = 0;      // of the corbel, from the column face to its outer end
    double columnWidth = 0; // drawn, not designed
    double outerDepth = 0;  // te as drawn: no less than 0
    std::int64_t nMain = 0, nTies = 0;
    double phiMain = 0, phiTies = 0, tieLegs = 0, tieZone = 0;
    bool hasStirrups = true;
    std::int64_t stirrupSpacing = 0;
    double phiStirrups = 0, stirrupBranches = 0;
    std::vector<double> verticalStirrups;   // x of each one drawn, from the column face
    std::vector<double> horizontalStirrups; // depth of each one drawn, below the top face
    std::vector<double> mainBars;           // x of each bar drawn across the section
    std::vector<double> verticalBranches;   // x of each branch drawn across the section
    // More than mostDrawn: the first vertical stirrups from the column only; the horizontal
    // stirrups, main bars and branches drawn evenly over the same room as the real ones.
    bool verticalStirrupsLeftOut = false, horizontalStirrupsLeftOut = false, mainBarsLeftOut = false,
         branchesLeftOut = false;
};

// The corbel's outer end is not a design input: it is drawn max(2 cover, 15 cm) beyond the load,
// so that the bearing plate sits on the corbel.
CorbelGeometry corbelGeometry(const CorbelLayout& layout);

// The depth of the corbel's bottom face at `x` cm from the column face.
double bottomDepthAt(const CorbelGeometry& g, double x);

// The scale 1:n with n the smallest of 1, 2, 2.5, 5 times a power of ten at which `widthCm` by
// `heightCm` fit into `widthMm` by `heightMm` on paper.
double fittingScale(double widthCm, double heightCm, double widthMm, double heightMm);

} // namespace corbel::output
