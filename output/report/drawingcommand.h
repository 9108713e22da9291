#pragma once
// The drawing of the standing design as a DXF file for the drafters (Ctrl+Shift+D in the window),
// asked for as the report is:
//
//   designed? --no--> the print's refusal, "  design first then print  ", nothing else
//   save dialog (".dxf" added to a name without it) -> the drawing (output/drawing/) of the
//   inputs as the design read them, as DXF, written into a temporary file beside the chosen name
//   which takes its place once complete -> opened with the desktop's program for DXF files, or
//   the user told where it is.
//
// A drawing that cannot be written is told with the file's name, which then holds what it held.

#include "output/report/reportcommand.h"

#include <QString>

namespace corbel::output {

inline const char* const drawingFilter = "DXF, the corbel's drawing in mm at full size (*.dxf)";

// The name the drawing is written under: the chosen one, with ".dxf" added when it has another
// extension or none.
QString drawingName(const QString& chosen);

// The request's fields, project, date and field names are the report's; the drawing reads the
// fields and the state.
void drawingCommand(const ReportRequest& request);

// Writes the drawing of `request`'s design as DXF under `path`, whole or not at all; what went
// wrong, or an empty text.
QString writeDrawing(const ReportRequest& request, const QString& path);

} // namespace corbel::output
