#pragma once
// One designed row of a schedule, as every writer of results sees it: the input's cells as
// given, how the run ended, what it says of its doubtful readings and broken code checks, the
// quantities it worked out and the window's three lines. The runner fills it (RowMaker); a writer
// (CSV: csvrowwriter.h, a spreadsheet: sheetrowwriter.h) turns it into a file.

#include "design/designcommand.h"
#include "outputcolumns.h"
#include "schedule/columns.h"
#include "schedule/conventions.h"
#include "schedule/recordsource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corbel::batch {

// A result quantity's cell: empty when the run stopped before working it out.
struct ResultValue {
    enum class Kind { Empty, Number, Count } kind = Kind::Empty;
    double number = 0;
    std::int64_t count = 0;
};

// The input's cells of one row, as views (into a CSV file's bytes, or a record's strings), and
// for a spreadsheet the numbers its cells hold.
struct RowCells {
    const std::string_view* cells = nullptr;
    std::size_t size = 0;
    const std::vector<std::optional<double>>* numbers = nullptr;
    // Of the first 64 cells, those known to need no quotes in CSV (they were not quoted in a CSV
    // file, and do not begin as a byte-order mark does), which a CSV writer need not look through.
    std::uint64_t plain = 0;
    // At least the bytes of all the cells' texts (a CSV record's own bytes).
    std::size_t textBytes = 0;
    // The cells are views into one CSV record's bytes as its scan left them, so that plain cells
    // side by side are one separator apart, and a run of them can be copied as one piece.
    bool inRecord = false;
    // For a spreadsheet's row, the cells that hold a formula's error (cells[i] its text).
    const std::vector<bool>* errors = nullptr;

    std::string_view operator[](std::size_t i) const { return cells[i]; }
    bool errorAt(std::size_t i) const { return errors && i < errors->size() && (*errors)[i]; }
    bool isPlain(std::size_t i) const { return i < 64 && (plain >> i & 1); }
    std::optional<double> numberAt(std::size_t i) const
    {
        return numbers && i < numbers->size() ? (*numbers)[i] : std::nullopt;
    }
};

struct BatchRow {
    RowCells input;
    RunStatus status;
    std::string_view message;  // what the window's message box would say; empty when designed
    std::string_view warnings; // each doubtful reading and broken code check, joined by "; "
    std::array<ResultValue, schedule::resultQuantities.size()> quantities; // in the order of resultQuantities
    const ResultLines& lines;
    // The choice of bars and depth that passes, in the order of suggestColumns; empty cells when
    // none passes or none was asked for.
    std::array<ResultValue, schedule::suggestColumns.size()> suggestion{};
    // The design behind the row, for the writers that draw it or report it: the texts designed
    // (the window's defaults where a column is missing), the state and the outcome; and the
    // row's line in the schedule. Valid until the next row.
    const FieldTexts* fields = nullptr;
    const DesignState* state = nullptr;
    const DesignOutcome* outcome = nullptr;
    long long line = 0;
    // The unit each text was read in (its column's, the procedure's where it has none), and the
    // system the quantities, lines and words are said in.
    const InputUnits* inputUnits = nullptr;
    const UnitSystem* results = &UnitSystem::procedure();
};

// Makes the rows of one schedule. Its words name each input by its column as the header wrote it,
// with numbers in the file's own decimal separator; the code checks' values and the quantities
// are in `results`. Strict, a row with any warning becomes an input error, not designed. Unless
// the decimal mark was given (`markGiven`), a cell that reads as a whole number written with a
// thousands separator other than the file's decimal mark ("3.600" in a file of decimal commas,
// "3,600" in one of decimal points) makes the row an input error: read as a decimal, it would
// design a corbel a thousand times off.
class RowMaker {
public:
    RowMaker(const schedule::HeaderMap& map, schedule::Conventions conventions, bool strict,
             const UnitSystem& results = UnitSystem::procedure(), bool markGiven = false);

    // The row of one design run on `input`; valid until the next call. Once its words have
    // been as long, it allocates nothing. `notes` are said in the warnings after what the
    // design tells, and refuse no row under strict: what the run did as it was asked.
    BatchRow rowOf(RowCells input, const DesignOutcome& outcome, const DesignState& state, std::string_view notes = {});
    // The input error of a row whose cell `column` holds a spreadsheet's error: not designed.
    BatchRow errorRow(RowCells input, std::size_t column);

private:
    // Whether a cell of an input column may hold the thousands separator looked for.
    bool mayLookLikeThousands(const RowCells& input) const;
    // Appends the words `write` adds to the warnings, after "; " when there are some before.
    template <class Write>
    void addWarning(Write write);
    // The steps of rowOf.
    bool thousandsRefusal(const RowCells& input);
    void warnReadings(const RowCells& input, const DesignOutcome& outcome, std::string_view separator);
    void warnChecks(const DesignOutcome& outcome, std::string_view separator);
    void writeStopMessage(const StopReason& stop, std::string_view separator);

    const schedule::HeaderMap& map_;
    schedule::Conventions conventions_;
    bool strict_;
    bool markGiven_;
    const UnitSystem& results_;
    bool present_; // the quantities said in other units than the procedure's
    std::vector<std::pair<std::size_t, std::size_t>> inputColumns_; // each column that gives an input, and which
    std::uint64_t inputsOf64_ = 0;                                  // the input columns among the first 64
    bool inputBeyond64_ = false;                                    // an input column after them
    std::string message_, warnings_;
};

// What every writer of results does with the rows, in order.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    // Once, before the first row: the input's own header and the columns to write.
    virtual void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) = 0;
    // The units row, when the output has one, right after the header: the input columns' units
    // (ScheduleColumns::unitsRow), the results' in `results`.
    virtual void units(const std::vector<std::string>& inputUnits, const UnitSystem& results) = 0;
    virtual void row(const BatchRow& row) = 0;
    // Hands everything written so far on; throws std::runtime_error when it cannot.
    virtual void flush() = 0;
};

} // namespace corbel::batch
