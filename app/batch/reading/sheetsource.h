#pragma once
// The records of a spreadsheet schedule: the first sheet's cells with content, read from the
// office a block of rows at a time (so that a sheet of a million rows costs no more memory than a
// block), only where the office's areas of held cells say there are some (sheetwalk.h): a stray
// cell far off costs no more than a near one. A numeric cell gives its number, and as its text
// the shortest that reads back as that number; a text cell gives its text; a formula's error
// gives the error as its text, marked as one. Empty rows are skipped, as empty lines are in a
// CSV file.

#include "batch/reading/sheetwalk.h"
#include "design/readnumber.h"
#include "output/office/document.h"
#include "output/office/sheet.h"
#include "output/office/sheetcells.h"
#include "schedule/recordsource.h"

#include <atomic>
#include <string>
#include <vector>

namespace corbel::batch {

// The office's sheet as the walk reads it.
class OfficeCells {
public:
    using Area = office::CellArea;
    using Value = office::CellValue;
    explicit OfficeCells(office::Sheet sheet) : sheet_(std::move(sheet)) {}
    std::vector<Area> held() const { return office::heldAreas(sheet_); }
    void read(const Area& area, std::vector<Value>& values) const { office::readCells(sheet_, area, values); }

private:
    office::Sheet sheet_;
};

class SheetSource : public schedule::RecordSource {
public:
    // Throws office::OfficeError when the document has no worksheet first. `mark`: how a
    // number's text is written, so that the run reads it back as the number. With `stop`, a read
    // gives up (std::runtime_error "interrupted") once it is set, however far the next row is.
    SheetSource(const office::Document& document, DecimalMark mark, const std::atomic<bool>* stop = nullptr);

    bool next(schedule::Record& record, std::size_t keep) override { return walk_.next(record, keep); }
    long long recordLine() const override { return walk_.recordLine(); }
    std::size_t recordCells() const override { return walk_.recordCells(); }
    std::string place(long long line) const override { return "row " + std::to_string(line); }
    std::optional<double> fractionRead() const override { return walk_.fractionRead(); }

private:
    OfficeCells cells_;
    SheetWalk<OfficeCells> walk_;
};

} // namespace corbel::batch
