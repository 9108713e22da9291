#pragma once
// The calculation package of a schedule: one PDF for a project's corbels. Its first page gives
// the project lines and a summary of every row (mark, loads, sizes, the bars chosen, whether it
// is OK, its status and the code checks it breaks or why it stopped), continued over as many
// pages as it needs, the rows that stop or break a check marked NOT OK; then one page a row: the
// window's design report for a designed row, the stop and its numbers for any other. Every page
// is numbered "page N of M", with its row's mark in its foot.
//
// The rows come from whoever reads the schedule (corbel-batch, the window's open schedule), each
// designed by its caller as it designs any row; the package asks for them twice, once to lay out
// the summary and count the pages, once to draw each row's page, so that no page is held while
// the next is made.
//
// Plain C++ types, so that corbel-batch, which loads no Qt Gui for a plain run, hands its rows to
// the package's module (libcorbel-package.so) without including Qt.

#include "design/readnumber.h"
#include "design/record.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace corbel::output {

struct PackageHeading {
    std::string project, designedBy, checkedBy;
    std::string date;     // as the package shows it
    std::string schedule; // the schedule's name, as the first page names it
    // How the rows' numbers were read, and how the package writes them.
    std::string decimalSeparator = ".";
    DecimalMark mark = DecimalMark::Period;
};

// One row as designed, its design's record and the texts it was designed from; valid during the
// call that hands it on.
struct PackageRow {
    std::string_view mark; // empty when the row has none
    long long line = 0;    // in the schedule
    const DesignRecord* design = nullptr;
    const FieldTexts* fields = nullptr;
};

// Hands each row of the schedule to `each`, in order, and gives an empty text; or gives what
// went wrong (the schedule could not be read again, the run was stopped).
using EachPackageRow = std::function<void(const PackageRow&)>;
using PackageRows = std::function<std::string(const EachPackageRow& each)>;

} // namespace corbel::output

extern "C" {
// The module's entry points: the size of what it was built for (a module of another build is
// refused), and the package written into the file open at `fd`, which the caller keeps; false
// with `error` set when it cannot be.
typedef std::size_t (*CorbelPackageAbi)();
typedef bool (*CorbelWritePackage)(int fd, const corbel::output::PackageHeading& heading,
                                   const corbel::output::PackageRows& rows, std::string& error);
}

namespace corbel::output {

inline constexpr const char* packageModuleName = "libcorbel-package.so";

constexpr std::size_t packageAbi()
{
    return sizeof(PackageHeading) * 1000000 + sizeof(PackageRow) * 1000 + sizeof(DesignRecord);
}

} // namespace corbel::output
