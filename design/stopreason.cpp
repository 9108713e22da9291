/*
 * Defines the stops for inputs that break a rule and for numbers out of range, builds their
 * reasons and turns a reason into text. A reason points at its cause, and the causes here are
 * constants with static storage, so that pointer stays good in copies of the reason. A cause's
 * words function appends to the string it is given and reads the fields that the matching builder
 * below filled in.
 */
#include "stopreason.h"

namespace corbel {

namespace stops {

namespace {

void inputRuleWords(std::string& out, const StopReason&) { out += "input data error"; }

// Needs the symbol, which inputOutOfRange sets and outOfRange leaves empty.
void numberWords(std::string& out, const StopReason& reason)
{
    out += "the number given for ";
    out += reason.symbol;
    out += " is beyond the range of numbers";
}

void quantityWords(std::string& out, const StopReason& reason)
{
    out += reason.quantity;
    out += " is beyond the range of numbers , please check the input data";
}

} // namespace

const StopCause inputRule{
    "input-rule", RunStatus::InputError, "input-error", "input error", "error", &inputRuleWords, nullptr, false, {}};
const StopCause numberOutOfRange{
    "number-out-of-range", RunStatus::Undefined, "undefined", "no design", "error", &numberWords, nullptr, false, {}};
const StopCause quantityOutOfRange{"quantity-out-of-range",
                                   RunStatus::Undefined,
                                   "undefined",
                                   "no design",
                                   "error",
                                   &quantityWords,
                                   nullptr,
                                   false,
                                   {}};

} // namespace stops

StopReason inputBreaksRule(std::size_t input, const InputSpec& spec)
{
    return inputBreaksRule(input, spec, ruleWords(spec));
}

StopReason inputBreaksRule(std::size_t input, const InputSpec& spec, std::string_view rule)
{
    // The fields go by position: cause, input, symbol, quantity (empty here), rule, then three
    // numbers.
    return {&stops::inputRule, input, spec.symbol, {}, rule, 0, 0, 0};
}

StopReason inputOutOfRange(std::size_t input, const InputSpec& spec)
{
    return {&stops::numberOutOfRange, input, spec.symbol, {}, {}, 0, 0, 0};
}

// The 0 in the input's place names no input here, so the cause has to be looked at before that
// field is used.
StopReason outOfRange(std::string_view quantity) { return {&stops::quantityOutOfRange, 0, {}, quantity, {}, 0, 0, 0}; }

std::string stopMessage(const StopReason& reason)
{
    std::string words;
    appendStopMessage(words, reason);
    return words;
}

std::string stopNumbers(const StopReason& reason, std::string_view separator, const UnitSystem& shown,
                        const UnitSystem& code)
{
    std::string words;
    // The numbers function is optional; a cause without one gives an empty text.
    if (reason.cause->numbers) reason.cause->numbers(words, reason, separator, shown, code);
    return words;
}

std::string_view statusName(const std::optional<StopReason>& stop)
{
    return stop ? stop->cause->statusName : std::string_view("designed");
}

std::string_view ruleWords(const InputSpec& spec)
{
    // The spec's own text goes before the general wording, whichever rule it has.
    if (!spec.ruleText.empty()) return spec.ruleText;
    switch (spec.rule) {
    case Rule::None: return {};
    case Rule::NotNegative: return "must not be negative";
    case Rule::AboveZero: return "must be above 0";
    case Rule::AboveZeroAtMostOne: return "must be above 0 and at most 1";
    case Rule::WholeAtLeastOne: return "must be a whole number of at least 1";
    // The shared words name no limits or choices; a spec can tell its own through ruleText.
    case Rule::Within:
    case Rule::OneOfChoices: return "must be one of the values the code takes";
    }
    return {};
}

} // namespace corbel
