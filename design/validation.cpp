#include "validation.h"

#include "readnumber.h"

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

StageResult read(const InputField& field, const FieldTexts& fields, DesignInputs& in, DesignState& state)
{
    const std::optional<double> value = readNumber(fields.text(field.input));
    if (!value) return StopReason::of(StopReason::Cause::NumberOutOfRange, field.input);
    in.*field.value = *value;
    if (field.kept) state.*field.kept = *value;
    return std::nullopt;
}

} // namespace

StageResult readAndValidate(const FieldTexts& fields, DesignInputs& in, DesignState& state)
{
    for (const InputField& field : inputFields)
        if (!field.readWhenTested)
            if (StageResult failure = read(field, fields, in, state)) return failure;

    for (const InputField& field : inputFields) {
        if (field.readWhenTested)
            if (StageResult failure = read(field, fields, in, state)) return failure;
        if (fails(in.*field.value, field.rule)) return StopReason::of(StopReason::Cause::InputRule, field.input);
    }
    return std::nullopt;
}

} // namespace corbel
