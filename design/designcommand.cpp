#include "designcommand.h"

#include "detailing.h"
#include "sectiondesign.h"
#include "validation.h"

namespace corbel {

namespace {

StageResult runStages(const FieldTexts& fields, DecimalMark mark, DesignState& state, std::string_view separator,
                      DesignOutcome& outcome)
{
    DesignInputs in;
    FieldReadings readings;
    StageResult stop = readAndValidate(fields, mark, in, state, readings);
    outcome.blank = readings.blank;
    outcome.notReadWhole = readings.notWhole;
    if (stop) return stop;
    if ((stop = sectionDesign(in, state, outcome.written))) return stop;
    if ((stop = detailing(in, state, outcome.written, separator, outcome.lines))) return stop;
    outcome.checks = codeChecks(in, state);
    return std::nullopt;
}

} // namespace

void designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator, DecimalMark mark,
                   DesignOutcome& outcome)
{
    state.designed = false;
    outcome.status = RunStatus::Designed;
    outcome.written.reset();
    outcome.checks.reset();
    outcome.stop = runStages(fields, mark, state, decimalSeparator, outcome);
    if (outcome.stop) {
        outcome.status = outcome.stop->status();
        outcome.lines.mainSteel.clear();
        outcome.lines.verticalStirrups.clear();
        outcome.lines.horizontalStirrups.clear();
    }
    // The one place that says a design stands: every stage has completed.
    state.designed = !outcome.stop;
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
