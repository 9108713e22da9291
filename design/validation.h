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

// Whether a value breaks a rule.
constexpr bool fails(double value, Rule rule)
{
    switch (rule) {
    case Rule::None: return false;
    case Rule::NotNegative: return value < 0;
    case Rule::AboveZero: return value <= 0;
    }
    return false;
}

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
