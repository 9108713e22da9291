#include "batchrun.h"

#include "batch/writing/csvrowwriter.h"
#include "csvrun.h"
#include "design/numberformat.h"
#include "design/search.h"
#include "design/unittexts.h"
#include "design/validation.h"
#include "schedule/csvreader.h"
#include "schedule/csvsource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corbel::batch {

using schedule::ByteSink;
using schedule::ByteSource;
using schedule::cellCountWords;
using schedule::ColumnUnits;
using schedule::CsvError;
using schedule::CsvSource;
using schedule::HeaderMap;
using schedule::isBlankRecord;
using schedule::mapHeader;
using schedule::markedSystem;
using schedule::maxColumns;
using schedule::Record;
using schedule::RecordSource;
using schedule::separatorHint;
using schedule::spellsAUnit;
using schedule::suggestColumns;
using schedule::suggestDimensions;
using schedule::takeUnitsRow;

namespace {

struct Stopped {};

// The inputs that no column gives, each with the default it takes.
std::string defaultsNote(const HeaderMap& map)
{
    std::string missing;
    for (const InputField& field : inputFields) {
        if (map.columnOf[indexOf(field.input)]) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(field.symbol) + " " + std::string(field.defaultText);
    }
    if (missing.empty()) return {};
    return "the inputs that have no column take the window's defaults: " + missing;
}

// The results' system, and why, for standard error; and where an input has no column, that its
// default is the window's, in t, cm and kg/cm2 whatever the results' units.
std::string unitsNote(const HeaderMap& map, const RunUnits& units, const RunOptions& options)
{
    std::string note = "the results are in " + std::string(units.results->name());
    if (options.units)
        note += " (--units)";
    else if (units.results->isProcedureUnits())
        note += ": the input's marked columns mix the two systems (--units si gives SI)";
    else
        note += ", the units of the input's columns (--units t-cm gives t, cm, kg/cm2)";
    if (std::any_of(map.columnOf.begin(), map.columnOf.end(), [](const auto& column) { return !column; }))
        note += "; the defaults of the inputs that have no column are in t, cm, kg/cm2";
    return note;
}

void designRows(RecordSource& in, RowWriter& out, const RunOptions& options, RunResult& result)
{
    Record header;
    if (!in.next(header, maxColumns)) throw CsvError(1, "the input has no header row");
    ScheduleColumns schedule = columnsOf(in, header, options);
    out.header(header.cells, schedule.columns);
    result.headerWritten = true;

    const std::size_t width = header.cells.size();
    Record record;
    // A row is kept up to the header's width: a longer one is an error whatever it holds.
    bool more = in.next(record, width);
    for (; more && isBlankRecord(record.cells, in.recordCells()); more = in.next(record, width)) ++result.counts.blank;
    if (more && in.recordCells() != width)
        throw CsvError(in.recordLine(), cellCountWords(in.recordCells(), width, options.separatorHint));
    const bool unitsRow = takeFirstRecord(schedule, more ? &record.cells : nullptr, in.recordLine(), options);
    // Written before the next record is read, which may be a malformed line.
    if (schedule.unitsRow) out.units(*schedule.unitsRow, *schedule.units.results);
    if (unitsRow) more = in.next(record, width);

    RowDesigner designer(schedule, options);
    std::vector<std::string_view> views;
    for (; more; more = in.next(record, width)) {
        if (isBlankRecord(record.cells, in.recordCells())) {
            ++result.counts.blank;
            continue;
        }
        if (in.recordCells() != width)
            throw CsvError(in.recordLine(), cellCountWords(in.recordCells(), width, options.separatorHint));
        views.assign(record.cells.begin(), record.cells.end());
        std::size_t bytes = 0;
        for (std::string_view cell : views) bytes += cell.size();
        BatchRow row =
            designer.design(RowCells{views.data(), views.size(), &record.numbers, 0, bytes, false, &record.errors});
        row.line = in.recordLine();
        out.row(row);
        count(result.counts, row);
        if (options.stop && options.stop->load(std::memory_order_relaxed)) throw Stopped{};
        if (options.progress && result.counts.rows % options.progressEvery == 0)
            options.progress(result.counts.rows, in.fractionRead());
    }
}

} // namespace

