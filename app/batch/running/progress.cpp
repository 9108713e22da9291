#include "progress.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace corbel::batch {

namespace {

void writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return; // a progress line that cannot be shown is no failure of the run
        done += static_cast<std::size_t>(n);
    }
}

std::string clock(double seconds)
{
    const long long s = std::llround(seconds);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    return text;
}

} // namespace

std::string summaryLine(const RunCounts& counts)
{
    // The outcomes of a design first, the rows that could not be designed last (statusAt's order).
    std::string line = std::to_string(counts.rows) + (counts.rows == 1 ? " row" : " rows");
    const char* between = ": ";
    for (std::size_t status = 0; status < statusCount(); ++status) {
        if (counts.byStatus[status] == 0) continue;
        line += between + std::to_string(counts.byStatus[status]) + " " + std::string(statusAt(status));
        between = ", ";
    }
    line += "; " + std::to_string(counts.withWarnings) + " with warnings";
    if (counts.blank > 0)
        line += "; " + std::to_string(counts.blank) + (counts.blank == 1 ? " blank row" : " blank rows") + " skipped";
    return line;
}

std::string progressLine(long long rows, double seconds, std::optional<double> fraction)
{
    std::string line = std::to_string(rows) + " rows";
    if (seconds > 0) line += ", " + std::to_string(std::llround(static_cast<double>(rows) / seconds)) + " rows/s";
    if (fraction) {
        line += ", " + std::to_string(static_cast<int>(*fraction * 100)) + "%";
        if (*fraction > 0 && seconds > 0) line += ", " + clock(seconds * (1 - *fraction) / *fraction) + " left";
    }
    return line;
}

ProgressMeter::ProgressMeter(int fd, std::chrono::milliseconds interval)
    : fd_(fd), interval_(interval), start_(std::chrono::steady_clock::now()), last_(start_)
{
}

void ProgressMeter::update(long long rows, std::optional<double> fraction)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < interval_) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    // Back to the start of the line, the new text, and the rest of the old one erased.
    writeAll(fd_, "\r" + progressLine(rows, seconds, fraction) + "\033[K");
    shown_ = true;
}

void ProgressMeter::clear()
{
    if (shown_) writeAll(fd_, "\r\033[K");
    shown_ = false;
}

} // namespace corbel::batch
