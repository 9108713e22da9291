#pragma once
// What the header of a schedule, and the record under it, make of a run: the columns mapped to
// inputs, each with its unit (schedule/columns.h), the columns to write (outputcolumns.h), the
// results' system and the output's units row. Both roads of a run take these steps first.

#include "batch/writing/outputcolumns.h"
#include "design/validation.h"
#include "runoptions.h"
#include "schedule/columns.h"
#include "schedule/recordsource.h"

#include <optional>
#include <string>
#include <vector>

namespace corbel::batch {

// The units of a run: each input's, as its column gives it (the code's where the column is not
// marked, or missing), and the results' system.
struct RunUnits {
    InputUnits inputs{};
    const UnitSystem* results = &UnitSystem::tCm();
    // Some input, or the results, in other units than the code's: what a schedule read before SI
    // never was, which therefore has a units row in its output.
    bool converted = false;
};

// The units of the map's columns, and the results' system: --units, else that of the marked
// columns when they agree (a bar diameter or a count is in both), else the code's.
RunUnits unitsOf(const schedule::HeaderMap& map, const RunOptions& options);

// What the header, and the record under it, make of a run: the columns mapped to inputs, those to
// write, the units, and the output's units row for the input's columns.
struct ScheduleColumns {
    schedule::HeaderMap map;
    OutputColumns columns;
    RunUnits units;
    // The input's units row, or none; in a converted run, one the tool makes where the input has
    // none, and in either, each input column without a unit given the one it was read in.
    std::optional<std::vector<std::string>> unitsRow;
};

// Maps the header just read from `in` (at most maxColumns cells kept) and chooses the columns;
// tells the defaults through options.note. Throws CsvError at the header's line.
ScheduleColumns columnsOf(const schedule::RecordSource& in, const schedule::Record& header, const RunOptions& options);

// Takes the record under the header (null when the input ends at the header): a units row's
// units, then the run's units and the output's units row; tells the results' system through
// options.note when the run converts. Returns whether it was a units row, to be written, not
// designed. Throws CsvError at `line` for a unit refused.
bool takeFirstRecord(ScheduleColumns& schedule, const std::vector<std::string>* first, long long line,
                     const RunOptions& options);

} // namespace corbel::batch
