#pragma once
// The first stage of a design run on texts: reading the fields in their order into the
// procedure's units, then the validation tests (core.h tests numbers given as numbers alike).

#include "designdata.h"
#include "inputfields.h"
#include "readnumber.h"
#include "stopreason.h"
#include "units.h"

#include <bitset>

namespace corbel {

// How each field's text was read: blank, or not read whole (see NumberReading).
struct FieldReadings {
    std::bitset<inputCount> blank;
    std::bitset<inputCount> notWhole;
};

// Reads every field, recording in `readings` how each was read, each number given in `units`;
// then takes the inputs into `in` in the procedure's units in the order of the input table,
// copying those the state keeps, and runs each input's test in the same order: the first failing
// test ends the stage. A bar diameter's number is taken just before its own test, so that a
// failing test before it is told first.
StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const UnitSystem& units, DesignInputs& in,
                            DesignState& state, FieldReadings& readings);

// The inputs as a run reads them, in the procedure's units, each field read on its own with the
// leading-number rule and none validated: what a standing design was made from (a field beyond
// the range of numbers, which no standing design has, reads 0).
DesignInputs readInputs(const FieldTexts& fields, DecimalMark mark, const UnitSystem& units);

} // namespace corbel
