// corbel-batch's -o FILE when the run goes wrong: a refused header, a malformed line, a full disk,
// Ctrl-C or SIGTERM half-way through a long input. Each leaves the earlier FILE byte for byte and
// nothing else in its folder, and says what became of FILE; a run that ends well replaces it.
//
// The full disk is a small tmpfs in a mount namespace of this program's own, entered before main
// while it has one thread; where none can be had those cases are skipped, and fail under CI=true.

#include "ownmounts.h"
#include "schedule/outputfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the corbel-batch binary as a child process on a folder that holds one earlier results file,
// then checks how it ended, what it said on standard error and which names and bytes the folder
// has left. The fixture makes that folder afresh for each test. Most tests go through run, which
// feeds the child, closes its input and waits; the signal tests call start and wait themselves, to
// act on the tool while it still has input to come. The last two tests drive OutputFile in this
// process instead, one for each kind of temporary file.
extern char** environ;

namespace corbel::batch {
namespace {

using schedule::OutputFile;

namespace fs = std::filesystem;

// Gives the empty string where mounts work, else the reason they do not. The work is done at the
// first call only; later calls return the kept answer.
const std::string& whyNoMounts()
{
    static const std::string why = [] {
        std::string refused = test::enterOwnMountNamespace();
        if (!refused.empty()) return refused;
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char trial[] = "/tmp/corbel-batch-mount-trial-XXXXXX";
        if (!::mkdtemp(trial)) return std::string("mkdtemp: ") + std::strerror(errno);
        // Entering the namespace does not prove that a tmpfs may be mounted in it, so a small one
        // is mounted and taken away again; a refusal here becomes the answer.
        refused = test::mountTmpfs(trial, 64 * 1024);
        if (refused.empty()) test::unmount(trial);
        ::rmdir(trial);
        return refused;
    }();
    return why;
}
// The comma operator drops the string and leaves true; the variable exists so that its initialiser
// makes the first call to whyNoMounts.
const bool entered = (whyNoMounts(), true);

// A macro, since FAIL and GTEST_SKIP work by returning from the function they stand in: inside a
// helper they would leave the helper and the test would run on.
#define NEEDS_MOUNTS()                                                                                                 \
    do {                                                                                                               \
        if (!whyNoMounts().empty()) {                                                                                  \
            const char* ci = std::getenv("CI");                                                                        \
            if (ci && std::string(ci) == "true") FAIL() << whyNoMounts();                                              \
            GTEST_SKIP() << whyNoMounts();                                                                             \
        }                                                                                                              \
    } while (false)

// A file that cannot be opened reads as the empty string, so a missing results file shows up as a
// failed comparison and not as an exception.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Hidden names are listed too, so a temporary file left under a dot name is caught. Subfolders are
// named but not entered.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A schedule of `rows` corbels.
std::string schedule(int rows)
{
    std::string text = "mark,Qu,Nu,t\n";
    // Qu runs from 20 to 59 and starts again: row 45 is "C45,25,6,70", as 20 + 45 % 40 = 25.
    for (int i = 0; i < rows; ++i) text += "C" + std::to_string(i) + "," + std::to_string(20 + i % 40) + ",6,70\n";
    return text;
}

// A normal exit has signal 0; an end by signal has status -1, which no exit status can equal.
struct Ended {
    int status;     // the exit status, or -1 when a signal ended it
    int signal = 0; // that signal
    std::string err;
};

class OutputSafety : public testing::Test {
protected:
    void SetUp() override
    {
        (void)entered;
        // The process id keeps test processes that run side by side out of each other's folders.
        dir_ = fs::temp_directory_path() / ("corbel-batch-safety-" + std::to_string(::getpid()));
        // Results go to an inner folder, so that the schedule and err.txt, which lie in dir_, do
        // not count when the names beside the results are checked.
        fs::create_directories(dir_ / "out");
        target_ = dir_ / "out" / "results.csv";
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before a tool starts.
        std::ofstream(target_, std::ios::binary) << earlier;
    }
    void TearDown() override
    {
        // The unmount comes first: a folder that is still a mount point cannot be removed.
        if (mounted_) test::unmount((dir_ / "out").string());
        fs::remove_all(dir_);
    }

