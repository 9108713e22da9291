#pragma once
// The design report's one A4 page, portrait: the heading with the project lines and the date;
// the inputs beside the drawing of the corbel; the steps of the design; the bars and stirrups
// chosen, the window's result lines and the code checks as the window tells them. Real text and
// vector lines, so that a PDF of it can be searched and its text copied.

#include "reportcontent.h"
#include "reportdrawing.h"

#include <QString>

#include <string>

class QPagedPaintDevice;

namespace corbel::output {

// Paints the report on the device's first page, which it sets to A4 portrait with no margins.
// False when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const DesignReport& report, const CorbelDrawing& drawing,
                 const std::string& decimalSeparator);

} // namespace corbel::output
