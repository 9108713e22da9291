#pragma once
// The formulas of EN 1992-1-1's run that more than its procedure take: the steps' quantities of
// the inputs or of a design record, for the checks, the report and the search, and the same
// formulas on numbers that remember leaving the range of doubles, for the procedure. In N, mm and
// MPa, the loads read in kN.

#include "limits.h"
#include "quantities.h"
#include "realnumber.h"

#include "design/record.h"

#include <cmath>

namespace corbel::en1992 {

// Step 1, of the inputs alone: the design strengths (MPa) and the nodes' stress limits, sigma1
// at node 1 (6.60) and sigmaRd,2 at node 2 (6.61).
struct Materials {
    double fcd, fyd, fywd, nuPrime, fctm, sigma1, sigma2;
};
Materials materialsOf(const InputValues& inputs);

// Step 2: d = hc - cover, and aH = y + cover, the height of HEd above the main tie (mm).
double effectiveDepth(const InputValues& inputs);
double heightOfHorizontalLoad(const InputValues& inputs);

// Step 4: node 1's width x1, the lever arm of FEd to its centre, the moment of the loads about
// the main tie there (N.mm), and d² / 4 against M / (2 b sigma1) (mm2), whose difference is the
// discriminant of z0.
struct NodeOne {
    double x1, lever, M, quarter, need, disc;
};
NodeOne nodeOneOf(const InputValues& inputs);

// Step 7, of a design with a bearing: the strut's face at node 2, u = 2 (hc - d) and
// w2 = a1 sin theta + u cos theta (mm), of the design's tan theta.
struct StrutFace {
    double u, w2;
};
StrutFace strutFaceOf(const DesignRecord& record);

// Step 9: the shear resistance of the corbel without links (6.2.2(1)), of the design's As,req;
// sigmaCp (MPa) negative for an outward HEd, VRdc in kN.
struct ConcreteShear {
    double rhoL, k, vMin, sigmaCp, v, VRdc;
};
ConcreteShear concreteShearOf(const DesignRecord& record);

// Whether a bearing length was given (node 2 is checked), and the bearing's width: the corbel's
// where none was given.
bool bearingGiven(const InputValues& inputs);
double bearingWidthOf(const InputValues& inputs);
// Whether z0 was reduced from z0,nat by the cap on tan theta (J.3(1)).
bool z0Reduced(const DesignRecord& record);
// The links J.3 asks for in a completed design.
Links linksOf(const DesignRecord& record);
// The area of one bar of diameter `phi` mm: pi phi^2 / 4.
double barArea(double phi);

// The functions a formula takes, on numbers that remember leaving the range of doubles: the
// result is out of range when an argument is.
inline Real outOfRangeOr(Real x, double value) { return x.outOfRange() ? Real(NAN) : Real(value); }
inline Real lesser(Real x, Real y)
{
    return x.outOfRange() || y.outOfRange() ? Real(NAN) : x.value() <= y.value() ? x : y;
}
inline Real greater(Real x, Real y)
{
    return x.outOfRange() || y.outOfRange() ? Real(NAN) : x.value() >= y.value() ? x : y;
}

// A load of the inputs in N, as the formulas take it.
inline Real newtons(double kN) { return Real(kN) * newtonsPerKilonewton; }

// Step 7's face of the strut at node 2.
struct Face {
    Real u, w2;
};
Face faceOf(const InputValues& in, Real d, Real tanTheta);

// Step 9's VRd,c (6.2.2(1)) and its terms, VRd,c in N.
struct Shear {
    Real rhoL, k, vMin, sigmaCp, v, VRdc;
};
Shear shearOf(const InputValues& in, Real AsReq);

// Step 4's node 1 and the moment about the main tie, of the loads in N, moments in N.mm.
struct Node {
    Real F, H, x1, lever, M, quarter, need, disc;
};
Node nodeOf(const InputValues& in, const Materials& m);

} // namespace corbel::en1992
