#include "runresult.h"

namespace corbel::batch {

void count(RunCounts& counts, const BatchRow& row)
{
    ++counts.rows;
    ++counts.byStatus[static_cast<std::size_t>(row.status)];
    counts.withWarnings += !row.warnings.empty();
}

} // namespace corbel::batch
