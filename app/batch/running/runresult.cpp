/*
 * Adds one row to the totals, its status's slot and the warned count.
 */
#include "runresult.h"

namespace corbel::batch {

void count(RunCounts& counts, const BatchRow& row)
{
    ++counts.rows;
    ++counts.byStatus[row.statusIndex];
    counts.withWarnings += !row.warnings.empty();
}

} // namespace corbel::batch
