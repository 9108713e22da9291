// corbel-batch --report: the calculation package of a schedule, read back with poppler's pdfinfo
// and pdftotext: its pages (the summary, then one a row), the project lines, the summary's rows
// with the failing ones marked, each row's page numbered with its mark; and the file written whole
// or not at all.

#include "toolfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using corbel::batch::test::slurp;
using corbel::batch::test::ToolRun;

class BatchPackage : public corbel::batch::test::ToolFolder<> {
protected:
    BatchPackage() : ToolFolder("corbel-batch-package-") {}

    // What a reader (poppler) prints, its failure a failure of the test.
    std::string reader(const std::string& command)
    {
        const ToolRun r = shell(command);
        EXPECT_EQ(r.status, 0) << command << ":\n" << r.out << r.err;
        return r.out;
    }
    ToolRun run(const std::string& args) { return runTool(args); }
    int pages(const std::string& pdf)
    {
        std::smatch m;
        const std::string info = reader("pdfinfo '" + pdf + "'");
        return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
    }
    // The page's text as laid out, a line of the page a line of the text.
    std::string page(const std::string& pdf, int n)
    {
        return reader("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
    }
    // The line of `text` that holds `words`, or nothing.
    static std::string lineWith(const std::string& text, const std::string& words)
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(words) != std::string::npos) return line;
        return {};
    }
};

