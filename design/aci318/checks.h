#pragma once
// The checks of ACI 318-19 told beside a completed design, each with its clause: section 16.5
// applies for a/d at most 1 and Nuc at most Vu (16.5.1.1); Nuc is to be at least 0.2 Vu
// (16.5.3.5); the depth at the outside edge of the bearing at least 0.5 d (16.5.2.2); fc' at least
// 17 MPa (19.2.1.1); fy at most 690 MPa (20.2.2.4); and the detailing: the primary bars in one
// layer and the closed ties within 2/3 d, each clear of the next by its diameter and 25 mm (25.2.1).

#include "design/codechecks.h"
#include "design/record.h"

namespace corbel::aci318 {

namespace check {
extern const CheckKind shortCorbel, horizontalAtMostVertical, leastHorizontal, edgeDepth, concreteStrength,
    steelStrength, barSpacing, tieSpacing;
} // namespace check

inline constexpr const CheckKind* everyCheck[] = {&check::shortCorbel,      &check::horizontalAtMostVertical,
                                                  &check::leastHorizontal,  &check::edgeDepth,
                                                  &check::concreteStrength, &check::steelStrength,
                                                  &check::barSpacing,       &check::tieSpacing};

// The checks of the record's inputs and, when it completed, of its bars and ties (those that need
// a design hold in a design that stopped).
void codeChecks(const DesignRecord& record, bool completed, CodeChecks& checks);

} // namespace corbel::aci318
