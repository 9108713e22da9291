#pragma once
// The DESIGN button's operation, from the seventeen field texts to what the window shows.
//
//   field texts --readAndValidate--> DesignInputs (+ Qu, Nu, Fy, brV, brH kept)
//               --sectionDesign----> Mu ... Ah kept
//               --detailing--------> bars and stirrups kept, three result lines
//
// Each stage may stop the run with a reason; the run then ends with `designed` false and the
// three lines empty, and the quantities written before the stop keep this run's values. A run
// that passes every stage, and only such a run, leaves `designed` set.

#include "designdata.h"
#include "inputfields.h"
#include "keptquantities.h"
#include "resultlines.h"
#include "stopreason.h"

#include <optional>
#include <string_view>

namespace corbel {

struct DesignOutcome {
    RunStatus status = RunStatus::Designed;
    std::optional<StopReason> stop; // why the run stopped; none when the design completed
    ResultLines lines;              // empty unless the design completed
    KeptSet written;                // which kept quantities this run wrote
};

// Runs one design on the fields' texts, updating `state`. Numbers in the result lines are
// written with `decimalSeparator` (the user's locale's in the window).
DesignOutcome designCommand(const FieldTexts& fields, DesignState& state,
                            std::string_view decimalSeparator);

// A standing design goes stale: the window also empties its three result lines.
void invalidateDesign(DesignState& state);

} // namespace corbel
