/*
 * Protects and unprotects a sheet and writes single cells in it, asking the sheet for the UNO
 * interface it needs on each call. Sheet itself holds only the shared handle. The cell writers
 * first find their cell by name, then set a number or a text in it. UNO exceptions are caught here
 * and leave as an OfficeError that names the document.
 */
#include "sheet.h"

#include "officeerror.h"
#include "uno.h"
#include "unohandles.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XProtectable.hpp>

using namespace css;

namespace corbel::office {

namespace {

uno::Reference<table::XCell> cellAt(const SheetHandle& impl, const QString& reference)
{
    try {
        // UNO_SET_THROW turns an empty answer into an exception, so it ends in the handler below
        // too.
        const uno::Reference<table::XCellRange> range(impl.sheet->getCellRangeByName(toUno(reference)),
                                                      uno::UNO_SET_THROW);
        // Positions count from the range's own corner, so for "e6" 0, 0 is E6 itself.
        return uno::Reference<table::XCell>(range->getCellByPosition(0, 0), uno::UNO_SET_THROW);
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The first sheet of %1 has no cell %2.").arg(impl.document->fileName, reference));
    }
}

uno::Reference<util::XProtectable> protection(const SheetHandle& impl)
{
    // UNO_QUERY gives an empty reference instead of throwing, so a missing interface gets its own
    // message.
    const uno::Reference<util::XProtectable> p(impl.sheet, uno::UNO_QUERY);
    if (!p.is())
        throw OfficeError(QStringLiteral("The first sheet of %1 cannot be protected.").arg(impl.document->fileName));
    return p;
}

} // namespace

void Sheet::unprotect(const QString& password)
{
    // A refused password arrives as IllegalArgumentException. That is itself a uno::Exception, so
    // its handler must stand before the general one.
    try {
        protection(*impl_)->unprotect(toUno(password));
    } catch (const lang::IllegalArgumentException&) {
        throw OfficeError(QStringLiteral("The first sheet of %1 does not unprotect with the sheet password.")
                              .arg(impl_->document->fileName));
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The first sheet of %1 cannot be unprotected.").arg(impl_->document->fileName));
    }
}

void Sheet::protect(const QString& password)
{
    try {
        protection(*impl_)->protect(toUno(password));
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The first sheet of %1 cannot be protected.").arg(impl_->document->fileName));
    }
}

bool Sheet::isProtected() const
{
    try {
        return protection(*impl_)->isProtected();
    } catch (const uno::Exception&) {
        throwFailure(
            QStringLiteral("The protection of the first sheet of %1 cannot be read.").arg(impl_->document->fileName));
    }
}

void Sheet::setNumber(const QString& reference, double value)
{
    // Outside the try block, because cellAt reports its own failures with its own message.
    const uno::Reference<table::XCell> cell = cellAt(*impl_, reference);
    try {
        cell->setValue(value);
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("Cell %1 of %2 cannot be written.").arg(reference, impl_->document->fileName));
    }
}

void Sheet::setText(const QString& reference, const QString& text)
{
    const uno::Reference<table::XCell> cell = cellAt(*impl_, reference);
    try {
        // setString stores the characters as they are: "12" becomes a text, not a number.
        uno::Reference<text::XText>(cell, uno::UNO_QUERY_THROW)->setString(toUno(text));
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("Cell %1 of %2 cannot be written.").arg(reference, impl_->document->fileName));
    }
}

} // namespace corbel::office
