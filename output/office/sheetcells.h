#pragma once
// A sheet's cells in bulk: the area that holds something, and a block of cells read or written
// in one call to the office, each cell a number (the double it holds, whatever it shows), a text,
// a formula's error or nothing. Cell by cell, a sheet of a hundred thousand rows would take a call per cell.

#include "sheet.h"

#include <string>
#include <vector>

namespace corbel::office {

struct CellValue {
    enum class Kind : unsigned char { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text; // UTF-8; for an error, the error as the sheet shows it ("#DIV/0!")

    static CellValue ofNumber(double value) { return {Kind::Number, value, {}}; }
    static CellValue ofText(std::string text)
    {
        return text.empty() ? CellValue{} : CellValue{Kind::Text, 0, std::move(text)};
    }
};

// A rectangle of cells, from 0: its first row and column, and how many of each.
struct CellArea {
    int firstRow = 0, firstColumn = 0;
    int rows = 0, columns = 0;
};

// The smallest area that holds every cell with content; one empty cell for an empty sheet.
CellArea usedArea(const Sheet& sheet);

// The areas that hold the cells with content (a value, a text or a formula), as the office keeps
// them: a stray cell far off is one more area of one cell, not a rectangle reaching out to it.
// None for an empty sheet.
std::vector<CellArea> heldAreas(const Sheet& sheet);

// The cells of `area`, row by row, into `cells`. A formula gives its result, or its error.
void readCells(const Sheet& sheet, const CellArea& area, std::vector<CellValue>& cells);

// Writes `cells` (area.rows times area.columns, row by row) over `area`.
void writeCells(Sheet& sheet, const CellArea& area, const std::vector<CellValue>& cells);

} // namespace corbel::office
