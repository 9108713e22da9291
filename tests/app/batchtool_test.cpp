// The corbel-batch program itself: its arguments, files and exit statuses.

#include "batchcsv.h"
#include "toolfolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace corbel::batch {
namespace {

namespace fs = std::filesystem;
using test::slurp;
using test::ToolRun;

// Drives the built corbel-batch executable through the shell and judges it from outside: by exit
// status, standard output, standard error and the files it leaves in the test's folder. Each run
// puts the text meant for standard input in a file and redirects it into the command, and results
// are parsed so that cells can be looked up by row and column name. The tests expect status 0 for
// a finished run even when single rows are refused, 1 for a file that cannot be opened or written,
// and 2 for bad usage or malformed input. A parameterized suite reuses the same fixture for the
// ways of writing the arguments.
class BatchTool : public test::ToolFolder<> {
protected:
    BatchTool() : ToolFolder("corbel-batch-test-") {}

    // The shell splits args as written, so a path inside it must bring its own single quotes. With
    // no stdinText the program still reads from a file, an empty one, and cannot wait on a
    // terminal.
    ToolRun run(const std::string& args, const std::string& stdinText = "")
    {
        const fs::path in = file("stdin", stdinText);
        return shell(std::string(CORBEL_BATCH_PATH) + " " + args + " <'" + in.string() + "'");
    }
};

TEST_F(BatchTool, ReadsStandardInputByDefault)
{
    const ToolRun r = run("", "Qu\n30\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto parsed = test::parseOutput(Success, r.out, "");
    ASSERT_EQ(parsed.rows.size(), 1u);
    EXPECT_EQ(parsed.cell(0, "main_line"), "As= 8.59 cm2   use 5 bars");
}

TEST_F(BatchTool, ReadsAFileAndWritesWithDashO)
{
    // Row B is refused for its Qu of -1, but that concerns the row alone: the run still ends with
    // 0 and B keeps its place in the output as input-error.
    const fs::path in = file("schedule.csv", "mark,Qu\nA,30\nB,-1\n");
    const ToolRun r = run("-o '" + (dir_ / "out.csv").string() + "' '" + in.string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto parsed = test::parseOutput(Success, slurp(dir_ / "out.csv"), "");
    ASSERT_EQ(parsed.rows.size(), 2u);
    EXPECT_EQ(parsed.cell(1, "status"), "input-error");
}

TEST_F(BatchTool, MalformedLineExitsTwoAfterTheRowsBefore)
{
    // On standard output the rows before have gone out already.
    const ToolRun r = run("", "Qu\n30\n\"31\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "corbel-batch: the inputs that have no column take the window's defaults: Nu 6, Fcu 250, Fy 3600, "
                     "Fyv 2400, Fyh 3600, a 40, y 10, t 70, te 40, cover 5, b 35, brV 2, brH 2, phiMain 16, phiV 8, "
                     "phiH 10\n"
                     "corbel-batch: line 3: a quoted cell is not closed before the end of the input\n"
                     "1 row: 1 designed; 0 with warnings\n");
    EXPECT_EQ(test::parseOutput(Success, r.out, "").rows.size(), 1u);
}

// Told once the units are known: the results' system, why, and the units of the defaults.
TEST_F(BatchTool, SaysTheResultsSystem)
{
    // The note is only searched for within standard error, because other messages, such as the one
    // listing defaults, may stand beside it.
    struct Said {
        const char* args;
        const char* schedule;
        const char* note;
    };
    // 294.1995 kN is 30 t at 9.80665 kN to the tonne. The first schedule has a column for every
    // input, so its note says nothing of defaults; the other two leave inputs out, so theirs must
    // give the units of the defaults as well.
    for (const Said& s :
         {Said{
              "",
              "Qu (kN),Nu,Fcu,Fy,Fyv,Fyh,a,y,t,te,cover,b,brV,brH,phiMain,phiV,phiH\n294.1995,6,250,3600,2400,3600,40,"
              "10,70,40,5,35,2,2,16,8,10\n",
              "corbel-batch: the results are in kN, mm, N/mm2, the units of the input's columns (--units t-cm gives t, "
              "cm, kg/cm2)\n"},
          Said{"--units si", "Qu\n30\n",
               "corbel-batch: the results are in kN, mm, N/mm2 (--units); the defaults of the inputs that have no "
               "column are in t, cm, kg/cm2\n"},
          Said{"", "Qu (kN),a (cm)\n294.1995,40\n",
               "corbel-batch: the results are in t, cm, kg/cm2: the input's marked columns mix the two systems "
               "(--units si gives SI); the defaults of the inputs that have no column are in t, cm, kg/cm2\n"}}) {
        const ToolRun r = run(s.args, s.schedule);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find(s.note), std::string::npos) << r.err;
    }
    EXPECT_EQ(run("", "Qu (t)\n30\n").err.find("the results are in"), std::string::npos)
        << "a run in t, cm and kg/cm2 alone says nothing new";
}

TEST_F(BatchTool, SaysTheSeparatorAndEndsWithASummary)
{
    const ToolRun r = run("", "mark;Qu;Nu;Fcu;Fy;Fyv;Fyh;a;y;t;te;cover;b;brV;brH;phiMain;phiV;phiH\n"
                              "A;30;6;250;3600;2400;3600;40;10;70;40;5;35;2;2;16;8;10\n"
                              "B;150;6;250;3600;2400;3600;40;10;70;40;5;35;2;2;16;8;10\n"
                              "C;-1;6;250;3600;2400;3600;40;10;70;40;5;35;2;2;16;8;10\n"
                              "D;30;6;250;3600;2400;3600;40;10;70;40;5;35;2;2;16;4;10\n");
    EXPECT_EQ(r.status, 0);
    // A and D are designed, B with Qu 150 is shear-friction-unsafe and C with Qu -1 is an input
    // error: 2 + 1 + 1 = 4 rows. Warnings are counted apart from the statuses, so that figure does
    // not add to the four.
    EXPECT_EQ(r.err, "corbel-batch: standard input: cells separated by semicolons, a comma read as the decimal point "
                     "(found from the header line; --separator, --decimal-point and --decimal-comma set them)\n"
                     "4 rows: 2 designed, 1 shear-friction-unsafe, 1 input-error; 1 with warnings\n");
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << "no progress line where standard error is no terminal";
}

TEST_F(BatchTool, RefusesToOverwriteItsInput)
{
    const fs::path in = file("schedule.csv", "Qu\n30\n");
    const ToolRun r = run("-o '" + in.string() + "' '" + in.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is the input itself"), std::string::npos) << r.err;
    // Status and message alone would not show a refusal that came after the output had been opened
    // and emptied; the unchanged text does.
    EXPECT_EQ(slurp(in), "Qu\n30\n");
}

TEST_F(BatchTool, ReportsFilesItCannotUse)
{
    ToolRun r = run("'" + (dir_ / "missing.csv").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot open"), std::string::npos) << r.err;

    // The schedule on standard input is a good one, so only the output path can make this run
    // fail.
    r = run("-o '" + (dir_ / "no-such-folder" / "out.csv").string() + "'", "Qu\n30\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST_F(BatchTool, HelpAndBadUsage)
{
    ToolRun r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("phiMain"), std::string::npos);
    // The newlines on both sides require each group name to stand on a line of its own.
    for (const char* group : {"\nReading:\n", "\nChecks:\n", "\nOutput:\n", "\nProgram:\n"})
        EXPECT_NE(r.out.find(group), std::string::npos) << group;
    EXPECT_NE(r.out.find("4 MB (4194304 bytes)"), std::string::npos) << "the line limit is stated";
    r = run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "corbel-batch " CORBEL_VERSION "\n");
    r = run("--frobnicate");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown option --frobnicate"), std::string::npos);
    // A second input is a usage error, hence 2 and not the 1 of a file that cannot be opened.
    r = run("a.csv b.csv");
    EXPECT_EQ(r.status, 2);
    r = run("--separator pipe");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--separator pipe: give comma, semicolon or tab"), std::string::npos) << r.err;
    // Two options that contradict each other are refused; neither wins by coming last.
    r = run("--decimal-comma --decimal-point");
    EXPECT_EQ(r.status, 2);
}

// The name becomes part of the test's name, so it must keep to characters GoogleTest accepts
// there. In args, INPUT stands for the quoted path of the schedule.
struct Arguments {
    const char* name;
    std::string args; // FILE stands for a file of the test's folder
    bool fileWritten; // the results are in FILE, not on standard output
};

// The fixture already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class BatchToolArguments : public BatchTool, public testing::WithParamInterface<Arguments> {};

TEST_P(BatchToolArguments, AreReadAsTheConventionsHaveThem)
{
    // The leading dash makes the name look like an option, which the case with a double dash
    // needs.
    const fs::path in = file("-dash.csv", "mark,Qu\nA,30\n");
    std::string args = GetParam().args;
    // The search restarts from the beginning after each replacement, so the path put in must not
    // itself contain the placeholder.
    for (std::size_t at; (at = args.find("FILE")) != std::string::npos;)
        args.replace(at, 4, "'" + (dir_ / "out.csv").string() + "'");
    for (std::size_t at; (at = args.find("INPUT")) != std::string::npos;) args.replace(at, 5, "'" + in.string() + "'");
    const ToolRun r = run(args, "mark,Qu\nS,30\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string results = GetParam().fileWritten ? slurp(dir_ / "out.csv") : r.out;
    EXPECT_EQ(test::parseOutput(Success, results, "").rows.size(), 1u) << results;
    EXPECT_FALSE(fs::exists(dir_ / "-")) << "\"-\" is standard output, never a file of that name";
}

// The last case gives the bare name -dash.csv, which is found only when the command runs in the
// test's folder.
INSTANTIATE_TEST_SUITE_P(Table, BatchToolArguments,
                         testing::Values(Arguments{"DashOIsStandardOutput", "-o - INPUT", false},
                                         Arguments{"OutputWithEquals", "--output=FILE INPUT", true},
                                         Arguments{"OptionAfterTheInput", "INPUT -o FILE", true},
                                         Arguments{"DashIsStandardInput", "-o FILE -", true},
                                         Arguments{"DoubleDashEndsTheOptions", "-o FILE -- -dash.csv", true}),
                         [](const testing::TestParamInfo<Arguments>& p) { return std::string(p.param.name); });

} // namespace
} // namespace corbel::batch
