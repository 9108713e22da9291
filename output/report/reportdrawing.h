#pragma once
// The corbel's drawing (output/drawing/corbeldrawing.h) painted with a QPainter into a box of the
// report's page, at the largest of the usual scales that fits it: the same drawing the DXF holds,
// its lines in the window's sketch's colours, its words in the report's typeface.

#include "output/drawing/corbeldrawing.h"
#include "output/drawing/drawing.h"

#include <QRectF>

class QPainter;

namespace corbel::output {

// Lays the drawing of `geometry` out for `box` (device units, `unitsPerMm` of them a mm), its
// words measured in the report's typeface on the painter's device, and paints it there; gives
// the drawing as painted. `style`'s sheet and words are the box's and the typeface's.
Drawing drawCorbel(QPainter& painter, const QRectF& box, double unitsPerMm, const CorbelGeometry& geometry,
                   DrawingStyle style);

// Paints `drawing` with its sheet on `box`.
void paintDrawing(QPainter& painter, const QRectF& box, double unitsPerMm, const Drawing& drawing);

} // namespace corbel::output
