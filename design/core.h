#pragma once
// The engine's numeric core: one design on numbers in the procedure's units (units.h), with no
// texts, separators or result lines. The DESIGN button, corbel-batch, the calculation sheet and
// the report all come through it (designcommand.h reads the texts into it and presents what it
// gives); a search over bar sizes or depths calls it, or its stages, directly.
//
//   DesignInputs --validate--> the first input that breaks its rule, if any
//                --keepInputs--> Qu, Nu, Fy, brV, brH copied into the state
//                --code.design--> every kept result, each at the step that computes it
//                --code.checks--> the code checks told beside a completed design

#include "codechecks.h"
#include "designcode.h"
#include "designdata.h"
#include "keptquantities.h"
#include "stopreason.h"

#include <optional>

namespace corbel {

// ECP 203-2007, the code every design follows unless told otherwise.
const DesignCode& defaultCode();

struct DesignResult {
    RunStatus status = RunStatus::Designed;
    std::optional<StopReason> stop;   // why the design stopped; none when it completed
    DesignState state;                // `designed` set only when it completed
    KeptSet written;                  // which kept quantities it worked out
    std::optional<CodeChecks> checks; // of a completed design, or of the inputs of one that stopped
};

// Designs a corbel from its inputs, given in the procedure's units.
DesignResult design(const DesignInputs& in, const DesignCode& code = defaultCode());

// The stages one by one, as design() runs them.
//
// The first input, in the input table's order, that breaks its rule (InputRule) or has no finite
// value (NumberOutOfRange, the bar diameters told in their place among the rules as the window
// reads them, every other input before any rule).
StageResult validate(const DesignInputs& in);
// The five inputs the state keeps a copy of.
void keepInputs(const DesignInputs& in, DesignState& state);
// A validated corbel designed into `state`, over what it held: the code's stages, then `designed`
// set when they completed, with the checks; a design that stops has the checks of its inputs.
inline StageResult designValidated(const DesignInputs& in, DesignState& state, KeptSet& written, const DesignCode& code,
                                   std::optional<CodeChecks>& checks)
{
    state.designed = false;
    if (StageResult stop = code.design(in, state, written)) {
        checks = code.inputChecks(in);
        return stop;
    }
    checks = code.checks(in, state);
    // The one place that says a design stands: every stage has completed.
    state.designed = true;
    return std::nullopt;
}

} // namespace corbel
