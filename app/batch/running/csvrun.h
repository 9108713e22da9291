#pragma once
// A CSV schedule into CSV results, at the speed of the input and the output, on every core.
//
//   header and first record, through the CsvSource as records (the units row, if it is one)
//   then blocks of whole records (CsvReader::nextBlock, cut at a line end outside quotes), read in
//   turn by `jobs` threads (the calling thread one of them), or, from an input whose reads may
//   wait (a pipe), by the calling thread alone --> each thread designing the rows of one block at a
//   time into the block's output, the cells views into the block's bytes --> the blocks written
//   in the order read, by whichever of those threads is free, one at a time.
//
// The bytes written are those of runBatch(RecordSource&, CsvRowWriter&) for any number of jobs:
// each block's rows are the rows the sequential run makes of the same records, and a malformed
// line, found in its block, ends the run once every block before it has been written, with the
// rows of its own block before it. Memory is bounded by the blocks in hand: about two a thread.
// Once each block's buffers have grown to what its rows need, a row allocates nothing.

#include "batch/writing/numberstyle.h"
#include "runoptions.h"
#include "runresult.h"
#include "schedule/csvsource.h"

namespace corbel::batch {

// The processors this process may run on (its CPU affinity), at least 1.
unsigned processorsToRunOn();

RunResult runCsvBatch(schedule::CsvSource& in, schedule::ByteSink& out, const RunOptions& options, NumberStyle style);

} // namespace corbel::batch
