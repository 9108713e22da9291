#pragma once
// How the main window names an input field under a design code: its caption and tooltip, with the
// unit of its input in the units shown ("Qu (ton)", "a (cm)"), the load captions of the sketch
// ("Qu = 30 ton"), and its name in messages, the caption with its unit ("Fcu (kg/cm2)"), so that a
// message points at one field.

#include "design/designcode.h"
#include "design/units.h"

#include <QString>

#include <cstddef>

namespace corbel::ui {

// The name in messages of `code`'s input at `input` in its table.
QString fieldName(const DesignCode& code, std::size_t input, const UnitSystem& units = UnitSystem::tCm());

// The caption beside the window field Text<textNumber>, and its tooltip (empty when none), for
// the input of `code` it holds; empty for a field that holds none.
QString fieldCaption(const DesignCode& code, int textNumber, const UnitSystem& units);
QString fieldTooltip(const DesignCode& code, int textNumber, const UnitSystem& units);
// The heading of the stresses' frame, "stress units (kg/cm2)".
QString stressUnitsCaption(const DesignCode& code, const UnitSystem& units);
// The sketch's caption of a load field's text: "Qu = 30 ton".
QString loadCaption(const InputSpec& load, const QString& text, const UnitSystem& units);

} // namespace corbel::ui
