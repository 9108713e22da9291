#pragma once
// What a design code gives the engine: the procedure that works out a corbel, the checks told
// beside a completed design, and the steps a calculation states. ECP 203-2007 is the one code
// today (design/ecp203/ecp203.h); another would be a sibling of it, giving the same three.
//
// A code works in its procedure's units (units.h) on inputs that passed validation; how the
// inputs are read and the results presented is the engine's, the same for every code.

#include "codechecks.h"
#include "designdata.h"
#include "keptquantities.h"
#include "step.h"
#include "stopreason.h"

#include <string_view>
#include <vector>

namespace corbel {

struct DesignCode {
    std::string_view name; // "ECP 203-2007"
    // Works out every kept result of a validated corbel, each written into `state` (and marked in
    // `written`) at the step that computes it; stops where a check of the code stops the design
    // or a quantity has no value, what was written before the stop staying.
    StageResult (*design)(const DesignInputs& in, DesignState& state, KeptSet& written);
    // The checks a completed design is held to beside its results; they never change it.
    CodeChecks (*checks)(const DesignInputs& in, const DesignState& state);
    // The checks of valid inputs alone, told beside a design that stops too: every other holds.
    CodeChecks (*inputChecks)(const DesignInputs& in);
    // The steps of a completed design, in the order a calculation states them.
    std::vector<Step> (*steps)(const DesignInputs& in, const DesignState& state, const CodeChecks& checks);
};

} // namespace corbel
