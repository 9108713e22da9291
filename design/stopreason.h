#pragma once
// How a design run ends, and why one that does not complete stops: which check failed, which
// input broke which rule, which quantity has no value. The engine names the reason and the words
// for it; how it is shown (a message box, the batch tool's status and message columns) is for the
// caller to decide.

#include "inputfields.h"

#include <optional>
#include <string>
#include <string_view>

namespace corbel {

enum class RunStatus {
    Designed,
    InputError,          // a validation test failed
    ShearFrictionUnsafe, // qu above 50 kg/cm2 or above 0.15 Fcu
    DepthUnsafe,         // C1 below 2.2
    Undefined,           // the inputs leave a quantity without a value: no design can come of them
};

struct StopReason {
    enum class Cause {
        InputRule,                    // `input` breaks its validation rule
        NumberOutOfRange,             // the text of `input` holds a number beyond the range of doubles
        ShearStressAboveMaximum,      // qu above the code's limit (ECP 203-2007: 50 kg/cm2)
        ShearStressAboveFcuShare,     // qu above the code's share of Fcu (0.15 Fcu)
        DepthCoefficientBelowMinimum, // C1 below the code's least (2.2)
        ZeroEffectiveDepth,           // t - cover = 0, so qu has no value
        NoLoad,                       // Qu = Nu = 0, so C1 has no value
        QuantityOutOfRange,           // `quantity` (or a step of its formula) leaves the range of doubles
        TooManyMainBars,              // a main-bar ratio too large to be counted
        TooManyHorizontalStirrups,    // a stirrup ratio too large to be counted
    };

    Cause cause;
    Input input = Input::Qu;   // for InputRule and NumberOutOfRange
    std::string_view quantity; // for QuantityOutOfRange: a name or a formula, of static storage
    // For a check that stops the design, the value that broke it and the limit it broke, in the
    // procedure's units: qu and 50 or 0.15 Fcu; C1 and 2.2. Not part of the reason's identity.
    double value = 0, limit = 0;

    static StopReason because(Cause cause) { return {cause, Input::Qu, {}}; }
    static StopReason of(Cause cause, Input input) { return {cause, input, {}}; }
    static StopReason outOfRange(std::string_view quantity) { return {Cause::QuantityOutOfRange, Input::Qu, quantity}; }
    static StopReason broken(Cause cause, double value, double limit) { return {cause, Input::Qu, {}, value, limit}; }

    RunStatus status() const;

    friend bool operator==(const StopReason& x, const StopReason& y)
    {
        return x.cause == y.cause && x.input == y.input && x.quantity == y.quantity;
    }
};

// What a stage of the run gives back: nothing when it completed, else why the run stops.
using StageResult = std::optional<StopReason>;

// The words the user reads for a stop.
std::string stopMessage(const StopReason& reason);
// The same words appended to `out`, which allocates only when `out` has no room for them.
void appendStopMessage(std::string& out, const StopReason& reason);

// For a check that stops the design, its numbers: "qu = 65.93 kg/cm2 is above 50 kg/cm2",
// "qu = 41.21 kg/cm2 is above 0.15 Fcu = 37.5 kg/cm2", "C1 = 2.06 is below 2.2"; nothing for any
// other stop. Numbers in `units` with `decimalSeparator`.
std::string stopNumbers(const StopReason& reason, std::string_view decimalSeparator,
                        const UnitSystem& units = UnitSystem::procedure());

// What an input's validation rule asks of it: "must be above 0", "must not be negative".
std::string_view ruleWords(Rule rule);

} // namespace corbel
