#pragma once
// The DESIGN button's operation, from the seventeen field texts to what the window shows: read,
// design, present.
//
//   field texts --readAndValidate--> DesignInputs in the procedure's units (+ Qu, Nu, Fy, brV,
//                                    brH kept), each text read as the user's units give it
//               --the numeric core--> every kept result, the code checks (core.h)
//               --writeResultLines--> three result lines, in the user's units (resultlines.h)
//
// Each stage may stop the run with a reason; the run then ends with `designed` false and the
// three lines empty, and the quantities written before the stop keep this run's values. A run
// that passes every stage, and only such a run, leaves `designed` set.

#include "codechecks.h"
#include "core.h"
#include "designdata.h"
#include "inputfields.h"
#include "keptquantities.h"
#include "readnumber.h"
#include "resultlines.h"
#include "stopreason.h"
#include "units.h"
#include "validation.h"

#include <bitset>
#include <optional>
#include <string_view>

namespace corbel {

struct DesignOutcome {
    RunStatus status = RunStatus::Designed;
    std::optional<StopReason> stop; // why the run stopped; none when the design completed
    ResultLines lines;              // empty unless the design completed
    KeptSet written;                // which kept quantities this run wrote
    // The code checks of a completed design, told beside it; of the inputs alone (a strength no
    // grade has) for a design that stopped once they were valid; none for invalid inputs.
    std::optional<CodeChecks> checks;
    // Fields whose text held nothing but blanks (read 0), and fields not read whole (something
    // the user typed was ignored): doubtful readings, whatever became of the run.
    std::bitset<inputCount> blank, notReadWhole;
};

// How a run reads its texts and presents its results: numbers in `units` (each input in its
// unit of `inputUnits` instead, when given: a schedule's columns may each have their own),
// written with `decimalSeparator` (the user's locale's in the window); `mark` says whether a
// comma reads as the decimal point too (it does where the locale writes one). The design follows
// `code`.
struct DesignSettings {
    std::string_view decimalSeparator = ".";
    DecimalMark mark = DecimalMark::Period;
    const UnitSystem* units = &UnitSystem::procedure();
    const InputUnits* inputUnits = nullptr;
    const DesignCode* code = &defaultCode();
};

// Runs one design on the fields' texts, updating `state`, its outcome written over `outcome`
// (every part of it set afresh), so that a caller that designs row after row reuses one
// outcome's room instead of moving a new one in.
void designCommand(const FieldTexts& fields, DesignState& state, const DesignSettings& settings,
                   DesignOutcome& outcome);
DesignOutcome designCommand(const FieldTexts& fields, DesignState& state, const DesignSettings& settings);

// The same in the procedure's units and ECP 203-2007, numbers written with `decimalSeparator`.
DesignOutcome designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator,
                            DecimalMark mark = DecimalMark::Period);
void designCommand(const FieldTexts& fields, DesignState& state, std::string_view decimalSeparator, DecimalMark mark,
                   DesignOutcome& outcome);

// A standing design goes stale: the window also empties its three result lines.
void invalidateDesign(DesignState& state);

} // namespace corbel
