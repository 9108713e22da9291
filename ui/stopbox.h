#pragma once
// The message box the main window shows when a design run stops: the engine's words for the
// reason, titled as its cause says ("unsafe" for shear friction, "error" for every other stop),
// with the stop icon. An input error names the field and its rule on a second line: "Fcu (kg/cm2)
// must be above 0".

#include "design/record.h"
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

// Why the run of `design` stopped. The field is named as `units` caption it; a limit that stops
// the design gives its numbers on a second line, in `units` with `decimalSeparator`: "qu = 65.93
// kg/cm2 is above 50 kg/cm2".
MessageBoxText stopBox(const DesignRecord& design, const UnitSystem& units = UnitSystem::tCm(),
                       std::string_view decimalSeparator = ".");

} // namespace corbel::ui
