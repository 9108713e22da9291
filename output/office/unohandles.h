#pragma once
// The UNO objects behind Document and Sheet, shared by the layer's sources only. It sits below
// both classes, which hold them by pointer, so that neither needs the other's header for them.

#include "officeerror.h"
#include "officeprocess.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include <QString>

#include <memory>

namespace corbel::office {

struct DocumentHandle {
    css::uno::Reference<css::lang::XComponent> component;
    QString fileName;
    bool headless = false;                // its office has no display, so it has no window to show
    bool stored = false;                  // fileName is a file it stored, which its office holds a lock file of
    std::weak_ptr<OfficeProcess> process; // told of each store, while its office is there
};

struct SheetHandle {
    css::uno::Reference<css::sheet::XSpreadsheet> sheet;
    std::shared_ptr<DocumentHandle> document; // for its file name in messages
};

// Told when a call fails because the office is gone: the connection to it closes when its process
// ends, and every call made through it then throws DisposedException.
inline const QString officeEnded = QStringLiteral("LibreOffice ended unexpectedly: it crashed or was stopped.");

// Throws what the failed call means: that the office has ended, or else `what`. Only for use inside
// a catch block of a UNO exception.
[[noreturn]] inline void throwFailure(const QString& what)
{
    try {
        throw;
    } catch (const css::lang::DisposedException&) {
        throw OfficeError(officeEnded);
    } catch (...) {
        throw OfficeError(what);
    }
}

} // namespace corbel::office
