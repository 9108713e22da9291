#pragma once
// The message box the main window shows when a design run stops: the engine's words for the
// reason, titled "unsafe" for shear friction and "error" for every other stop, with the stop icon.

#include "design/stopreason.h"
#include "output/dialogs.h"

#include <QString>

namespace corbel::ui {

struct MessageBoxText {
    QString text;
    QString title;
    output::MessageIcon icon = output::MessageIcon::Stop;
};

MessageBoxText stopBox(const StopReason& reason);

} // namespace corbel::ui
