#pragma once
// The fixed elevation of a column with its corbel, drawn on the main window's background right
// of the frames. Only its two load captions change, and those are labels of their own.

#include "twips.h"

class QPainter;

namespace corbel::ui {

void drawSketch(QPainter& painter, const TwipsScale& scale);

} // namespace corbel::ui
