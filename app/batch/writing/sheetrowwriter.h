#pragma once
// The results as a spreadsheet: the chosen columns on the first sheet of a new document, written
// to the office a block of rows at a time. Quantities, and the cells of input columns that read
// whole as numbers, are numbers; the rest is text. store() writes the file in the format its
// name asks for (.xlsx, .ods, .xls).

#include "batch/writing/batchrow.h"
#include "batch/writing/numberstyle.h"
#include "output/office/document.h"
#include "output/office/sheet.h"
#include "output/office/sheetcells.h"

#include <string>
#include <vector>

namespace corbel::batch {

class SheetRowWriter : public RowWriter {
public:
    // `mark`: how the input's texts read as numbers.
    SheetRowWriter(office::Document document, NumberStyle style, DecimalMark mark);

    void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) override;
    void units(const std::vector<std::string>& inputUnits, const UnitSystem& results) override;
    void row(const BatchRow& row) override;
    void flush() override;

    // Writes the sheet to `path`, in the format that `formatOf`'s extension names.
    void store(const std::string& path, const std::string& formatOf);

private:
    office::CellValue& next();

    office::Document document_;
    office::Sheet sheet_;
    NumberStyle style_;
    DecimalMark mark_;
    OutputColumns columns_;
    std::vector<bool> inputColumn_; // for each input column: whether it is one of the inputs
    // For each of the code's result quantities, the names of a quantity that is one of a few.
    std::vector<Table<std::string_view>> names_;
    std::vector<office::CellValue> block_;
    std::size_t used_ = 0;
    int firstRow_ = 0; // where block_ goes
};

} // namespace corbel::batch
