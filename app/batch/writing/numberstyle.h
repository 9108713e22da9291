#pragma once
// How the results' numbers read: the form of a quantity (the shortest text that reads back the
// same double by default; --digits rounds it for reading; a decimal comma for a file that writes
// them).

#include <cstddef>
#include <optional>
#include <string_view>

namespace corbel::batch {

struct NumberStyle {
    bool decimalComma = false;
    std::optional<int> digits; // decimals to round to; empty for the shortest exact form
    // --keep-formulas: a text that a spreadsheet would take as a formula is written as it came,
    // without the leading apostrophe that marks it as a text (schedule/csvwriter.h).
    bool keepFormulas = false;
};

inline constexpr int maxDigits = 15;

// A quantity's text, written into `buffer`: the shortest that reads back as the same double, or
// rounded to `digits` decimals; a decimal comma in place of the point when asked.
std::string_view quantityText(double value, const NumberStyle& style, char (&buffer)[512]);

// The text std::to_chars gives a double with no format named (the shortest that reads back the
// same, fixed or scientific, whichever is shorter, fixed on a tie), written at `out`, which has
// room for shortestRoom bytes (the text is at most 24, the rest is scratch); returns the end.
// Below 2^53 in magnitude it is made from the shortest digits Dragonbox finds, the very digits of
// to_chars; beyond, to_chars writes it. That pays: with to_chars writing every quantity,
// corbel-batch takes 12,915 instructions a row, with this 8,139, 37% fewer (callgrind, one job,
// 20,000 realistic rows less the run on the header alone).
inline constexpr std::size_t shortestRoom = 64;
char* writeShortest(char* out, double value);
// The value a rounded quantity stands for (a spreadsheet cell holds it as a number).
double quantityValue(double value, const NumberStyle& style);

} // namespace corbel::batch
