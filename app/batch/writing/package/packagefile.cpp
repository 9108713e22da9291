#include "packagefile.h"

#include "batch/writing/drawings/drawingfiles.h"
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
    if (!module.whyNot.empty()) throw std::runtime_error(module.whyNot);
    return reinterpret_cast<CorbelWritePackage>(module.entries.front());
}

std::string today()
{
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
    Kept kept;
    if (mark_ && *mark_ < row.input.size) kept.mark = std::string(row.input[*mark_]);
    kept.line = row.line;
    for (const InputField& field : inputFields) {
        std::string& text = kept.texts[indexOf(field.input)];
        text = row.fields->text(field.input);
        // In the procedure's units, in which the package designs and writes it.
        const Unit* unit = row.inputUnits ? (*row.inputUnits)[indexOf(field.input)] : nullptr;
        if (unit && !unit->isProcedures())
            if (const std::optional<std::string> converted =
                    convertedText(text, conventions_.mark, *unit, UnitSystem::procedure().unit(field.dimension),
                                  conventions_.decimalSeparator()))
                text = *converted;
    }
    rows_.push_back(std::move(kept));
    const std::pair<std::optional<std::size_t>, std::optional<std::string>*> lines[] = {
        {project_, &lines_.project}, {designedBy_, &lines_.designedBy}, {checkedBy_, &lines_.checkedBy}};
    for (const auto& [column, line] : lines)
        if (column && !*line && *column < row.input.size && !row.input[*column].empty())
            *line = std::string(row.input[*column]);
}

void writePackageFile(const std::string& target, const std::string& schedule, const PackageRowsKept& kept,
                      Conventions conventions, const std::atomic<bool>* stop)
{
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

    // Each row designed again as the run designed it.
    DesignSettings settings;
    settings.decimalSeparator = heading.decimalSeparator;
    settings.mark = conventions.mark;
    const output::PackageRows rows = [&](const output::EachPackageRow& each) -> std::string {
        DesignState state;
        DesignOutcome outcome;
        FieldTexts fields;
        for (const PackageRowsKept::Kept& row : kept.rows()) {
            if (stop && stop->load()) return "interrupted";
            for (const InputField& field : inputFields) fields.set(field.input, row.texts[indexOf(field.input)]);
            state = DesignState{};
            designCommand(fields, state, settings, outcome);
            each(output::PackageRow{row.mark, row.line, &fields, &state, &outcome});
        }
        return {};
    };

    OutputFile file(target);
    std::string error;
    if (!write(file.fd(), heading, rows, error)) {
        file.discard();
        throw std::runtime_error(error == "interrupted" ? error : "cannot write " + target + ": " + error);
    }
    file.commit();
}

} // namespace corbel::batch
