#pragma once
// The first stage of a design run: reading the fields in their order, then the validation tests.

#include "designdata.h"
#include "inputfields.h"
#include "readnumber.h"
#include "stopreason.h"

#include <bitset>

namespace corbel {

// How each field's text was read: blank, or not read whole (see NumberReading).
struct FieldReadings {
    std::bitset<inputCount> blank;
    std::bitset<inputCount> notWhole;
};

// Reads every field, recording in `readings` how each was read; then takes the inputs into `in`
// in the order of the input table, copying those the state keeps, and runs each input's test in
// the same order: the first failing test ends the stage. A bar diameter's number is taken just
// before its own test, so that a failing test before it is told first.
StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, DesignInputs& in, DesignState& state,
                            FieldReadings& readings);

} // namespace corbel
