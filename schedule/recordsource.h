#pragma once
// Where the runner takes a schedule's records from: a CSV file (csvsource.h) or a spreadsheet's
// first sheet (sheetsource.h, which needs the office). Each record is the texts of its cells;
// a spreadsheet's numeric cell also gives its number, which its text reads back exactly.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::schedule {

struct Record {
    std::vector<std::string> cells;
    // For each cell, the number a spreadsheet holds in it; empty (no element at all from a CSV
    // file) for a text.
    std::vector<std::optional<double>> numbers;
    // For each cell of a spreadsheet's row, whether it holds a formula's error (its text the
    // error's, "#DIV/0!"); empty from a CSV file and for a header.
    std::vector<bool> errors;

    std::optional<double> numberAt(std::size_t i) const { return i < numbers.size() ? numbers[i] : std::nullopt; }
};

class RecordSource {
public:
    virtual ~RecordSource() = default;

    // Reads the next record, keeping at most `keep` cells (the rest are counted); false at the
    // end. Throws CsvError on a malformed record, naming its line (or row).
    virtual bool next(Record& record, std::size_t keep) = 0;
    // Where the record last read began, from 1, and how many cells it had, kept or not.
    virtual long long recordLine() const = 0;
    virtual std::size_t recordCells() const = 0;
    // "line 12" or "row 12": how a message names a place of this source.
    virtual std::string place(long long line) const { return "line " + std::to_string(line); }
    // How much of the schedule has been read, from 0 to 1; empty when its size is not known.
    virtual std::optional<double> fractionRead() const = 0;
};

} // namespace corbel::schedule
