/*
 * Collects the rows of a run for the calculation package and writes that package as a PDF through
 * a module loaded at run time. PackageRowsKept needs header before row, because header finds the
 * positions of the mark and project columns that row reads. writePackageFile then takes the kept
 * rows and lines, and the target is committed only when the module reports success.
 */
#include "packagefile.h"

#include "batch/writing/drawings/drawingfiles.h"
#include "design/designcode.h"
#include "design/unittexts.h"
#include "output/modules/moduleloader.h"
#include "output/report/package.h"
#include "schedule/outputfile.h"

#include <ctime>
#include <stdexcept>

namespace corbel::batch {

using schedule::Conventions;
using schedule::OutputFile;

namespace {

// The first header that equals `wanted` once its outer spaces are off; the case of letters counts.
std::optional<std::size_t> columnNamed(const std::vector<std::string>& header, std::string_view wanted)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string_view name = header[i];
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name == wanted) return i;
    }
    return std::nullopt;
}

// The module, installed or in a build (build/lib/corbel-design beside build/bin).
CorbelWritePackage loadModule()
{
    const output::LoadedModule module = output::loadModule({output::packageModuleName,
                                                            "corbel_package_abi",
                                                            output::packageAbi(),
                                                            {"corbel_write_package"},
                                                            "corbel-batch",
                                                            output::ModuleWanted::Telling::pathTried});
    // A failed load comes back as a text, not an exception; it is thrown here so that
    // writePackageFile can put the target's name before it.
    if (!module.whyNot.empty()) throw std::runtime_error(module.whyNot);
    // One entry was asked for, so the front one is corbel_write_package. The cast is unchecked by
    // the compiler: the type must match the module's function.
    return reinterpret_cast<CorbelWritePackage>(module.entries.front());
}

std::string today()
{
    // The local calendar day, not the UTC one.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

} // namespace

void PackageRowsKept::header(const std::vector<std::string>& inputHeader, const OutputColumns&)
{
    mark_ = markColumn(inputHeader);
    project_ = columnNamed(inputHeader, "project");
    designedBy_ = columnNamed(inputHeader, "designed_by");
    checkedBy_ = columnNamed(inputHeader, "checked_by");
}

void PackageRowsKept::row(const BatchRow& row)
{
    // A row can have fewer cells than the header, so the position is checked against this row's
    // size; a missing cell gives an empty mark.
    const std::string_view mark = mark_ && *mark_ < row.input.size ? row.input[*mark_] : std::string_view();
    const DesignRecord& design = *row.design;
    const DesignCode& code = *design.code;
    // Each text in the code's units, in which the package writes the row.
    FieldTexts texts;
    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        std::string& text = texts_[i];
        text = row.fields->text(i);
        const InputSpec& field = code.inputs[i];
        const Unit& own = code.units->unit(field.dimension);
        const Unit* unit = design.units[i];
        // Converts only a field that has a unit differing from the code's own; a choice is a word,
        // not a measure, and stays as it is. Where convertedText gives nothing, the text is kept
        // as it came.
        if (unit && !unit->sameAs(own) && field.rule != Rule::OneOfChoices)
            if (const std::optional<std::string> converted =
                    convertedText(text, conventions_.mark, *unit, own, conventions_.decimalSeparator()))
                text = *converted;
        texts.set(i, text);
    }
    rows_.add(mark, row.line, design, texts);
    const std::pair<std::optional<std::size_t>, std::optional<std::string>*> lines[] = {
        {project_, &lines_.project}, {designedBy_, &lines_.designedBy}, {checkedBy_, &lines_.checkedBy}};
    // Fills a line only while it has no value, so the first cell with text wins and later rows
    // change nothing. A line given beforehand is kept even if it is empty, since the test is for a
    // value, not for text.
    for (const auto& [column, line] : lines)
        if (column && !*line && *column < row.input.size && !row.input[*column].empty())
            *line = std::string(row.input[*column]);
}

void writePackageFile(const std::string& target, const std::string& schedule, const PackageRowsKept& kept,
                      Conventions conventions, const std::atomic<bool>* stop)
{
    // The module is loaded before the output file is opened, so a missing module ends the call
    // without touching the target.
    const CorbelWritePackage write = [&] {
        try {
            return loadModule();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("cannot write " + target + ": " + error.what());
        }
    }();
    output::PackageHeading heading;
    heading.project = kept.lines().project.value_or("");
    heading.designedBy = kept.lines().designedBy.value_or("");
    heading.checkedBy = kept.lines().checkedBy.value_or("");
    heading.date = today();
    heading.schedule = schedule;
    heading.decimalSeparator = std::string(conventions.decimalSeparator());
    heading.mark = conventions.mark;

    // The rows as the run designed them.
    const output::PackageRows rows = kept.rows().rows(stop);

    // Opened only once the rows are ready, so an exception while they are made leaves no output
    // begun.
    OutputFile file(target);
    std::string error;
    // The text "interrupted" passes on unchanged; any other error gets the target's name. The
    // output is discarded before the throw.
    if (!write(file.fd(), heading, rows, error)) {
        file.discard();
        throw std::runtime_error(error == "interrupted" ? error : "cannot write " + target + ": " + error);
    }
    file.commit();
}

} // namespace corbel::batch
