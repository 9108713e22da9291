/*
 * Runs one design from texts to result lines, each stage starting only if the one before it left
 * no stop.
 */
#include "designcommand.h"

#include "core.h"
#include "validation.h"

namespace corbel {

void designCommand(const FieldTexts& fields, const DesignSettings& settings, DesignRecord& record)
{
    const DesignCode& code = *settings.code;
    startRecord(code, record);

    const InputUnits* units = settings.inputUnits;
    InputUnits systems;
    // Without units per input, the user's system is spread over the inputs, but only when it
    // differs from the code's. `systems` is declared outside the condition because `units` points
    // at it during the read below.
    if (!units && *settings.units != *code.units) units = &(systems = inputUnitsOf(code, *settings.units));
    record.stop = code.readAndValidate(fields, settings.mark, units, record);
    if (!record.stop) code.design(record);
    if (record.stop) {
        record.status = record.stop->status();
        return;
    }
    code.writeLines(record, *settings.units, settings.decimalSeparator, record.lines);
}

DesignRecord designCommand(const FieldTexts& fields, const DesignSettings& settings)
{
    DesignRecord record;
    designCommand(fields, settings, record);
    return record;
}

} // namespace corbel
