/*
 * Turns a schedule's header and the record beneath it into the plan of a run, in two steps that
 * share one ScheduleColumns. columnsOf comes first: it maps the header and picks the output
 * columns, leaving the units and the units row at their defaults. takeFirstRecord then takes a
 * units row into the map, derives the run's units through unitsOf and completes the output's units
 * row. Until that second call, the units say nothing of the input.
 */
#include "schedulecolumns.h"

#include "schedule/csvreader.h"

#include <algorithm>
#include <stdexcept>

namespace corbel::batch {

using schedule::ColumnUnits;
using schedule::CsvError;
using schedule::HeaderMap;
using schedule::mapHeader;
using schedule::markedSystem;
using schedule::Record;
using schedule::RecordSource;
using schedule::spellsAUnit;
using schedule::takeUnitsRow;

namespace {

// The inputs that no column gives, each with the default it takes.
std::string defaultsNote(const HeaderMap& map)
{
    std::string missing;
    const DesignCode& code = *map.code;
    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        if (map.columnOf[i]) continue;
        const InputSpec& field = code.inputs[i];
        missing += (missing.empty() ? "" : ", ") + std::string(field.symbol) + " " + std::string(field.defaultText);
    }
    if (missing.empty()) return {};
    return "the inputs that have no column take the window's defaults: " + missing;
}

// The results' system, and why, for standard error; and where an input has no column, that its
// default is the window's, in the code's units whatever the results' units.
std::string unitsNote(const HeaderMap& map, const RunUnits& units, const RunOptions& options)
{
    std::string note = "the results are in " + std::string(units.results->name());
    if (options.units)
        note += " (--units)";
    else if (units.results->isTCm())
        note += ": the input's marked columns mix the two systems (--units si gives SI)";
    else
        note += ", the units of the input's columns (--units t-cm gives t, cm, kg/cm2)";
    const std::size_t inputs = map.code->inputs.size();
    // Only the code's own inputs are looked at: an empty slot past them would be told as an input
    // without a column.
    if (std::any_of(map.columnOf.begin(), map.columnOf.begin() + static_cast<std::ptrdiff_t>(inputs),
                    [](const auto& column) { return !column; }))
        note += "; the defaults of the inputs that have no column are in " + std::string(map.code->units->name());
    return note;
}

} // namespace

ScheduleColumns columnsOf(const RecordSource& in, const Record& header, const RunOptions& options)
{
    ScheduleColumns schedule{mapHeader(in, header, ColumnUnits::Known, options.keepColumns, *options.code),
                             allColumns(*options.code, header.cells.size(), options.suggest),
                             {},
                             {}};
    // A choice of columns replaces the full set made above. It is resolved against the map, so it
    // has to wait for mapHeader.
    if (options.columns) {
        try {
            schedule.columns = chosenColumns(*options.columns, schedule.map, options.suggest);
        } catch (const std::invalid_argument& error) {
            // The header is the record last read from `in`, so recordLine() is still its line.
            throw CsvError(in.recordLine(), error.what());
        }
    }
    if (options.note)
        if (const std::string note = defaultsNote(schedule.map); !note.empty()) options.note(note);
    return schedule;
}

RunUnits unitsOf(const HeaderMap& map, const RunOptions& options)
{
    RunUnits units;
    const DesignCode& code = *map.code;
    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        const KnownUnit* known = map.unitOf[i];
        const Unit& own = code.units->unit(code.inputs[i].dimension);
        // A column without a known unit falls back on the code's own, so the pointer is set for
        // each input of the code.
        const Unit* unit = known ? known->unit : &own;
        units.inputs[i] = unit;
        units.converted = units.converted || !unit->sameAs(own);
    }
    const UnitSystem* marked = markedSystem(map);
    units.results = options.units ? options.units : marked ? marked : code.units;
    // Results in another system convert the run even when each input is already in the code's
    // units.
    units.converted = units.converted || *units.results != *code.units;
    return units;
}

bool takeFirstRecord(ScheduleColumns& schedule, const std::vector<std::string>* first, long long line,
                     const RunOptions& options)
{
    HeaderMap& map = schedule.map;
    // Has to come before unitsOf, which reads the units held in the map. A null `first` skips it,
    // and an input that ends at its header still gets its units.
    const bool unitsRow = first && takeUnitsRow(*first, map, line);
    schedule.units = unitsOf(map, options);
    if (unitsRow) schedule.unitsRow = *first;
    if (!schedule.units.converted) return unitsRow;

    // Every input column names the unit it was read in.
    if (!schedule.unitsRow) schedule.unitsRow.emplace(map.inputOf.size());
    for (std::size_t i = 0; i < map.inputOf.size(); ++i) {
        if (!map.inputOf[i]) continue;
        std::string& cell = (*schedule.unitsRow)[i];
        const std::string_view unit = schedule.units.inputs[*map.inputOf[i]]->name;
        // A cell that already spells a unit stays as typed, and an input whose unit has no name
        // leaves its cell alone.
        if (!unit.empty() && !spellsAUnit(cell)) cell = unit;
    }
    if (options.note) options.note(unitsNote(map, schedule.units, options));
    // False when the units row was made here: the record under the header is then still a row to
    // design.
    return unitsRow;
}

} // namespace corbel::batch
