#pragma once
// How the main window names an input field in its messages: by the caption the user reads
// beside it, with its unit ("Fcu (kg/cm2)", "a (cm)"), so that a message points at one field.

#include "design/inputfields.h"

#include <QString>

namespace corbel::ui {

QString fieldName(Input input);

} // namespace corbel::ui
