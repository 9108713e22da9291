#pragma once
// How a design run ends, and why one that does not complete stops: which input broke which rule,
// which quantity has no value, which limit of a code stopped it. A cause is a StopCause of static
// storage, the engine's own (below) or a design code's (beside the stage that stops with it),
// carrying its words and the status it ends the run with; how it is shown (a message box, the
// batch tool's status and message columns) is for the caller to decide.

#include "quantities.h"
#include "units.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corbel {

// The kinds of ending, as the outputs sort them; a stop's own status names it more closely.
enum class RunStatus {
    Designed,
    InputError, // an input breaks its rule
    Unsafe,     // a limit of the code that no design may pass
    Undefined,  // the inputs leave a quantity without a value: no design can come of them
};

struct StopReason;

struct StopCause {
    std::string_view id; // stable, for tests and tools: "shear-stress-above-maximum"
    RunStatus status;
    // The status column's word (corbel-batch), and the calculation package's.
    std::string_view statusName;  // "shear-friction-unsafe"
    std::string_view statusWords; // "shear friction unsafe"
    // The title of the window's box: "unsafe", "error".
    std::string_view boxTitle;
    // The words the user reads, appended to `out`.
    void (*words)(std::string& out, const StopReason& reason);
    // For a limit that stops the design, its numbers ("qu = 65.93 kg/cm2 is above 50 kg/cm2") in
    // `shown` with `decimalSeparator`, the reason's in the code's units `code`; null for others.
    void (*numbers)(std::string& out, const StopReason& reason, std::string_view decimalSeparator,
                    const UnitSystem& shown, const UnitSystem& code);
    // Whatever the bars, every design at the depth stops so: the search leaves the depth. What
    // the search says of it (empty: the words).
    bool stopsTheDepth;
    std::string_view inShort;
};

struct StopReason {
    const StopCause* cause = nullptr;
    std::size_t input = 0;     // the input's place in its code's table, for an input's causes
    std::string_view symbol;   // that input's symbol, for the words
    std::string_view quantity; // for QuantityOutOfRange: a name or a formula, of static storage
    std::string_view rule;     // for an input that breaks its rule, what the rule asks: "must be above 0"
    // For a limit that stops the design, the value that broke it and the limit, in the code's
    // units, and what would pass where the code says it (the least effective depth). Not part of
    // the reason's identity.
    double value = 0, limit = 0, remedy = 0;

    static StopReason because(const StopCause& cause) { return {&cause, 0, {}, {}, {}, 0, 0, 0}; }
    static StopReason broken(const StopCause& cause, double value, double limit, double remedy = 0)
    {
        return {&cause, 0, {}, {}, {}, value, limit, remedy};
    }
    RunStatus status() const { return cause->status; }

    friend bool operator==(const StopReason& x, const StopReason& y)
    {
        return x.cause == y.cause && x.input == y.input && x.quantity == y.quantity;
    }
};

// What a stage of the run gives back: nothing when it completed, else why the run stops.
using StageResult = std::optional<StopReason>;

// The engine's own causes, the same under every code.
namespace stops {
extern const StopCause inputRule;          // an input breaks its validation rule
extern const StopCause numberOutOfRange;   // an input's text holds a number beyond the range of doubles
extern const StopCause quantityOutOfRange; // a quantity (or a step of its formula) leaves the range of doubles
} // namespace stops

StopReason inputBreaksRule(std::size_t input, const InputSpec& spec);
// An input that breaks a rule it shares with others ("cover must leave d = h - cover above 0").
StopReason inputBreaksRule(std::size_t input, const InputSpec& spec, std::string_view rule);
StopReason inputOutOfRange(std::size_t input, const InputSpec& spec);
StopReason outOfRange(std::string_view quantity);

// The words the user reads for a stop.
std::string stopMessage(const StopReason& reason);
inline void appendStopMessage(std::string& out, const StopReason& reason) { reason.cause->words(out, reason); }

// For a limit that stops the design, its numbers; nothing for any other stop.
std::string stopNumbers(const StopReason& reason, std::string_view decimalSeparator, const UnitSystem& shown,
                        const UnitSystem& code);

// The status column's word for a run that ended so: "designed", or the stop's.
std::string_view statusName(const std::optional<StopReason>& stop);

// What an input's validation rule asks of it: "must be above 0", "must not be negative".
std::string_view ruleWords(const InputSpec& spec);

} // namespace corbel
