#pragma once
// ACI 318-19's run on a design record (16.5): the inputs read and tested by its table, then, in
// the order evaluated, the moment, shear friction and Vn,max (16.5.2, 22.9), the flexural steel by
// the stress block (16.5.4.5, 22.2), the primary steel and the ties (16.5.5), and the bars; then
// the checks. IEEE doubles, left to right as written, nothing rounded before the end.

#include "design/readnumber.h"
#include "design/record.h"
#include "design/stopreason.h"

namespace corbel::aci318 {

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignRecord& record);
StageResult validate(const InputValues& inputs);
void design(DesignRecord& record);

// mu of the record's joint and lambda (Table 22.9.4.2), and whether the concrete counts as
// lightweight (lambda below 1).
double frictionCoefficient(const DesignRecord& record);
bool lightweight(const DesignRecord& record);
// Whether Table 22.9.4.4's limits join the corbel's own: lightweight concrete, or a smooth or
// steel joint.
bool frictionLimitsApply(const DesignRecord& record);
// The area of one bar of diameter `d` mm: pi d^2 / 4.
double barArea(double d);

} // namespace corbel::aci318