// A schedule with hostile marks, a row without one, rows that stop and one that breaks a check:
// the summary first, then a page a row, each numbered with its mark; the project lines from the
// schedule's columns.
TEST_F(BatchPackage, HoldsTheSummaryAndAPageARow)
{
    std::ofstream(dir_ / "schedule.csv") << "mark,Qu,Nu,a,t,te,b,project,designed_by,checked_by\n"
                                            "C1,30,6,40,70,40,35,\"Depot, hall 2\",Designer A,Checker B\n"
                                            "../../up,30,6,40,70,40,0,,,\n"
                                            ",150,6,40,70,40,35,,,\n"
                                            "\"C \"\"4\"\"\",30,6,80,70,20,35,,,\n"
                                            "C5 \xc3\x9c,32.5,6.5,42,72,40,35,,,\n";
    const ToolRun r = run("schedule.csv --report package.pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("the calculation package of 5 rows is package.pdf"), std::string::npos) << r.err;
    ASSERT_EQ(pages("package.pdf"), 6);

    const std::string summary = page("package.pdf", 1);
    for (const char* said : {"Calculation package", "Depot, hall 2", "Designer A", "Checker B", "schedule.csv",
                             "5: 3 designed, 2 not; 1 breaking a code check", "summary, page 1 of 6"})
        EXPECT_NE(summary.find(said), std::string::npos) << said << " not in:\n" << summary;
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows{
        {"C1 ", {"30", "5 \u03c616", "3 \u03c610", "\u03c68 @ 15", "OK", "designed"}},
        {"../../up", {"NOT OK", "input error", "b must be"}},
        {"line 4", {"150", "NOT OK", "shear friction"}},
        {"C \"4\"", {"80", "NOT OK", "a/d = 1.23 is above 1"}},
        {"C5 \u00dc", {"32.5", "6.5", "OK", "designed"}}};
    for (const auto& [mark, cells] : rows) {
        const std::string line = lineWith(summary, mark);
        ASSERT_FALSE(line.empty()) << mark << " not in:\n" << summary;
        for (const std::string& cell : cells)
            EXPECT_NE(line.find(cell), std::string::npos) << cell << " not in: " << line;
        if (mark != "C1 " && mark != "C5 \u00dc") continue;
        EXPECT_EQ(line.find("NOT OK"), std::string::npos) << line;
    }

    const std::vector<std::pair<std::string, std::vector<std::string>>> pagesSay{
        {"C1", {"Corbel design report", "As = 8.59 cm2", "Every code check holds", "main steel: 5 \u03c616"}},
        {"../../up", {"Corbel not designed", "input data error: b must be above 0", "schedule.csv, line 3"}},
        {"line 4", {"Corbel not designed", "shear friction is unsafe", "qu", "kg/cm2"}},
        {"C \"4\"", {"Corbel design report", "NOT OK", "a/d = 1.23 is above 1"}},
        {"C5 \u00dc", {"Corbel design report", "32.5 t", "Qu = 32.5 t"}}};
    for (std::size_t i = 0; i < pagesSay.size(); ++i) {
        const int n = static_cast<int>(i) + 2;
        const std::string text = page("package.pdf", n);
        const std::string foot = pagesSay[i].first + ", page " + std::to_string(n) + " of 6";
        EXPECT_NE(text.find(foot), std::string::npos) << foot << " not in:\n" << text;
        EXPECT_NE(text.find("Depot, hall 2"), std::string::npos) << text;
        for (const std::string& said : pagesSay[i].second)
            EXPECT_NE(text.find(said), std::string::npos) << said << " not on page " << n << ":\n" << text;
    }
}

// A schedule in kN, mm and N/mm2 is packaged as its twin in t, cm and kg/cm2, the package's own
// units: page for page the same words.
TEST_F(BatchPackage, OfASiScheduleIsThatOfItsTwin)
{
    fs::create_directories(dir_ / "si");
    fs::create_directories(dir_ / "tcm");
    std::ofstream(dir_ / "tcm" / "schedule.csv") << "mark,Qu,Nu,Fcu,a,t,te,b\n"
                                                    "C1,30,6,250,40,70,40,35\n"
                                                    "C2,30,6,250,80,70,20,35\n"
                                                    "C3,150,6,250,40,70,40,35\n";
    std::ofstream(dir_ / "si" / "schedule.csv") << "mark,Qu (kN),Nu (kN),Fcu (MPa),a (mm),t (mm),te (mm),b (mm)\n"
                                                   "C1,294.1995,58.8399,24.516625,400,700,400,350\n"
                                                   "C2,294.1995,58.8399,24.516625,800,700,200,350\n"
                                                   "C3,1470.9975,58.8399,24.516625,400,700,400,350\n";
    for (const char* folder : {"si", "tcm"}) {
        const ToolRun r = run(std::string(folder) + "/schedule.csv --report " + folder + "/package.pdf");
        ASSERT_EQ(r.status, 0) << r.err;
    }
    ASSERT_EQ(pages("si/package.pdf"), 4);
    ASSERT_EQ(pages("tcm/package.pdf"), 4);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(page("si/package.pdf", n), page("tcm/package.pdf", n)) << "page " << n;
    EXPECT_NE(page("si/package.pdf", 2).find("Qu = 30 t"), std::string::npos) << page("si/package.pdf", 2);
}

// A right-to-left override (U+202E) in a project line or a mark reversed the text after it on the
// page: each bidirectional control is shown as a visible mark, never obeyed.
TEST_F(BatchPackage, ShowsBidirectionalControlsNeverObeysThem)
{
    std::ofstream(dir_ / "schedule.csv") << "mark,Qu,project,designed_by\n"
                                            "C\u202e1x,30,Depot \u202eevil,\u2067Designer\u2069\n";
    const ToolRun r = run("schedule.csv --report package.pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(pages("package.pdf"), 2);
    for (const int n : {1, 2}) {
        const std::string text = page("package.pdf", n);
        for (const char* said : {"Depot <U+202E>evil", "C<U+202E>1x", "<U+2067>Designer<U+2069>"})
            EXPECT_NE(text.find(said), std::string::npos) << said << " not on page " << n << ":\n" << text;
        for (const char* control : {"\u202e", "\u2067", "\u2069"})
            EXPECT_EQ(text.find(control), std::string::npos) << "a control on page " << n;
    }
}

// A long schedule's summary goes on over pages, each numbered; the lines given on the command
// line stand over the schedule's.
TEST_F(BatchPackage, ContinuesTheSummaryOverPages)
{
    std::ofstream schedule(dir_ / "schedule.csv");
    schedule << "mark,Qu,project\n";
    for (int i = 1; i <= 90; ++i) schedule << "C" << i << "," << (i % 10 == 0 ? 150 : 30) << ",From the schedule\n";
    schedule.close();
    const ToolRun r = run("schedule.csv --report package.pdf --project 'Tower B' --designed-by 'Designer C' "
                          "--checked-by 'Checker D'");
    ASSERT_EQ(r.status, 0) << r.err;
    const int total = pages("package.pdf");
    const int summaryPages = total - 90;
    ASSERT_GE(summaryPages, 2);
    std::set<std::string> listed;
    for (int n = 1; n <= summaryPages; ++n) {
        const std::string text = page("package.pdf", n);
        EXPECT_NE(text.find(n == 1 ? "Calculation package" : "Summary, continued"), std::string::npos) << text;
        EXPECT_NE(text.find("summary, page " + std::to_string(n) + " of " + std::to_string(total)), std::string::npos);
        for (int i = 1; i <= 90; ++i) {
            const std::string line = lineWith(text, "C" + std::to_string(i) + " ");
            if (line.empty()) continue;
            listed.insert("C" + std::to_string(i));
            EXPECT_EQ(line.find("NOT OK") != std::string::npos, i % 10 == 0) << line;
        }
    }
    EXPECT_EQ(listed.size(), 90u);
    const std::string first = page("package.pdf", 1);
    for (const char* said : {"Tower B", "Designer C", "Checker D"}) EXPECT_NE(first.find(said), std::string::npos);
    EXPECT_EQ(first.find("From the schedule"), std::string::npos);
    EXPECT_NE(page("package.pdf", total).find("C90, page " + std::to_string(total) + " of " + std::to_string(total)),
              std::string::npos);
}

// A run that fails leaves an earlier package as it was, and nothing beside it; a package that
// cannot be made is told.
TEST_F(BatchPackage, IsWrittenWholeOrNotAtAll)
{
    std::ofstream(dir_ / "package.pdf") << "the earlier package";
    std::ofstream(dir_ / "schedule.csv") << "mark,Qu\nC1,30\nC2,30,1\n";
    ToolRun r = run("schedule.csv --report package.pdf");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("package.pdf is left as it was"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(dir_ / "package.pdf"), "the earlier package");
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_)) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"package.pdf", "schedule.csv", "stdout", "stderr"}));

    r = run("schedule.csv --report missing/package.pdf");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("missing/package.pdf"), std::string::npos) << r.err;
    r = run("schedule.csv --report schedule.csv");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("the package schedule.csv is the input itself"), std::string::npos) << r.err;
}

} // namespace
