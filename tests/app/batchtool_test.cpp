// The corbel-batch program itself: its arguments, files and exit statuses.

#include "batchcsv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace corbel::batch {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class BatchTool : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("corbel-batch-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file(const std::string& name, const std::string& content)
    {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

    static std::string slurp(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    ToolRun run(const std::string& args, const std::string& stdinText = "")
    {
        const fs::path in = file("stdin", stdinText), out = dir_ / "stdout", err = dir_ / "stderr";
        const std::string command = std::string(CORBEL_BATCH_PATH) + " " + args + " <'" + in.string() + "' >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    }

    fs::path dir_;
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
    const ToolRun r = run("", "Qu\n30\n\"31\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "corbel-batch: line 3: a quoted cell is not closed before the end of the input\n");
    EXPECT_EQ(test::parseOutput(Success, r.out, "").rows.size(), 1u);
}

TEST_F(BatchTool, RefusesToOverwriteItsInput)
{
    const fs::path in = file("schedule.csv", "Qu\n30\n");
    const ToolRun r = run("-o '" + in.string() + "' '" + in.string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is the input itself"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(in), "Qu\n30\n");
}

TEST_F(BatchTool, ReportsFilesItCannotUse)
{
    ToolRun r = run("'" + (dir_ / "missing.csv").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot open"), std::string::npos) << r.err;

    r = run("-o '" + (dir_ / "no-such-folder" / "out.csv").string() + "'", "Qu\n30\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST_F(BatchTool, HelpAndBadUsage)
{
    ToolRun r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("phiMain"), std::string::npos);
    r = run("--frobnicate");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown option --frobnicate"), std::string::npos);
    r = run("a.csv b.csv");
    EXPECT_EQ(r.status, 2);
}

} // namespace
} // namespace corbel::batch
