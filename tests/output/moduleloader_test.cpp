// The module loader on modules of the tests' own (loadertestmodule.cpp), each variant in a folder
// of its own under CORBEL_TEST_MODULES: what it loads, which file it takes, and the words of each
// way a module cannot be used, as the window and corbel-batch tell them.

#include "output/modules/moduleloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace corbel::output {
namespace {

using Telling = ModuleWanted::Telling;

const std::string modules = CORBEL_TEST_MODULES;

ModuleWanted testModule(Telling telling)
{
    return {
        "libcorbel-test.so", "test_module_abi", 42, {"test_module_first", "test_module_second"}, "the tests", telling};
}

// "$" in a text stands for the tests' modules folder.
std::string underModules(std::string text)
{
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + modules.size()))
        text.replace(at, 1, modules);
    return text;
}

struct LoadCase {
    const char* name;
    std::vector<std::string> folders; // under the modules folder, in the order looked in
    Telling telling;
    std::string whyNot;     // empty when the module loads
    std::string dlopenSays; // what dlopen's words, which end whyNot, hold
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadingAModule : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadingAModule, GivesItsEntryPointsOrSaysWhyNot)
{
    const LoadCase& c = GetParam();
    std::vector<std::string> folders;
    for (const std::string& folder : c.folders) folders.push_back(modules + "/" + folder);
    const LoadedModule loaded = loadModule(testModule(c.telling), folders);
    if (c.whyNot.empty()) {
        ASSERT_EQ(loaded.whyNot, "");
        ASSERT_EQ(loaded.entries.size(), 2u);
        EXPECT_EQ(reinterpret_cast<int (*)()>(loaded.entries[0])(), 1);
        EXPECT_EQ(reinterpret_cast<int (*)()>(loaded.entries[1])(), 2);
        return;
    }
    EXPECT_TRUE(loaded.entries.empty());
    const std::string whyNot = underModules(c.whyNot);
    if (c.dlopenSays.empty()) {
        EXPECT_EQ(loaded.whyNot, whyNot);
    } else {
        EXPECT_EQ(loaded.whyNot.substr(0, whyNot.size()), whyNot);
        EXPECT_NE(loaded.whyNot.find(c.dlopenSays, whyNot.size()), std::string::npos) << loaded.whyNot;
    }
}

const std::string joined = "$/nowhere/../fine/libcorbel-test.so";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingAModule,
    testing::Values(
        LoadCase{"Loads", {"fine"}, Telling::cleanPath, "", ""},
        LoadCase{"LoadsAsTriedToo", {"fine"}, Telling::pathTried, "", ""},
        LoadCase{"LooksInTheNextFolderWhenTheFirstHasNone", {"nowhere", "fine"}, Telling::cleanPath, "", ""},
        LoadCase{"TakesTheFirstFolderThatHoldsIt",
                 {"otherbuild", "fine"},
                 Telling::cleanPath,
                 "$/otherbuild/libcorbel-test.so belongs to another build of the tests",
                 ""},
        // The window makes the path clean before it looks; corbel-batch leaves it to the system,
        // for which a missing folder has no parent.
        LoadCase{"MakesThePathCleanFirst", {"nowhere/../fine"}, Telling::cleanPath, "", ""},
        LoadCase{"TriesThePathAsJoined",
                 {"nowhere/../fine"},
                 Telling::pathTried,
                 joined + " cannot be loaded: " + joined + ": ",
                 "No such file or directory"},
        LoadCase{"TellsAMissingModule", {"nowhere"}, Telling::cleanPath, "$/nowhere/libcorbel-test.so is missing", ""},
        LoadCase{"NamesAMissingModuleInTheLastFolder",
                 {"nowhere", "fine/../elsewhere"},
                 Telling::cleanPath,
                 "$/elsewhere/libcorbel-test.so is missing",
                 ""},
        LoadCase{"PassesOnWhatDlopenSaysOfAMissingModule",
                 {"nowhere"},
                 Telling::pathTried,
                 "$/nowhere/libcorbel-test.so cannot be loaded: $/nowhere/libcorbel-test.so: ",
                 "cannot open shared object file"},
        LoadCase{"RefusesAFileThatIsNoSharedObject",
                 {"notelf"},
                 Telling::cleanPath,
                 "$/notelf/libcorbel-test.so cannot be loaded: $/notelf/libcorbel-test.so: ",
                 "invalid ELF header"},
        LoadCase{"RefusesAModuleWithAnUnresolvedSymbol",
                 {"unresolved"},
                 Telling::cleanPath,
                 "$/unresolved/libcorbel-test.so cannot be loaded: $/unresolved/libcorbel-test.so: ",
                 "undefined symbol: test_module_nowhere"},
        LoadCase{"RefusesAModuleOfAnotherBuild",
                 {"otherbuild"},
                 Telling::pathTried,
                 "$/otherbuild/libcorbel-test.so belongs to another build of the tests",
                 ""},
        LoadCase{"RefusesAModuleWithoutItsAbiEntryPoint",
                 {"noabi"},
                 Telling::cleanPath,
                 "$/noabi/libcorbel-test.so belongs to another build of the tests",
                 ""},
        LoadCase{"RefusesAModuleLackingAnEntryPoint",
                 {"lacking"},
                 Telling::cleanPath,
                 "$/lacking/libcorbel-test.so belongs to another build of the tests",
                 ""}),
    [](const testing::TestParamInfo<LoadCase>& row) { return row.param.name; });

// Beside the program: lib/corbel-design over the folder of the running program (the tests' own
// here), the path made clean for the window and as joined for corbel-batch.
TEST(LoadingAModule, LooksInTheLibraryFolderBesideTheProgram)
{
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").parent_path();
    ModuleWanted wanted = testModule(Telling::cleanPath);
    wanted.file = "libcorbel-none.so";
    const std::string clean = (program.parent_path() / "lib/corbel-design/libcorbel-none.so").string();
    EXPECT_EQ(loadModule(wanted).whyNot, clean + " is missing");

    wanted.telling = Telling::pathTried;
    const std::string tried = program.string() + "/../lib/corbel-design/libcorbel-none.so";
    const std::string told = tried + " cannot be loaded: " + tried + ": ";
    EXPECT_EQ(loadModule(wanted).whyNot.substr(0, told.size()), told);
}

} // namespace
} // namespace corbel::output
