#pragma once
// What a run tells on standard error as it goes: on a terminal, a progress line rewritten a few
// times a second (rows, rows per second, and for an input of known size the share read and the
// time left), cleared at the end; and always, at the end, a one-line summary of the outcomes.

#include "runresult.h"

#include <chrono>
#include <optional>
#include <string>

namespace corbel::batch {

// "12034 rows: 11890 designed, 120 shear-friction-unsafe, 24 input-error; 37 with warnings"
std::string summaryLine(const RunCounts& counts);

// "52000 rows, 48125 rows/s, 42%, 0:01 left" (the share and time left only when `fraction` is known)
std::string progressLine(long long rows, double seconds, std::optional<double> fraction);

class ProgressMeter {
public:
    // Writes to `fd`, which must be a terminal; nothing is written before `interval` has passed.
    explicit ProgressMeter(int fd, std::chrono::milliseconds interval = std::chrono::milliseconds(250));
    void update(long long rows, std::optional<double> fraction);
    // Removes the line, if one was written.
    void clear();

private:
    int fd_;
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point start_, last_;
    bool shown_ = false;
};

} // namespace corbel::batch
