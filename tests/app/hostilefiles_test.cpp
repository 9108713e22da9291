// corbel-batch where the world is unkind: no thread to be had, little memory, more jobs than any
// machine has processors. Each schedule is made here; each run ends as a run ends (its results,
// or a message with the earlier file kept), never by an abort.

#include "toolfolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corbel::batch {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

using test::slurp;

// A schedule of `rows` corbels with loads and depths that vary, some of them refused.
std::string schedule(int rows)
{
    std::string text = "mark,Qu,Nu,a,t,b\n";
    for (int i = 0; i < rows; ++i)
        text += "C" + std::to_string(i) + "," + std::to_string(10 + i % 60) + "," + std::to_string(i % 9) + "," +
                std::to_string(20 + i % 50) + "," + std::to_string(40 + i % 45) + ",35\n";
    return text;
}

struct Ended {
    int status = -1; // the exit status, or -1 when a signal ended it
    int signal = 0;
    std::string out, err;
    long peakKB = 0; // the most memory it held, resident
};

class HostileWorld : public test::ToolFolder<> {
protected:
    HostileWorld() : ToolFolder("corbel-hostile-") {}

    void SetUp() override
    {
        ToolFolder::SetUp();
        fs::permissions(dir_, fs::perms::all); // for a run as another user
    }

    // Runs the tool with `args`; its standard input is `in` (a file, or through a pipe when
    // `piped`), and `limit` runs in the child before the tool starts.
    Ended run(const std::vector<std::string>& args, const fs::path& in, bool piped = false,
              const std::function<void()>& limit = {}) const
    {
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        int feed[2] = {-1, -1};
        if (piped && ::pipe(feed) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int input = piped ? feed[0] : ::open(in.c_str(), O_RDONLY);
            const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            ::dup2(input, 0);
            ::dup2(output, 1);
            ::dup2(errors, 2);
            if (piped) ::close(feed[1]);
            if (limit) limit();
            std::vector<char*> argv{const_cast<char*>(CORBEL_BATCH_PATH)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(CORBEL_BATCH_PATH, argv.data());
            ::_exit(127);
        }
        if (piped) {
            ::close(feed[0]);
            const std::string bytes = slurp(in);
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t n = ::write(feed[1], bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            ::close(feed[1]);
        }
        int raw = 0;
        rusage used{};
        while (::wait4(pid, &raw, 0, &used) < 0 && errno == EINTR) {
        }
        return Ended{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0, slurp(out),
                     slurp(err), used.ru_maxrss};
    }
};

// No process or thread more for this user: as root, the run is made as another user first, since
// the limit holds for any user but root.
void noMoreThreads()
{
    if (::geteuid() == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
    }
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_NPROC, &none);
    // LeakSanitizer's check at the end needs a thread of its own.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
}

// It used to throw from the thread's making, past the running threads, into std::terminate: an
// abort with part of the rows written.
TEST_F(HostileWorld, ARunThatCanMakeNoThreadDesignsOnTheOneItHas)
{
    const fs::path in = file("schedule.csv", schedule(3000));
    const Ended alone = run({"--jobs", "1", "-"}, in);
    ASSERT_EQ(alone.status, 0) << alone.err;
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "from a pipe" : "from a file");
        const Ended ended = run({"--jobs", "16", "-"}, in, piped, noMoreThreads);
        EXPECT_EQ(ended.signal, 0) << ended.err;
        EXPECT_EQ(ended.status, 0) << ended.err;
        EXPECT_TRUE(ended.out == alone.out) << "the bytes of one job";
    }
}

TEST_F(HostileWorld, LittleMemoryEndsWithAMessageAndTheEarlierFileKept)
{
    if (sanitized) GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than the limit gives";
    const fs::path in = file("schedule.csv", schedule(3000));
    const Ended alone = run({"--jobs", "1", "-"}, in);
    ASSERT_EQ(alone.status, 0) << alone.err;
    const fs::path results = dir_ / "results.csv";
    const std::string earlier = "mark,Qu,status\nold,30,designed\n";
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "from a pipe" : "from a file");
        std::ofstream(results, std::ios::binary) << earlier;
        const Ended ended = run({"--jobs", "16", "-o", results.string(), "-"}, in, piped, [] {
            const rlimit some{120000 * 1024, 120000 * 1024};
            ::setrlimit(RLIMIT_AS, &some);
        });
        EXPECT_EQ(ended.signal, 0) << ended.err;
        if (ended.status == 0) {
            EXPECT_TRUE(slurp(results) == alone.out) << "the bytes of one job";
        } else {
            EXPECT_EQ(ended.status, 1) << ended.err;
            EXPECT_NE(ended.err.find("out of memory; " + results.string() + " is left as it was"), std::string::npos)
                << ended.err;
            EXPECT_EQ(slurp(results), earlier);
        }
    }
}

