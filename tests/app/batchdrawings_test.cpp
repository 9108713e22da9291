// corbel-batch --drawings: a mark made a safe file name, case by case; and the built tool on a
// schedule of hostile marks and failing rows, each drawing read back by ezdxf (readdxf.py) and
// the first opened by LibreCAD.

#include "batch/writing/drawings/drawingfiles.h"
#include "batchcsv.h"
#include "toolfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace corbel::batch {
namespace {

namespace fs = std::filesystem;

struct Named {
    const char* name;
    std::string mark;
    std::string file; // empty: none, the row is named by its line
};

class SafeFileName : public testing::TestWithParam<Named> {};

TEST_P(SafeFileName, KeepsWhatIsSafeAndTurnsTheRest) { EXPECT_EQ(safeFileName(GetParam().mark), GetParam().file); }

INSTANTIATE_TEST_SUITE_P(
    Marks, SafeFileName,
    testing::Values(Named{"APlainMark", "C12", "C12"}, Named{"BlanksAroundTrimmed", "  C12 ", "C12"},
                    Named{"BlanksInsideKept", "C 12 east", "C 12 east"},
                    Named{"LettersBeyondAsciiKept",
                          "\xc3\x9c"
                          "12-\xd9\x85",
                          "\xc3\x9c"
                          "12-\xd9\x85"},
                    Named{"AFolderClimbed", "../../etc/passwd", "_._.._etc_passwd"},
                    Named{"AnAbsolutePath", "/tmp/x", "_tmp_x"}, Named{"ABackslash", "a\\b", "a_b"},
                    Named{"WhatWindowsRefuses", "a:b*c?\"<>|", "a_b_c_____"}, Named{"ALineBreak", "a\nb\tc", "a_b_c"},
                    Named{"AnOptionsDash", "-rf", "_rf"}, Named{"AHiddenFile", ".profile", "_profile"},
                    Named{"TheFolderItself", ".", "_"}, Named{"ItsParent", "..", "__"},
                    Named{"ATrailingDot", "C12.", "C12_"}, Named{"ADeviceName", "con", "_con"},
                    Named{"ADeviceWithAnExtension", "LPT1.txt", "_LPT1.txt"}, Named{"NotADevice", "COM10", "COM10"},
                    Named{"BytesThatAreNotUtf8",
                          "C\xff\xfe"
                          "1",
                          "C__1"},
                    Named{"BlanksAlone", "   ", ""}, Named{"Nothing", "", ""},
                    Named{"TooLong", std::string(150, 'x'), std::string(100, 'x')},
                    Named{"TooLongInTheMiddleOfALetter", std::string(99, 'x') + "\xc3\x9c", std::string(99, 'x')}),
    [](const testing::TestParamInfo<Named>& p) { return std::string(p.param.name); });

using test::slurp;
using test::ToolRun;

class BatchDrawings : public test::ToolFolder<> {
protected:
    BatchDrawings() : ToolFolder("corbel-batch-drawings-") {}

    ToolRun run(const std::string& args) { return runTool(args); }
    // What readdxf.py says of a drawing, given a row of the results.
    static std::string readDxf(const fs::path& dxf, const std::map<std::string, std::string>& row, bool cad)
    {
        std::string command = std::string(CORBEL_PYTHON) + " '" + CORBEL_READDXF + "' '" + dxf.string() + "'";
        if (cad) command += " --cad";
        for (const char* name : {"nMain", "phiMain", "a", "t", "te", "b", "cover", "brV"})
            command += std::string(" ") + name + "=" + row.at(name);
        std::string said;
        if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) said.append(buffer, n);
            ::pclose(p);
        }
        while (!said.empty() && said.back() == '\n') said.pop_back();
        return said;
    }
};

