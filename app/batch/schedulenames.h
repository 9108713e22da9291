#pragma once
// corbel-batch is written over the schedule library (schedule/): inside the tool, its records,
// readers, writers and the output file go by their own names.

namespace corbel::schedule {
}

namespace corbel::batch {
using namespace corbel::schedule;
}
