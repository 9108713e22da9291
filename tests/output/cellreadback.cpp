/*
 * Looks up one cell of an open sheet through UNO and reports its kind of content, its number, its
 * text or its lock. Each reader goes through cellAt, which turns a UNO exception in the lookup
 * into a std::runtime_error that names the cell. A UNO exception raised after the lookup reaches
 * the caller as it is.
 */
#include "cellreadback.h"

#include "uno.h"
#include "unohandles.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/CellProtection.hpp>

#include <stdexcept>

using namespace css;

namespace corbel::test {

namespace {

uno::Reference<table::XCell> cellAt(const office::Sheet& sheet, const QString& reference)
{
    try {
        // UNO_SET_THROW makes an empty reference throw, so both kinds of failure end in the catch
        // below.
        const uno::Reference<table::XCellRange> range(sheet.impl()->sheet->getCellRangeByName(office::toUno(reference)),
                                                      uno::UNO_SET_THROW);
        return uno::Reference<table::XCell>(range->getCellByPosition(0, 0), uno::UNO_SET_THROW);
    } catch (const uno::Exception&) {
        throw std::runtime_error("no cell " + reference.toStdString());
    }
}

} // namespace

CellContent cellContent(const office::Sheet& sheet, const QString& reference)
{
    switch (cellAt(sheet, reference)->getType()) {
    case table::CellContentType_VALUE: return CellContent::Number;
    case table::CellContentType_TEXT: return CellContent::Text;
    case table::CellContentType_FORMULA: return CellContent::Formula;
    default: return CellContent::Empty;
    }
}

double cellNumber(const office::Sheet& sheet, const QString& reference) { return cellAt(sheet, reference)->getValue(); }

QString cellText(const office::Sheet& sheet, const QString& reference)
{
    return office::fromUno(uno::Reference<text::XText>(cellAt(sheet, reference), uno::UNO_QUERY_THROW)->getString());
}

bool cellLocked(const office::Sheet& sheet, const QString& reference)
{
    util::CellProtection protection;
    const uno::Reference<beans::XPropertySet> cell(cellAt(sheet, reference), uno::UNO_QUERY_THROW);
    // The extraction returns false when the property holds another type; without the test, a
    // default-made protection would be reported as the cell's.
    if (!(cell->getPropertyValue(office::toUno(QStringLiteral("CellProtection"))) >>= protection))
        throw std::runtime_error("no protection of cell " + reference.toStdString());
    return protection.IsLocked;
}

} // namespace corbel::test
