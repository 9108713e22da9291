#pragma once
// Running corbel-batch's core on a string, and reading its CSV output back by column name (with
// the separator its header line has).

#include "batch/batchrun.h"
#include "batch/conventions.h"
#include "batch/csvreader.h"
#include "batch/csvrowwriter.h"
#include "batch/csvsource.h"

#include <map>
#include <optional>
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
    StringSource source(result.output);
    // The output is separated as its input was.
    CsvReader reader(source, CsvFormat{separatorOfHeader(result.output)});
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
    std::optional<std::string> columns;
    std::optional<int> digits;
    std::optional<char> separator;
    std::optional<DecimalMark> mark;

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
    static Asked conventions(char separator, DecimalMark mark)
    {
        Asked a;
        a.separator = separator;
        a.mark = mark;
        return a;
    }
};

// As the program runs a CSV schedule into a CSV file.
inline BatchResult runOn(std::string_view input, const Asked& asked)
{
    StringSource source(input);
    StringSink sink;
    CsvSource csv(source, asked.separator, asked.mark);
    CsvRowWriter writer(sink, csv.conventions().separator, NumberStyle{csv.conventions().decimalComma(), asked.digits});
    RunOptions options;
    options.conventions = csv.conventions();
    options.strict = asked.strict;
    options.columns = asked.columns;
    options.separatorHint = separatorHint(csv.conventions().separator, asked.separator.has_value());
    const RunResult result = runBatch(csv, writer, options);
    return parseOutput(result.status, sink.text, result.diagnostic);
}

inline BatchResult runOn(std::string_view input)
{
    StringSource source(input);
    StringSink sink;
    std::string diagnostic;
    const ExitStatus status = runBatch(source, sink, diagnostic);
    return parseOutput(status, sink.text, diagnostic);
}

} // namespace corbel::batch::test
