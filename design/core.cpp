/*
 * Runs one design: the record is reset, the inputs are validated, and only inputs that pass reach
 * the code's own procedure. A stop from either stage sets the record's status.
 */
#include "core.h"

#include <algorithm>

namespace corbel {

void startRecord(const DesignCode& code, DesignRecord& record)
{
    record.code = &code;
    record.designed = false;
    // Stands as the final status unless a stop replaces it.
    record.status = RunStatus::Designed;
    record.stop.reset();
    // Only the code's own inputs have a unit to tell; the slots past them are never read.
    std::fill_n(record.units.begin(), code.inputs.size(), nullptr);
    record.blank.reset();
    record.notReadWhole.reset();
    record.written.reset();
    record.hasChecks = false;
    record.checks.clear();
    record.lines.mainSteel.clear();
    record.lines.verticalStirrups.clear();
    record.lines.horizontalStirrups.clear();
}

void design(const DesignCode& code, const InputValues& inputs, DesignRecord& record)
{
    startRecord(code, record);
    record.inputs = inputs;
    record.stop = code.validate(inputs);
    if (record.stop) {
        record.status = record.stop->status();
        return;
    }
    code.design(record);
    // The procedure reports failure through record.stop alone, and the status is derived from it
    // here.
    if (record.stop) record.status = record.stop->status();
}

DesignRecord design(const DesignCode& code, const InputValues& inputs)
{
    DesignRecord record;
    design(code, inputs, record);
    return record;
}

} // namespace corbel
