#pragma once
// corbel-batch --drawings FOLDER, all of it: the option and its help, the check of what is given,
// and the run's steps: the folder made and the designed rows handed to DrawingFiles
// (drawingfiles.h), and at the end the count of the drawings written.

#include "batch/options/commandlineoption.h"
#include "batch/writing/batchrow.h"
#include "drawingfiles.h"
#include "schedule/conventions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class Option;
}

namespace corbel::batch {

class DrawingsOption : public CommandLineOption {
public:
    void declare(CLI::App& app) override;
    std::optional<std::string> take() override;

    bool asked() const { return folder_.has_value(); }
    // The folder of the drawings, when asked.
    const std::optional<std::string>& folder() const { return folder_; }
    // When asked, the run's writer of the drawings, the folder made when missing; null when not.
    // Throws std::runtime_error when the folder cannot be made.
    RowWriter* start(schedule::Conventions conventions, std::function<void(std::string_view)> say);
    // Once the run is over, when started: "5 drawings written in FOLDER".
    void tell(const std::function<void(std::string_view)>& say) const;

private:
    std::string given_;
    CLI::Option* option_ = nullptr;
    std::optional<std::string> folder_;
    std::unique_ptr<DrawingFiles> files_;
};

} // namespace corbel::batch
