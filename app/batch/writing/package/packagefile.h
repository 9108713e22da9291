#pragma once
// corbel-batch --report PACKAGE.pdf: the calculation package of the schedule (output/report/
// package.h). The run hands its rows to PackageRowsKept, which keeps the texts each was designed
// from; once the run has ended well, writePackageFile designs them again, as the run did, for the
// package's two passes (the summary, then a page a row) and writes the PDF as every result file is,
// whole or not at all. The PDF is drawn by libcorbel-package.so, loaded then, so that a run without
// a package loads no Qt Gui.
//
// The package is in t, cm and kg/cm2, as the window's is: a row whose columns give other units
// is kept as its texts converted into those (design/unittexts.h), which design the same corbel to
// the bit.

#include "batch/writing/batchrow.h"
#include "output/report/packagerows.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace corbel::batch {

// The project lines for the package: those given, else the schedule's first of each in its
// project, designed_by and checked_by columns.
struct PackageLines {
    std::optional<std::string> project, designedBy, checkedBy;
};

class PackageRowsKept : public RowWriter {
public:
    // `conventions`: how the schedule's numbers read, and how the converted texts are written.
    PackageRowsKept(PackageLines given, schedule::Conventions conventions)
        : lines_(std::move(given)), conventions_(conventions)
    {
    }

    void header(const std::vector<std::string>& inputHeader, const OutputColumns& columns) override;
    void units(const std::vector<std::string>&, const UnitSystem&) override {}
    void row(const BatchRow& row) override;
    void flush() override {}

    // The rows as the run designed them, their texts in the code's units as the package shows them.
    const output::PackageRowsKept& rows() const { return rows_; }
    const PackageLines& lines() const { return lines_; }

private:
    PackageLines lines_;
    schedule::Conventions conventions_;
    std::optional<std::size_t> mark_, project_, designedBy_, checkedBy_;
    output::PackageRowsKept rows_;
    std::array<std::string, maxInputs> texts_; // the row in hand's, converted
};

// Writes the package of `kept` to `target`; `schedule` names the schedule on its first page.
// Throws std::runtime_error naming the target (the module missing or of another build, a page
// that cannot be written, `stop` set); an earlier file of that name is then as it was.
void writePackageFile(const std::string& target, const std::string& schedule, const PackageRowsKept& kept,
                      schedule::Conventions conventions, const std::atomic<bool>* stop);

} // namespace corbel::batch
