#include "designcommand.h"

#include "validation.h"

namespace corbel {

void designCommand(const FieldTexts& fields, DesignState& state, const DesignSettings& settings, DesignOutcome& outcome)
{
    state.designed = false;
    outcome.status = RunStatus::Designed;
    outcome.written.reset();
    outcome.checks.reset();

    DesignInputs in;
    FieldReadings readings;
    const InputUnits* units = settings.inputUnits;
    InputUnits systems;
    if (!units && !settings.units->isProcedureUnits()) units = &(systems = inputUnitsOf(*settings.units));
    outcome.stop = readAndValidate(fields, settings.mark, units, in, state, readings);
    outcome.blank = readings.blank;
    outcome.notReadWhole = readings.notWhole;
    if (!outcome.stop) outcome.stop = designValidated(in, state, outcome.written, *settings.code, outcome.checks);

    if (outcome.stop) {
        outcome.status = outcome.stop->status();
        outcome.lines.mainSteel.clear();
        outcome.lines.verticalStirrups.clear();
        outcome.lines.horizontalStirrups.clear();
        return;
    }
    writeResultLines(state, *settings.units, settings.decimalSeparator, outcome.lines);
}

DesignOutcome designCommand(const FieldTexts& fields, DesignState& state, const DesignSettings& settings)
{
    DesignOutcome outcome;
    designCommand(fields, state, settings, outcome);
    return outcome;
}

void designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator, DecimalMark mark,
                   DesignOutcome& outcome)
{
    DesignSettings settings;
    settings.decimalSeparator = decimalSeparator;
    settings.mark = mark;
    designCommand(fields, state, settings, outcome);
}

DesignOutcome designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator,
                            DecimalMark mark)
{
    DesignOutcome outcome;
    designCommand(fields, state, decimalSeparator, mark, outcome);
    return outcome;
}

void invalidateDesign(DesignState& state) { state.designed = false; }

} // namespace corbel
