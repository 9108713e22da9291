// corbel-batch's command line: what each form asks for, and what is refused. It is parsed as the
// program parses it, with the options that the drawings and the package declare.

#include "batch/options/commandline.h"
#include "batch/running/csvrun.h"
#include "batch/writing/drawings/drawingsoption.h"
#include "batch/writing/package/reportoption.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace corbel::batch {
namespace {

// What one parse leaves behind, gathered so that a test can look at it after the option objects
// and streams of parse() are gone. A test first checks that `exit` is empty, since the other
// values mean little once the parser has asked the program to end.
struct Parsed {
    // Empty when the program is to go on and run; 0 after --help or --version, 2 after a refusal.
    std::optional<int> exit;
    BatchOptions options;
    std::optional<std::string> drawings, report; // the folder and the package taken
    PackageLines lines;
    std::string out, err;
};

// Takes the arguments as typed after the program's name. Both option objects are made anew for
// each call, so nothing given in one parse is seen by the next.
Parsed parse(std::vector<std::string> args)
{
    // The name goes in before any pointer is taken: argv points into the strings of `args`, and an
    // insertion afterwards would move them and leave the pointers dangling.
    args.insert(args.begin(), "corbel-batch");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    Parsed p;
    DrawingsOption drawings;
    ReportOption report;
    std::ostringstream out, err;
    p.exit = parseCommandLine(static_cast<int>(argv.size()), argv.data(), p.options, out, err, {&drawings, &report});
    p.drawings = drawings.folder();
    p.report = report.target();
    p.lines = report.lines();
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLine, EveryOptionIsRead)
{
    // Both ways of giving a value are covered: as the next argument, and joined by "=" as in
    // --output=r.xlsx. The bare s.csv is the positional input.
    const Parsed p = parse({"--separator", "tab", "--decimal-comma", "--strict", "--keep-partial", "--columns",
                            "mark,As", "--digits", "2", "--jobs", "3", "--units", "si", "--output=r.xlsx", "s.csv"});
    ASSERT_FALSE(p.exit) << p.err;
    EXPECT_EQ(p.options.input, "s.csv");
    EXPECT_EQ(p.options.output, "r.xlsx");
    EXPECT_EQ(p.options.separator, '\t');
    // --decimal-comma admits the comma beside the period; it does not make the comma the sole
    // mark.
    EXPECT_EQ(p.options.mark, DecimalMark::PeriodOrComma);
    EXPECT_TRUE(p.options.strict);
    EXPECT_TRUE(p.options.keepPartial);
    EXPECT_EQ(p.options.columns, "mark,As");
    EXPECT_EQ(p.options.digits, 2);
    EXPECT_EQ(p.options.jobs, 3u);
    // Compared by address, so the option must point at the very object that UnitSystem::si()
    // returns; an equal copy would fail.
    EXPECT_EQ(p.options.units, &UnitSystem::si());
    EXPECT_EQ(parse({"--units", "t-cm"}).options.units, &UnitSystem::tCm());
}

TEST(CommandLine, TheDrawingsAndThePackageAreReadByTheirOwnOptions)
{
    const Parsed p = parse({"--drawings", "plans", "--report", "package.pdf", "--project", "Tower B", "--designed-by",
                            "A. Engineer", "--checked-by", "B. Checker", "-o", "r.csv"});
    ASSERT_FALSE(p.exit) << p.err;
    // An empty optional is unequal to every string, so this one comparison checks both that the
    // option was taken and what it holds.
    EXPECT_EQ(p.drawings, "plans");
    EXPECT_EQ(p.report, "package.pdf");
    EXPECT_EQ(p.lines.project, "Tower B");
    EXPECT_EQ(p.lines.designedBy, "A. Engineer");
    EXPECT_EQ(p.lines.checkedBy, "B. Checker");
    // `output` is an empty string both without -o and with "-o -", so this flag is what tells a
    // request for standard output from no request.
    EXPECT_TRUE(p.options.outputGiven);

    const Parsed none = parse({"--project", "Tower B"});
    ASSERT_FALSE(none.exit) << none.err;
    EXPECT_FALSE(none.drawings);
    EXPECT_FALSE(none.report) << "project lines alone ask for no package";
    EXPECT_FALSE(none.lines.designedBy) << "a line not given is the schedule's";
    EXPECT_FALSE(none.options.outputGiven);
}

TEST(CommandLine, DefaultsAreStandardInputAndOutput)
{
    const Parsed p = parse({});
    ASSERT_FALSE(p.exit);
    EXPECT_EQ(p.options.input, "-");
    EXPECT_EQ(p.options.output, "");
    EXPECT_FALSE(p.options.separator);
    EXPECT_FALSE(p.options.mark);
    EXPECT_FALSE(p.options.digits);
    EXPECT_FALSE(p.options.jobs) << "one thread a processor the tool may run on";
    EXPECT_EQ(p.options.units, nullptr) << "the results' system by the input's columns";
    // Not a parsed value: it checks that the processor count is at least 1, so that a run without
    // --jobs has a thread to work on.
    EXPECT_GE(processorsToRunOn(), 1u);
    EXPECT_EQ(parse({"-o", "-"}).options.output, "") << "\"-\" is standard output";
    EXPECT_EQ(parse({"--", "-o"}).options.input, "-o") << "after --, a name that begins with a dash";
    EXPECT_EQ(parse({"--separator", ";"}).options.separator, ';');
    EXPECT_EQ(parse({"--decimal-point"}).options.mark, DecimalMark::Period);
}

// One refused command line: `name` becomes part of the test's name, so it must be unique and hold
// letters, digits or underscores alone; `said` is a piece of the error text, not the whole.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* said;
};

