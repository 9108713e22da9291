#pragma once
// The rows of a calculation package, kept as they were designed: each row's design record and the
// texts it was designed from, for the package's two passes (package.h). corbel-batch keeps the
// rows of its run; the window designs the rows of the open schedule and keeps them; both hand the
// package the same function of their kept rows, so that no row is read or designed again.
//
// Plain C++, so that corbel-batch, which loads no Qt Gui for a plain run, links it.

#include "package.h"

#include "design/record.h"

#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::output {

class PackageRowsKept {
public:
    // Keeps a copy of the row: its mark, its line in the schedule, its design, and the texts it was
    // designed from (as the package shows them).
    void add(std::string_view mark, long long line, const DesignRecord& design, const FieldTexts& texts);

    std::size_t size() const { return rows_.size(); }

    // The kept rows, each handed on in order; `stop` (when given and set) ends the handing with
    // "interrupted". The function refers to this object, which must outlive it.
    PackageRows rows(const std::atomic<bool>* stop = nullptr) const;

private:
    struct Row {
        std::string mark;
        long long line = 0;
        DesignRecord design;
        std::array<std::string, maxInputs> texts;
    };
    std::vector<Row> rows_;
};

} // namespace corbel::output
