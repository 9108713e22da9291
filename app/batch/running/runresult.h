#pragma once
// What a run of corbel-batch makes of a schedule, whichever road it takes: how it ended, and the
// rows' outcomes counted.

#include "batch/writing/batchrow.h"

#include <array>
#include <atomic>
#include <string>

namespace corbel::batch {

enum ExitStatus { Success = 0, OutputFailed = 1, BadInput = 2, Interrupted = 130 };

struct RunCounts {
    long long rows = 0;
    std::array<long long, maxStatuses> byStatus{}; // by the summary's statuses (statusAt)
    long long withWarnings = 0;
    long long blank = 0; // blank rows skipped, which are not rows

    // The rows whose status column says `name`.
    long long of(std::string_view name) const { return byStatus[statusIndexOf(name)]; }
};

struct RunResult {
    ExitStatus status = Success;
    std::string diagnostic; // what went wrong, and where; empty on success
    RunCounts counts;
    bool headerWritten = false; // the output has a header (and the rows before a malformed line)

    // Ended by a stop signal: whatever else failed on the way, the run was interrupted.
    void interrupt()
    {
        status = Interrupted;
        diagnostic = "interrupted";
    }
    // A run that did not end well after `stop` asked it to end was interrupted.
    void interruptIf(const std::atomic<bool>* stop)
    {
        if (stop && stop->load() && status != Success) interrupt();
    }
};

// The rows' outcomes counted.
void count(RunCounts& counts, const BatchRow& row);

} // namespace corbel::batch
