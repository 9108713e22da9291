/*
 * Runs a schedule one record at a time: the header fixes the width and the columns, the first
 * record under it may give units, and each record after that is designed, handed on and counted
 * before the next is read. Whatever ends the run early reaches runBatch as an exception, which
 * becomes a status and a diagnostic beside the counts so far.
 */
#include "batchrun.h"

#include "rowdesigner.h"
#include "schedule/csvreader.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace corbel::batch {

using schedule::cellCountWords;
using schedule::CsvError;
using schedule::isBlankRecord;
using schedule::maxColumns;
using schedule::Record;
using schedule::RecordSource;

namespace {

struct Stopped {};

void designRows(RecordSource& in, RowWriter& out, const RunOptions& options, RunResult& result)
{
    Record header;
    if (!in.next(header, maxColumns)) throw CsvError(1, "the input has no header row");
    ScheduleColumns schedule = columnsOf(in, header, options);
    out.header(header.cells, schedule.columns);
    // Set only once the header is handed on, so a header refused by columnsOf leaves it false.
    result.headerWritten = true;

    const std::size_t width = header.cells.size();
    Record record;
    // A row is kept up to the header's width: a longer one is an error whatever it holds.
    bool more = in.next(record, width);
    for (; more && isBlankRecord(record.cells, in.recordCells()); more = in.next(record, width)) ++result.counts.blank;
    // recordCells also counts cells that were not kept: at width 3, a record of 5 keeps 3 and is
    // still refused.
    if (more && in.recordCells() != width)
        throw CsvError(in.recordLine(), cellCountWords(in.recordCells(), width, options.separatorHint));
    const bool unitsRow = takeFirstRecord(schedule, more ? &record.cells : nullptr, in.recordLine(), options);
    // Written before the next record is read, which may be a malformed line.
    if (schedule.unitsRow) out.units(*schedule.unitsRow, *schedule.units.results);
    // A units row is used up here; any other first record stays in hand as the loop's first row.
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
        // The views point into record's strings, so they hold only until the next read overwrites
        // them.
        views.assign(record.cells.begin(), record.cells.end());
        std::size_t bytes = 0;
        for (std::string_view cell : views) bytes += cell.size();
        BatchRow& row =
            designer.design(RowCells{views.data(), views.size(), &record.numbers, 0, bytes, false, &record.errors});
        row.line = in.recordLine();
        out.row(row);
        count(result.counts, row);
        // Looked at after the row is handed on and counted, so the counts agree with the rows
        // written.
        if (options.stop && options.stop->load(std::memory_order_relaxed)) throw Stopped{};
        if (options.progress && result.counts.rows % options.progressEvery == 0)
            options.progress(result.counts.rows, in.fractionRead());
    }
}

} // namespace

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
            // Both messages are kept, the malformed line's first, but the failed output decides
            // the status.
            result.diagnostic += std::string("\n") + writeError.what();
            result.status = OutputFailed;
        }
    } catch (const std::runtime_error& error) {
        result.status = OutputFailed;
        result.diagnostic = error.what();
    }
    // A sheet's read that gives up at the stop flag arrives as a plain runtime_error, so the flag
    // is consulted again.
    result.interruptIf(options.stop);
    return result;
}

} // namespace corbel::batch
