#pragma once
// corbel-batch's columns, derived from the engine's tables: which header names are inputs (by the
// input table's symbols), and the result columns the tool adds after the input's own: status,
// message, every kept quantity but the bar diameters (which are inputs), and the three lines.

#include "design/inputfields.h"
#include "design/keptquantities.h"
#include "design/stopreason.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::batch {

namespace detail {
constexpr std::size_t countResultQuantities()
{
    std::size_t n = 0;
    for (const KeptQuantity& q : keptQuantities) n += !q.isBarDiameter;
    return n;
}
} // namespace detail

// The quantities written as result columns, in the order of the kept table.
inline constexpr std::array<Kept, detail::countResultQuantities()> resultQuantities = [] {
    std::array<Kept, detail::countResultQuantities()> kept{};
    std::size_t n = 0;
    for (const KeptQuantity& q : keptQuantities)
        if (!q.isBarDiameter) kept[n++] = q.kept;
    return kept;
}();

inline constexpr std::string_view statusColumn = "status";
inline constexpr std::string_view messageColumn = "message";
inline constexpr std::array<std::string_view, 3> lineColumns{"main_line", "horizontal_line", "vertical_line"};

// Every result column, in the order written.
std::vector<std::string_view> resultColumns();
bool isResultColumn(std::string_view name);

// The status column's word for how a run ended.
std::string_view statusName(RunStatus status);

// Far more than any schedule needs; a header beyond it is taken for a file that is not one.
inline constexpr std::size_t maxColumns = 10000;

// Which input each column of the header fills; empty for a column the tool only copies. Throws
// CsvError at `line` for a column named twice or named as one of the tool's own.
std::vector<std::optional<Input>> mapHeader(const std::vector<std::string>& header, long long line);

} // namespace corbel::batch
