#include "rowdesigner.h"

#include "suggestion.h"

#include "design/numberformat.h"
#include "design/unittexts.h"
#include "design/validation.h"

#include <cmath>

namespace corbel::batch {

RowDesigner::RowDesigner(const ScheduleColumns& schedule, const RunOptions& options)
    : map_(schedule.map), conventions_(options.conventions),
      maker_(schedule.map, options.conventions, options.strict, *schedule.units.results, options.markGiven),
      inputUnits_(schedule.units.inputs), suggest_(options.suggest), minimumNu_(options.minimumNu)
{
    settings_.decimalSeparator = conventions_.decimalSeparator();
    settings_.mark = conventions_.mark;
    settings_.units = schedule.units.results;
    // A run in the procedure's units reads its texts as the window's default does, by the same road.
    if (schedule.units.converted) settings_.inputUnits = &schedule.units.inputs;
    for (std::size_t i = 0; i < map_.inputOf.size(); ++i)
        if (map_.inputOf[i]) inputColumns_.emplace_back(i, *map_.inputOf[i]);
}

BatchRow RowDesigner::design(RowCells cells)
{
    // The inputs that no column gives keep their defaults in fields_ from row to row.
    for (const auto& [i, input] : inputColumns_) fields_.set(input, i < cells.size ? cells[i] : defaults_.text(input));
    // --minimum-nu may have set Nu in the row before.
    if (minimumNu_ && !map_.columnOf[indexOf(Input::Nu)]) fields_.set(Input::Nu, defaults_.text(Input::Nu));
    state_ = DesignState{}; // each row starts afresh: nothing carries over from the row before
    // A spreadsheet's error in an input is no number to design with, not even a blank one.
    std::optional<std::size_t> error;
    if (cells.errors)
        for (const auto& [i, input] : inputColumns_)
            if (cells.errorAt(i) && (!error || i < *error)) error = i;
    if (error) {
        BatchRow row = maker_.errorRow(cells, *error);
        attachDesign(row);
        return row;
    }
    designCommand(fields_, state_, settings_, outcome_);
    notes_.clear();
    if (minimumNu_) designWithMinimumNu();
    const bool suggesting = suggest_ && outcome_.status != RunStatus::InputError;
    if (suggesting) suggestion_ = suggestion(fields_, settings_, notes_); // its note goes into the row's warnings
    BatchRow row = maker_.rowOf(cells, outcome_, state_, notes_);
    if (suggesting && row.status != RunStatus::InputError) row.suggestion = suggestion_;
    attachDesign(row);
    return row;
}

void RowDesigner::attachDesign(BatchRow& row) const
{
    row.fields = &fields_;
    row.state = &state_;
    row.outcome = &outcome_;
    row.inputUnits = &inputUnits_;
    row.results = settings_.units;
}

const Unit& RowDesigner::unitOf(Input input) const
{
    return settings_.inputUnits ? *(*settings_.inputUnits)[indexOf(input)]
                                : UnitSystem::procedure().unit(inputField(input).dimension);
}

void RowDesigner::designWithMinimumNu()
{
    if (outcome_.stop || !outcome_.checks) return;
    std::optional<std::string> nu = minimumNuText(*outcome_.checks, fields_.text(Input::Qu), settings_.mark,
                                                  unitOf(Input::Qu), settings_.decimalSeparator);
    // In Nu's own unit, which need not be Qu's (a schedule of mixed columns, or Nu at its default,
    // in t, beside Qu in kN): the same number, so the same ratio.
    if (nu && unitOf(Input::Nu).factor != unitOf(Input::Qu).factor)
        nu = convertedText(*nu, settings_.mark, unitOf(Input::Qu), unitOf(Input::Nu), settings_.decimalSeparator);
    if (!nu) return;
    const double ratio = (*outcome_.checks)[CodeCheck::LoadRatio].value;
    nuText_ = *nu;
    fields_.set(Input::Nu, nuText_);
    state_ = DesignState{};
    designCommand(fields_, state_, settings_, outcome_);
    notes_ = "Nu taken as 0.2 Qu = " + nuText_;
    if (const std::string_view unit = unitOf(Input::Nu).name; !unit.empty()) (notes_ += ' ') += unit;
    notes_ += " (--minimum-nu): Nu/Qu was " + formatRounded(ratio, 2, settings_.decimalSeparator);
}

} // namespace corbel::batch
