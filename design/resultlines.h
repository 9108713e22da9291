#pragma once
// The three result lines of the main window, empty while no design stands: what a completed
// design says, in the user's units.

#include "designdata.h"
#include "linetext.h"
#include "units.h"

#include <cstdint>
#include <string_view>

namespace corbel {

struct ResultLines {
    LineText mainSteel;          // Label25
    LineText verticalStirrups;   // Label26
    LineText horizontalStirrups; // Label27

    friend bool operator==(const ResultLines& x, const ResultLines& y)
    {
        return x.mainSteel == y.mainSteel && x.verticalStirrups == y.verticalStirrups &&
               x.horizontalStirrups == y.horizontalStirrups;
    }
};

// The lines of the completed design in `state`, As rounded as `units` state it, written into
// `lines` (each emptied first):
//   "As= 8.59 cm2   use 5 bars"
//   "stirrup @ 15 cm"
//   "use 3 stirrups"
void writeResultLines(const DesignState& state, const UnitSystem& units, std::string_view decimalSeparator,
                      ResultLines& lines);
ResultLines resultLines(const DesignState& state, const UnitSystem& units, std::string_view decimalSeparator);

} // namespace corbel
