#pragma once
// The UNO objects behind Document and Sheet, shared by the layer's sources only.

#include "document.h"
#include "sheet.h"

#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include <QString>

namespace corbel::office {

struct Document::Impl {
    css::uno::Reference<css::lang::XComponent> component;
    QString fileName;
    bool headless = false; // its office has no display, so it has no window to show
};

struct Sheet::Impl {
    css::uno::Reference<css::sheet::XSpreadsheet> sheet;
    QString fileName; // of its document, for messages
};

} // namespace corbel::office
