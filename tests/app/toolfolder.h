#pragma once
// corbel-batch run as a user runs it, from a shell: a folder of the test's own below the temporary
// folder, made before each test and removed after it, the files the test writes into it, and the
// tool's exit status with what it printed. CORBEL_BATCH_PATH comes from the test's target.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace corbel::batch::test {

namespace fs = std::filesystem;

struct ToolRun {
    int status; // the exit status; -1 when the tool did not exit
    std::string out, err;
};

inline std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `Base` is the fixture's own gtest base (testing::Test, or testing::TestWithParam for a table).
// The folder is named by `prefix` and this process's id, so that test programs run side by side
// keep apart.
template <class Base = testing::Test>
class ToolFolder : public Base {
protected:
    explicit ToolFolder(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / (prefix_ + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file(const std::string& name, const std::string& content) const
    {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

    // `command` (the words of a shell) run in the folder, its standard output and error taken.
    ToolRun shell(const std::string& command) const
    {
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        const int raw = std::system(
            ("cd '" + dir_.string() + "' && " + command + " >'" + out.string() + "' 2>'" + err.string() + "'").c_str());
        return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
    }

    // The tool with `args`, reading nothing on its standard input.
    ToolRun runTool(const std::string& args) const
    {
        return shell(std::string(CORBEL_BATCH_PATH) + " " + args + " </dev/null");
    }

    fs::path dir_;

private:
    std::string prefix_;
};

} // namespace corbel::batch::test
