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
    if (StageResult stop = runStages(fields, state, decimalSeparator, outcome)) {
        state.designed = false;
        outcome.status = stop->status;
        outcome.message = std::move(stop->message);
        outcome.lines = ResultLines{};
    }
    return outcome;
}

void invalidateDesign(DesignState& state) { state.designed = false; }

} // namespace corbel
