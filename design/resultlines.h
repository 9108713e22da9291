#pragma once
// The three result lines of the main window, empty while no design stands: what a completed
// design says, in the user's units. Each code writes its own (DesignCode::writeLines) with the
// pieces below, which write in place without a heap allocation.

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

// A whole number appended to a line.
void appendWhole(LineText& line, std::int64_t n);
// A number in the general form (numberformat.h) appended to a line, its decimal point written as
// `decimalSeparator`.
void appendGeneral(LineText& line, double value, std::string_view decimalSeparator);

} // namespace corbel
