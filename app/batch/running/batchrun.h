#pragma once
// corbel-batch: one design for each row of a schedule, as the window would make it.
//
//   RecordSource (CSV: csvsource.h; a spreadsheet: sheetsource.h)
//     --header--> columns mapped to inputs, each with its unit (schedule/columns.h), the columns
//                 to write (schedulecolumns.h)
//     --a units row under it--> the columns' units; the results' system chosen (RunUnits); the
//                 output's units row
//     --each row--> FieldTexts (defaults where a column is missing) --designCommand, each input
//     read in its column's unit (rowdesigner.h)--> BatchRow with its warnings and quantities in
//     the results' system (batchrow.h) --> a RowWriter (CSV: csvrowwriter.h)
//
// A CSV schedule with CSV results takes a faster road to the same bytes (csvrun.h): the rows in
// blocks of whole records, designed on several threads, each row's cells views into the bytes
// read and its record written straight into the block's output, the blocks written in order.
//
// The runner knows nothing of files: what becomes of the output when the run fails is for the
// program to decide (outputfile.h), from what the run returns.

#include "batch/writing/batchrow.h"
#include "runoptions.h"
#include "runresult.h"
#include "schedule/recordsource.h"

namespace corbel::batch {

// Designs every row of `in` and hands the rows to `out`; blank rows (isBlankRecord) are skipped
// and counted. A malformed line, a header the tool
// refuses or --columns naming what is not there stops the run (BadInput) after the rows before it
// are handed on; a failing output stops it at once (OutputFailed); so does `stop` (Interrupted).
RunResult runBatch(schedule::RecordSource& in, RowWriter& out, const RunOptions& options);

} // namespace corbel::batch
