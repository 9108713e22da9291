#pragma once
// EN 1992-1-1:2004's run on a design record, by the strut-and-tie model of 6.5 and Annex J.3
// (Figure J.5): node 2 under the bearing at the level of the main tie, the main tie from node 2
// into the column, and the strut from node 2 down to node 1 at the bottom corner at the column
// face, where it meets the horizontal compression Fc and the column's reaction. The inputs read
// and tested by the table, then, in the order evaluated: the materials (3.1.6, 3.2.7, 6.5.2,
// 6.5.4), node 1 and the lever arm, the strut's angle (J.3(1)), the forces, node 2 (6.5.4(4)(b),
// with a bearing), the main tie (9.2.1.1) and the links (6.2.2, J.3(2), J.3(3)); then the checks.
// IEEE doubles, left to right as written, nothing rounded before the end.

#include "quantities.h"

#include "design/readnumber.h"
#include "design/record.h"
#include "design/stopreason.h"

namespace corbel::en1992 {

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignRecord& record);
StageResult validate(const InputValues& inputs);
void design(DesignRecord& record);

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

} // namespace corbel::en1992
