#pragma once
// The walk of a spreadsheet schedule's cells into records, apart from the office that holds them
// (sheetsource.h gives it the office's sheet; the fuzz target, cells in memory).
//
// `Cells` tells the areas that hold cells with content (held(): a vector of Cells::Area, each
// with firstRow, firstColumn, rows and columns from 0) and reads a rectangle of them row by row
// (read(area, values), each a Cells::Value with a kind Empty, Number, Text or Error, a number
// and a text). Only rows and columns that hold cells are read: the header is the first row that
// holds one, up to its last named column; the rows under it are read in blocks of its columns,
// a block beginning at a row that holds a cell, and a cell past its columns is an error at its
// row. A row that holds no cell is a blank record, given without a read, as a spreadsheet saved
// as CSV gives an empty line of separators: a stray cell far off costs a read of its own, not a
// walk of the office out to it.

#include "design/numberformat.h"
#include "design/readnumber.h"
#include "schedule/csvreader.h"
#include "schedule/recordsource.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbel::batch {

// "A", "Z", "AA": a column's letters, from 0.
inline std::string columnLetters(int column)
{
    std::string letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters;
}

// A rectangle of held cells, from 0.
struct HeldArea {
    int firstRow = 0, firstColumn = 0, rows = 0, columns = 0;
    int endRow() const { return firstRow + rows; }
    int endColumn() const { return firstColumn + columns; }
};

// Areas by the rows they hold: the first row at or after a row that one of them holds.
class HeldRows {
public:
    HeldRows() = default;
    explicit HeldRows(std::vector<HeldArea> areas) : areas_(std::move(areas))
    {
        std::sort(areas_.begin(), areas_.end(),
                  [](const HeldArea& a, const HeldArea& b) { return a.firstRow < b.firstRow; });
        reach_.reserve(areas_.size());
        for (const HeldArea& a : areas_) reach_.push_back(std::max(reach_.empty() ? 0 : reach_.back(), a.endRow()));
    }
    std::optional<int> from(int row) const
    {
        // Of the areas that begin at `row` or before, one holds it; or the first after them
        // begins the next row held.
        const auto after = std::upper_bound(areas_.begin(), areas_.end(), row,
                                            [](int r, const HeldArea& a) { return r < a.firstRow; });
        const std::size_t begun = static_cast<std::size_t>(after - areas_.begin());
        if (begun > 0 && reach_[begun - 1] > row) return row;
        if (after == areas_.end()) return std::nullopt;
        return after->firstRow;
    }
    const std::vector<HeldArea>& areas() const { return areas_; }

    // The parts of `areas` in the columns from `first` up to `end`, in the rows after `row`.
    static std::vector<HeldArea> clipped(const std::vector<HeldArea>& areas, int row, int first, int end)
    {
        std::vector<HeldArea> parts;
        for (const HeldArea& a : areas) {
            const int r0 = std::max(a.firstRow, row + 1), c0 = std::max(a.firstColumn, first);
            const int r1 = a.endRow(), c1 = std::min(a.endColumn(), end);
            if (r0 < r1 && c0 < c1) parts.push_back({r0, c0, r1 - r0, c1 - c0});
        }
        return parts;
    }

private:
    std::vector<HeldArea> areas_; // by first row
    std::vector<int> reach_;      // the row after the last that areas_[0..i] hold
};

template <class Cells>
class SheetWalk {
public:
    using Area = typename Cells::Area;
    using Value = typename Cells::Value;
    using Kind = typename Value::Kind;

    // About a megabyte of cells a read: few reads, and little memory.
    static constexpr std::size_t blockCells = 1 << 16;

    // With `stop`, next() gives up (std::runtime_error "interrupted") once it is set, however far
    // the next row is. A block of rows holds `cellsPerBlock` cells, or one row.
    SheetWalk(Cells& cells, DecimalMark mark, const std::atomic<bool>* stop, std::size_t cellsPerBlock = blockCells)
        : cells_(cells), mark_(mark), stop_(stop), cellsPerBlock_(cellsPerBlock)
    {
        for (const Area& a : cells_.held())
            if (a.rows > 0 && a.columns > 0) held_.push_back({a.firstRow, a.firstColumn, a.rows, a.columns});
        if (held_.empty()) return;
        firstRow_ = firstColumn_ = INT_MAX;
        for (const HeldArea& a : held_) {
            firstRow_ = std::min(firstRow_, a.firstRow);
            firstColumn_ = std::min(firstColumn_, a.firstColumn);
            endRow_ = std::max(endRow_, a.endRow());
        }
        inside_ = HeldRows(held_);
        nextRow_ = firstRow_;
    }

