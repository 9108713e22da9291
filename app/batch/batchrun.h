#pragma once
// corbel-batch: one design for each row of a CSV schedule, as the window would make it.

#include "bytestream.h"

#include <string>

namespace corbel::batch {

enum ExitStatus { Success = 0, OutputFailed = 1, BadInput = 2 };

// Designs every row of `in` and writes the results to `out`. A malformed line stops the run
// after the rows before it are written; `diagnostic` then says what and where.
ExitStatus runBatch(ByteSource& in, ByteSink& out, std::string& diagnostic);

// What --help prints.
std::string usage();

} // namespace corbel::batch
