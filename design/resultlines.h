#pragma once
// The three result lines of the main window, empty while no design stands.

#include <cstdint>
#include <string>
#include <string_view>

namespace corbel {

struct ResultLines {
    std::string mainSteel;          // Label25
    std::string verticalStirrups;   // Label26
    std::string horizontalStirrups; // Label27

    friend bool operator==(const ResultLines& x, const ResultLines& y)
    {
        return x.mainSteel == y.mainSteel && x.verticalStirrups == y.verticalStirrups &&
               x.horizontalStirrups == y.horizontalStirrups;
    }
};

// "As= 8.59 cm2   use 5 bars": As already rounded to two places.
std::string mainSteelLine(double roundedAs, std::int64_t nMain, std::string_view decimalSeparator);
// "use 3 stirrups"
std::string horizontalStirrupLine(std::int64_t nH);
// "stirrup @ 15 cm"
std::string verticalStirrupLine(std::int64_t sV);

} // namespace corbel
