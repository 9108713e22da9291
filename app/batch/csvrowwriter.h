#pragma once
// The results as CSV: the chosen columns (by default the input's columns as given, then the
// result columns), one record a row, separated as the input was. Quantities in the shortest form
// that reads back to the same double, or rounded; a decimal comma where the input wrote one; an
// empty cell for one the run did not reach.

#include "batchrow.h"
#include "csvwriter.h"

namespace corbel::batch {

class CsvRowWriter : public RowWriter {
public:
    explicit CsvRowWriter(ByteSink& sink, char separator = ',', NumberStyle style = {})
        : out_(sink, separator), style_(style), quoteNumbers_(style.decimalComma && separator == ',') {}

    void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) override;
    void units(const std::vector<std::string>& inputUnits) override;
    void row(const BatchRow& row) override;
    void flush() override { out_.flush(); }

private:
    CsvWriter out_;
    NumberStyle style_;
    bool quoteNumbers_; // a decimal comma in a file separated by commas
    OutputColumns columns_;
};

} // namespace corbel::batch
