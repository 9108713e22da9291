/*
 * Runs a CSV schedule from a byte source through runCsvBatch, writing the results with the
 * separator and decimal mark found in the input. Failures come back as a status with the reason in
 * diagnostic.
 */
#include "bytesrun.h"

#include "csvrun.h"
#include "schedule/csvsource.h"

#include <stdexcept>

namespace corbel::batch {

using schedule::ByteSink;
using schedule::ByteSource;
using schedule::CsvSource;
using schedule::separatorHint;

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
        // Assigned whatever the status, so no text from a caller's earlier run remains.
        diagnostic = result.diagnostic;
        return result.status;
    } catch (const std::runtime_error& error) {
        diagnostic = error.what(); // the header could not be read ahead
        return OutputFailed;
    }
}

} // namespace corbel::batch
