#pragma once
// The design report's one A4 page, portrait: the heading with the project lines and the date;
// the inputs beside the drawing of the corbel; the steps of the design; the bars and stirrups
// chosen, the window's result lines and the code checks as the window tells them. Real text and
// vector lines, so that a PDF of it can be searched and its text copied.

#include "output/drawing/corbeldrawing.h"
#include "reportcontent.h"

#include <QString>

#include <string>

class QPagedPaintDevice;
class QPainter;

namespace corbel::output {

// Paints the report on the device's first page, which it sets to A4 portrait with no margins.
// False when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const DesignReport& report, const CorbelGeometry& geometry,
                 const DrawingStyle& style);

// The device's pages made A4 portrait with no margins, as the report's.
void setA4(QPagedPaintDevice& device);

// The report on the page the painter is on (`unitsPerMm` device units a mm), with `footer` at
// the right of its foot (the calculation package's "C12, page 3 of 12"; nothing when empty).
void paintReportPage(QPainter& painter, double unitsPerMm, const DesignReport& report, const CorbelGeometry& geometry,
                     const DrawingStyle& style, const QString& footer);

// The foot of a page of the report's: the program's name at its left, `right` at its right.
void pageFooter(QPainter& painter, double unitsPerMm, const QString& right);

} // namespace corbel::output
