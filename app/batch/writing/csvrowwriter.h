#pragma once
// The results as CSV: the chosen columns (by default the input's columns as given, then the
// result columns), one record a row, separated as the input was. Quantities in the shortest form
// that reads back to the same double, or rounded; a decimal comma where the input wrote one; an
// empty cell for one the run did not reach.
//
// CsvRowFormat writes the records into an OutBuffer, each row into room made once for the most it
// can take; CsvRowWriter hands them to a sink as a RowWriter.

#include "batchrow.h"
#include "numberstyle.h"
#include "schedule/csvwriter.h"
#include "schedule/outbuffer.h"

namespace corbel::batch {

class CsvRowFormat {
public:
    CsvRowFormat(char separator, NumberStyle style, OutputColumns columns);

    void header(schedule::OutBuffer& out, const std::vector<std::string>& inputHeader) const;
    void units(schedule::OutBuffer& out, const std::vector<std::string>& inputUnits, const UnitSystem& results) const;
    void row(schedule::OutBuffer& out, const BatchRow& row) const;
    bool keepsFormulas() const { return style_.keepFormulas; }

private:
    template <class CellText>
    void textRecord(schedule::OutBuffer& out, CellText cellText) const;
    // A quantity's cell at `p`, in the run's number style; nothing for an empty one. `names`: the
    // names of a quantity that is one of them.
    char* writeValue(char* p, const ResultValue& value, const Table<std::string_view>& names) const;

    // Columns of one kind that follow each other, written by one loop: a row of the usual columns
    // is six runs, not some forty turns of a switch.
    struct Run {
        OutputColumn::Kind kind;
        std::size_t from, to; // in columns_
        // Input columns that follow each other in the input too, all among its first 64: the
        // bits of their cells, which, all plain in one record, are copied as one piece.
        std::uint64_t cells = 0;
        bool inOrder = false; // the columns' indexes follow each other
    };

    char separator_;
    NumberStyle style_;
    bool quoteNumbers_; // a decimal comma in a file separated by commas
    bool plainNumbers_; // the shortest form with a decimal point, written in place
    OutputColumns columns_;
    // For each of the code's result quantities, the names of a quantity that is one of a few.
    std::vector<Table<std::string_view>> names_;
    std::vector<Run> runs_;

    // The steps of row(), each a run of cells at `p`, returning their end.
    std::size_t roomFor(const BatchRow& row) const;
    char* writeInputs(char* p, const Run& run, const RowCells& input) const;
    char* writeText(char* p, std::string_view text) const;
    // `quantities`: the values are the code's result quantities, not the suggestion's.
    char* writeValues(char* p, const Run& run, const ResultValue* values, bool quantities) const;
    char* writeQuantities(char* p, const Run& run, const ResultValue* values) const;
    char* writeLines(char* p, const Run& run, const ResultLines& lines) const;
};

class CsvRowWriter : public RowWriter {
public:
    explicit CsvRowWriter(schedule::ByteSink& sink, char separator = ',', NumberStyle style = {})
        : sink_(sink), separator_(separator), style_(style)
    {
    }

    void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) override;
    void units(const std::vector<std::string>& inputUnits, const UnitSystem& results) override;
    void row(const BatchRow& row) override;
    void flush() override;

private:
    static constexpr std::size_t flushAt = 1 << 16;

    schedule::ByteSink& sink_;
    char separator_;
    NumberStyle style_;
    std::optional<CsvRowFormat> format_;
    schedule::OutBuffer buffer_;
};

} // namespace corbel::batch
