#pragma once
// The first stage of a design run: reading the fields in their order, then the validation tests.

#include "designdata.h"
#include "inputfields.h"
#include "stopreason.h"

namespace corbel {

// Reads the fields into `in` in the order of the input table, copying those the state keeps as
// they are read, then runs each input's test in the same order; the first failing test ends the
// stage. The bar diameters are read during validation, each just before its test.
StageResult readAndValidate(const FieldTexts& fields, DesignInputs& in, DesignState& state);

} // namespace corbel
