#pragma once
// The message box the main window shows when a design run stops: the engine's words for the
// reason, titled "unsafe" for shear friction and "error" for every other stop, with the stop icon.
// An input error names the field and its rule on a second line: "Fcu (kg/cm2) must be above 0".

#include "design/stopreason.h"
#include "design/units.h"
#include "output/dialogs.h"

#include <QString>

namespace corbel::ui {

struct MessageBoxText {
    QString text;
    QString title;
    output::MessageIcon icon = output::MessageIcon::Stop;
};

// The field is named as `units` caption it; a check that stops the design gives its numbers on a
// second line, in `units` with `decimalSeparator`: "qu = 65.93 kg/cm2 is above 50 kg/cm2".
MessageBoxText stopBox(const StopReason& reason, const UnitSystem& units = UnitSystem::procedure(),
                       std::string_view decimalSeparator = ".");

} // namespace corbel::ui
