/*
 * Turns the choice of output columns into a list of kind and index pairs, and each pair back into
 * a header name and a unit. allColumns and chosenColumns build the list, both finding result names
 * through resultColumnNamed; columnName and columnUnit read it. An index counts in a different
 * table for each kind, so a list has to be read with the design code it was built for, which both
 * builders store in it.
 */
#include "outputcolumns.h"

#include "design/search.h"

#include <stdexcept>

namespace corbel::batch {

using schedule::HeaderMap;
using schedule::lineColumns;
using schedule::messageColumn;
using schedule::resultColumns;
using schedule::resultQuantities;
using schedule::statusColumn;
using schedule::warningsColumn;

namespace {

// Strips spaces only, so a tab stays part of the name. The result views the same characters as `s`
// and lives no longer than they do.
std::string_view trimmedName(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The tables are tried in a fixed order and the first match wins, so a name found in two of them
// means the earlier one. Empty when none has it.
std::optional<OutputColumn> resultColumnNamed(const DesignCode& code, std::string_view name)
{
    using Kind = OutputColumn::Kind;
    if (name == statusColumn) return OutputColumn{Kind::Status};
    if (name == messageColumn) return OutputColumn{Kind::Message};
    if (name == warningsColumn) return OutputColumn{Kind::Warnings};
    const std::vector<std::size_t> quantities = resultQuantities(code);
    // The index kept is the place in `quantities`, not in code.kept: with quantities {2, 5}, the
    // name of kept[5] gives index 1. columnName and columnUnit go through resultQuantities again
    // to get back to 5.
    for (std::size_t i = 0; i < quantities.size(); ++i)
        if (code.kept[quantities[i]].name == name) return OutputColumn{Kind::Quantity, i};
    for (std::size_t i = 0; i < lineColumns.size(); ++i)
        if (lineColumns[i] == name) return OutputColumn{Kind::Line, i};
    const Table<SuggestColumn>& suggest = code.search->columns;
    for (std::size_t i = 0; i < suggest.size(); ++i)
        if (suggest[i].name == name) return OutputColumn{Kind::Suggestion, i};
    return std::nullopt;
}

} // namespace

OutputColumns allColumns(const DesignCode& code, std::size_t inputColumns, bool suggest)
{
    OutputColumns columns;
    columns.code = &code;
    for (std::size_t i = 0; i < inputColumns; ++i) columns.push_back({OutputColumn::Kind::Input, i});
    // Dereferenced unchecked: each name that resultColumns gives must be one that
    // resultColumnNamed finds.
    for (std::string_view name : resultColumns(code)) columns.push_back(*resultColumnNamed(code, name));
    if (suggest)
        for (std::size_t i = 0; i < code.search->columns.size(); ++i)
            columns.push_back({OutputColumn::Kind::Suggestion, i});
    return columns;
}

OutputColumns chosenColumns(std::string_view list, const HeaderMap& map, bool suggest)
{
    OutputColumns columns;
    columns.code = map.code;
    // One name a turn; the return after the last name is the only way out besides a throw. For
    // "mark, status" the first turn takes "mark" and leaves " status", which is trimmed; no comma
    // is then found, substr takes the whole rest and the list is done. An empty list still gives
    // one name, the empty one, looked up like the others.
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view name = trimmedName(list.substr(0, comma));
        std::optional<OutputColumn> column;
        // Header names come first, so an input column named like a result column hides that
        // result. Of two equal header names the first is taken.
        for (std::size_t i = 0; i < map.names.size() && !column; ++i)
            if (map.names[i] == name) column = OutputColumn{OutputColumn::Kind::Input, i};
        // An input known by its symbol but without a column in this schedule leaves `column`
        // empty, and the name goes on to the result columns.
        if (!column)
            if (const std::optional<std::size_t> input = inputNamed(*map.code, name))
                if (const std::optional<std::size_t> at = map.columnOf[*input])
                    column = OutputColumn{OutputColumn::Kind::Input, *at};
        if (!column) column = resultColumnNamed(*map.code, name);
        if (!column)
            throw std::invalid_argument("--columns names \"" + std::string(name) +
                                        "\", which is neither a column of the input nor one the tool writes");
        if (column->kind == OutputColumn::Kind::Suggestion && !suggest)
            throw std::invalid_argument("--columns names \"" + std::string(name) +
                                        "\", which is written only with --suggest");
        // Compares the columns found, not the names typed, so a header name and the symbol of the
        // same input column count as twice.
        for (const OutputColumn& before : columns)
            if (before == *column) throw std::invalid_argument("--columns names \"" + std::string(name) + "\" twice");
        columns.push_back(*column);
        if (comma == std::string_view::npos) return columns;
        list.remove_prefix(comma + 1);
    }
}

std::string_view columnName(const DesignCode& code, const OutputColumn& column,
                            const std::vector<std::string>& inputHeader)
{
    using Kind = OutputColumn::Kind;
    // The index is not checked here; it must come from a list built for this header and this code.
    switch (column.kind) {
    case Kind::Input: return inputHeader[column.index];
    case Kind::Status: return statusColumn;
    case Kind::Message: return messageColumn;
    case Kind::Warnings: return warningsColumn;
    case Kind::Quantity: return code.kept[resultQuantities(code)[column.index]].name;
    case Kind::Line: return lineColumns[column.index];
    case Kind::Suggestion: return code.search->columns[column.index].name;
    }
    return {};
}

std::string_view columnUnit(const DesignCode& code, const OutputColumn& column,
                            const std::vector<std::string>& inputUnits, const UnitSystem& results)
{
    // The units row may be shorter than the header: with 3 units, the column at index 4 gets an
    // empty unit.
    if (column.kind == OutputColumn::Kind::Input)
        return column.index < inputUnits.size() ? std::string_view(inputUnits[column.index]) : std::string_view();
    if (column.kind == OutputColumn::Kind::Quantity)
        return unitOf(code.kept[resultQuantities(code)[column.index]], results);
    // A suggestion column has no dimension of its own; it takes that of the input or the kept
    // quantity it points to.
    if (column.kind == OutputColumn::Kind::Suggestion) {
        const SuggestColumn& suggest = code.search->columns[column.index];
        return results.unitName(suggest.isInput ? code.inputs[suggest.index].dimension
                                                : code.kept[suggest.index].dimension);
    }
    return {};
}

} // namespace corbel::batch
