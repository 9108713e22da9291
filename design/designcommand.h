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

#include "codechecks.h"
#include "designdata.h"
#include "inputfields.h"
#include "keptquantities.h"
#include "readnumber.h"
#include "resultlines.h"
#include "stopreason.h"

#include <bitset>
#include <optional>
#include <string_view>

namespace corbel {

struct DesignOutcome {
    RunStatus status = RunStatus::Designed;
    std::optional<StopReason> stop; // why the run stopped; none when the design completed
    ResultLines lines;              // empty unless the design completed
    KeptSet written;                // which kept quantities this run wrote
    // The code checks of a completed design, told beside it; none for a run that stopped.
    std::optional<CodeChecks> checks;
    // Fields whose text held nothing but blanks (read 0), and fields not read whole (something
    // the user typed was ignored): doubtful readings, whatever became of the run.
    std::bitset<inputCount> blank, notReadWhole;
};

// Runs one design on the fields' texts, updating `state`. Numbers in the result lines are
// written with `decimalSeparator` (the user's locale's in the window); `mark` says whether a
// comma reads as the decimal point too (it does where the locale writes one).
DesignOutcome designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator,
                            DecimalMark mark = DecimalMark::Period);
// The same run, its outcome written over `outcome` (every part of it set afresh), so that a
// caller that designs row after row reuses one outcome's room instead of moving a new one in.
void designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator, DecimalMark mark,
                   DesignOutcome& outcome);

// A standing design goes stale: the window also empties its three result lines.
void invalidateDesign(DesignState& state);

} // namespace corbel
