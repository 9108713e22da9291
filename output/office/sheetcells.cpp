/*
 * Moves blocks of cells between a sheet and a flat vector of CellValue. usedArea and heldAreas
 * turn UNO's inclusive addresses into a CellArea of start and counts; readCells and writeCells
 * take such an area and reach its values through rangeData. The vector runs row by row, so the
 * cell at row r and column c of the area is at r * columns + c. UNO exceptions caught here leave
 * through throwFailure.
 */
#include "sheetcells.h"

#include "officeerror.h"
#include "uno.h"
#include "unohandles.h"

#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>

using namespace css;

namespace corbel::office {

namespace {

// UNO takes the last row and column as inclusive, hence the minus 1: 3 rows from row 2 end at row
// 4. The area needs at least one row and one column, or it would end before it starts. UNO
// exceptions pass through, so call it inside a try block.
uno::Reference<sheet::XCellRangeData> rangeData(const SheetHandle& impl, const CellArea& area)
{
    const uno::Reference<table::XCellRange> range(
        impl.sheet->getCellRangeByPosition(area.firstColumn, area.firstRow, area.firstColumn + area.columns - 1,
                                           area.firstRow + area.rows - 1),
        uno::UNO_SET_THROW);
    return uno::Reference<sheet::XCellRangeData>(range, uno::UNO_QUERY_THROW);
}

} // namespace

CellArea usedArea(const Sheet& sheet)
{
    const SheetHandle& impl = *sheet.impl();
    try {
        const uno::Reference<sheet::XSheetCellCursor> cursor(impl.sheet->createCursor(), uno::UNO_SET_THROW);
        const uno::Reference<sheet::XUsedAreaCursor> used(cursor, uno::UNO_QUERY_THROW);
        // The first move, without expanding, shrinks the cursor to the start cell; the second
        // stretches it from there to the end. Passing false to the second would leave the last
        // cell alone.
        used->gotoStartOfUsedArea(false);
        used->gotoEndOfUsedArea(true);
        const table::CellRangeAddress a =
            uno::Reference<sheet::XCellRangeAddressable>(cursor, uno::UNO_QUERY_THROW)->getRangeAddress();
        // The end belongs to the area, so rows 2 to 6 count 6 - 2 + 1 = 5.
        return CellArea{a.StartRow, a.StartColumn, a.EndRow - a.StartRow + 1, a.EndColumn - a.StartColumn + 1};
    } catch (const uno::Exception&) {
        throwFailure(
            QStringLiteral("The used cells of the first sheet of %1 cannot be found.").arg(impl.document->fileName));
    }
}

std::vector<CellArea> heldAreas(const Sheet& sheet)
{
    const SheetHandle& impl = *sheet.impl();
    std::vector<CellArea> areas;
    try {
        // VALUE leaves out numbers formatted as dates or times, so DATETIME is needed beside it. A
        // cell with only a format or a note matches none of the four flags.
        const uno::Reference<sheet::XCellRangesQuery> query(impl.sheet, uno::UNO_QUERY_THROW);
        const uno::Reference<sheet::XSheetCellRanges> held(
            query->queryContentCells(sheet::CellFlags::VALUE | sheet::CellFlags::DATETIME | sheet::CellFlags::STRING |
                                     sheet::CellFlags::FORMULA),
            uno::UNO_SET_THROW);
        const uno::Sequence<table::CellRangeAddress> addresses = held->getRangeAddresses();
        areas.reserve(static_cast<std::size_t>(addresses.getLength()));
        for (const table::CellRangeAddress& a : addresses)
            areas.push_back({a.StartRow, a.StartColumn, a.EndRow - a.StartRow + 1, a.EndColumn - a.StartColumn + 1});
    } catch (const uno::Exception&) {
        throwFailure(
            QStringLiteral("The used cells of the first sheet of %1 cannot be found.").arg(impl.document->fileName));
    }
    return areas;
}

void readCells(const Sheet& sheet, const CellArea& area, std::vector<CellValue>& cells)
{
    const SheetHandle& impl = *sheet.impl();
    uno::Sequence<uno::Sequence<uno::Any>> data;
    uno::Sequence<table::CellRangeAddress> errors;
    try {
        // The error query below runs on this same range, not on the sheet, which keeps its
        // addresses, and the indexes computed from them, inside the area.
        const uno::Reference<sheet::XCellRangeData> range = rangeData(impl, area);
        data = range->getDataArray();
        // A formula's error reads as nothing: the cells that hold one are asked for apart.
        const uno::Reference<sheet::XSheetCellRanges> errorCells(
            uno::Reference<sheet::XCellRangesQuery>(range, uno::UNO_QUERY_THROW)
                ->queryFormulaCells(sheet::FormulaResult::ERROR),
            uno::UNO_SET_THROW);
        errors = errorCells->getRangeAddresses();
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The cells of the first sheet of %1 cannot be read.").arg(impl.document->fileName));
    }
    // The vector may still hold an earlier block, so kind and text are reset for each cell below.
    // number is set only for Kind::Number and means nothing for other kinds.
    cells.resize(static_cast<std::size_t>(area.rows) * static_cast<std::size_t>(area.columns));
    std::size_t k = 0;
    for (sal_Int32 r = 0; r < area.rows; ++r) {
        // A row or column missing from the answer reads as Empty.
        const uno::Sequence<uno::Any> row = r < data.getLength() ? data[r] : uno::Sequence<uno::Any>();
        for (sal_Int32 c = 0; c < area.columns; ++c, ++k) {
            CellValue& cell = cells[k];
            cell.kind = CellValue::Kind::Empty;
            cell.text.clear();
            if (c >= row.getLength()) continue;
            double number = 0;
            rtl::OUString text;
            // The extraction succeeds only for a numeric Any, so the text "12" goes on to the next
            // test and stays Text.
            if (row[c] >>= number) {
                cell.kind = CellValue::Kind::Number;
                cell.number = number;
            } else if ((row[c] >>= text) && !text.isEmpty()) {
                cell.kind = CellValue::Kind::Text;
                const rtl::OString utf8 = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
                cell.text.assign(utf8.getStr(), static_cast<std::size_t>(utf8.getLength()));
            }
        }
    }
    try {
        // Runs after the values, to overwrite what they left in these cells. The addresses are the
        // sheet's, while the index counts from the area's corner: in an area 4 columns wide from
        // row 10, column 2, an error at row 11, column 3 goes to 1 * 4 + 1 = 5. Each error cell
        // costs calls of its own.
        for (const table::CellRangeAddress& a : errors)
            for (sal_Int32 r = a.StartRow; r <= a.EndRow; ++r)
                for (sal_Int32 c = a.StartColumn; c <= a.EndColumn; ++c) {
                    const uno::Reference<text::XText> shown(impl.sheet->getCellByPosition(c, r), uno::UNO_QUERY_THROW);
                    const rtl::OString utf8 = rtl::OUStringToOString(shown->getString(), RTL_TEXTENCODING_UTF8);
                    CellValue& cell = cells[static_cast<std::size_t>(r - area.firstRow) * area.columns +
                                            static_cast<std::size_t>(c - area.firstColumn)];
                    cell.kind = CellValue::Kind::Error;
                    cell.text.assign(utf8.getStr(), static_cast<std::size_t>(utf8.getLength()));
                    if (cell.text.empty()) cell.text = "#VALUE!";
                }
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The cells of the first sheet of %1 cannot be read.").arg(impl.document->fileName));
    }
}

// cells must hold at least rows times columns values, as the index is not checked.
void writeCells(Sheet& sheet, const CellArea& area, const std::vector<CellValue>& cells)
{
    const SheetHandle& impl = *sheet.impl();
    uno::Sequence<uno::Sequence<uno::Any>> data(area.rows);
    uno::Sequence<uno::Any>* rows = data.getArray();
    std::size_t k = 0;
    for (sal_Int32 r = 0; r < area.rows; ++r) {
        rows[r].realloc(area.columns);
        // Taken after realloc, which may move the elements.
        uno::Any* row = rows[r].getArray();
        for (sal_Int32 c = 0; c < area.columns; ++c, ++k) {
            const CellValue& cell = cells[k];
            // An Empty cell goes as an empty string, and an Error as a plain text such as
            // "#DIV/0!".
            if (cell.kind == CellValue::Kind::Number)
                row[c] <<= cell.number;
            else
                row[c] <<= rtl::OStringToOUString(
                    rtl::OString(cell.text.data(), static_cast<sal_Int32>(cell.text.size())), RTL_TEXTENCODING_UTF8);
        }
    }
    try {
        // setDataArray needs data of exactly the range's shape; both are sized from the same area.
        rangeData(impl, area)->setDataArray(data);
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The cells of %1 cannot be written.").arg(impl.document->fileName));
    }
}

} // namespace corbel::office
