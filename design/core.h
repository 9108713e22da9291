#pragma once
// The engine's numeric core: one design on numbers in the code's units (units.h), with no texts,
// separators or result lines. The DESIGN button, corbel-batch, the report and the search all come
// through it (designcommand.h reads the texts into it and presents what it gives).
//
//   inputs --validate--> the first input that breaks its rule, if any
//          --code.design--> every kept result, each at the step that computes it, then the code
//                           checks told beside a completed design

#include "designcode.h"
#include "record.h"

namespace corbel {

// Designs a corbel from its inputs, given in `code`'s units, into `record` (every part of it set
// afresh, so that a caller that designs again and again reuses one record's room).
void design(const DesignCode& code, const InputValues& inputs, DesignRecord& record);
DesignRecord design(const DesignCode& code, const InputValues& inputs);

// A record made ready for a run of `code`: nothing worked out, nothing read.
void startRecord(const DesignCode& code, DesignRecord& record);

} // namespace corbel
