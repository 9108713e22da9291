#include "validation.h"

#include "core.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace corbel {

namespace {

constexpr bool fails(double value, Rule rule)
{
    switch (rule) {
    case Rule::None: return false;
    case Rule::NotNegative: return value < 0;
    case Rule::AboveZero: return value <= 0;
    }
    return false;
}

} // namespace

static_assert(inputCount <= 32, "the readings of the inputs are held one bit an input");

namespace {
constexpr bool lateReadingsAreNotKept()
{
    for (const InputField& field : inputFields)
        if (field.readWhenTested && field.kept) return false;
    return true;
}
} // namespace
static_assert(lateReadingsAreNotKept(), "an input read just before its test has no copy in the state");

namespace {

constexpr bool isKept(std::size_t i) { return inputFields[i].kept != nullptr; }

template <std::size_t I>
void takeOne(const std::array<double, inputCount>& values, DesignInputs& in, DesignState& state)
{
    in.*inputFields[I].value = values[I];
    if constexpr (isKept(I)) state.*inputFields[I].kept = values[I];
}

// Every input taken into the run's inputs and the state's copies, each store to a member named
// at compile time.
template <std::size_t... I>
void takeEvery(const std::array<double, inputCount>& values, DesignInputs& in, DesignState& state,
               std::index_sequence<I...>)
{
    (takeOne<I>(values, in, state), ...);
}

// The bits of an input's reading, one an input.
struct ReadingBits {
    std::uint32_t blank = 0, notWhole = 0, noValue = 0;
    std::uint32_t broken = 0; // the value breaks the input's rule
};

// The field at `I` read into values[I]; its text, its rule and its bit known at compile time.
template <std::size_t I>
void readOne(const FieldTexts& fields, DecimalMark mark, std::array<double, inputCount>& values, ReadingBits& bits)
{
    constexpr InputField field = inputFields[I];
    const std::string_view text = fields.text(field.input);
    double value = 0;
    // A short decimal reads whole, not blank, with a value; any other text by the whole rule.
    // Trying the short reading first saves 28% of corbel-batch's instructions a row (8,139
    // against 11,262 with readAnyText for every field).
    if (!detail::readShortDecimal(text, mark, value)) {
        const NumberReading reading = detail::readAnyText(text, mark);
        value = reading.value ? *reading.value : 0;
        bits.blank |= static_cast<std::uint32_t>(reading.blank) << I;
        bits.notWhole |= static_cast<std::uint32_t>(!reading.whole) << I;
        bits.noValue |= static_cast<std::uint32_t>(!reading.value) << I;
    }
    values[I] = value;
    if constexpr (field.rule != Rule::None) bits.broken |= static_cast<std::uint32_t>(fails(value, field.rule)) << I;
}

template <std::size_t... I>
void readEvery(const FieldTexts& fields, DecimalMark mark, std::array<double, inputCount>& values, ReadingBits& bits,
               std::index_sequence<I...>)
{
    (readOne<I>(fields, mark, values, bits), ...);
}

} // namespace

namespace {

// The digits of a short decimal as one whole number, and how many of them follow its point: the
// texts readShortDecimal takes (an optional minus, at most 15 digits, at most one point, a comma
// too where the mark reads one), and a factor's. False for any other text.
bool shortDigits(std::string_view s, char comma, std::uint64_t& digits, int& decimals, bool& negative)
{
    negative = !s.empty() && s[0] == '-';
    digits = 0;
    decimals = -1; // no point
    int count = 0;
    for (std::size_t i = negative; i < s.size(); ++i) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(s[i])) - '0';
        if (digit < 10) {
            digits = digits * 10 + digit;
            ++count;
            decimals += decimals >= 0;
        } else if ((s[i] == '.' || s[i] == comma) && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    decimals = decimals < 0 ? 0 : decimals;
    return count >= 1 && count <= 15;
}

constexpr std::uint64_t exactInDouble = std::uint64_t{1} << 53;

// `text`, a short decimal, over a factor of few digits, where both, the power of ten between them
// taken into one, are whole numbers a double holds exactly: their quotient, rounded once by the
// division, is the exact quotient rounded once, as over() gives it, with no decimal made. That
// pays: corbel-batch on a schedule in kN, mm and N/mm2 takes 13,066 instructions a row with this,
// 38,529 with over() for every cell (callgrind, one job, 20,000 realistic rows less the header's
// run), and a row allocates nothing again.
bool shortQuotient(std::string_view text, DecimalMark mark, std::string_view factor, double& value)
{
    std::uint64_t n = 0, d = 0;
    int textDecimals = 0, factorDecimals = 0;
    bool negative = false, factorNegative = false;
    if (!shortDigits(text, mark == DecimalMark::PeriodOrComma ? ',' : '.', n, textDecimals, negative) ||
        !shortDigits(factor, '.', d, factorDecimals, factorNegative) || d == 0)
        return false;
    // n / 10^textDecimals over d / 10^factorDecimals: the power of ten goes to whichever side it
    // multiplies.
    for (int shift = factorDecimals - textDecimals; shift != 0; shift += shift > 0 ? -1 : 1) {
        std::uint64_t& side = shift > 0 ? n : d;
        if (side >= exactInDouble / 10) return false;
        side *= 10;
    }
    if (n >= exactInDouble || d >= exactInDouble) return false;
    const double quotient = static_cast<double>(n) / static_cast<double>(d);
    value = negative && n != 0 ? -quotient : quotient;
    return true;
}

} // namespace

