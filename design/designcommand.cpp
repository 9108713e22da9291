#include "designcommand.h"

#include "detailing.h"
#include "sectiondesign.h"
#include "validation.h"

namespace corbel {

namespace {

StageResult runStages(const FieldTexts& fields, DesignState& state, std::string_view separator,
                      DesignOutcome& outcome)
{
    DesignInputs in;
    if (StageResult stop = readAndValidate(fields, in, state)) return stop;
    if (StageResult stop = sectionDesign(in, state, outcome.written)) return stop;
    return detailing(in, state, outcome.written, separator, outcome.lines);
}

} // namespace

DesignOutcome designCommand(const FieldTexts& fields, DesignState& state,
                            std::string_view decimalSeparator)
{
    state.designed = false;
    DesignOutcome outcome;
    outcome.stop = runStages(fields, state, decimalSeparator, outcome);
    if (outcome.stop) {
        outcome.status = outcome.stop->status();
        outcome.lines = ResultLines{};
    }
    // The one place that says a design stands: every stage has completed.
    state.designed = !outcome.stop;
    return outcome;
}

void invalidateDesign(DesignState& state) { state.designed = false; }

} // namespace corbel
