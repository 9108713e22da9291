#pragma once
// A drawing (drawing.h) as a DXF file for the drafters, written by dxflib: AutoCAD 2000 (AC1015)
// ASCII, in millimetres ($INSUNITS 4) at full size, on the layers CONCRETE, MAIN-STEEL,
// H-STIRRUPS, V-STIRRUPS, DIMENSIONS and TEXT.
//
// Each mark becomes the entity a drafter would draw: a LINE, an LWPOLYLINE (closed for a
// rectangle, a SOLID under a filled one), a CIRCLE of the bar's own radius for each main bar cut,
// a TEXT placed by its alignment point, and a dimension as its LINE with a tick at each end and
// its words beside it (dxflib writes no DIMENSION's block, without which a reader shows nothing).
// Words beyond ASCII are written as \U+XXXX, as the drawing's code page asks.

#include "output/drawing/drawing.h"

#include <string>

namespace corbel::output {

// The whole file's text.
std::string dxfDrawing(const Drawing& drawing);

} // namespace corbel::output
