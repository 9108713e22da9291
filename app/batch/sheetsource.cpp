/*
 * Reads the used area of a document's first sheet as schedule records, one for each call of next
 * that returns true. Cells arrive in block_ some rows at a time, while nextRow_ walks the area and
 * prompts a new read when it passes the block's end. The first row that is not empty becomes the
 * header and fixes width_, against which later rows are checked.
 */
#include "sheetsource.h"

#include "batch/schedulenames.h"
#include "design/numberformat.h"
#include "schedule/csvreader.h"

#include <algorithm>

namespace corbel::batch {

namespace {

// About a megabyte of cells a call: few calls, and little memory.
constexpr std::size_t cellsPerBlock = 1 << 16;

} // namespace

std::string columnLetters(int column)
{
    std::string letters;
    // Letters count from 1 with no zero digit, hence the 1 taken off before each division. Column
    // 27 starts as c = 28: 27 % 26 = 1 gives B, then 27 / 26 = 1 gives A before it, so "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters;
}

SheetSource::SheetSource(const office::Document& document, DecimalMark mark)
    : sheet_(document.firstSheet()), mark_(mark), area_(office::usedArea(sheet_))
{
}

// `row` counts from the start of block_, not of the area.
bool SheetSource::rowIsEmpty(std::size_t row) const
{
    const std::size_t columns = static_cast<std::size_t>(area_.columns);
    for (std::size_t c = 0; c < columns; ++c)
        if (block_[row * columns + c].kind != office::CellValue::Kind::Empty) return false;
    return true;
}

bool SheetSource::next(Record& record, std::size_t keep)
{
    const std::size_t columns = static_cast<std::size_t>(area_.columns);
    for (;;) {
        if (nextRow_ >= area_.rows) return false;
        if (nextRow_ >= blockFirst_ + blockRows_) {
            blockFirst_ = nextRow_;
            // With 100 columns a block is 65536 / 100 = 655 rows, or what is left of the area. The
            // floor of 1 keeps the walk moving when one row alone exceeds cellsPerBlock.
            blockRows_ = std::min<int>(area_.rows - nextRow_,
                                       static_cast<int>(std::max<std::size_t>(1, cellsPerBlock / columns)));
            office::readCells(sheet_, {area_.firstRow + blockFirst_, area_.firstColumn, blockRows_, area_.columns},
                              block_);
        }
        const std::size_t row = static_cast<std::size_t>(nextRow_ - blockFirst_);
        // The area counts rows from 0 and the sheet's user from 1: firstRow 2 with nextRow_ 0 is
        // row 3.
        const int sheetRow = area_.firstRow + nextRow_ + 1;
        ++nextRow_;
        // An empty row under the header is a blank record, which the run skips and counts.
        if (width_ == 0 && rowIsEmpty(row)) continue;

        const office::CellValue* cells = &block_[row * columns];
        if (width_ == 0) {
            // The header: up to its last named column.
            for (std::size_t c = 0; c < columns; ++c)
                if (cells[c].kind != office::CellValue::Kind::Empty) width_ = c + 1;
        } else {
            // A filled cell past the header's width stops the run instead of being dropped unseen.
            for (std::size_t c = width_; c < columns; ++c)
                if (cells[c].kind != office::CellValue::Kind::Empty)
                    throw CsvError(sheetRow, "column " + columnLetters(area_.firstColumn + static_cast<int>(c)) +
                                                 " holds a cell, and the header gives that column no name");
        }
        recordRow_ = sheetRow;
        // The full width, even when `keep` cuts the cells handed over.
        recordCells_ = width_;
        const std::size_t kept = std::min(width_, keep);
        record.cells.resize(kept);
        // The numbers are wiped for each record: a text cell sets none, and one left from the row
        // before would pass for its own.
        record.numbers.assign(kept, std::nullopt);
        for (std::size_t c = 0; c < kept; ++c) {
            const office::CellValue& cell = cells[c];
            std::string& text = record.cells[c];
            if (cell.kind == office::CellValue::Kind::Number) {
                text = formatShortest(cell.number);
                // 2.5 becomes "2,5" here, while the number itself is kept beside the text.
                if (mark_ == DecimalMark::PeriodOrComma) std::replace(text.begin(), text.end(), '.', ',');
                record.numbers[c] = cell.number;
            } else {
                text = cell.text;
            }
        }
        return true;
    }
}

std::optional<double> SheetSource::fractionRead() const
{
    // An area without rows has no fraction, which also keeps the division from a zero.
    if (area_.rows <= 0) return std::nullopt;
    return static_cast<double>(nextRow_) / area_.rows;
}

} // namespace corbel::batch
