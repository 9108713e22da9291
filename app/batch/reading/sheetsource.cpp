/*
 * Builds the walk over the first sheet's cells, which must be constructed before it.
 */
#include "sheetsource.h"

namespace corbel::batch {

SheetSource::SheetSource(const office::Document& document, DecimalMark mark, const std::atomic<bool>* stop)
    : cells_(document.firstSheet()), walk_(cells_, mark, stop)
{
}

} // namespace corbel::batch
