/*
 * Keeps full copies of designed rows and plays them back in the order they were added, as often as
 * the package asks.
 */
#include "packagerows.h"

#include "design/designcode.h"

namespace corbel::output {

void PackageRowsKept::add(std::string_view mark, long long line, const DesignRecord& design, const FieldTexts& texts)
{
    Row& row = rows_.emplace_back();
    row.mark = std::string(mark);
    row.line = line;
    row.design = design;
    for (std::size_t i = 0; i < design.code->inputs.size(); ++i) row.texts[i] = std::string(texts.text(i));
}

PackageRows PackageRowsKept::rows(const std::atomic<bool>* stop) const
{
    return [this, stop](const EachPackageRow& each) -> std::string {
        FieldTexts texts;
        for (const Row& row : rows_) {
            if (stop && stop->load()) return "interrupted";
            // One FieldTexts serves the whole pass: the next row overwrites these entries, so a
            // receiver must copy any text it wants to keep.
            for (std::size_t i = 0; i < row.design.code->inputs.size(); ++i) texts.set(i, row.texts[i]);
            each(PackageRow{row.mark, row.line, &row.design, &texts});
        }
        return {};
    };
}

} // namespace corbel::output
