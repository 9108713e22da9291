// The spreadsheet reader's walk of the cells (batch/reading/sheetwalk.h) on any sheet the bytes make.
//
// The bytes place up to 64 cells, near the first corner or far from it (row 1024, column XFD),
// each a number, a text, an error or a formula that gives nothing; the areas of held cells are
// told cell by cell or as columns' runs, in an order the bytes choose. The walk gives the same
// records (texts, numbers, errors, rows; a blank record for a row under the header that holds no
// cell) and the same error as a walk of every row of the used rectangle would; it reads no more
// often than the cells held ask for, and stops at the next record after the stop flag is set.

#include "batch/reading/sheetwalk.h"
#include "fuzzcheck.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace corbel;
using namespace corbel::batch;

using corbel::schedule::Record;

struct Value {
    enum class Kind : unsigned char { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;
};

struct Area {
    int firstRow = 0, firstColumn = 0, rows = 0, columns = 0;
};

// The far rows are far past any block (the walk gives the empty rows before them as blank records,
// without a read, so that a row at 1048576 would only take the fuzzer's time); the far columns
// are the sheet's last.
constexpr int lastRow = 1023, lastColumn = 16383;
std::size_t blockCells = 64; // small blocks, so that rows cross their ends

class MemoryCells {
public:
    using Area = ::Area;
    using Value = ::Value;

    std::map<std::pair<int, int>, Value> cells; // by row, then column
    std::vector<Area> areas;
    long long reads = 0, cellsRead = 0;

