#pragma once
// One step of a completed design as a calculation states it: what it works out, its formula in
// words, the value it gives, and the check it answers. A design code states its steps where it
// computes them (design/ecp203/), in its own units; the report renders them in the user's
// (steplines.h), so that no formula is written twice.

#include "codechecks.h"
#include "units.h"

#include <optional>
#include <string_view>
#include <vector>

namespace corbel {

// A number a step states, in the code's units.
struct StatedNumber {
    double value = 0;
    Dimension dimension = Dimension::Ratio;
    int places = 2;        // decimals it is rounded to; wholePlaces for a whole number, as it is
    bool withUnit = false; // inside words, the unit follows the number
};

inline constexpr int wholePlaces = -1;

struct Step {
    std::string_view what;    // "Design moment at the column face"
    std::string_view formula; // "%1", "%2"... stand for formulaNumbers, in order
    std::vector<StatedNumber> formulaNumbers;
    StatedNumber value;               // stated with its unit
    std::string_view counted;         // for a count, what it counts: "bars"
    std::string_view note;            // said after the value, in brackets: "As1 governs"
    std::optional<CheckResult> check; // the code check the step answers, if any
    // What the step's check says when it holds ("%1", "%2"... for holdsNumbers); a step with
    // words and no code check states a check that stops a design, and so holds in any completed one.
    std::string_view holds;
    std::vector<StatedNumber> holdsNumbers;
};

// A sentence of a calculation with numbers in it: "Main steel: %1 bars of φ%2..." with "%1",
// "%2"... standing for `numbers`, in order.
struct Statement {
    std::string_view words;
    std::vector<StatedNumber> numbers;
};

// A step appended to `steps`, the rest of it to be filled in by the caller.
inline Step& addStep(std::vector<Step>& steps, std::string_view what, std::string_view formula, StatedNumber value)
{
    Step& step = steps.emplace_back();
    step.what = what;
    step.formula = formula;
    step.value = value;
    return step;
}

} // namespace corbel
