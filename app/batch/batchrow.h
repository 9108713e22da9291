#pragma once
// One designed row of a schedule, as every writer of results sees it: the input's cells as
// given, how the run ended, the quantities it worked out and the window's three lines. The
// runner fills it; a writer (CSV today) turns it into bytes, so another format is another writer.

#include "batchcolumns.h"
#include "design/designcommand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::batch {

// A result quantity's cell: empty when the run stopped before working it out.
struct ResultValue {
    enum class Kind { Empty, Number, Count } kind = Kind::Empty;
    double number = 0;
    std::int64_t count = 0;
};

struct BatchRow {
    const std::vector<std::string>& inputCells;
    RunStatus status;
    std::string message; // what the window's message box would say; empty when designed
    std::array<ResultValue, resultQuantities.size()> quantities; // in the order of resultQuantities
    const ResultLines& lines;
};

// The row of one design run.
BatchRow rowOf(const std::vector<std::string>& inputCells, const DesignOutcome& outcome, const DesignState& state);

// What every writer of results does with the rows, in order.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    // Once, before the first row: the input's own columns, the result columns follow.
    virtual void header(const std::vector<std::string>& inputColumns) = 0;
    virtual void row(const BatchRow& row) = 0;
    // Hands everything written so far on; throws std::runtime_error when it cannot.
    virtual void flush() = 0;
};

} // namespace corbel::batch
