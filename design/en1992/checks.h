#pragma once
// The checks of EN 1992-1-1:2004 told beside a completed design, each with its clause: HEd at
// least 0.2 FEd (the practice of ENV 1992-1-1 2.5.3.7.2(4)); the strut-and-tie model of J.3 in
// its scope, 1 <= tan theta and ac below z0 (J.3(1)); node 1 below a reduced z0; node 2's bearing
// and strut face at most sigmaRd,2 (6.5.4(4)(b)), with a bearing; As,req at most 0.04 b hc
// (9.2.1.1(3)); and the detailing: the main tie's bars in one layer (8.2(2)) and the horizontal
// links over 2/3 d.
//
// Beside them, the notes of what the design assumed: z0 reduced by the cap on tan theta, node 2
// not checked for want of a bearing, no links asked. Each is a CheckKind marked as a warning whose
// result does not hold where the note applies: so the window, the report and corbel-batch tell it
// in its words as they tell a broken check, while neither a verdict, the search nor
// breaksACheck() counts it as one, since the design is sound.

#include "design/codechecks.h"
#include "design/record.h"

namespace corbel::en1992 {

namespace check {
extern const CheckKind leastHorizontal, outsideJ3, z0Reduced, nodeOneDepth, nodeTwoUnchecked, nodeTwoBearing,
    nodeTwoStrut, mostSteel, barSpacing, noLinks, linkSpacing;
} // namespace check

inline constexpr const CheckKind* everyCheck[] = {
    &check::leastHorizontal,  &check::outsideJ3,      &check::z0Reduced,    &check::nodeOneDepth,
    &check::nodeTwoUnchecked, &check::nodeTwoBearing, &check::nodeTwoStrut, &check::mostSteel,
    &check::barSpacing,       &check::noLinks,        &check::linkSpacing};

// The checks of the record's inputs and, when it completed, of its design (those that need a
// design hold in a design that stopped).
void codeChecks(const DesignRecord& record, bool completed, CodeChecks& checks);

} // namespace corbel::en1992
