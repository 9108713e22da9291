#pragma once
// One designed row of a schedule, as every writer of results sees it: the input's cells as
// given, how the run ended, what it says of its doubtful readings and broken code checks, the
// quantities its design code worked out and the window's three lines, and the design record
// behind them. The runner fills it (RowMaker); a writer (CSV: csvrowwriter.h, a spreadsheet:
// sheetrowwriter.h, the drawings, the package) turns it into a file.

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

// A result quantity's cell: empty when the run stopped before working it out. A name (the
// candidate that governs) is held as its place among its quantity's choices, in `count`.
struct ResultValue {
    enum class Kind { Empty, Number, Count, Name } kind = Kind::Empty;
    double number = 0;
    std::int64_t count = 0;
};

// The most columns of a search's result any code writes.
inline constexpr std::size_t maxSuggestColumns = 16;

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
    RunStatus status = RunStatus::Designed;
    std::string_view statusName; // the status column's word: "designed", or the stop's
    std::size_t statusIndex = 0; // its place among the summary's statuses (runresult.h)
    std::string_view message;    // what the window's message box would say; empty when designed
    std::string_view warnings;   // each doubtful reading and broken code check, joined by "; "
    // In the order of the code's result quantities (schedule::resultQuantities); `quantityCount`
    // of them, empty cells for a row not designed.
    std::array<ResultValue, maxKept> quantities;
    std::size_t quantityCount = 0;
    const ResultLines* lines = nullptr;
    // The choice of bars and depth that passes, in the order of the code's suggestion columns;
    // empty cells when none passes or none was asked for.
    std::array<ResultValue, maxSuggestColumns> suggestion;
    // The design behind the row, for the writers that draw it or report it: its record (its code,
    // the inputs as read and the units they came in, its results and checks), the texts designed
    // (the code's defaults where a column is missing), and the row's line in the schedule. Valid
    // until the next row.
    const DesignRecord* design = nullptr;
    const FieldTexts* fields = nullptr;
    long long line = 0;
    // The system the quantities, lines and words are said in.
    const UnitSystem* results = &UnitSystem::tCm();
};

// The statuses a summary counts, in the order it tells them: designed, each code's unsafe stops
// (in the codes' order, each once), undefined, input-error.
inline constexpr std::size_t maxStatuses = 12;
std::size_t statusCount();
std::string_view statusAt(std::size_t index);
std::size_t statusIndexOf(std::string_view name);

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
             const UnitSystem& results = UnitSystem::tCm(), bool markGiven = false);

    // The row of one design run on `input`, made in place: valid until the next call. Once its
    // words have been as long, it allocates nothing. `notes` are said in the warnings after what
    // the design tells, and refuse no row under strict: what the run did as it was asked.
    BatchRow& rowOf(RowCells input, const DesignRecord& design, std::string_view notes = {});
    // The input error of a row whose cell `column` holds a spreadsheet's error: not designed.
    BatchRow& errorRow(RowCells input, std::size_t column);

private:
    // Whether a cell of an input column may hold the thousands separator looked for.
    bool mayLookLikeThousands(const RowCells& input) const;
    // Appends the words `write` adds to the warnings, after "; " when there are some before.
    template <class Write>
    void addWarning(Write write);
    // The steps of rowOf.
    bool thousandsRefusal(const RowCells& input);
    void warnReadings(const RowCells& input, const DesignRecord& design, std::string_view separator);
    void warnChecks(const DesignRecord& design, std::string_view separator);
    void writeStopMessage(const StopReason& stop, std::string_view separator);
    void takeQuantities(const DesignRecord& design);
    // The row begun for `input`, refused as an input error, with no quantities.
    BatchRow& refusedRow(const RowCells& input);

    const schedule::HeaderMap& map_;
    const DesignCode& code_;
    schedule::Conventions conventions_;
    bool strict_;
    bool markGiven_;
    const UnitSystem& results_;
    bool present_; // the quantities said in other units than the code's
    // The code's result quantities: each one's place in its kept table and how its cell is held.
    struct Quantity {
        std::size_t kept;
        ResultValue::Kind kind;
        Dimension dimension;
    };
    std::vector<Quantity> quantities_;
    BatchRow row_;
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