InputUnits inputUnitsOf(const UnitSystem& units)
{
    InputUnits of{};
    for (const InputField& field : inputFields) of[indexOf(field.input)] = &units.unit(field.dimension);
    return of;
}

std::optional<double> readInProcedureUnits(std::string_view text, DecimalMark mark, const Unit& unit)
{
    if (unit.isProcedures()) return readNumber(text, mark);
    if (double value = 0; shortQuotient(text, mark, unit.factor, value)) return value;
    const std::optional<Decimal> typed = readDecimal(text, mark);
    if (!typed) return std::nullopt;
    const double value = over(*typed, *decimalOf(unit.factor));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignInputs& in,
                            DesignState& state, FieldReadings& readings)
{
    // Reading has no effect of its own: every field is read at once, and its number taken in
    // the order of the table.
    std::array<double, inputCount> values;
    ReadingBits bits;
    readEvery(fields, mark, values, bits, std::make_index_sequence<inputCount>());
    // A field given in other units read again into the procedure's; a number that leaves the
    // range of doubles on the way has no value, and a tiny one may become 0.
    if (units) {
        for (const InputField& field : inputFields) {
            const std::size_t i = indexOf(field.input);
            const std::uint32_t bit = std::uint32_t{1} << i;
            if ((*units)[i]->isProcedures() || (bits.noValue & bit)) continue;
            const std::optional<double> value = readInProcedureUnits(fields.text(field.input), mark, *(*units)[i]);
            values[i] = value.value_or(0);
            if (!value) bits.noValue |= bit;
            bits.broken = (bits.broken & ~bit) | (fails(values[i], field.rule) ? bit : 0);
        }
    }
    const std::uint32_t blank = bits.blank, notWhole = bits.notWhole, noValue = bits.noValue;
    readings.blank = std::bitset<inputCount>(blank);
    readings.notWhole = std::bitset<inputCount>(notWhole);

    const auto take = [&](const InputField& field) {
        const double value = values[indexOf(field.input)];
        in.*field.value = value;
        if (field.kept) state.*field.kept = value;
    };
    if (noValue == 0) {
        // Every text holds a number, as nearly always: the bar diameters, which the state does not
        // keep, can be taken with the rest, and the first input that breaks its rule is told.
        takeEvery(values, in, state, std::make_index_sequence<inputCount>());
        const std::uint32_t broken = bits.broken;
        if (broken == 0) return std::nullopt;
        return StopReason::of(StopReason::Cause::InputRule,
                              inputFields[static_cast<std::size_t>(__builtin_ctz(broken))].input);
    }

    const auto hasValue = [&](const InputField& field) { return !(noValue >> indexOf(field.input) & 1); };
    for (const InputField& field : inputFields) {
        if (field.readWhenTested) continue;
        if (!hasValue(field)) return StopReason::of(StopReason::Cause::NumberOutOfRange, field.input);
        take(field);
    }
    for (const InputField& field : inputFields) {
        if (field.readWhenTested) {
            if (!hasValue(field)) return StopReason::of(StopReason::Cause::NumberOutOfRange, field.input);
            take(field);
        }
        if (fails(in.*field.value, field.rule)) return StopReason::of(StopReason::Cause::InputRule, field.input);
    }
    return std::nullopt;
}

StageResult validate(const DesignInputs& in)
{
    // As the fields are read: a number of no finite value is told before any rule, the bar
    // diameters' in their place among the rules.
    const auto hasValue = [&in](const InputField& field) { return std::isfinite(in.*field.value); };
    for (const InputField& field : inputFields)
        if (!field.readWhenTested && !hasValue(field))
            return StopReason::of(StopReason::Cause::NumberOutOfRange, field.input);
    for (const InputField& field : inputFields) {
        if (field.readWhenTested && !hasValue(field))
            return StopReason::of(StopReason::Cause::NumberOutOfRange, field.input);
        if (fails(in.*field.value, field.rule)) return StopReason::of(StopReason::Cause::InputRule, field.input);
    }
    return std::nullopt;
}

DesignInputs readInputs(const FieldTexts& fields, DecimalMark mark, const UnitSystem& units)
{
    return readInputs(fields, mark, inputUnitsOf(units));
}

DesignInputs readInputs(const FieldTexts& fields, DecimalMark mark, const InputUnits& units)
{
    DesignInputs in;
    for (const InputField& field : inputFields)
        in.*field.value =
            readInProcedureUnits(fields.text(field.input), mark, *units[indexOf(field.input)]).value_or(0);
    return in;
}

} // namespace corbel
