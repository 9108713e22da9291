/*
 * Writes results as CSV records by walking one list of columns. `header` stores that list, and
 * `units` and `row` follow it, so `header` has to be called first; every record then has the same
 * cells in the same order.
 */
#include "csvrowwriter.h"

#include <charconv>

namespace corbel::batch {

void CsvRowWriter::header(const std::vector<std::string>& inputHeader, const OutputColumns& columns)
{
    columns_ = columns;
    for (const OutputColumn& column : columns_) out_.cell(columnName(column, inputHeader));
    out_.endRecord();
}

void CsvRowWriter::units(const std::vector<std::string>& inputUnits)
{
    for (const OutputColumn& column : columns_) out_.cell(columnUnit(column, inputUnits));
    out_.endRecord();
}

void CsvRowWriter::row(const BatchRow& row)
{
    using Kind = OutputColumn::Kind;
    char digits[512];
    for (const OutputColumn& column : columns_) {
        switch (column.kind) {
        // What `index` counts depends on the kind: the record's cells here, the row's quantities
        // or the result lines below.
        case Kind::Input: out_.cell(row.input.cells[column.index]); break;
        case Kind::Status: out_.cell(statusName(row.status)); break;
        case Kind::Message: out_.cell(row.message); break;
        case Kind::Warnings: out_.cell(row.warnings); break;
        case Kind::Quantity: {
            const ResultValue& value = row.quantities[column.index];
            switch (value.kind) {
            // An empty cell is still written, or the later ones would shift left.
            case ResultValue::Kind::Empty: out_.cell({}); break;
            case ResultValue::Kind::Number: {
                const std::string_view text = quantityText(value.number, style_, digits);
                // Where commas both separate cells and mark decimals, a bare 3,6 would read as two
                // cells, 3 and 6.
                if (quoteNumbers_) out_.cell(text);
                else out_.bare(text);
                break;
            }
            case ResultValue::Kind::Count: {
                // The result's error code is not needed: a 64-bit integer takes at most 20
                // characters, far below the buffer's 512.
                const char* end = std::to_chars(digits, digits + sizeof digits, value.count).ptr;
                out_.bare(std::string_view(digits, static_cast<std::size_t>(end - digits)));
                break;
            }
            }
            break;
        }
        case Kind::Line: {
            const ResultLines& lines = row.lines;
            out_.cell(column.index == 0 ? lines.mainSteel : column.index == 1 ? lines.horizontalStirrups
                                                                               : lines.verticalStirrups);
            break;
        }
        }
    }
    out_.endRecord();
}

} // namespace corbel::batch
