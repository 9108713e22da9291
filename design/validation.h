#pragma once
// The first stage of a design run: reading the fields in their order, then the sixteen tests.

#include "designdata.h"
#include "designmessages.h"
#include "inputfields.h"

namespace corbel {

// Reads the fields into `in`, copying Qu, Nu, Fy, brV and brH into the state as they are read,
// then runs the validation tests in order; the first failing test ends the stage. The three bar
// diameters are read during validation, each just before its test.
StageResult readAndValidate(const FieldTexts& fields, DesignInputs& in, DesignState& state);

} // namespace corbel