    // Each call overwrites the same schedule.csv, so a test with several runs must have finished
    // one before it asks for the next input.
    fs::path input(const std::string& bytes) const
    {
        const fs::path p = dir_ / "schedule.csv";
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // Starts the tool with `args`, its standard input a pipe whose writing end it returns.
    pid_t start(const std::vector<std::string>& args, int& feed)
    {
        int pipeFds[2];
        // Both ends close on exec, and the child keeps just the copy that dup2 puts at 0. Were it
        // to inherit the writing end, it would never see the end of its input.
        EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, pipeFds[0], 0);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        const std::string err = (dir_ / "err.txt").string();
        // Truncated at each start, so err.txt holds the messages of the latest run alone.
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The array points into the strings of args, which outlive the spawn, and must end with a
        // null pointer.
        std::vector<char*> argv{const_cast<char*>(CORBEL_BATCH_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, CORBEL_BATCH_PATH, &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        ::close(pipeFds[0]);
        // The caller owns this end. As long as it stays open, a tool that reads standard input
        // waits for more.
        feed = pipeFds[1];
        return pid;
    }

    // err.txt is read only after the child has been reaped, when its messages are complete.
    Ended wait(pid_t pid) const
    {
        int raw = 0;
        while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
        }
        Ended e{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0, slurp(dir_ / "err.txt")};
        return e;
    }

    // Closing the pipe after the text gives the tool its end of input; with no text it gets that
    // at once.
    Ended run(const std::vector<std::string>& args, const std::string& stdinText = "")
    {
        int feed = -1;
        const pid_t pid = start(args, feed);
        std::size_t done = 0;
        while (done < stdinText.size()) {
            // A pipe may take part of the bytes, so the loop goes on from where the last write
            // stopped.
            const ssize_t n = ::write(feed, stdinText.data() + done, stdinText.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(feed);
        return wait(pid);
    }

    // Bytes the running tool has written to a file of the output's folder that has no name yet,
    // or to a hidden one there.
    std::uintmax_t writtenSoFar(pid_t pid) const
    {
        std::uintmax_t most = 0;
        std::error_code ignored;
        const std::string folder = (dir_ / "out").string();
        // With an error code given, a process folder that cannot be opened makes an empty loop,
        // and the answer is 0.
        for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
            // For an open file without a name, Linux gives a made-up one under its folder, so the
            // prefix test below finds it as it does a hidden file.
            const std::string to = fs::read_symlink(fd.path(), ignored).string();
            // The target is passed over: its 31 earlier bytes would otherwise look like results
            // already written.
            if (to.rfind(folder, 0) != 0 || to == target_.string()) continue;
            struct stat seen {};
            // stat follows the /proc link to the open file itself, which works even when no path
            // leads to it.
            if (::stat(fd.path().c_str(), &seen) == 0) most = std::max<std::uintmax_t>(most, seen.st_size);
        }
        return most;
    }

    // What every refused or interrupted run owes the user, checked in three parts that are each
    // reported even if another fails.
    void expectEarlierFileAlone(const Ended& ended) const
    {
        EXPECT_EQ(slurp(target_), earlier) << "the earlier results, byte for byte";
        EXPECT_EQ(namesIn(dir_ / "out"), std::set<std::string>{"results.csv"}) << "no temporary file left";
        EXPECT_NE(ended.err.find(target_.string() + " is left as it was"), std::string::npos) << ended.err;
    }

    const std::string earlier = "mark,Qu,status\nold,30,designed\n";
    fs::path dir_, target_;
    // Set only after the mount has succeeded, so that TearDown does not unmount a folder that is
    // none.
    bool mounted_ = false;
};

struct Failure {
    const char* name;
    std::string input;
    std::vector<std::string> options;
    int status;
    const char* said;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface and not TestWithParam.
class OutputSafetyOnFailure : public OutputSafety, public testing::WithParamInterface<Failure> {};

TEST_P(OutputSafetyOnFailure, LeavesTheEarlierFile)
{
    std::vector<std::string> args{"-o", target_.string()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    // The schedule's path goes last, after the row's own options, since "--columns" takes the word
    // that follows it.
    args.push_back(input(GetParam().input).string());
    const Ended ended = run(args);
    EXPECT_EQ(ended.status, GetParam().status) << ended.err;
    EXPECT_NE(ended.err.find(GetParam().said), std::string::npos) << ended.err;
    expectEarlierFileAlone(ended);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputSafetyOnFailure,
    testing::Values(
        // It used to truncate the earlier file to nothing.
        Failure{"HeaderRefused", "mark,QU\nA,30\n", {}, 2, "line 1: the column \"QU\" names no input"},
        Failure{"MalformedLine", "mark,Qu\nA,30\nB,3\"0\nC,30\n", {}, 2, "line 3: a quote inside a cell"},
        Failure{"ColumnsNotThere", "mark,Qu\nA,30\n", {"--columns", "mark,Fy"}, 2, "--columns names \"Fy\""},
        Failure{"StrayQuoteInALongFile",
                "mark,Qu\nA,\"30\n" + std::string(5u << 20, 'x') + "\n",
                {},
                2,
                "line 2: a quoted cell that opens on this line runs on past 4194304 bytes"}),
    [](const testing::TestParamInfo<Failure>& p) { return std::string(p.param.name); });

TEST_F(OutputSafety, KeepPartialKeepsTheRowsBeforeAMalformedLine)
{
    const Ended ended =
        run({"--keep-partial", "-o", target_.string(), input("mark,Qu\nA,30\nB,31\nC,3\"0\n").string()});
    EXPECT_EQ(ended.status, 2);
    EXPECT_NE(ended.err.find(target_.string() + " holds the 2 rows before it"), std::string::npos) << ended.err;
    const std::string written = slurp(target_);
    // rfind with position 0 can match only at the start, so it yields 0 for a file that begins
    // with this header and npos for any other.
    EXPECT_EQ(written.rfind("mark,Qu,status,", 0), 0u) << written;
    EXPECT_NE(written.find("\nB,31,designed,"), std::string::npos) << written;
    EXPECT_EQ(written.find("\nC,"), std::string::npos) << written;
    EXPECT_EQ(namesIn(dir_ / "out"), std::set<std::string>{"results.csv"});

    // One good row before the bad line, for the singular wording. This run starts from the partial
    // file the first one left.
    const Ended one = run({"--keep-partial", "-o", target_.string(), input("mark,Qu\nA,30\nC,3\"0\n").string()});
    EXPECT_NE(one.err.find(target_.string() + " holds the row before it"), std::string::npos) << one.err;
}

TEST_F(OutputSafety, AGoodRunReplacesTheEarlierFileAndKeepsItsPermissions)
{
    // Owner read and write, group read: an unusual enough mode that a new file made with default
    // permissions would differ from it.
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Ended ended = run({"-o", target_.string(), input("mark,Qu\nA,30\n").string()});
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(slurp(target_).rfind("mark,Qu,status,message,warnings,", 0), 0u);
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(dir_ / "out"), std::set<std::string>{"results.csv"});
}

TEST_F(OutputSafety, ALinkStaysALinkAndADeviceIsWrittenAsItIs)
{
    const fs::path link = dir_ / "out" / "latest.csv";
    fs::create_symlink(target_, link);
    Ended ended = run({"-o", link.string(), input("mark,Qu\nA,30\n").string()});
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_TRUE(fs::is_symlink(link));
    // Read by the target's own path, so the results must have gone through the link.
    EXPECT_EQ(slurp(target_).rfind("mark,Qu,status,", 0), 0u) << "the file the link names has the results";

    ended = run({"-o", "/dev/null", input("mark,Qu\nA,30\n").string()});
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "never renamed over";

    // A pipe the user names is written as it is, for a reader at its other end.
    const fs::path pipe = dir_ / "out" / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opened before the tool runs and without blocking, as a plain open would wait for a writer.
    // With a reader present the tool's own open need not wait, and the bytes stay in the pipe
    // after it has ended.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ended = run({"-o", pipe.string(), input("mark,Qu\nA,30\n").string()});
    EXPECT_EQ(ended.status, 0) << ended.err;
    char got[16] = {};
    // Eight bytes into a zeroed buffer of sixteen leave a terminator for the string made below.
    EXPECT_EQ(::read(reader, got, 8), 8);
    EXPECT_EQ(std::string(got), "mark,Qu,");
    ::close(reader);
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

// A link that names no file yet (or a chain of links ending so) stays a link, and the file it
// names is made: it used to be replaced by a regular file.
TEST_F(OutputSafety, ADanglingLinkStaysALinkAndItsFileIsMade)
{
    // A relative name is resolved from the folder of the link that holds it, so in the chain
    // "latest.csv" leads through "middle.csv" to "sub/next.csv" under out.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // name, what it names
        const char* made;
    } table[] = {
        {"relative", {{"latest.csv", "next.csv"}}, "next.csv"},
        {"absolute", {{"latest.csv", (dir_ / "out" / "next.csv").string()}}, "next.csv"},
        {"a chain", {{"latest.csv", "middle.csv"}, {"middle.csv", "sub/next.csv"}}, "sub/next.csv"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, since a next.csv left by the row before would mean the link no
        // longer dangles.
        fs::remove_all(dir_ / "out");
        fs::create_directories(dir_ / "out" / "sub");
        for (const auto& [name, to] : row.links) fs::create_symlink(to, dir_ / "out" / name);
        const fs::path link = dir_ / "out" / "latest.csv";
        const Ended ended = run({"-o", link.string(), input("mark,Qu\nA,30\n").string()});
        EXPECT_EQ(ended.status, 0) << ended.err;
        for (const auto& [name, to] : row.links) EXPECT_TRUE(fs::is_symlink(dir_ / "out" / name)) << name;
        EXPECT_EQ(slurp(dir_ / "out" / row.made).rfind("mark,Qu,status,", 0), 0u) << "the file the link names";
        EXPECT_EQ(slurp(link).rfind("mark,Qu,status,", 0), 0u) << "read through the link";
    }
    fs::create_directories(dir_ / "out");
    std::ofstream(target_, std::ios::binary) << earlier;
}

class OutputSafetyOnSignal : public OutputSafety, public testing::WithParamInterface<int> {};

// The pipe stays open until the tool has ended, so the signal finds it waiting for rows and not
// finishing a complete run.
TEST_P(OutputSafetyOnSignal, HalfWayThroughLeavesTheEarlierFile)
{
    int feed = -1;
    const pid_t pid = start({"-o", target_.string()}, feed);
    // More than the writer holds back, so that the results file has taken bytes by the time the
    // tool waits for more input.
    const std::string rows = schedule(20000);
    // About 289 kB, more than a pipe holds by default, so this write returns only once the tool
    // has read a good part of it.
    ASSERT_EQ(::write(feed, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (writtenSoFar(pid) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked again because the loop also ends at the deadline; without bytes written, the signal
    // would prove nothing about a half-made file.
    ASSERT_GT(writtenSoFar(pid), 0u) << "the tool never wrote its results file";

    ::kill(pid, GetParam());
    const Ended ended = wait(pid);
    ::close(feed);
    // For SIGINT and SIGTERM the tool speaks first and must still die of the signal, not exit with
    // a code of its own.
    EXPECT_EQ(ended.signal, GetParam()) << "it ends by the signal, as the shell expects: " << ended.err;
    if (GetParam() == SIGKILL) {
        // Nothing can be said, but the unnamed file goes with the process.
        EXPECT_EQ(slurp(target_), earlier);
        EXPECT_EQ(namesIn(dir_ / "out"), std::set<std::string>{"results.csv"});
        return;
    }
    EXPECT_NE(ended.err.find("interrupted"), std::string::npos) << ended.err;
    expectEarlierFileAlone(ended);
}

INSTANTIATE_TEST_SUITE_P(Signals, OutputSafetyOnSignal, testing::Values(SIGINT, SIGTERM, SIGKILL),
                         [](const testing::TestParamInfo<int>& p) {
                             return p.param == SIGINT ? "Sigint" : p.param == SIGTERM ? "Sigterm" : "Sigkill";
                         });

TEST_F(OutputSafety, FullDiskLeavesTheEarlierFileAndSaysWhichFile)
{
    NEEDS_MOUNTS();
    const fs::path out = dir_ / "out";
    // The mount will hide what the folder held, so the earlier file is taken away here and written
    // again on the small disk.
    fs::remove(target_);
    // Only out is on the small disk; the schedule and err.txt lie outside it and still have room.
    ASSERT_EQ(test::mountTmpfs(out.string(), 256 * 1024), "");
    mounted_ = true;
    std::ofstream(target_, std::ios::binary) << earlier;

    // About 4 MB of results for a disk of 256 kB.
    const Ended ended = run({"-o", target_.string(), input(schedule(10000)).string()});
    // Status 1 for a failed write, where the refused inputs above end with 2.
    EXPECT_EQ(ended.status, 1) << ended.err;
    EXPECT_NE(ended.err.find("cannot write " + target_.string() + ": No space left on device"), std::string::npos)
        << ended.err;
    expectEarlierFileAlone(ended);
}

TEST_F(OutputSafety, ANamedTemporaryFileGoesWhateverTheEnd)
{
    // Where the file system has no unnamed files, the temporary one is a hidden file beside it.
    {
        // The false asks for the named kind even where unnamed files are to be had. The inner
        // braces matter: the destructor has to run before the folder is looked at again.
        OutputFile file(target_.string(), false);
        ASSERT_FALSE(file.temporaryPath().empty());
        EXPECT_EQ(fs::path(file.temporaryPath()).parent_path(), target_.parent_path());
        ASSERT_EQ(::write(file.fd(), "new\n", 4), 4);
        // The earlier file and the temporary one.
        EXPECT_EQ(namesIn(dir_ / "out").size(), 2u);
        // Gone without a commit.
    }
    EXPECT_EQ(slurp(target_), earlier);
    EXPECT_EQ(namesIn(dir_ / "out"), std::set<std::string>{"results.csv"});
    {
        OutputFile file(target_.string(), false);
        ASSERT_EQ(::write(file.fd(), "new\n", 4), 4);
        file.commit();
    }
    EXPECT_EQ(slurp(target_), "new\n");
    EXPECT_EQ(namesIn(dir_ / "out"), std::set<std::string>{"results.csv"});
}

TEST_F(OutputSafety, AnUnnamedFileHasNoNameUntilCommitted)
{
    // With the earlier file gone, the folder must list as empty while the new one is open, which
    // shows that it has no name.
    fs::remove(target_);
    OutputFile file(target_.string());
    EXPECT_TRUE(file.temporaryPath().empty()) << "this file system has O_TMPFILE";
    ASSERT_EQ(::write(file.fd(), "new\n", 4), 4);
    EXPECT_TRUE(namesIn(dir_ / "out").empty());
    // The file gets its name here, with the object still alive, not in the destructor.
    file.commit();
    EXPECT_EQ(slurp(target_), "new\n");
}

} // namespace
} // namespace corbel::batch
