#pragma once
// What the results hold: the columns written, in order (all of them by default; --columns
// chooses), each with its name and unit in the output's header and units row.

#include "design/codes.h"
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
    // The input's column; the place in the code's result quantities (schedule::resultQuantities),
    // in lineColumns, or in its search's suggestion columns.
    std::size_t index = 0;

    friend bool operator==(const OutputColumn& x, const OutputColumn& y)
    {
        return x.kind == y.kind && x.index == y.index;
    }
};
// The columns of one output, and the design code whose results they are.
struct OutputColumns : std::vector<OutputColumn> {
    const DesignCode* code = &defaultCode();
};

// The input's columns as given, then every result column of `code`, and with `suggest` the
// suggestion's.
OutputColumns allColumns(const DesignCode& code, std::size_t inputColumns, bool suggest = false);

// The columns that `list` names, separated by commas, in its order: an input column by its name
// in the header (or by the input's symbol), status, message, warnings, a quantity, a line, and
// with `suggest` a column of the suggestion, of the map's code. Throws std::invalid_argument saying
// which name is unknown or given twice.
OutputColumns chosenColumns(std::string_view list, const schedule::HeaderMap& map, bool suggest = false);

// The column's name in the output's header, and the unit its units row gives it (for an input
// column, what `inputUnits`, the units row of the input's columns, says; for a quantity, its unit
// in `results`).
std::string_view columnName(const DesignCode& code, const OutputColumn& column,
                            const std::vector<std::string>& inputHeader);
std::string_view columnUnit(const DesignCode& code, const OutputColumn& column,
                            const std::vector<std::string>& inputUnits, const UnitSystem& results);

} // namespace corbel::batch
