#pragma once
// The records of a spreadsheet schedule: the first sheet's used cells, read from the office a
// block of rows at a time (so that a sheet of a million rows costs no more memory than a block).
// A numeric cell gives its number, and as its text the shortest that reads back as that number;
// a text cell gives its text. Empty rows before the header are skipped, as empty lines are in a CSV
// file; those under it are blank records, which the run skips and counts.

#include "batch/schedulenames.h"
#include "design/readnumber.h"
#include "output/office/document.h"
#include "output/office/sheet.h"
#include "output/office/sheetcells.h"
#include "schedule/recordsource.h"

#include <string>
#include <vector>

namespace corbel::batch {

class SheetSource : public RecordSource {
public:
    // Throws office::OfficeError when the document has no worksheet first. `mark`: how a
    // number's text is written, so that the run reads it back as the number.
    SheetSource(const office::Document& document, DecimalMark mark);

    bool next(Record& record, std::size_t keep) override;
    long long recordLine() const override { return recordRow_; }
    std::size_t recordCells() const override { return recordCells_; }
    std::string place(long long line) const override { return "row " + std::to_string(line); }
    std::optional<double> fractionRead() const override;

private:
    bool rowIsEmpty(std::size_t row) const;

    office::Sheet sheet_;
    DecimalMark mark_;
    office::CellArea area_;
    std::vector<office::CellValue> block_;
    int blockFirst_ = 0, blockRows_ = 0; // rows of the area in block_, from the area's first
    int nextRow_ = 0;                    // the next row of the area to look at
    std::size_t width_ = 0;              // up to the header's last named column; 0 before it
    long long recordRow_ = 0;
    std::size_t recordCells_ = 0;
};

// "A", "Z", "AA": a column's letters, from 0.
std::string columnLetters(int column);

} // namespace corbel::batch