ScheduleColumns columnsOf(const RecordSource& in, const Record& header, const RunOptions& options)
{
    ScheduleColumns schedule{mapHeader(in, header, ColumnUnits::Known, options.keepColumns),
                             allColumns(header.cells.size(), options.suggest),
                             {},
                             {}};
    if (options.columns) {
        try {
            schedule.columns = chosenColumns(*options.columns, schedule.map, options.suggest);
        } catch (const std::invalid_argument& error) {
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
    for (const InputField& field : inputFields) {
        const KnownUnit* known = map.unitOf[indexOf(field.input)];
        const Unit* unit = known ? known->unit : &UnitSystem::procedure().unit(field.dimension);
        units.inputs[indexOf(field.input)] = unit;
        units.converted = units.converted || !unit->isProcedures();
    }
    const UnitSystem* marked = markedSystem(map);
    units.results = options.units ? options.units : marked ? marked : &UnitSystem::procedure();
    units.converted = units.converted || !units.results->isProcedureUnits();
    return units;
}

bool takeFirstRecord(ScheduleColumns& schedule, const std::vector<std::string>* first, long long line,
                     const RunOptions& options)
{
    HeaderMap& map = schedule.map;
    const bool unitsRow = first && takeUnitsRow(*first, map, line);
    schedule.units = unitsOf(map, options);
    if (unitsRow) schedule.unitsRow = *first;
    if (!schedule.units.converted) return unitsRow;

    // Every input column names the unit it was read in.
    if (!schedule.unitsRow) schedule.unitsRow.emplace(map.inputOf.size());
    for (std::size_t i = 0; i < map.inputOf.size(); ++i) {
        if (!map.inputOf[i]) continue;
        std::string& cell = (*schedule.unitsRow)[i];
        const std::string_view unit = schedule.units.inputs[indexOf(*map.inputOf[i])]->name;
        if (!unit.empty() && !spellsAUnit(cell)) cell = unit;
    }
    if (options.note) options.note(unitsNote(map, schedule.units, options));
    return unitsRow;
}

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
    if (suggesting) suggestion_ = suggested(); // its note goes into the row's warnings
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

std::array<ResultValue, suggestColumns.size()> RowDesigner::suggested()
{
    std::array<ResultValue, suggestColumns.size()> values{};
    DesignInputs typed;
    DesignState scratch;
    FieldReadings readings;
    if (readAndValidate(fields_, settings_.mark, settings_.inputUnits, typed, scratch, readings)) return values;
    std::vector<search::NoChoice> failing;
    const std::optional<search::Choice> c = search::suggestOne(typed, &failing);
    if (!c) {
        if (!notes_.empty()) notes_ += "; ";
        notes_ += "no choice of bars and depth passes: ";
        notes_ += search::noChoiceWords(failing, settings_.decimalSeparator, *settings_.units);
        return values;
    }
    const auto number = [](double x) { return ResultValue{ResultValue::Kind::Number, x, 0}; };
    const auto count = [](std::int64_t n) { return ResultValue{ResultValue::Kind::Count, 0, n}; };
    values = {number(c->t),   number(c->te), number(c->phiMain), count(c->nMain), number(c->phiH),
              number(c->brH), count(c->nH),  number(c->phiV),    number(c->brV),  count(c->sV)};
    // In the results' system, as the quantities are: one multiplication each (sV, a whole number
    // of cm, is one of mm).
    const UnitSystem& units = *settings_.units;
    if (units.isProcedureUnits()) return values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Unit& unit = units.unit(suggestDimensions[i]);
        if (values[i].kind == ResultValue::Kind::Number)
            values[i].number = unit.fromProcedure(values[i].number);
        else
            values[i].count = std::llround(unit.fromProcedure(static_cast<double>(values[i].count)));
    }
    return values;
}

void count(RunCounts& counts, const BatchRow& row)
{
    ++counts.rows;
    ++counts.byStatus[static_cast<std::size_t>(row.status)];
    counts.withWarnings += !row.warnings.empty();
}

RunResult runBatch(RecordSource& in, RowWriter& out, const RunOptions& options)
{
    RunResult result;
    try {
        designRows(in, out, options, result);
        out.flush();
    } catch (const Stopped&) {
        result.interrupt();
    } catch (const CsvError& error) {
        result.status = BadInput;
        result.diagnostic = in.place(error.line()) + ": " + error.reason();
        try {
            out.flush(); // the rows before the error, for the caller to keep or not
        } catch (const std::runtime_error& writeError) {
            result.diagnostic += std::string("\n") + writeError.what();
            result.status = OutputFailed;
        }
    } catch (const std::runtime_error& error) {
        result.status = OutputFailed;
        result.diagnostic = error.what();
    }
    result.interruptIf(options.stop);
    return result;
}

ExitStatus runBatch(ByteSource& in, ByteSink& out, std::string& diagnostic, unsigned jobs)
{
    try {
        CsvSource source(in, std::nullopt, std::nullopt);
        RunOptions options;
        options.conventions = source.conventions();
        options.separatorHint = separatorHint(source.conventions().separator, false);
        options.jobs = jobs;
        const RunResult result =
            runCsvBatch(source, out, options, NumberStyle{source.conventions().decimalComma(), {}});
        diagnostic = result.diagnostic;
        return result.status;
    } catch (const std::runtime_error& error) {
        diagnostic = error.what(); // the header could not be read ahead
        return OutputFailed;
    }
}

} // namespace corbel::batch
