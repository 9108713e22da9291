#pragma once
// The results as CSV: the input's columns as given, then the result columns, one record a row.
// Quantities in the shortest form that reads back to the same double, '.' as the separator; an
// empty cell for one the run did not reach.

#include "batchrow.h"
#include "csvwriter.h"

namespace corbel::batch {

class CsvRowWriter : public RowWriter {
public:
    explicit CsvRowWriter(ByteSink& sink) : out_(sink) {}

    void header(const std::vector<std::string>& inputColumns) override;
    void row(const BatchRow& row) override;
    void flush() override { out_.flush(); }

private:
    CsvWriter out_;
};

} // namespace corbel::batch
