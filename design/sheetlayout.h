#pragma once
// A calculation sheet that a design code fills: a spreadsheet template of its own, and what goes
// into which cell of its first sheet. A code that has one gives it (DesignCode::sheet); the calc.
// sheet command (output/calcsheet/) opens the template and writes the cells, and tells a design of
// a code without one that its report is its calculation.

#include "record.h"
#include "units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel {

struct SheetEntry {
    std::string reference;                                    // single-cell reference in lower case, as "e6"
    std::string what;                                         // the quantity it holds, for messages
    enum class Kind { None, Number, Text } kind = Kind::None; // None: it cannot be formed
    double number = 0;
    std::string text;
    std::string whyNoValue; // says why, when there is none
};

struct SheetLayout {
    std::string_view templateName; // the template's file, beside the program: "short_cantilever"
    // The inputs and results of a standing design, in the order written; `stamp` the date and time.
    std::vector<SheetEntry> (*cells)(const DesignRecord& record, const std::string& stamp);
    // The code checks' verdicts and words, numbers with `decimalSeparator`.
    std::vector<SheetEntry> (*checkCells)(const DesignRecord& record, std::string_view decimalSeparator);
    // The title block's cells, unlocked in the protected sheet.
    std::string_view project, mark, designedBy, checkedBy;
    // The heading's second line for a design typed in `typed`, and its cell; empty when the
    // design was typed in the sheet's own units.
    std::string_view unitsCell;
    std::string (*unitsLine)(const UnitSystem& typed);
};

} // namespace corbel
