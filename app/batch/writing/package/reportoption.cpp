/*
 * Carries the package options from the command line to the written PDF. The calls go in order:
 * declare binds the options, take checks and stores what was given, start creates the writer that
 * keeps the rows, and finish writes the package from them. Without a target from take, start
 * returns null and finish does nothing.
 */
#include "reportoption.h"

#include <CLI/CLI.hpp>

#include <stdexcept>
#include <sys/stat.h>

namespace corbel::batch {

void ReportOption::declare(CLI::App& app)
{
    // CLI11 keeps a reference to the bound member, so this object must stay in place until parsing
    // is over.
    reportOption_ =
        app.add_option("--report", given_,
                       "write the calculation package, one PDF: the project lines and a summary of every row, "
                       "then each row's page (the window's design report for a designed row, the stop and its "
                       "numbers for the others), in t, cm and kg/cm2 whatever the columns' units")
            ->type_name("PDF")
            ->group("Drawings and the calculation package");
    projectOption_ =
        app.add_option("--project", project_, "the package's project line (default: the schedule's project column)")
            ->type_name("TEXT")
            ->group("Drawings and the calculation package");
    designedOption_ =
        app.add_option("--designed-by", designedBy_, "who designed it (default: the schedule's designed_by column)")
            ->type_name("TEXT")
            ->group("Drawings and the calculation package");
    checkedOption_ =
        app.add_option("--checked-by", checkedBy_, "who checked it (default: the schedule's checked_by column)")
            ->type_name("TEXT")
            ->group("Drawings and the calculation package");
}

std::optional<std::string> ReportOption::take()
{
    // The count tells an option given with an empty text from one not given. A returned text is
    // the error to show; empty means all is well.
    if (reportOption_->count() > 0) {
        if (given_.empty() || given_ == "-") return "--report: give the name of a PDF file";
        target_ = given_;
    }
    // An empty text given here still sets the line, which keeps the schedule's column from filling
    // it.
    if (projectOption_->count() > 0) lines_.project = project_;
    if (designedOption_->count() > 0) lines_.designedBy = designedBy_;
    if (checkedOption_->count() > 0) lines_.checkedBy = checkedBy_;
    return std::nullopt;
}

RowWriter* ReportOption::start(schedule::Conventions conventions)
{
    if (!target_) return nullptr;
    conventions_ = conventions;
    // This object owns the writer and the caller only borrows it: finish reads the rows from it
    // after the run.
    kept_ = std::make_unique<PackageRowsKept>(lines_, conventions);
    return kept_.get();
}

void ReportOption::finish(RunResult& result, const std::string& inputName, const std::atomic<bool>& stop,
                          const std::function<void(std::string_view)>& say) const
{
    if (!kept_) return;
    const std::string& target = *target_;
    // A run that failed writes no package; stat only chooses the wording, by whether a file of
    // that name exists.
    if (result.status != Success) {
        struct stat seen {};
        say(target + (::stat(target.c_str(), &seen) == 0 ? " is left as it was" : " is not written"));
        return;
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "a.csv" stays whole while
    // "in/a.csv" becomes "a.csv".
    try {
        // The schedule by its file's name, as the window's package names the open file.
        writePackageFile(target, inputName.substr(inputName.rfind('/') + 1), *kept_, conventions_, &stop);
        say("the calculation package of " + std::to_string(kept_->rows().size()) + " rows is " + target);
    } catch (const std::runtime_error& error) {
        // The flag decides, not the error's text: with `stop` set, any failure here counts as an
        // interruption and its message is dropped.
        if (stop.load()) {
            result.interrupt();
        } else {
            result.status = OutputFailed;
            result.diagnostic = error.what();
        }
    }
}

} // namespace corbel::batch
