#pragma once
// The three result lines of the main window, empty while no design stands.

#include "linetext.h"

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

// "As= 8.59 cm2   use 5 bars": As already rounded to two places.
LineText mainSteelLine(double roundedAs, std::int64_t nMain, std::string_view decimalSeparator);
// "use 3 stirrups"
LineText horizontalStirrupLine(std::int64_t nH);
// "stirrup @ 15 cm"
LineText verticalStirrupLine(std::int64_t sV);

// The same lines, written into `line` (emptied first).
void writeMainSteelLine(LineText& line, double roundedAs, std::int64_t nMain, std::string_view decimalSeparator);
void writeHorizontalStirrupLine(LineText& line, std::int64_t nH);
void writeVerticalStirrupLine(LineText& line, std::int64_t sV);

} // namespace corbel
