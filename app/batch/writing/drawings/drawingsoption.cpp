/*
 * Carries the --drawings option from the command line to the run. The parser stores the argument
 * in given_, take() checks it and sets folder_, start() makes the writer when folder_ is set, and
 * tell() reports its count. They have to be called in that order.
 */
#include "drawingsoption.h"

#include <CLI/CLI.hpp>

namespace corbel::batch {

void DrawingsOption::declare(CLI::App& app)
{
    option_ = app.add_option("--drawings", given_,
                             "write the drawing of every designed row into FOLDER as MARK.dxf (line-N.dxf for a row "
                             "without a mark), in mm at full size; the folder is made when missing")
                  ->type_name("FOLDER")
                  ->group("Drawings and the calculation package");
}

std::optional<std::string> DrawingsOption::take()
{
    if (option_->count() == 0) return std::nullopt;
    if (given_.empty()) return "--drawings: give a folder";
    folder_ = given_;
    return std::nullopt;
}

// This object keeps ownership, so the returned writer lives no longer than the option does.
RowWriter* DrawingsOption::start(schedule::Conventions conventions, std::function<void(std::string_view)> say)
{
    if (!folder_) return nullptr;
    files_ = std::make_unique<DrawingFiles>(*folder_, conventions, std::move(say));
    return files_.get();
}

void DrawingsOption::tell(const std::function<void(std::string_view)>& say) const
{
    if (!files_) return;
    say(std::to_string(files_->written()) + (files_->written() == 1 ? " drawing" : " drawings") + " written in " +
        *folder_);
}

} // namespace corbel::batch
