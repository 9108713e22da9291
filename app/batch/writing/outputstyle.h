#pragma once
// What the results hold and how their numbers read: the columns written, in order (all of them
// by default; --columns chooses), and the form of a quantity (the shortest text that reads back
// the same double by default; --digits rounds it for reading; a decimal comma for a file that
// writes them).

#include "schedule/columns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::batch {

struct OutputColumn {
    enum class Kind { Input, Status, Message, Warnings, Quantity, Line, Suggestion };
    Kind kind;
    std::size_t index = 0; // the input's column; the place in resultQuantities, lineColumns or suggestColumns

    friend bool operator==(const OutputColumn& x, const OutputColumn& y)
    {
        return x.kind == y.kind && x.index == y.index;
    }
};
using OutputColumns = std::vector<OutputColumn>;

// The input's columns as given, then every result column, and with `suggest` the suggestion's.
OutputColumns allColumns(std::size_t inputColumns, bool suggest = false);

// The columns that `list` names, separated by commas, in its order: an input column by its name
// in the header (or by the input's symbol), status, message, warnings, a quantity, a line, and
// with `suggest` a column of the suggestion. Throws std::invalid_argument saying which name is
// unknown or given twice.
OutputColumns chosenColumns(std::string_view list, const schedule::HeaderMap& map, bool suggest = false);

// The column's name in the output's header, and the unit its units row gives it (for an input
// column, what `inputUnits`, the units row of the input's columns, says; for a quantity, its unit
// in `results`).
std::string_view columnName(const OutputColumn& column, const std::vector<std::string>& inputHeader);
std::string_view columnUnit(const OutputColumn& column, const std::vector<std::string>& inputUnits,
                            const UnitSystem& results);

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