    std::vector<Area> held() const { return areas; }
    void read(const Area& area, std::vector<Value>& values)
    {
        ++reads;
        FUZZ_CHECK(area.rows > 0 && area.columns > 0);
        FUZZ_CHECK(area.rows == 1 ||
                   static_cast<std::size_t>(area.rows) * static_cast<std::size_t>(area.columns) <= blockCells);
        values.assign(static_cast<std::size_t>(area.rows) * static_cast<std::size_t>(area.columns), Value{});
        cellsRead += static_cast<long long>(values.size());
        for (auto it = cells.lower_bound({area.firstRow, area.firstColumn});
             it != cells.end() && it->first.first < area.firstRow + area.rows; ++it) {
            const auto [r, c] = it->first;
            if (c < area.firstColumn || c >= area.firstColumn + area.columns) continue;
            values[static_cast<std::size_t>(r - area.firstRow) * area.columns + (c - area.firstColumn)] = it->second;
        }
    }
};

struct Walked {
    std::vector<Record> records;
    std::vector<long long> rows;
    std::optional<std::string> error;
    long long errorRow = 0;
};

// Every row of the used rectangle in turn, as the reader once walked it: the first that holds a
// value is the header; under it, every row to the last that holds a cell is a record, blank where
// it holds no value, and a value past the header's columns is an error at its row.
Walked reference(const MemoryCells& sheet, std::size_t keep)
{
    Walked walked;
    if (sheet.cells.empty()) return walked;
    int firstColumn = lastColumn, endRow = 0;
    for (const auto& [at, value] : sheet.cells) {
        firstColumn = std::min(firstColumn, at.second);
        endRow = std::max(endRow, at.first + 1);
    }
    std::map<int, std::vector<std::pair<int, const Value*>>> rows;
    for (const auto& [at, value] : sheet.cells)
        if (value.kind != Value::Kind::Empty) rows[at.first].push_back({at.second - firstColumn, &value});
    if (rows.empty()) return walked;
    const int headerRow = rows.begin()->first;
    const std::size_t width = static_cast<std::size_t>(rows.begin()->second.back().first) + 1;
    const std::vector<std::pair<int, const Value*>> none;
    for (int row = headerRow; row < endRow; ++row) {
        const bool header = row == headerRow;
        const auto found = rows.find(row);
        const std::vector<std::pair<int, const Value*>>& cells = found == rows.end() ? none : found->second;
        if (!header && !cells.empty() && static_cast<std::size_t>(cells.back().first) >= width) {
            for (const auto& [c, value] : cells)
                if (static_cast<std::size_t>(c) >= width) {
                    walked.error = "column " + columnLetters(firstColumn + c) +
                                   " holds a cell, and the header gives that column no name";
                    walked.errorRow = row + 1;
                    return walked;
                }
        }
        Record record;
        const std::size_t kept = std::min(width, keep);
        record.cells.assign(kept, std::string());
        record.numbers.assign(kept, std::nullopt);
        record.errors.assign(header ? 0 : kept, false);
        for (const auto& [c, value] : cells) {
            const std::size_t i = static_cast<std::size_t>(c);
            if (i >= kept) continue;
            if (value->kind == Value::Kind::Number) {
                record.cells[i] = formatShortest(value->number);
                record.numbers[i] = value->number;
            } else {
                record.cells[i] = value->text;
                if (!header && value->kind == Value::Kind::Error) record.errors[i] = true;
            }
        }
        walked.records.push_back(std::move(record));
        walked.rows.push_back(row + 1);
    }
    return walked;
}

// The sheet the bytes spell, three a cell (row, column, value), and its areas: each cell its own,
// in the order the bytes gave, or runs of a column's rows that follow each other, as the office
// may join them.
MemoryCells sheetOf(const std::uint8_t* data, std::size_t size, std::uint8_t mode)
{
    MemoryCells sheet;
    std::vector<std::pair<int, int>> order;
    for (std::size_t i = 0; i + 3 <= size && order.size() < 64; i += 3) {
        const std::uint8_t r = data[i], c = data[i + 1], v = data[i + 2];
        const int row = r & 0x80 ? lastRow - (r & 0x07) : r & 0x0F;
        const int column = c & 0x80 ? lastColumn - (c & 0x03) : c & 0x07;
        Value value;
        switch (v & 3) {
        case 0: break; // a formula that gives nothing
        case 1: value = {Value::Kind::Number, (static_cast<int>(v >> 2) - 32) / 4.0, {}}; break;
        case 2: value = {Value::Kind::Text, 0, "t" + std::to_string(v >> 2)}; break;
        case 3: value = {Value::Kind::Error, 0, v & 4 ? "#DIV/0!" : "#REF!"}; break;
        }
        if (sheet.cells.emplace(std::make_pair(row, column), value).second) order.push_back({row, column});
    }
    if (mode & 1) {
        std::map<std::pair<int, int>, bool> byColumn; // (column, row)
        for (const auto& [at, value] : sheet.cells) byColumn[{at.second, at.first}] = true;
        for (auto it = byColumn.begin(); it != byColumn.end();) {
            const int column = it->first.first, first = it->first.second;
            int last = first;
            for (++it; it != byColumn.end() && it->first.first == column && it->first.second == last + 1; ++it) ++last;
            sheet.areas.push_back({first, column, last - first + 1, 1});
        }
        if (mode & 2) std::reverse(sheet.areas.begin(), sheet.areas.end());
    } else {
        for (const auto& [row, column] : order) sheet.areas.push_back({row, column, 1, 1});
    }

    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const std::uint8_t mode = data[0], keepByte = data[1], stopAt = data[2];
    data += 3;
    size -= 3;
    MemoryCells sheet = sheetOf(data, size, mode);
    const std::size_t keep = keepByte % 16 + 1;
    const Walked expected = reference(sheet, keep);
    std::atomic<bool> stop{false};
    const bool stops = stopAt & 0x80;
    blockCells = 1 + (mode >> 2) % 64;
    SheetWalk<MemoryCells> walk(sheet, DecimalMark::Period, stops ? &stop : nullptr, blockCells);
    Walked got;
    try {
        Record record;
        while (walk.next(record, keep)) {
            got.records.push_back(record);
            got.rows.push_back(walk.recordLine());
            FUZZ_CHECK(walk.recordCells() == got.records.front().cells.size() || walk.recordCells() > keep);
            const std::optional<double> fraction = walk.fractionRead();
            FUZZ_CHECK(!fraction || (*fraction >= 0 && *fraction <= 1));
            if (stops && got.records.size() == static_cast<std::size_t>(stopAt & 0x0F)) {
                stop = true;
                const long long readsBefore = sheet.reads;
                bool stopped = false;
                try {
                    walk.next(record, keep);
                } catch (const std::runtime_error& error) {
                    stopped = std::string(error.what()) == "interrupted";
                }
                FUZZ_CHECK(stopped);
                FUZZ_CHECK(sheet.reads == readsBefore);
                return 0;
            }
        }
    } catch (const schedule::CsvError& error) {
        got.error = error.reason();
        got.errorRow = error.line();
    }
    FUZZ_CHECK(got.error == expected.error);
    FUZZ_CHECK(got.errorRow == expected.errorRow);
    FUZZ_CHECK(got.rows == expected.rows);
    FUZZ_CHECK(got.records.size() == expected.records.size());
    for (std::size_t i = 0; i < got.records.size(); ++i) {
        FUZZ_CHECK(got.records[i].cells == expected.records[i].cells);
        FUZZ_CHECK(got.records[i].numbers == expected.records[i].numbers);
        FUZZ_CHECK(got.records[i].errors == expected.records[i].errors);
    }
    // No walk out to a far cell: a read for each area held at most, and one more for the header.
    const long long areas = static_cast<long long>(sheet.areas.size());
    FUZZ_CHECK(sheet.reads <= areas * areas + 2);
    FUZZ_CHECK(sheet.cellsRead <= (areas * areas + 2) * static_cast<long long>(blockCells + lastColumn + 1));
    return 0;
}
