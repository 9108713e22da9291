#pragma once
// Running corbel-batch's core on a string, and reading its CSV output back by column name.

#include "batch/batchrun.h"
#include "batch/csvreader.h"

#include <map>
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
    CsvReader reader(source);
    std::vector<std::string> cells;
    if (!reader.next(result.header)) return result;
    while (reader.next(cells)) {
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < cells.size() && i < result.header.size(); ++i) row[result.header[i]] = cells[i];
        result.rows.push_back(row);
    }
    return result;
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
