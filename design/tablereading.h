#pragma once
// The first stage of every code's run on texts, over the code's input table known at compile
// time: every text read at once, then the inputs taken in the table's order and each one's rule
// tested in that order, the first failing test ending the stage; a bar diameter's number is taken
// just before its own test, so that a failing test before it is told first. A code's
// DesignCode::readAndValidate and validate are these, instantiated on its table:
//
//   readAndValidateTable<ecp203::inputs>
//
// The table being known at compile time, each text's reading, its rule and its place in the
// record are fixed for the compiler: a run of seventeen readings is most of a design's work.

#include "readnumber.h"
#include "record.h"
#include "stopreason.h"
#include "validation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace corbel {

namespace detail {

static_assert(maxInputs <= 32, "the readings of the inputs are held one bit an input");

// The bits of an input's reading, one an input.
struct ReadingBits {
    std::uint32_t blank = 0, notWhole = 0, noValue = 0;
    std::uint32_t broken = 0; // the value breaks the input's rule
};

// The text of input `I` read into values[I]; its text, its rule and its bit known at compile time.
template <const auto& Inputs, std::size_t I>
void readOne(const FieldTexts& fields, DecimalMark mark, InputValues& values, ReadingBits& bits)
{
    constexpr const InputSpec& spec = Inputs[I];
    const std::string_view text = fields.text(I);
    double value = 0;
    if constexpr (spec.rule == Rule::OneOfChoices) {
        // A name, read whole or not at all.
        values[I] = choiceOf(text, spec);
        bits.broken |= static_cast<std::uint32_t>(fails(values[I], spec)) << I;
        return;
    }
    // A short decimal reads whole, not blank, with a value; any other text by the whole rule.
    // Trying the short reading first saves 28% of corbel-batch's instructions a row (8,139
    // against 11,262 with readAnyText for every field).
    if (!readShortDecimal(text, mark, value)) {
        const NumberReading reading = readAnyText(text, mark);
        value = reading.value ? *reading.value : 0;
        bits.blank |= static_cast<std::uint32_t>(reading.blank) << I;
        bits.notWhole |= static_cast<std::uint32_t>(!reading.whole) << I;
        bits.noValue |= static_cast<std::uint32_t>(!reading.value) << I;
    }
    values[I] = value;
    if constexpr (spec.rule != Rule::None) bits.broken |= static_cast<std::uint32_t>(fails(value, spec)) << I;
}

template <const auto& Inputs, std::size_t... I>
void readEvery(const FieldTexts& fields, DecimalMark mark, InputValues& values, ReadingBits& bits,
               std::index_sequence<I...>)
{
    (readOne<Inputs, I>(fields, mark, values, bits), ...);
}

// The inputs given in other units than the code's read again in theirs; a number that leaves the
// range of doubles on the way has no value, and a tiny one may become 0.
template <const auto& Inputs>
void readInTheirUnits(const FieldTexts& fields, DecimalMark mark, const InputUnits& units, const UnitSystem& own,
                      InputValues& values, ReadingBits& bits)
{
    for (std::size_t i = 0; i < Inputs.size(); ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        const Unit& to = own.unit(Inputs[i].dimension);
        if (!units[i] || units[i]->sameAs(to) || (bits.noValue & bit) || Inputs[i].rule == Rule::OneOfChoices) continue;
        const std::optional<double> value = readInUnit(fields.text(i), mark, *units[i], to);
        values[i] = value.value_or(0);
        if (!value) bits.noValue |= bit;
        bits.broken = (bits.broken & ~bit) | (fails(values[i], Inputs[i]) ? bit : 0);
    }
}

// The first input, in the table's order, with no value or that breaks its rule, the late ones
// (read when tested) in their place among the rules.
template <const auto& Inputs>
StageResult firstRefused(const InputValues& in, std::uint32_t noValue)
{
    const auto hasValue = [&](std::size_t i) { return !(noValue >> i & 1); };
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        if (!Inputs[i].readWhenTested && !hasValue(i)) return inputOutOfRange(i, Inputs[i]);
    for (std::size_t i = 0; i < Inputs.size(); ++i) {
        if (Inputs[i].readWhenTested && !hasValue(i)) return inputOutOfRange(i, Inputs[i]);
        if (fails(in[i], Inputs[i])) return inputBreaksRule(i, Inputs[i]);
    }
    return std::nullopt;
}

} // namespace detail

// Reads every text of `fields`, each in its unit of `units` (the code's own when null), into
// record.inputs in the code's units `own`, recording how each was read, and runs the rules.
template <const auto& Inputs>
StageResult readAndValidateTable(const FieldTexts& fields, DecimalMark mark, const InputUnits* units,
                                 const UnitSystem& own, DesignRecord& record)
{
    // Reading has no effect of its own: every text is read at once, and its number taken in the
    // order of the table. Every input is taken as read, a text of no value as 0, whatever the
    // tests find.
    detail::ReadingBits bits;
    detail::readEvery<Inputs>(fields, mark, record.inputs, bits, std::make_index_sequence<Inputs.size()>());
    if (units) detail::readInTheirUnits<Inputs>(fields, mark, *units, own, record.inputs, bits);
    if (units) record.units = *units;
    record.blank = InputSet(bits.blank);
    record.notReadWhole = InputSet(bits.notWhole);
    if (bits.noValue == 0) {
        // Every text holds a number, as nearly always: the first input that breaks its rule is told.
        if (bits.broken == 0) return std::nullopt;
        const std::size_t first = static_cast<std::size_t>(__builtin_ctz(bits.broken));
        return inputBreaksRule(first, Inputs[first]);
    }
    return detail::firstRefused<Inputs>(record.inputs, bits.noValue);
}

// The same tests on numbers: a number of no finite value is told before any rule, the late ones
// in their place among the rules.
template <const auto& Inputs>
StageResult validateTable(const InputValues& in)
{
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        if (!Inputs[i].readWhenTested && !std::isfinite(in[i])) return inputOutOfRange(i, Inputs[i]);
    for (std::size_t i = 0; i < Inputs.size(); ++i) {
        if (Inputs[i].readWhenTested && !std::isfinite(in[i])) return inputOutOfRange(i, Inputs[i]);
        if (fails(in[i], Inputs[i])) return inputBreaksRule(i, Inputs[i]);
    }
    return std::nullopt;
}

} // namespace corbel
