// What a run tells on standard error: the summary, and the progress line on a terminal.

#include "batch/running/progress.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corbel::batch {
namespace {

// Checks the wording of the summary and progress lines directly, then runs the tool on a
// pseudo-terminal to see them in use. That last test writes rows on both sides of a pause,
// collects what the terminal receives until the tool ends, and looks for the progress line, its
// clearing and the summary in that order.
TEST(Summary, CountsEachOutcomeAndTheWarnings)
{
    RunCounts counts;
    counts.rows = 12034;
    counts.byStatus[statusIndexOf("designed")] = 11890;
    counts.byStatus[statusIndexOf("shear-friction-unsafe")] = 120;
    counts.byStatus[statusIndexOf("input-error")] = 24;
    counts.withWarnings = 37;
    EXPECT_EQ(summaryLine(counts),
              "12034 rows: 11890 designed, 120 shear-friction-unsafe, 24 input-error; 37 with warnings");
    EXPECT_EQ(summaryLine(RunCounts{}), "0 rows; 0 with warnings");
}

// A quarter done in 2 s leaves 6 s, and half done in 4000 s leaves 4000 s, or 1:06:40. Ten rows in
// that time round to 0 rows/s; with no time elapsed, rate and time left are omitted.
TEST(Progress, LineGivesRateShareAndTimeLeft)
{
    EXPECT_EQ(progressLine(52000, 2.0, 0.25), "52000 rows, 26000 rows/s, 25%, 0:06 left");
    EXPECT_EQ(progressLine(52000, 2.0, std::nullopt), "52000 rows, 26000 rows/s") << "a pipe: no size known";
    EXPECT_EQ(progressLine(10, 4000.0, 0.5), "10 rows, 0 rows/s, 50%, 1:06:40 left");
    EXPECT_EQ(progressLine(0, 0.0, 0.0), "0 rows, 0%");
}

// The tool on a terminal: a progress line while it waits for more rows, gone before the summary.
TEST(Progress, OnATerminalIsShownAndCleared)
{
    int terminal = -1;
    int feed[2];
    ASSERT_EQ(::pipe(feed), 0);
    // The child starts with the terminal on all three standard streams; input and output are then
    // redirected, so only standard error still reaches it.
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(feed[0], 0);
        ::close(feed[0]);
        ::close(feed[1]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::execl(CORBEL_BATCH_PATH, CORBEL_BATCH_PATH, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(feed[0]);
    const auto rows = [&](int from, int count) {
        std::string text;
        for (int i = from; i < from + count; ++i) text += "C" + std::to_string(i) + ",30,6\n";
        ASSERT_EQ(::write(feed[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    const std::string header = "mark,Qu,Nu\n";
    ASSERT_EQ(::write(feed[1], header.data(), header.size()), static_cast<ssize_t>(header.size()));
    rows(0, 1000);
    // Longer than the line's interval, so the rows after it bring the line.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    rows(1000, 1000);
    ::close(feed[1]);

    std::string seen;
    char buffer[4096];
    for (;;) {
        // Up to 30 s for each piece of output, so a tool that hangs silently ends the loop.
        pollfd p{terminal, POLLIN, 0};
        if (::poll(&p, 1, 30000) <= 0) break;
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n <= 0) break; // EIO once the tool has ended
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;

    // 1024 lies above the 1000 rows sent before the pause, so the line was drawn after the second
    // batch began to arrive.
    const std::size_t line = seen.find("\r1024 rows, ");
    ASSERT_NE(line, std::string::npos) << seen;
    EXPECT_NE(seen.find(" rows/s\033[K", line), std::string::npos) << seen;
    // The last clearing counts, and the summary is searched for from there on.
    const std::size_t cleared = seen.rfind("\r\033[K");
    ASSERT_NE(cleared, std::string::npos) << seen;
    EXPECT_GT(cleared, line);
    EXPECT_NE(seen.find("2000 rows: 2000 designed; 0 with warnings", cleared), std::string::npos) << seen;
}

} // namespace
} // namespace corbel::batch