    bool next(schedule::Record& record, std::size_t keep)
    {
        if (width_ == 0) return header(record, keep);
        const std::size_t columns = width_;
        // Every row under the header up to the last that holds a cell: one that holds none in the
        // header's columns is a blank record, given without a read.
        stopIfAsked();
        if (nextRow_ >= endRow_) return false;
        const int row = nextRow_++;
        const int sheetRow = row + 1;
        if (row >= blockEnd_ && inside_.from(row) == row) {
            const int rows = static_cast<int>(std::max<std::size_t>(1, cellsPerBlock_ / columns));
            blockFirst_ = row;
            blockEnd_ = std::min(endRow_, row + rows);
            cells_.read(Area{blockFirst_, firstColumn_, blockEnd_ - blockFirst_, static_cast<int>(columns)}, block_);
        }
        if (const std::optional<int> column = cellBeyond(row))
            throw schedule::CsvError(sheetRow, "column " + columnLetters(*column) +
                                                   " holds a cell, and the header gives that column no name");
        recordRow_ = sheetRow;
        recordCells_ = width_;
        if (row >= blockFirst_ && row < blockEnd_)
            take(record, keep, &block_[static_cast<std::size_t>(row - blockFirst_) * columns], true);
        else
            blank(record, keep);
        return true;
    }

    long long recordLine() const { return recordRow_; }
    std::size_t recordCells() const { return recordCells_; }
    std::optional<double> fractionRead() const
    {
        if (endRow_ <= firstRow_) return std::nullopt;
        return static_cast<double>(std::min(nextRow_, endRow_) - firstRow_) / (endRow_ - firstRow_);
    }

private:
    void stopIfAsked() const
    {
        if (stop_ && stop_->load(std::memory_order_relaxed)) throw std::runtime_error("interrupted");
    }

    bool header(schedule::Record& record, std::size_t keep)
    {
        for (;;) {
            stopIfAsked();
            const std::optional<int> row = inside_.from(nextRow_);
            if (!row) return false;
            nextRow_ = *row + 1;
            int end = firstColumn_ + 1;
            for (const HeldArea& a : held_)
                if (a.firstRow <= *row && *row < a.endRow()) end = std::max(end, a.endColumn());
            cells_.read(Area{*row, firstColumn_, 1, end - firstColumn_}, block_);
            for (std::size_t c = 0; c < block_.size(); ++c)
                if (block_[c].kind != Kind::Empty) width_ = c + 1;
            if (width_ == 0) continue; // formulas that give nothing
            recordRow_ = *row + 1;
            recordCells_ = width_;
            take(record, keep, block_.data(), false);
            const int limit = firstColumn_ + static_cast<int>(width_);
            inside_ = HeldRows(HeldRows::clipped(held_, *row, firstColumn_, limit));
            beyond_ = HeldRows(HeldRows::clipped(held_, *row, limit, INT_MAX));
            blockFirst_ = blockEnd_ = 0;
            return true;
        }
    }

    // The first column past the header's that holds a cell in `row`, if any.
    std::optional<int> cellBeyond(int row)
    {
        if (beyond_.from(row) != row) return std::nullopt;
        std::optional<int> first;
        for (const HeldArea& a : beyond_.areas()) {
            if (a.firstRow > row) break;
            if (row >= a.endRow() || (first && *first < a.firstColumn)) continue;
            stopIfAsked();
            cells_.read(Area{row, a.firstColumn, 1, a.columns}, beyondCells_);
            for (std::size_t c = 0; c < beyondCells_.size(); ++c)
                if (beyondCells_[c].kind != Kind::Empty) {
                    const int column = a.firstColumn + static_cast<int>(c);
                    if (!first || column < *first) first = column;
                    break;
                }
        }
        return first;
    }

    // A row that holds no cell: as many empty cells as the header's.
    void blank(schedule::Record& record, std::size_t keep) const
    {
        const std::size_t kept = std::min(width_, keep);
        record.cells.resize(kept);
        for (std::string& cell : record.cells) cell.clear();
        record.numbers.assign(kept, std::nullopt);
        record.errors.assign(kept, false);
    }

    void take(schedule::Record& record, std::size_t keep, const Value* cells, bool data) const
    {
        const std::size_t kept = std::min(width_, keep);
        record.cells.resize(kept);
        record.numbers.assign(kept, std::nullopt);
        record.errors.assign(data ? kept : 0, false);
        for (std::size_t c = 0; c < kept; ++c) {
            const Value& cell = cells[c];
            std::string& text = record.cells[c];
            if (cell.kind == Kind::Number) {
                text = formatShortest(cell.number);
                if (mark_ == DecimalMark::PeriodOrComma) std::replace(text.begin(), text.end(), '.', ',');
                record.numbers[c] = cell.number;
            } else {
                text = cell.text;
                if (data && cell.kind == Kind::Error) record.errors[c] = true;
            }
        }
    }

    Cells& cells_;
    DecimalMark mark_;
    const std::atomic<bool>* stop_;
    const std::size_t cellsPerBlock_;
    std::vector<HeldArea> held_;
    int firstRow_ = 0, endRow_ = 0, firstColumn_ = 0; // of the cells held
    HeldRows inside_, beyond_;                        // under the header: in its columns, and past them
    std::vector<Value> block_, beyondCells_;
    int blockFirst_ = 0, blockEnd_ = 0; // the sheet's rows in block_
    int nextRow_ = 0;                   // the next row of the sheet to look at
    std::size_t width_ = 0;             // up to the header's last named column; 0 before it
    long long recordRow_ = 0;
    std::size_t recordCells_ = 0;
};

} // namespace corbel::batch
