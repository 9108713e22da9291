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

} // namespace corbel::en1992
