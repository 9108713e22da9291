#include "rowdesigner.h"

#include "suggestion.h"

#include "design/numberformat.h"
#include "design/unittexts.h"
#include "design/validation.h"

#include <cmath>

namespace corbel::batch {

RowDesigner::RowDesigner(const ScheduleColumns& schedule, const RunOptions& options)
    : map_(schedule.map), code_(*schedule.map.code), conventions_(options.conventions),
      maker_(schedule.map, options.conventions, options.strict, *schedule.units.results, options.markGiven),
      inputUnits_(schedule.units.inputs), defaults_(defaultTexts(code_)), fields_(defaults_), suggest_(options.suggest),
      minimumNu_(options.minimumNu)
{
    settings_.decimalSeparator = conventions_.decimalSeparator();
    settings_.mark = conventions_.mark;
    settings_.units = schedule.units.results;
    settings_.code = &code_;
    // A run in the code's units reads its texts as the window's default does, by the same road.
    if (schedule.units.converted) settings_.inputUnits = &schedule.units.inputs;
    for (std::size_t i = 0; i < map_.inputOf.size(); ++i)
        if (map_.inputOf[i]) inputColumns_.emplace_back(i, *map_.inputOf[i]);
}

BatchRow& RowDesigner::design(RowCells cells)
{
    // The inputs that no column gives keep their defaults in fields_ from row to row.
    for (const auto& [i, input] : inputColumns_) fields_.set(input, i < cells.size ? cells[i] : defaults_.text(input));
    // --minimum-nu may have set the horizontal load in the row before.
    const std::size_t horizontal = code_.leastHorizontal.horizontal;
    if (minimumNu_ && !map_.columnOf[horizontal]) fields_.set(horizontal, defaults_.text(horizontal));
    // A spreadsheet's error in an input is no number to design with, not even a blank one.
    std::optional<std::size_t> error;
    if (cells.errors)
        for (const auto& [i, input] : inputColumns_)
            if (cells.errorAt(i) && (!error || i < *error)) error = i;
    if (error) {
        // The row is refused; its texts' design, as a reader of the texts would make it, stays
        // behind it for the package.
        designCommand(fields_, settings_, record_);
        BatchRow& row = maker_.errorRow(cells, *error);
        attachDesign(row);
        return row;
    }
    designCommand(fields_, settings_, record_);
    notes_.clear();
    if (minimumNu_) designWithMinimumNu();
    const bool suggesting = suggest_ && record_.status != RunStatus::InputError;
    if (suggesting)
        suggestion_ = suggestion(code_, fields_, settings_, notes_); // its note goes into the row's warnings
    BatchRow& row = maker_.rowOf(cells, record_, notes_);
    if (suggesting && row.status != RunStatus::InputError) row.suggestion = suggestion_;
    attachDesign(row);
    return row;
}

void RowDesigner::attachDesign(BatchRow& row) const
{
    row.design = &record_;
    row.fields = &fields_;
    row.results = settings_.units;
}

const Unit& RowDesigner::unitOf(std::size_t input) const
{
    return settings_.inputUnits ? *(*settings_.inputUnits)[input] : code_.units->unit(code_.inputs[input].dimension);
}

void RowDesigner::designWithMinimumNu()
{
    if (record_.stop || !record_.hasChecks) return;
    const LeastHorizontalLoad& least = code_.leastHorizontal;
    const std::size_t Qu = least.vertical, Nu = least.horizontal;
    std::optional<std::string> nu =
        minimumNuText(code_, record_.checks, fields_.text(Qu), settings_.mark, unitOf(Qu), settings_.decimalSeparator);
    // In Nu's own unit, which need not be Qu's (a schedule of mixed columns, or Nu at its default,
    // in t, beside Qu in kN): the same number, so the same ratio.
    if (nu && unitOf(Nu).factor != unitOf(Qu).factor)
        nu = convertedText(*nu, settings_.mark, unitOf(Qu), unitOf(Nu), settings_.decimalSeparator);
    if (!nu) return;
    const double ratio = record_.checks.of(*least.check).value;
    nuText_ = *nu;
    fields_.set(Nu, nuText_);
    designCommand(fields_, settings_, record_);
    const std::string_view nuSymbol = code_.inputs[Nu].symbol, quSymbol = code_.inputs[Qu].symbol;
    notes_ = std::string(nuSymbol) + " taken as " + std::string(least.ratioText) + " " + std::string(quSymbol) + " = " +
             nuText_;
    if (const std::string_view unit = unitOf(Nu).name; !unit.empty()) (notes_ += ' ') += unit;
    notes_ += " (--minimum-nu): " + std::string(nuSymbol) + "/" + std::string(quSymbol) + " was " +
              formatRounded(ratio, 2, settings_.decimalSeparator);
}

} // namespace corbel::batch
