#include "resultlines.h"

#include "numberformat.h"

#include <charconv>

namespace corbel {

namespace {

constexpr std::size_t wholeRoom = 20; // an int64's digits and sign

void appendWhole(LineText& line, std::int64_t n)
{
    if (char* at = line.room(wholeRoom)) {
        line.grow(static_cast<std::size_t>(std::to_chars(at, at + wholeRoom, n).ptr - at));
        return;
    }
    char digits[wholeRoom];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    line.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// "As= 8.59 cm2   use 5 bars": As already rounded as the line states it.
void writeMainSteelLine(LineText& line, double roundedAs, std::int64_t nMain, std::string_view decimalSeparator,
                        std::string_view areaUnit)
{
    line.clear();
    line.append("As= ");
    if (decimalSeparator == ".") {
        // The usual separator: the digits written in place.
        if (char* at = line.room(generalDigitsRoom)) {
            line.grow(static_cast<std::size_t>(writeGeneralDigits(at, roundedAs) - at));
        } else {
            char digits[generalDigitsRoom];
            line.append(
                std::string_view(digits, static_cast<std::size_t>(writeGeneralDigits(digits, roundedAs) - digits)));
        }
    } else {
        char digits[generalDigitsRoom];
        const char* const end = writeGeneralDigits(digits, roundedAs);
        const char* from = digits;
        for (const char* p = digits; p != end; ++p) {
            if (*p != '.') continue;
            line.append(std::string_view(from, static_cast<std::size_t>(p - from)));
            line.append(decimalSeparator);
            from = p + 1;
        }
        line.append(std::string_view(from, static_cast<std::size_t>(end - from)));
    }
    line.append(" ");
    line.append(areaUnit);
    line.append("   use ");
    appendWhole(line, nMain);
    line.append(" bars");
}

} // namespace

void writeResultLines(const DesignState& state, const UnitSystem& units, std::string_view decimalSeparator,
                      ResultLines& lines)
{
    const double As = units.fromProcedure(Dimension::Area, state.As);
    writeMainSteelLine(lines.mainSteel, roundHalfEven(As, units.mainSteelPlaces()), state.nMain, decimalSeparator,
                       units.unitName(Dimension::Area));

    lines.horizontalStirrups.clear();
    lines.horizontalStirrups.append("use ");
    appendWhole(lines.horizontalStirrups, state.nH);
    lines.horizontalStirrups.append(" stirrups");

    // The spacings are whole in any units the engine knows: 15 cm, 150 mm.
    const auto sV = static_cast<std::int64_t>(units.fromProcedure(Dimension::Length, static_cast<double>(state.sV)));
    lines.verticalStirrups.clear();
    lines.verticalStirrups.append("stirrup @ ");
    appendWhole(lines.verticalStirrups, sV);
    lines.verticalStirrups.append(" ");
    lines.verticalStirrups.append(units.unitName(Dimension::Length));
}

ResultLines resultLines(const DesignState& state, const UnitSystem& units, std::string_view decimalSeparator)
{
    ResultLines lines;
    writeResultLines(state, units, decimalSeparator, lines);
    return lines;
}

} // namespace corbel
