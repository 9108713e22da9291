#pragma once
// ECP 203-2007's run on a design record: its inputs read and tested by its table, the two
// stages (sectiondesign.h, detailing.h) and the checks (checks.h), in that order.

#include "design/readnumber.h"
#include "design/record.h"
#include "design/stopreason.h"

namespace corbel::ecp203 {

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignRecord& record);
StageResult validate(const InputValues& inputs);
// The stages on the record's validated inputs, then the checks: of the design when it completed,
// of the inputs alone when it stopped.
void design(DesignRecord& record);

} // namespace corbel::ecp203
