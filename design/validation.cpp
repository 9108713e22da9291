#include "validation.h"

#include <array>

namespace corbel {

namespace {

bool fails(double value, Rule rule)
{
    switch (rule) {
    case Rule::None: return false;
    case Rule::NotNegative: return value < 0;
    case Rule::AboveZero: return value <= 0;
    }
    return false;
}

StageResult take(const InputField& field, const std::optional<double>& value, DesignInputs& in, DesignState& state)
{
    if (!value) return StopReason::of(StopReason::Cause::NumberOutOfRange, field.input);
    in.*field.value = *value;
    if (field.kept) state.*field.kept = *value;
    return std::nullopt;
}

} // namespace

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, DesignInputs& in, DesignState& state,
                            FieldReadings& readings)
{
    // Reading has no effect of its own: every field is read at once, and its number taken in
    // the order of the table.
    std::array<std::optional<double>, inputCount> values;
    for (const InputField& field : inputFields) {
        const NumberReading reading = readNumberText(fields.text(field.input), mark);
        const std::size_t i = indexOf(field.input);
        values[i] = reading.value;
        readings.blank[i] = reading.blank;
        readings.notWhole[i] = !reading.whole;
    }

    for (const InputField& field : inputFields)
        if (!field.readWhenTested)
            if (StageResult failure = take(field, values[indexOf(field.input)], in, state)) return failure;

    for (const InputField& field : inputFields) {
        if (field.readWhenTested)
            if (StageResult failure = take(field, values[indexOf(field.input)], in, state)) return failure;
        if (fails(in.*field.value, field.rule)) return StopReason::of(StopReason::Cause::InputRule, field.input);
    }
    return std::nullopt;
}

} // namespace corbel
