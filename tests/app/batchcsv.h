#pragma once
// Running corbel-batch's core on a string, and reading its CSV output back by column name (with
// the separator its header line has).

#include "batch/running/batchrun.h"
#include "batch/running/bytesrun.h"
#include "batch/running/csvrun.h"
#include "batch/writing/csvrowwriter.h"
#include "schedule/conventions.h"
#include "schedule/csvreader.h"
#include "schedule/csvsource.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corbel::batch::test {

struct BatchResult {
    ExitStatus status;
    std::string output;
    std::string diagnostic;
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows; // by column name

    const std::string& cell(std::size_t row, const std::string& column) const { return rows.at(row).at(column); }
};

inline BatchResult parseOutput(ExitStatus status, std::string output, std::string diagnostic)
{
    BatchResult result{status, std::move(output), std::move(diagnostic), {}, {}};
    schedule::StringSource source(result.output);
    // The output is separated as its input was.
    schedule::CsvReader reader(source, schedule::CsvFormat{schedule::separatorOfHeader(result.output)});
    std::vector<std::string> cells;
    if (!reader.next(result.header)) return result;
    while (reader.next(cells)) {
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < cells.size() && i < result.header.size(); ++i) row[result.header[i]] = cells[i];
        result.rows.push_back(row);
    }
    return result;
}

// What the command line would ask of a run.
struct Asked {
    bool strict = false;
    bool suggest = false, minimumNu = false;
    std::optional<std::string> columns;
    std::optional<int> digits;
    std::optional<char> separator;
    std::optional<DecimalMark> mark;
    // The threads, and the blocks they take (the tool's own sizes unless given).
    unsigned jobs = 1;
    std::optional<std::size_t> blockBytes, blockRecords;
    // The input read as a pipe is, whose reads may wait (the calling thread then reads it).
    bool pipe = false;
    // The output fails past this many bytes, as a full disk does.
    std::optional<std::size_t> outputRoom;
    // --units: the results' system.
    const UnitSystem* units = nullptr;

    static Asked strictly()
    {
        Asked a;
        a.strict = true;
        return a;
    }
    static Asked columnsOf(std::string list, std::optional<int> digits = std::nullopt)
    {
        Asked a;
        a.columns = std::move(list);
        a.digits = digits;
        return a;
    }
    static Asked inUnits(const UnitSystem& units)
    {
        Asked a;
        a.units = &units;
        return a;
    }
    static Asked conventions(char separator, DecimalMark mark)
    {
        Asked a;
        a.separator = separator;
        a.mark = mark;
        return a;
    }
    Asked onThreads(unsigned threads, std::size_t bytes, std::size_t records) const
    {
        Asked a = *this;
        a.jobs = threads;
        a.blockBytes = bytes;
        a.blockRecords = records;
        return a;
    }
};

// The bytes of a string, read as a pipe's: a read may wait.
class PipeLikeSource : public schedule::StringSource {
public:
    using schedule::StringSource::StringSource;
    bool mayWait() const override { return true; }
};

// Keeps what it is given, up to `room` bytes; a write past them fails whole, as on a full disk.
class RoomSink : public schedule::ByteSink {
public:
    explicit RoomSink(std::optional<std::size_t> room) : room_(room) {}
    void write(std::string_view bytes) override
    {
        if (room_ && bytes.size() > *room_ - text.size())
            throw std::runtime_error("cannot write the output: No space left on device");
        text += bytes;
    }
    std::string text;

private:
    std::optional<std::size_t> room_;
};

// What a run returns, with the bytes it wrote.
struct RawRun {
    RunResult result;
    std::string output;
};

// As the program runs a CSV schedule into a CSV file.
inline RawRun runRaw(std::string_view input, const Asked& asked, std::size_t lineLimit = schedule::lineLimit)
{
    schedule::StringSource file(input);
    PipeLikeSource pipe(input);
    RoomSink sink(asked.outputRoom);
    schedule::CsvSource csv(asked.pipe ? pipe : file, asked.separator, asked.mark, std::nullopt, lineLimit);
    RunOptions options;
    options.conventions = csv.conventions();
    options.strict = asked.strict;
    options.suggest = asked.suggest;
    options.minimumNu = asked.minimumNu;
    options.markGiven = asked.mark.has_value();
    options.columns = asked.columns;
    options.separatorHint = schedule::separatorHint(csv.conventions().separator, asked.separator.has_value());
    options.jobs = asked.jobs;
    options.units = asked.units;
    if (asked.blockBytes) options.blockBytes = *asked.blockBytes;
    if (asked.blockRecords) options.blockRecords = *asked.blockRecords;
    RawRun run{runCsvBatch(csv, sink, options, NumberStyle{csv.conventions().decimalComma(), asked.digits}), {}};
    run.output = sink.text;
    return run;
}

inline BatchResult runOn(std::string_view input, const Asked& asked)
{
    RawRun run = runRaw(input, asked);
    return parseOutput(run.result.status, std::move(run.output), run.result.diagnostic);
}

// The same schedule through the runner of records and CsvRowWriter, as a spreadsheet's rows go.
inline RawRun runRecords(std::string_view input, const Asked& asked)
{
    schedule::StringSource source(input);
    schedule::StringSink sink;
    schedule::CsvSource csv(source, asked.separator, asked.mark);
    CsvRowWriter writer(sink, csv.conventions().separator, NumberStyle{csv.conventions().decimalComma(), asked.digits});
    RunOptions options;
    options.conventions = csv.conventions();
    options.strict = asked.strict;
    options.suggest = asked.suggest;
    options.minimumNu = asked.minimumNu;
    options.markGiven = asked.mark.has_value();
    options.columns = asked.columns;
    options.separatorHint = schedule::separatorHint(csv.conventions().separator, asked.separator.has_value());
    options.units = asked.units;
    RawRun run{runBatch(csv, writer, options), {}};
    run.output = sink.text;
    return run;
}

inline BatchResult runOn(std::string_view input)
{
    schedule::StringSource source(input);
    schedule::StringSink sink;
    std::string diagnostic;
    const ExitStatus status = runBatch(source, sink, diagnostic);
    return parseOutput(status, sink.text, diagnostic);
}

} // namespace corbel::batch::test
