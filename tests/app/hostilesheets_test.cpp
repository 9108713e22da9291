// corbel-batch on spreadsheets a hostile or unlucky world makes: formulas whose result is an
// error, a stray cell at the far corner of the sheet, a stop asked for while the office reads.
// Each sheet is written here, cell by cell, by a small generator (makesheet.py).

#include "officetesting.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace corbel::batch {
namespace {

struct Ended {
    int status = -1;
    std::string out, err;
    double seconds = 0;     // from the start to the end
    double afterSignal = 0; // from the signal to the end, when one was sent
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HostileSheets : public testing::Test {
protected:
    std::string path(const std::string& name) const
    {
        return QFile::encodeName(corbel::test::testFolder()).toStdString() + "/" + name;
    }

    // A sheet of `cells` (makesheet.py's words), written at `name`.
    std::string sheet(const std::string& name, const std::vector<std::string>& cells) const
    {
        std::string command = std::string(CORBEL_PYTHON) + " '" + CORBEL_MAKESHEET + "' '" + path(name) + "'";
        for (const std::string& cell : cells) command += " '" + cell + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path(name);
    }

    // The tool on `args`; with `signalAfter`, SIGINT is sent that long after the start.
    Ended run(const std::vector<std::string>& args, std::chrono::milliseconds signalAfter = {}) const
    {
        const std::string out = path("stdout"), err = path("stderr");
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
            std::vector<char*> argv{const_cast<char*>(CORBEL_BATCH_PATH)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(CORBEL_BATCH_PATH, argv.data());
            ::_exit(127);
        }
        std::chrono::steady_clock::time_point signalled{};
        if (signalAfter.count() > 0) {
            std::this_thread::sleep_for(signalAfter);
            signalled = std::chrono::steady_clock::now();
            ::kill(pid, SIGINT);
        }
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        const auto end = std::chrono::steady_clock::now();
        Ended ended{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), slurp(out), slurp(err),
                    std::chrono::duration<double>(end - start).count(), 0};
        if (signalAfter.count() > 0) ended.afterSignal = std::chrono::duration<double>(end - signalled).count();
        return ended;
    }

