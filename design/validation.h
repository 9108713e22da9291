#pragma once
// Reading a design's texts into numbers in its code's units, and the inputs' rules: what every
// code's first stage does (tablereading.h runs them over a code's table).

#include "designcode.h"
#include "quantities.h"
#include "readnumber.h"
#include "record.h"
#include "stopreason.h"
#include "units.h"

#include <optional>
#include <string_view>

namespace corbel {

// Whether a value breaks its input's rule. A name that is none of the choices reads as -1.
constexpr bool fails(double value, const InputSpec& spec)
{
    switch (spec.rule) {
    case Rule::None: return false;
    case Rule::NotNegative: return value < 0;
    case Rule::AboveZero: return value <= 0;
    case Rule::AboveZeroAtMostOne: return !(value > 0 && value <= 1);
    case Rule::WholeAtLeastOne: return !(value >= 1 && value == static_cast<double>(static_cast<long long>(value)));
    case Rule::Within: return !(value >= spec.least && value <= spec.most);
    case Rule::OneOfChoices: return !(value >= 0 && value < static_cast<double>(spec.choices.size()));
    }
    return false;
}

// The place among `spec`'s choices of the name `text` is (any case, blanks around it); -1 for none.
double choiceOf(std::string_view text, const InputSpec& spec);

// The unit of each of `code`'s inputs in `units`.
InputUnits inputUnitsOf(const DesignCode& code, const UnitSystem& units);

// The number a text reads as, given in `typed`, in unit `to`: the decimal it spells times the
// exact factor of `to` over that of `typed`, rounded once; read as it stands in the same unit. No
// value beyond the range of doubles.
std::optional<double> readInUnit(std::string_view text, DecimalMark mark, const Unit& typed, const Unit& to);

// The inputs as a run reads them, in the code's units, each text read on its own with the
// leading-number rule and none validated (a text beyond the range of numbers reads 0).
InputValues readInputs(const DesignCode& code, const FieldTexts& fields, DecimalMark mark, const InputUnits& units);

} // namespace corbel
