#pragma once
// The design of each row of a schedule, as the window would make it: the row's texts (defaults
// where a column is missing) designed by designCommand, each input read in its column's unit,
// into a BatchRow with its warnings and quantities in the results' system (batchrow.h).

#include "batch/writing/batchrow.h"
#include "runoptions.h"
#include "schedulecolumns.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace corbel::batch {

// One design for each row, the cells of the row given, under the schedule's code: its defaults
// where a column is missing, a record of its own for every row; each input read in its column's
// unit, the results said in the run's.
class RowDesigner {
public:
    RowDesigner(const ScheduleColumns& schedule, const RunOptions& options);
    // The row's outcome; valid until the next call.
    BatchRow& design(RowCells cells);

private:
    const schedule::HeaderMap& map_;
    const DesignCode& code_;
    schedule::Conventions conventions_;
    DesignSettings settings_; // the conventions' numbers, the run's units, the code
    RowMaker maker_;
    InputUnits inputUnits_; // each input's, as its column gives it
    const FieldTexts defaults_;
    FieldTexts fields_;                                             // the row in hand's texts
    std::vector<std::pair<std::size_t, std::size_t>> inputColumns_; // each column that gives an input, and which
    DesignRecord record_;
    bool suggest_, minimumNu_;
    std::string notes_;  // what the run did to the row as asked, said in its warnings
    std::string nuText_; // the horizontal load that --minimum-nu designed the row with
    std::array<ResultValue, maxSuggestColumns> suggestion_{};

    const Unit& unitOf(std::size_t input) const; // the unit a column of the input is read in
    // The row with the design behind it: the record, the texts designed, the units.
    void attachDesign(BatchRow& row) const;
    // Designs again with the least horizontal load the code takes when the design just made has
    // less.
    void designWithMinimumNu();
};

} // namespace corbel::batch
