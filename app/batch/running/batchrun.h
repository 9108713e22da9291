#pragma once
// corbel-batch: one design for each row of a schedule, as the window would make it.
//
//   RecordSource (CSV: csvsource.h; a spreadsheet: sheetsource.h)
//     --header--> columns mapped to inputs, each with its unit (schedule/columns.h), the columns
//                 to write (outputstyle.h)
//     --a units row under it--> the columns' units; the results' system chosen (RunUnits); the
//                 output's units row
//     --each row--> FieldTexts (defaults where a column is missing) --designCommand, each input
//     read in its column's unit--> BatchRow with its warnings and quantities in the results'
//     system (batchrow.h) --> a RowWriter (CSV: csvrowwriter.h)
//
// A CSV schedule with CSV results takes a faster road to the same bytes (csvrun.h): the rows in
// blocks of whole records, designed on several threads, each row's cells views into the bytes
// read and its record written straight into the block's output, the blocks written in order.
//
// The runner knows nothing of files: what becomes of the output when the run fails is for the
// program to decide (outputfile.h), from what the run returns.

#include "batch/writing/batchrow.h"
#include "batch/writing/outputstyle.h"
#include "schedule/bytestream.h"
#include "schedule/conventions.h"
#include "schedule/recordsource.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::batch {

enum ExitStatus { Success = 0, OutputFailed = 1, BadInput = 2, Interrupted = 130 };

struct RunOptions {
    schedule::Conventions conventions;    // how the cells read, and the words' numbers
    bool strict = false;                  // a row with a warning is an input error
    bool suggest = false;                 // the choice of bars and depth that passes, in columns of its own
    bool minimumNu = false;               // a row with Nu below 0.2 Qu designed with Nu = 0.2 Qu
    std::optional<std::string> columns;   // --columns: the output's columns, by name
    std::vector<std::string> keepColumns; // --keep-column: near misses of an input's name, copied
    bool markGiven = false;               // --decimal-point or --decimal-comma was given
    // Said after a cell count that differs from the header's: how the cells were separated.
    std::string separatorHint;
    // Told once the header is mapped: which inputs take the window's default.
    std::function<void(std::string_view note)> note;
    // Called every `progressEvery` rows with the rows so far and the fraction of the input read.
    std::function<void(long long rows, std::optional<double> fraction)> progress;
    long long progressEvery = 1024;
    // Set (by a signal handler) to end the run after the row in hand.
    const std::atomic<bool>* stop = nullptr;
    // --units: the results' system; null for that of the input's marked columns when they agree,
    // else the procedure's.
    const UnitSystem* units = nullptr;
    // A CSV schedule into CSV results: the threads that design its rows, and the most bytes and
    // records of a block that one of them takes at a time.
    unsigned jobs = 1;
    std::size_t blockBytes = 1 << 16;
    std::size_t blockRecords = 1024;
};

struct RunCounts {
    long long rows = 0;
    std::array<long long, 5> byStatus{}; // by RunStatus
    long long withWarnings = 0;
    long long blank = 0; // blank rows skipped, which are not rows

    long long of(RunStatus status) const { return byStatus[static_cast<std::size_t>(status)]; }
};

struct RunResult {
    ExitStatus status = Success;
    std::string diagnostic; // what went wrong, and where; empty on success
    RunCounts counts;
    bool headerWritten = false; // the output has a header (and the rows before a malformed line)

    // Ended by a stop signal: whatever else failed on the way, the run was interrupted.
    void interrupt()
    {
        status = Interrupted;
        diagnostic = "interrupted";
    }
    // A run that did not end well after `stop` asked it to end was interrupted.
    void interruptIf(const std::atomic<bool>* stop)
    {
        if (stop && stop->load() && status != Success) interrupt();
    }
};

// Designs every row of `in` and hands the rows to `out`; blank rows (isBlankRecord) are skipped
// and counted. A malformed line, a header the tool
// refuses or --columns naming what is not there stops the run (BadInput) after the rows before it
// are handed on; a failing output stops it at once (OutputFailed); so does `stop` (Interrupted).
RunResult runBatch(schedule::RecordSource& in, RowWriter& out, const RunOptions& options);

// A CSV schedule, its conventions found from its header line, with the results as CSV, on
// `jobs` threads.
ExitStatus runBatch(schedule::ByteSource& in, schedule::ByteSink& out, std::string& diagnostic, unsigned jobs = 1);

// The units of a run: each input's, as its column gives it (the procedure's where the column is
// not marked, or missing), and the results' system.
struct RunUnits {
    InputUnits inputs{};
    const UnitSystem* results = &UnitSystem::procedure();
    // Some input, or the results, in other units than the procedure's: what a schedule read
    // before SI never was, which therefore has a units row in its output.
    bool converted = false;
};

// The units of the map's columns, and the results' system: --units, else that of the marked
// columns when they agree (a bar diameter or a count is in both), else the procedure's.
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

// One design for each row, the cells of the row given: the window's defaults where a column is
// missing, a state of its own for every row; each input read in its column's unit, the results
// said in the run's.
class RowDesigner {
public:
    RowDesigner(const ScheduleColumns& schedule, const RunOptions& options);
    // The row's outcome; valid until the next call.
    BatchRow design(RowCells cells);

private:
    const schedule::HeaderMap& map_;
    schedule::Conventions conventions_;
    DesignSettings settings_; // the conventions' numbers, the run's units
    RowMaker maker_;
    InputUnits inputUnits_; // each input's, as its column gives it
    const FieldTexts defaults_ = FieldTexts::defaults();
    FieldTexts fields_ = defaults_;                           // the row in hand's texts
    std::vector<std::pair<std::size_t, Input>> inputColumns_; // each column that gives an input, and which
    DesignState state_;
    DesignOutcome outcome_;
    bool suggest_, minimumNu_;
    std::string notes_;  // what the run did to the row as asked, said in its warnings
    std::string nuText_; // the Nu that --minimum-nu designed the row with
    std::array<ResultValue, schedule::suggestColumns.size()> suggestion_{};

    const Unit& unitOf(Input input) const; // the unit a column of the input is read in
    // The row with the design behind it: the texts designed, the state, the outcome, the units.
    void attachDesign(BatchRow& row) const;
    // Designs again with Nu = 0.2 Qu when the design just made has Nu below it.
    void designWithMinimumNu();
    // The best choice of bars and depth for the row's inputs; empty, with a note of why, when
    // none passes.
    std::array<ResultValue, schedule::suggestColumns.size()> suggested();
};

// The rows' outcomes counted.
void count(RunCounts& counts, const BatchRow& row);

} // namespace corbel::batch