    void TearDown() override
    {
        EXPECT_TRUE(corbel::test::officeProcesses().empty()) << "an office of the tool's outlived its run";
    }
};

// It used to read as a blank: designed with Qu = 0, the steel for Nu alone, warned as "Qu blank".
TEST_F(HostileSheets, AnErrorInAnInputIsAnInputErrorOfItsRow)
{
    const std::string input = sheet("errors.xlsx", {"A1=s:mark", "B1=s:Qu", "C1=s:Nu", "D1=s:note", "A2=s:C1",
                                                    "B2=e:1/0:#DIV/0!", "C2=n:6", "A3=s:C2", "B3=e:#REF!+1:#REF!",
                                                    "C3=n:6", "A4=s:C3", "B4=n:30", "C4=n:6", "D4=e:1/0:#DIV/0!"});
    for (const char* strict : {"", "--strict"}) {
        SCOPED_TRACE(*strict ? "strict" : "not strict");
        std::vector<std::string> args{input};
        if (*strict) args.insert(args.begin(), strict);
        const Ended ended = run(args);
        ASSERT_EQ(ended.status, 0) << ended.err;
        EXPECT_NE(ended.out.find("\nC1,#DIV/0!,6,,input-error,input data error: Qu holds the spreadsheet error "
                                 "#DIV/0!,,"),
                  std::string::npos)
            << ended.out;
        EXPECT_NE(ended.out.find("\nC2,#REF!,6,,input-error,input data error: Qu holds the spreadsheet error #REF!,,"),
                  std::string::npos)
            << ended.out;
        EXPECT_EQ(ended.out.find("blank, read as 0"), std::string::npos) << ended.out;
        // An error in a column that gives no input is the text it shows.
        EXPECT_NE(ended.out.find("\nC3,30,6,#DIV/0!,designed,"), std::string::npos) << ended.out;
    }
}

// The used rectangle of this sheet is 1 048 576 rows by 16 384 columns: read by it, the run took
// some 1.6 hours, in a loop that never looked at the stop flag.
TEST_F(HostileSheets, AStrayCellAtTheFarCornerCostsNoMoreThanANearOne)
{
    const std::string far =
        sheet("far.xlsx", {"A1=s:mark", "B1=s:Qu", "C1=s:Nu", "A2=s:C1", "B2=n:30", "C2=n:6", "XFD1048576=n:1"});
    const std::string near =
        sheet("near.xlsx", {"A1=s:mark", "B1=s:Qu", "C1=s:Nu", "A2=s:C1", "B2=n:30", "C2=n:6", "D3=n:1"});
    const Ended nearRun = run({near});
    const Ended farRun = run({far});
    EXPECT_EQ(nearRun.status, 2) << nearRun.err;
    EXPECT_NE(nearRun.err.find("row 3: column D holds a cell"), std::string::npos) << nearRun.err;
    EXPECT_EQ(farRun.status, 2) << farRun.err;
    EXPECT_NE(farRun.err.find("row 1048576: column XFD holds a cell, and the header gives that column no name"),
              std::string::npos)
        << farRun.err;
    EXPECT_EQ(farRun.out, nearRun.out);
    EXPECT_LT(farRun.seconds, nearRun.seconds + 5) << "the far cell took " << farRun.seconds << " s";

    // Far down in the header's own columns, with nothing between.
    const std::string deep = sheet("deep.xlsx", {"A1=s:mark", "B1=s:Qu", "C1=s:Nu", "A2=s:C1", "B2=n:30", "C2=n:6",
                                                 "A1048576=s:C2", "B1048576=n:30", "C1048576=n:6"});
    const Ended deepRun = run({deep});
    EXPECT_EQ(deepRun.status, 0) << deepRun.err;
    EXPECT_NE(deepRun.err.find("2 rows: 2 designed"), std::string::npos) << deepRun.err;
    EXPECT_LT(deepRun.seconds, nearRun.seconds + 5) << "the deep rows took " << deepRun.seconds << " s";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr double slower = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double slower = 3;
#else
constexpr double slower = 1;
#endif
#else
constexpr double slower = 1;
#endif

// Ctrl-C while the office opens a large sheet, or its rows are read and designed: the run ends
// within a second of it (the office's calls cut short), with its message and summary, and no
// office left.
TEST_F(HostileSheets, AStopEndsTheRunSoonWithItsMessageAndSummary)
{
    const std::string large = sheet("large.xlsx", {"A1=s:mark", "B1=s:Qu", "C1=s:Nu", "rows:200000:2"});
    const std::string far = sheet("far.xlsx", {"A1=s:mark", "B1=s:Qu", "C1=s:Nu", "rows:100000:2", "XFD1048576=n:1"});
    const std::string results = path("results.csv");
    const Ended whole = run({large, "-o", results});
    ASSERT_EQ(whole.status, 0) << whole.err;
    int stopped = 0;
    for (const std::string& input : {large, far})
        for (const double part : {0.1, 0.3, 0.5, 0.8}) {
            SCOPED_TRACE(input + " stopped at " + std::to_string(part) + " of its run");
            const Ended ended =
                run({input, "-o", results}, std::chrono::milliseconds(static_cast<int>(part * whole.seconds * 1000)));
            if (ended.status == 0 || ended.status == 2) continue; // it was done before the signal came
            ++stopped;
            EXPECT_EQ(ended.status, 130) << ended.err;
            EXPECT_NE(ended.err.find("corbel-batch: interrupted; " + results + " is left as it was"), std::string::npos)
                << ended.err;
            // The summary line: the rows so far, and the blank rows skipped on the way, if any.
            EXPECT_TRUE(std::regex_search(
                ended.err,
                std::regex(R"((^|\n)\d+ rows?(: [^\n]*)?; \d+ with warnings(; \d+ blank rows? skipped)?\n)")))
                << "the summary: " << ended.err;
            // A run that heeds its stop ends in well under a second here (the closing figures are
            // measured apart); the bound tells a stop heeded from one swallowed on a slow machine.
            EXPECT_LT(ended.afterSignal, 10.0 * slower) << "from the signal to the end";
        }
    EXPECT_GT(stopped, 0) << "no run was still going when its signal came";
}

} // namespace
} // namespace corbel::batch
