#pragma once
// corbel-batch: one design for each row of a CSV schedule, as the window would make it.
//
//   CsvReader --records--> header mapped to inputs (batchcolumns.h)
//             --each row--> FieldTexts (defaults where a column is missing) --designCommand-->
//             BatchRow (batchrow.h) --> a RowWriter (CSV: csvrowwriter.h)

#include "batchrow.h"
#include "bytestream.h"

#include <string>

namespace corbel::batch {

enum ExitStatus { Success = 0, OutputFailed = 1, BadInput = 2 };

// Designs every row of `in` and hands the rows to `out`. A malformed line stops the run after
// the rows before it are written; `diagnostic` then says what and where.
ExitStatus runBatch(ByteSource& in, RowWriter& out, std::string& diagnostic);

// The same, writing the results as CSV.
ExitStatus runBatch(ByteSource& in, ByteSink& out, std::string& diagnostic);

} // namespace corbel::batch
