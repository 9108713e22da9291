#pragma once
// The code checks of ECP 203-2007 that a completed design is held to beside its results, each a
// CheckKind with its words: the member is a short corbel (a / d at most 1), the horizontal load
// lies between 0.2 and 1 times the vertical one, the outer end is at least half the depth at the
// column face (te at least t / 2), and some vertical stirrup spacing fits (sV above 0). Then the
// detailing's: the main bars fit across the width in one layer, the horizontal stirrups within
// 2/3 d, the vertical stirrups' branches across the width, each with a clear spacing of at least
// the bar's diameter and 25 mm. Then what is only told, a strength no grade has, likely typed in
// the other units' stresses.

#include "quantities.h"

#include "design/codechecks.h"
#include "design/quantities.h"

namespace corbel::ecp203 {

namespace check {
extern const CheckKind shortCorbel, loadRatio, outerDepth, stirrupSpacing, mainBarSpacing, horizontalStirrupSpacing,
    verticalBranchSpacing, concreteGrade, mainSteelGrade, verticalStirrupGrade, horizontalStirrupGrade;
} // namespace check

// Every check, in the order told.
inline constexpr const CheckKind* everyCheck[] = {&check::shortCorbel,
                                                  &check::loadRatio,
                                                  &check::outerDepth,
                                                  &check::stirrupSpacing,
                                                  &check::mainBarSpacing,
                                                  &check::horizontalStirrupSpacing,
                                                  &check::verticalBranchSpacing,
                                                  &check::concreteGrade,
                                                  &check::mainSteelGrade,
                                                  &check::verticalStirrupGrade,
                                                  &check::horizontalStirrupGrade};

// The checks of a completed design, from the inputs it read and the spacing it found.
void codeChecks(const DesignInputs& in, const DesignState& state, CodeChecks& checks);
// The checks of the inputs alone (a strength no grade has), told whatever becomes of the design;
// every other holds.
void inputChecks(const DesignInputs& in, CodeChecks& checks);

} // namespace corbel::ecp203
