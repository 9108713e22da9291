#pragma once
// corbel-batch --drawings FOLDER: the drawing of every designed row as FOLDER/MARK.dxf
// (output/drawing/), each file written as every result file is, whole or not at all
// (outputfile.h). A row without a mark is named by its line, line-N.dxf; a mark that is not a
// safe file name is made one, and the run says so.

#include "batch/writing/batchrow.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace corbel::batch {

// `mark` as a file name that any file system takes and no shell or program mistakes: blanks
// trimmed; a separator, a character Windows refuses, a control character or a byte that is not
// UTF-8 made "_", as is a leading "." or "-" and a trailing "." ; a name Windows keeps for a
// device (CON, NUL, COM1...) given a leading "_"; at most 100 bytes. Empty when nothing is left.
std::string safeFileName(std::string_view mark);

// The mark's column: the one named "mark", as the window's design files name it; none when the
// header has no such column.
std::optional<std::size_t> markColumn(const std::vector<std::string>& header);

class DrawingFiles : public RowWriter {
public:
    // Makes `folder` when it is not there (its parent must be). Throws std::runtime_error.
    DrawingFiles(std::string folder, schedule::Conventions conventions, std::function<void(std::string_view)> say);

    void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) override;
    void units(const std::vector<std::string>&, const UnitSystem&) override {}
    // Writes the row's drawing when it is designed; throws std::runtime_error naming the file.
    void row(const BatchRow& row) override;
    void flush() override {}

    long long written() const { return written_; }

private:
    std::string nameFor(const BatchRow& row);

    std::string folder_;
    schedule::Conventions conventions_;
    std::function<void(std::string_view)> say_;
    std::optional<std::size_t> mark_;
    std::set<std::string> taken_; // the names written, folded to lower case
    long long written_ = 0;
};

// Hands every row to each writer in turn.
class RowWriters : public RowWriter {
public:
    void add(RowWriter& writer) { writers_.push_back(&writer); }

    void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) override
    {
        for (RowWriter* w : writers_) w->header(inputHeader, columns);
    }
    void units(const std::vector<std::string>& inputUnits, const UnitSystem& results) override
    {
        for (RowWriter* w : writers_) w->units(inputUnits, results);
    }
    void row(const BatchRow& row) override
    {
        for (RowWriter* w : writers_) w->row(row);
    }
    void flush() override
    {
        for (RowWriter* w : writers_) w->flush();
    }

private:
    std::vector<RowWriter*> writers_;
};

} // namespace corbel::batch
