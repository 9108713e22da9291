#pragma once
// The drawing of a designed corbel (drawing.h), as the report shows it and the DXF holds it: an
// elevation with the column face, the two loads, the main bars, the horizontal stirrups over 2/3 d
// below them, the vertical stirrups at their spacing and the dimensions a, y, t and te; beside it
// the section at the column face with its width b, the cover, the main bars one by one and the
// vertical stirrups' branches; below them the legend, which says what each kind of bar is, the
// scale, and anything the drawing leaves out.
//
// The corbel is drawn at full size, the origin where the column face meets the corbel's top face.
// Its words name their units through a UnitSystem, and its numbers are written as the report's.

#include "corbelgeometry.h"
#include "design/units.h"
#include "drawing.h"

#include <string>

namespace corbel::output {

struct DrawingStyle {
    const UnitSystem* units = &UnitSystem::tCm();
    std::string decimalSeparator = ".";
    // The paper the drawing is laid out on, in mm: it is drawn at the largest of the usual scales
    // at which the elevation and the section fit it beside the room for their words.
    double sheetWidth = 120, sheetHeight = 100;
    // The words: the typeface's em on paper and the height of one line of them, in mm (6.5 points
    // of Liberation Sans, the report's; the report gives the height its typeface measures).
    double textSize = 6.5 * 25.4 / 72;
    double lineHeight = 1.15 * 6.5 * 25.4 / 72;
};

Drawing corbelDrawing(const CorbelGeometry& geometry, const DrawingStyle& style = {});

// The least radius on paper at which a bar cut in the section is drawn, so that a thin bar at a
// small scale still shows.
inline constexpr double leastBarRadius = 0.4; // mm

} // namespace corbel::output
