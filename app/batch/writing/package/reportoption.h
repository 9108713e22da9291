#pragma once
// corbel-batch --report PDF and the package's project lines (--project, --designed-by,
// --checked-by), all of it: the options and their help, the check of what is given, and the
// run's steps: the rows kept as the run hands them on (PackageRowsKept), and once the run has
// ended well the package written (writePackageFile), before the results are kept.

#include "batch/options/commandlineoption.h"
#include "batch/running/runresult.h"
#include "batch/writing/batchrow.h"
#include "packagefile.h"
#include "schedule/conventions.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class Option;
}

namespace corbel::batch {

class ReportOption : public CommandLineOption {
public:
    void declare(CLI::App& app) override;
    std::optional<std::string> take() override;

    bool asked() const { return target_.has_value(); }
    // The package's file, when asked.
    const std::optional<std::string>& target() const { return target_; }
    // The project lines given (the schedule's columns give the others).
    const PackageLines& lines() const { return lines_; }
    // When asked, the run's writer that keeps the rows for the package; null when not.
    RowWriter* start(schedule::Conventions conventions);
    // Once the run is over, when started: the package of a run that ended well written, the
    // schedule named by the file name of `inputName`, and said; of any other, what became of the
    // target. A package that cannot be written fails the run, unless `stop` interrupted it.
    void finish(RunResult& result, const std::string& inputName, const std::atomic<bool>& stop,
                const std::function<void(std::string_view)>& say) const;

private:
    std::string given_, project_, designedBy_, checkedBy_;
    CLI::Option* reportOption_ = nullptr;
    CLI::Option* projectOption_ = nullptr;
    CLI::Option* designedOption_ = nullptr;
    CLI::Option* checkedOption_ = nullptr;
    std::optional<std::string> target_;
    PackageLines lines_;
    schedule::Conventions conventions_;
    std::unique_ptr<PackageRowsKept> kept_;
};

} // namespace corbel::batch
