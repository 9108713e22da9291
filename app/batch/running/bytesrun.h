#pragma once
// A CSV schedule given as bytes, with its results as CSV: its conventions found from its header
// line, and the road of blocks and threads taken (csvrun.h). The tests and the fuzz target run
// the tool's core so, without its files.

#include "runresult.h"
#include "schedule/bytestream.h"

#include <string>

namespace corbel::batch {

ExitStatus runBatch(schedule::ByteSource& in, schedule::ByteSink& out, std::string& diagnostic, unsigned jobs = 1);

} // namespace corbel::batch