class CommandLineRefused : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefused, WithStatusTwoAndAWord)
{
    const Parsed p = parse(GetParam().args);
    // Fails also when the parse lets the program go on, as an empty `exit` is not equal to 2.
    EXPECT_EQ(p.exit, 2);
    EXPECT_NE(p.err.find(GetParam().said), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("Try 'corbel-batch --help'."), std::string::npos);
}

// Numbers are tried just outside their range: 16 digits where 15 is the most, 0 jobs where 1 is
// the least. Rows that expect just an option's name, such as "--digits" for "two", leave the rest
// of the wording free; "-j" must still be reported under its long name.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefused,
    testing::Values(Refused{"UnknownOption", {"--frobnicate"}, "unknown option --frobnicate"},
                    Refused{"TwoInputs", {"a.csv", "b.csv"}, "only one input file can be given (a.csv and b.csv)"},
                    Refused{"OutputWithoutAName", {"-o"}, "--output"},
                    Refused{"UnknownSeparator", {"--separator", "|"}, "--separator |: give comma, semicolon or tab"},
                    Refused{"BothDecimalMarks", {"--decimal-comma", "--decimal-point"}, "excludes"},
                    Refused{"TooManyDigits", {"--digits", "16"}, "--digits 16: give a whole number from 0 to 15"},
                    Refused{"DigitsNotANumber", {"--digits", "two"}, "--digits"},
                    Refused{"NoJobs", {"--jobs", "0"}, "--jobs 0: give a whole number from 1 to 1024"},
                    Refused{"JobsNotANumber", {"-j", "all"}, "--jobs"},
                    Refused{"UnknownUnits", {"--units", "imperial"}, "--units imperial: give si or t-cm"},
                    Refused{"DrawingsWithoutAFolder", {"--drawings", ""}, "--drawings: give a folder"},
                    Refused{"ReportWithoutAName", {"--report", ""}, "--report: give the name of a PDF file"},
                    Refused{"ReportOnStandardOutput", {"--report", "-"}, "--report: give the name of a PDF file"},
                    // The first refusal in the order the options are taken is the one said.
                    Refused{"JobsBeforeDrawings", {"--drawings", "", "--jobs", "0"}, "--jobs 0"},
                    Refused{"DrawingsBeforeUnits", {"--units", "imperial", "--drawings", ""}, "--drawings:"}),
    [](const testing::TestParamInfo<Refused>& p) { return std::string(p.param.name); });

TEST(CommandLine, HelpAndVersionEndTheProgram)
{
    Parsed p = parse({"--help"});
    EXPECT_EQ(p.exit, 0);
    // rfind with position 0 can match at the very start alone, so this asks that the text begin
    // with these words without searching the rest.
    EXPECT_EQ(p.out.rfind("Usage: corbel-batch [OPTIONS] [INPUT]\n\nDesigns one reinforced-concrete corbel", 0), 0u)
        << p.out;
    EXPECT_NE(p.out.find("  -o, --output FILE"), std::string::npos) << p.out;
    // The groups in the order the options first name them, each option in its own, whichever unit
    // declares it.
    std::size_t at = 0;
    // Each search starts where the last one matched, so a heading that stands too early is not
    // found. The line breaks around a heading make it match a whole line, and an option listed
    // after its heading must come before the next one. After a miss `at` stays put, and the later
    // headings are still checked from the last match.
    for (const char* heading : {"\nPositionals:\n", "\nReading:\n", "\nChecks:\n", "  --suggest ", "\nOutput:\n",
                                "\nRunning:\n", "\nDrawings and the calculation package:\n", "  --drawings FOLDER",
                                "  --report PDF", "  --checked-by TEXT", "\nProgram:\n", "  -h, --help"}) {
        const std::size_t found = p.out.find(heading, at);
        EXPECT_NE(found, std::string::npos) << heading << " after " << at << " in\n" << p.out;
        if (found != std::string::npos) at = found;
    }
    // Measures each line without its line break: a break 80 bytes after the line's start passes,
    // one at 81 fails. Text after the last break is not measured.
    for (std::size_t start = 0, end; (end = p.out.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << p.out.substr(start, end - start);
    p = parse({"--version"});
    EXPECT_EQ(p.exit, 0);
    // Just the name and the blank after it are compared, so a new version number does not break
    // the test.
    EXPECT_EQ(p.out.rfind("corbel-batch ", 0), 0u);
}

} // namespace
} // namespace corbel::batch
