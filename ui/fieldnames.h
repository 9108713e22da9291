#pragma once
// How the main window names an input field: its caption and tooltip, with the unit of its input
// in the units shown ("Qu (ton)", "a (cm)"), the load captions of the sketch ("Qu = 30 ton"),
// and its name in messages, the caption with its unit ("Fcu (kg/cm2)"), so that a message
// points at one field.

#include "design/inputfields.h"
#include "design/units.h"

#include <QString>

namespace corbel::ui {

QString fieldName(Input input, const UnitSystem& units = UnitSystem::procedure());

// The caption beside the window field Text<textNumber>, and its tooltip (empty when none).
QString fieldCaption(int textNumber, const UnitSystem& units);
QString fieldTooltip(int textNumber, const UnitSystem& units);
// The heading of the stresses' frame, "stress units (kg/cm2)".
QString stressUnitsCaption(const UnitSystem& units);
// The sketch's caption of a load field's text: "Qu = 30 ton".
QString loadCaption(Input load, const QString& text, const UnitSystem& units);

} // namespace corbel::ui
