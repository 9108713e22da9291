#pragma once
// The first stage of a design run on texts: reading the fields in their order into the
// procedure's units, then the validation tests (core.h tests numbers given as numbers alike).

#include "designdata.h"
#include "inputfields.h"
#include "readnumber.h"
#include "stopreason.h"
#include "units.h"

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

namespace corbel {

// How each field's text was read: blank, or not read whole (see NumberReading).
struct FieldReadings {
    std::bitset<inputCount> blank;
    std::bitset<inputCount> notWhole;
};

// The unit each input's text is given in: a unit system's for its dimension, or a schedule
// column's own.
using InputUnits = std::array<const Unit*, inputCount>;
InputUnits inputUnitsOf(const UnitSystem& units);

// The number a field's text reads as, given in `unit`, in the procedure's units: the decimal it
// spells over the unit's exact factor, rounded once; no value beyond the range of doubles.
std::optional<double> readInProcedureUnits(std::string_view text, DecimalMark mark, const Unit& unit);

// Reads every field, recording in `readings` how each was read, each number given in its unit
// of `units` (the procedure's own when null); then takes the inputs into `in` in the procedure's
// units in the order of the input table, copying those the state keeps, and runs each input's
// test in the same order: the first failing test ends the stage. A bar diameter's number is
// taken just before its own test, so that a failing test before it is told first.
StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignInputs& in,
                            DesignState& state, FieldReadings& readings);

// The inputs as a run reads them, in the procedure's units, each field read on its own with the
// leading-number rule and none validated: what a standing design was made from (a field beyond
// the range of numbers, which no standing design has, reads 0).
DesignInputs readInputs(const FieldTexts& fields, DecimalMark mark, const UnitSystem& units);
// The same, each field read in its own unit (a schedule's columns).
DesignInputs readInputs(const FieldTexts& fields, DecimalMark mark, const InputUnits& units);

} // namespace corbel