// Very wide rows at --jobs 128 and 1024 took 66 and 87 MB, past the 64 MB the tool states: each
// thread beyond the processors held a designer and blocks of its own.
TEST_F(HostileWorld, TheMemoryBoundHoldsAtAnyNumberOfJobs)
{
    if (sanitized) GTEST_SKIP() << "the sanitizers' own memory is no measure of the tool's";
    // Written a piece at a time, so that this process, which each run is forked from, stays small.
    const fs::path longRecords = dir_ / "long-records.csv", manyColumns = dir_ / "many-columns.csv";
    {
        std::ofstream out(longRecords, std::ios::binary);
        out << "mark,Qu\n";
        const std::string x(3000000, 'x');
        for (int i = 0; i < 12; ++i) out << 'M' << i << x << ",30\n";
    }
    {
        std::ofstream out(manyColumns, std::ios::binary);
        out << "mark,Qu";
        for (int c = 0; c < 9998; ++c) out << ",c" << c;
        out << '\n';
        for (int r = 0; r < 300; ++r) {
            out << 'M' << r << ",30";
            for (int c = 0; c < 9998; ++c) out << ",abcdefgh";
            out << '\n';
        }
    }
    for (const fs::path& in : {longRecords, manyColumns}) {
        SCOPED_TRACE(in.filename().string());
        const long processors = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
        const Ended few = run({"--jobs", std::to_string(processors), "-o", (dir_ / "r.csv").string(), "-"}, in);
        ASSERT_EQ(few.status, 0) << few.err;
        for (const char* jobs : {"128", "1024"}) {
            const Ended ended = run({"--jobs", jobs, "-o", (dir_ / "r.csv").string(), "-"}, in);
            ASSERT_EQ(ended.status, 0) << ended.err;
            EXPECT_LT(ended.peakKB, 64 * 1024) << jobs << " jobs";
            EXPECT_LT(ended.peakKB, few.peakKB + 6 * 1024)
                << jobs << " jobs beside one a processor: " << ended.peakKB << " kB, " << few.peakKB << " kB";
        }
    }
}

// A schedule's texts that a spreadsheet would take as formulas were copied into the results byte
// for byte, live formulas once a spreadsheet opened them.
TEST_F(HostileWorld, TextsTakenAsFormulasAreWrittenMarkedAndReadBackWithoutTheMark)
{
    const std::string hostile = "mark,Qu,Nu,a,t,b,note\n"
                                "\"=HYPERLINK(\"\"http://x.invalid/\"\",\"\"x\"\")\",30,6,20,50,35,@SUM(1)\n"
                                "C2,30,6,20,50,35,+A1\n"
                                "C3,30,6,20,50,35,-\n"
                                "\"\t=1\",30,6,20,50,35,-5\n";
    const fs::path in = file("schedule.csv", hostile);
    const std::string marked = "\"'=HYPERLINK(\"\"http://x.invalid/\"\",\"\"x\"\")\",30,6,20,50,35,'@SUM(1),";
    std::string first;
    for (const std::vector<std::string>& road : std::vector<std::vector<std::string>>{
             {"--jobs", "1"}, {"--jobs", "4"}, {"--drawings", (dir_ / "drawings").string(), "-o", "-"}})
        for (const bool piped : {false, true}) {
            SCOPED_TRACE(road[1] + (piped ? " from a pipe" : " from a file"));
            std::vector<std::string> args = road;
            args.push_back("-");
            const Ended ended = run(args, in, piped);
            ASSERT_EQ(ended.status, 0) << ended.err;
            EXPECT_NE(ended.out.find("\n" + marked), std::string::npos) << ended.out;
            EXPECT_NE(ended.out.find("\nC2,30,6,20,50,35,'+A1,"), std::string::npos) << ended.out;
            EXPECT_NE(ended.out.find("\nC3,30,6,20,50,35,-,"), std::string::npos) << "a sign alone is a text";
            EXPECT_NE(ended.out.find("\n'\t=1,30,6,20,50,35,-5,"), std::string::npos) << "a number is no formula";
            if (first.empty()) first = ended.out;
            EXPECT_TRUE(ended.out == first) << "the same bytes on every road";

            // The input's columns alone, read again as a schedule: the marks are taken off and put
            // back, the same bytes.
            std::vector<std::string> echo = args;
            echo.insert(echo.begin(), {"--columns", "mark,Qu,Nu,a,t,b,note"});
            const Ended once = run(echo, in, piped);
            ASSERT_EQ(once.status, 0) << once.err;
            const Ended twice = run(echo, file("again.csv", once.out), piped);
            ASSERT_EQ(twice.status, 0) << twice.err;
            EXPECT_TRUE(twice.out == once.out) << twice.out;
            EXPECT_EQ(once.out.rfind("mark,Qu,Nu,a,t,b,note\n" + marked.substr(0, marked.size() - 1) + "\n", 0), 0u)
                << once.out;
        }

    // --keep-formulas: as it came.
    const Ended kept = run({"--keep-formulas", "-"}, in);
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_NE(kept.out.find("\n\"=HYPERLINK(\"\"http://x.invalid/\"\",\"\"x\"\")\",30,6,20,50,35,@SUM(1),"),
              std::string::npos)
        << kept.out;
    EXPECT_NE(kept.out.find("\nC2,30,6,20,50,35,+A1,"), std::string::npos) << kept.out;
}

} // namespace
} // namespace corbel::batch
