#include "outputcolumns.h"

#include <stdexcept>

namespace corbel::batch {

using schedule::HeaderMap;
using schedule::lineColumns;
using schedule::messageColumn;
using schedule::resultColumns;
using schedule::resultQuantities;
using schedule::statusColumn;
using schedule::suggestColumns;
using schedule::suggestDimensions;
using schedule::warningsColumn;

namespace {

std::string_view trimmedName(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::optional<OutputColumn> resultColumnNamed(std::string_view name)
{
    using Kind = OutputColumn::Kind;
    if (name == statusColumn) return OutputColumn{Kind::Status};
    if (name == messageColumn) return OutputColumn{Kind::Message};
    if (name == warningsColumn) return OutputColumn{Kind::Warnings};
    for (std::size_t i = 0; i < resultQuantities.size(); ++i)
        if (keptQuantity(resultQuantities[i]).name == name) return OutputColumn{Kind::Quantity, i};
    for (std::size_t i = 0; i < lineColumns.size(); ++i)
        if (lineColumns[i] == name) return OutputColumn{Kind::Line, i};
    for (std::size_t i = 0; i < suggestColumns.size(); ++i)
        if (suggestColumns[i] == name) return OutputColumn{Kind::Suggestion, i};
    return std::nullopt;
}

} // namespace

OutputColumns allColumns(std::size_t inputColumns, bool suggest)
{
    OutputColumns columns;
    for (std::size_t i = 0; i < inputColumns; ++i) columns.push_back({OutputColumn::Kind::Input, i});
    for (std::string_view name : resultColumns()) columns.push_back(*resultColumnNamed(name));
    if (suggest)
        for (std::size_t i = 0; i < suggestColumns.size(); ++i) columns.push_back({OutputColumn::Kind::Suggestion, i});
    return columns;
}

OutputColumns chosenColumns(std::string_view list, const HeaderMap& map, bool suggest)
{
    OutputColumns columns;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view name = trimmedName(list.substr(0, comma));
        std::optional<OutputColumn> column;
        for (std::size_t i = 0; i < map.names.size() && !column; ++i)
            if (map.names[i] == name) column = OutputColumn{OutputColumn::Kind::Input, i};
        if (!column)
            if (const std::optional<Input> input = inputNamed(name))
                if (const std::optional<std::size_t> at = map.columnOf[indexOf(*input)])
                    column = OutputColumn{OutputColumn::Kind::Input, *at};
        if (!column) column = resultColumnNamed(name);
        if (!column)
            throw std::invalid_argument("--columns names \"" + std::string(name) +
                                        "\", which is neither a column of the input nor one the tool writes");
        if (column->kind == OutputColumn::Kind::Suggestion && !suggest)
            throw std::invalid_argument("--columns names \"" + std::string(name) +
                                        "\", which is written only with --suggest");
        for (const OutputColumn& before : columns)
            if (before == *column) throw std::invalid_argument("--columns names \"" + std::string(name) + "\" twice");
        columns.push_back(*column);
        if (comma == std::string_view::npos) return columns;
        list.remove_prefix(comma + 1);
    }
}

std::string_view columnName(const OutputColumn& column, const std::vector<std::string>& inputHeader)
{
    using Kind = OutputColumn::Kind;
    switch (column.kind) {
    case Kind::Input: return inputHeader[column.index];
    case Kind::Status: return statusColumn;
    case Kind::Message: return messageColumn;
    case Kind::Warnings: return warningsColumn;
    case Kind::Quantity: return keptQuantity(resultQuantities[column.index]).name;
    case Kind::Line: return lineColumns[column.index];
    case Kind::Suggestion: return suggestColumns[column.index];
    }
    return {};
}

std::string_view columnUnit(const OutputColumn& column, const std::vector<std::string>& inputUnits,
                            const UnitSystem& results)
{
    if (column.kind == OutputColumn::Kind::Input)
        return column.index < inputUnits.size() ? std::string_view(inputUnits[column.index]) : std::string_view();
    if (column.kind == OutputColumn::Kind::Quantity)
        return unitOf(keptQuantity(resultQuantities[column.index]), results);
    if (column.kind == OutputColumn::Kind::Suggestion) return results.unitName(suggestDimensions[column.index]);
    return {};
}

} // namespace corbel::batch