// Every designed row's drawing, under its mark made safe, and nothing else in the folder or
// beside it; a row that stops has none; what became of a mark is said.
TEST_F(BatchDrawings, WritesEachDesignedRowUnderItsMarkMadeSafe)
{
    std::ofstream(dir_ / "schedule.csv") << "mark,Qu,Nu,a,t,te,b,brV,phiMain,cover\n"
                                            "C1,30,6,40,70,40,35,2,16,5\n"
                                            "../up,40,8,45,80,45,40,4,18,5\n"
                                            ",30,6,40,70,40,35,2,16,5\n"
                                            "c1,25,5,35,65,40,30,3,14,4.5\n"
                                            "stops,30,6,40,70,40,0,2,16,5\n"
                                            "unsafe,300,60,40,30,20,20,2,16,5\n"
                                            "\"a:b\",35,7,45,75,45,30,2,20,5\n";
    const ToolRun r = run("schedule.csv --drawings plans -o results.csv --columns "
                          "mark,status,nMain,phiMain,a,t,te,b,cover,brV");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    for (const char* said :
         {"line 3: the mark \"../up\" is not a safe file name: its drawing is _._up.dxf",
          "line 5: c1.dxf is another row's: its drawing is c1-line-5.dxf",
          "line 8: the mark \"a:b\" is not a safe file name: its drawing is a_b.dxf", "5 drawings written in plans"})
        EXPECT_NE(r.err.find(said), std::string::npos) << said << " not in:\n" << r.err;

    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_ / "plans")) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"C1.dxf", "_._up.dxf", "line-4.dxf", "c1-line-5.dxf", "a_b.dxf"}));
    std::set<std::string> beside;
    for (const auto& entry : fs::directory_iterator(dir_)) beside.insert(entry.path().filename().string());
    EXPECT_EQ(beside, (std::set<std::string>{"schedule.csv", "results.csv", "plans", "stdout", "stderr"}));

    const test::BatchResult results = test::parseOutput(Success, slurp(dir_ / "results.csv"), "");
    ASSERT_EQ(results.rows.size(), 7u);
    EXPECT_EQ(results.cell(4, "status"), "input-error");
    EXPECT_NE(results.cell(5, "status"), "designed");
    const std::vector<std::pair<std::size_t, std::string>> drawn{
        {0, "C1.dxf"}, {1, "_._up.dxf"}, {2, "line-4.dxf"}, {3, "c1-line-5.dxf"}, {6, "a_b.dxf"}};
    for (const auto& [row, name] : drawn)
        EXPECT_EQ(readDxf(dir_ / "plans" / name, results.rows[row], row == 1), "ok") << name;
}

// A DXF file's text but for the handles that group 340 gives, one of which dxflib writes from
// memory that differs between runs (the dimension style's text style).
std::string withoutHandles(const std::string& dxf)
{
    std::istringstream lines(dxf);
    std::string out;
    bool handle = false;
    for (std::string line; std::getline(lines, line);) {
        out += handle ? "(handle)" : line;
        out += '\n';
        handle = line.find_first_not_of(' ') != std::string::npos && line.substr(line.find_first_not_of(' ')) == "340";
    }
    return out;
}

// A schedule in kN, mm and N/mm2 draws each row as its twin in t, cm and kg/cm2 does, in the same
// results' system: the same drawing, word for word.
TEST_F(BatchDrawings, OfASiScheduleAreThoseOfItsTwin)
{
    fs::create_directories(dir_ / "si");
    fs::create_directories(dir_ / "tcm");
    std::ofstream(dir_ / "tcm" / "schedule.csv") << "mark,Qu,Nu,Fcu,a,t,te,b,cover\n"
                                                    "C1,30,6,250,40,70,40,35,5\n"
                                                    "C2,40,8,300,45,80,45,40,5\n";
    std::ofstream(dir_ / "si" / "schedule.csv") << "mark,Qu (kN),Nu,Fcu,a (mm),t,te,b (m),cover\n"
                                                   ",,kN,N/mm2,,mm,mm,,mm\n"
                                                   "C1,294.1995,58.8399,24.516625,400,700,400,0.35,50\n"
                                                   "C2,392.266,78.4532,29.41995,450,800,450,0.4,50\n";
    for (const char* units : {"si", "t-cm"}) {
        for (const char* folder : {"si", "tcm"}) {
            const ToolRun r = run(std::string("--units ") + units + " " + folder + "/schedule.csv --drawings " +
                                  folder + "/plans-" + units);
            ASSERT_EQ(r.status, 0) << r.err;
        }
        for (const char* mark : {"C1.dxf", "C2.dxf"}) {
            const std::string si = slurp(dir_ / "si" / (std::string("plans-") + units) / mark);
            EXPECT_FALSE(si.empty()) << mark;
            EXPECT_EQ(withoutHandles(si), withoutHandles(slurp(dir_ / "tcm" / (std::string("plans-") + units) / mark)))
                << units << ", " << mark;
        }
    }
}

// Drawings alone write no results; a folder that cannot be made stops the run before any row.
TEST_F(BatchDrawings, WritesResultsOnlyWithDashO)
{
    std::ofstream(dir_ / "schedule.csv") << "mark,Qu\nA,30\n";
    ToolRun r = run("schedule.csv --drawings plans");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::exists(dir_ / "plans" / "A.dxf"));
    r = run("schedule.csv --drawings plans -o -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::parseOutput(Success, r.out, "").rows.size(), 1u);
    r = run("schedule.csv --drawings missing/plans");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot make the folder missing/plans"), std::string::npos) << r.err;
}

} // namespace
} // namespace corbel::batch
