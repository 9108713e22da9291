// corbel-batch on schedules whose columns are given in other units than t, cm and kg/cm2: each
// designs as its twin in t, cm and kg/cm2 whose numbers are the exact conversions of its own (the
// same status, bars, spacings and checks, every quantity the twin's after one multiplication), its
// results in the system its columns choose or --units names, said so by its units row.

#include "batchcsv.h"
#include "checkcases.h"
#include "design/designcommand.h"
#include "design/knownunits.h"
#include "design/unittexts.h"
#include "designtexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corbel::batch {
namespace {

using schedule::resultColumns;
using schedule::resultQuantities;

using test::Asked;
using test::BatchResult;
using test::runOn;

const UnitSystem& si = UnitSystem::si();
const UnitSystem& tcm = UnitSystem::tCm();

// The unit a schedule gives each input in.
using UnitOf = std::function<const Unit&(const InputSpec&)>;
const UnitOf inTcm = [](const InputSpec& field) -> const Unit& { return tcm.unit(field.dimension); };
const UnitOf inSi = [](const InputSpec& field) -> const Unit& { return si.unit(field.dimension); };
// N, m and MPa, SI's too.
const UnitOf inBaseSi = [](const InputSpec& field) -> const Unit& {
    switch (field.dimension) {
    case Dimension::Force: return units::newton;
    case Dimension::Length: return units::metre;
    case Dimension::Stress: return units::megapascal;
    default: return si.unit(field.dimension);
    }
};
// Each system by turns, bars and counts as they are.
const UnitOf mixed = [](const InputSpec& field) -> const Unit& {
    return (static_cast<std::size_t>(&field - defaultCode().inputs.begin()) % 2 == 0 ? si : tcm).unit(field.dimension);
};

// How a schedule marks its columns' units.
enum class Marks { None, Brackets, UnitsRow, BracketsThenUnitsRow };

// The case's texts in t, cm and kg/cm2: the window's defaults but where the case changes them.
std::string tcmText(const corbel::test::CheckCase& c, const InputSpec& field)
{
    const auto changed = c.changes.find(std::string(field.symbol));
    return changed != c.changes.end() ? changed->second : std::string(field.defaultText);
}

// The text that reads in `unit` as the same number as `text` in t, cm and kg/cm2.
std::string converted(const std::string& text, const InputSpec& field, const Unit& unit,
                      std::string_view separator = ".")
{
    return *convertedText(text, DecimalMark::Period, tcm.unit(field.dimension), unit, separator);
}

// Every text of the case in SI, by symbol, the decimal point written as `separator`.
std::map<std::string, std::string> inSiTexts(const corbel::test::CheckCase& c, std::string_view separator)
{
    std::map<std::string, std::string> texts;
    for (const InputSpec& field : defaultCode().inputs)
        texts[std::string(field.symbol)] = converted(tcmText(c, field), field, si.unit(field.dimension), separator);
    return texts;
}

// Every case of the check table, one a row, each input given in its unit of `unitOf`.
std::string scheduleOf(const UnitOf& unitOf, Marks marks)
{
    std::string header = "mark", units, rows;
    for (std::size_t i = 0; i < defaultCode().inputs.size(); ++i) {
        const InputSpec& field = defaultCode().inputs[i];
        const std::string unit(unitOf(field).name);
        const bool bracket =
            !unit.empty() && (marks == Marks::Brackets || (marks == Marks::BracketsThenUnitsRow && i % 2 == 0));
        const bool inRow = marks == Marks::UnitsRow || (marks == Marks::BracketsThenUnitsRow && !bracket);
        header += "," + std::string(field.symbol) + (bracket ? " (" + unit + ")" : "");
        units += "," + (inRow ? unit : "");
    }
    for (const corbel::test::CheckCase& c : corbel::test::checkCases) {
        rows += c.name;
        for (const InputSpec& field : defaultCode().inputs)
            rows += "," + converted(tcmText(c, field), field, unitOf(field));
        rows += "\n";
    }
    const bool unitsRow = marks == Marks::UnitsRow || marks == Marks::BracketsThenUnitsRow;
    return header + "\n" + (unitsRow ? units + "\n" : "") + rows;
}

bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

double parsed(const std::string& text)
{
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    return v;
}

// The designed rows of a run, its units row apart.
struct DesignedRun {
    BatchResult result;
    std::optional<std::map<std::string, std::string>> units;
    std::vector<std::map<std::string, std::string>> rows;
};

DesignedRun run(const std::string& schedule, const Asked& asked = {})
{
    DesignedRun r{runOn(schedule, asked), std::nullopt, {}};
    EXPECT_EQ(r.result.status, Success) << r.result.diagnostic;
    r.rows = r.result.rows;
    if (!r.rows.empty() && r.rows.front().at("status").empty()) {
        r.units = r.rows.front();
        r.rows.erase(r.rows.begin());
    }
    return r;
}

// What a broken check says in SI where it says a length: the rest say no unit.
std::string inSiWords(const std::string& words)
{
    static const std::map<std::string, std::string> lengths{
        {"te = 20 is below t/2 = 35", "te = 200 mm is below t/2 = 350 mm"},
        {"te = 30 is below t/2 = 35", "te = 300 mm is below t/2 = 350 mm"}};
    for (const auto& [tcmWords, siWords] : lengths)
        if (words.rfind(tcmWords, 0) == 0) return siWords + words.substr(tcmWords.size());
    return words;
}

struct Twin {
    const char* name;
    UnitOf unitOf;
    Marks marks;
};

class SiTwins : public testing::TestWithParam<Twin> {};

// In SI by its columns' choice: the twin's design, said in SI, and the window's in SI.
TEST_P(SiTwins, DesignAsTheirTwinInTheResultsSystem)
{
    const DesignedRun twin = run(scheduleOf(inTcm, Marks::None));
    const DesignedRun given = run(scheduleOf(GetParam().unitOf, GetParam().marks));
    ASSERT_EQ(twin.rows.size(), corbel::test::checkCases.size());
    ASSERT_EQ(given.rows.size(), twin.rows.size());
    ASSERT_TRUE(given.units) << "an SI run names its units";
    EXPECT_EQ(given.units->at("Mu"), "kN.m");
    for (std::size_t r = 0; r < twin.rows.size(); ++r) {
        const corbel::test::CheckCase& c = corbel::test::checkCases[r];
        const auto& a = twin.rows[r];
        const auto& b = given.rows[r];
        ASSERT_EQ(b.at("status"), "designed") << c.name;
        EXPECT_EQ(a.at("status"), "designed") << c.name;
        EXPECT_EQ(b.at("nMain"), a.at("nMain")) << c.name;
        EXPECT_EQ(b.at("nH"), a.at("nH")) << c.name;
        EXPECT_EQ(b.at("sV"), std::to_string(10 * std::stoi(a.at("sV")))) << c.name << ": the spacing in mm";
        for (const std::size_t k : resultQuantities(defaultCode())) {
            const KeptSpec& q = defaultCode().kept[k];
            if (q.isCount) continue;
            const std::string name(q.name);
            ASSERT_EQ(b.at(name).empty(), a.at(name).empty()) << c.name << ", " << name;
            if (a.at(name).empty()) continue;
            const double expected = si.present(q.dimension, parsed(a.at(name)), tcm);
            EXPECT_TRUE(sameBits(parsed(b.at(name)), expected)) << c.name << ", " << name << ": " << b.at(name);
        }

        // The window, in SI, on the texts the schedule gives.
        const corbel::test::Texts texts(inSiTexts(c, "."));
        const DesignRecord window = corbel::test::designed(texts, ".", DecimalMark::Period, si);
        EXPECT_EQ(b.at("main_line"), window.lines.mainSteel) << c.name;
        EXPECT_EQ(b.at("horizontal_line"), window.lines.horizontalStirrups) << c.name;
        EXPECT_EQ(b.at("vertical_line"), window.lines.verticalStirrups) << c.name;

        // The table's broken checks, said in SI as the window says them: a length with its mm.
        std::string windowWords;
        std::size_t broken = 0;
        for (const CheckResult& check : window.checks)
            if (!check.holds) windowWords += (broken++ > 0 ? "; " : "") + checkWords(check, ".", si, tcm);
        EXPECT_EQ(broken, c.broken.size()) << c.name;
        EXPECT_EQ(b.at("warnings"), windowWords) << c.name;
        for (const std::string& words : corbel::test::brokenWords(c)) {
            if (inSiWords(words) == words) continue; // the depths' words alone are known here in SI
            EXPECT_NE(b.at("warnings").find(inSiWords(words)), std::string::npos) << c.name << ": " << words;
        }
    }
    EXPECT_EQ(given.rows[0].at("main_line"), "As= 859 mm2   use 5 bars");
    EXPECT_EQ(given.rows[0].at("vertical_line"), "stirrup @ 150 mm");
}

// In t, cm and kg/cm2 by --units: every result the twin's, to the byte.
TEST_P(SiTwins, GiveTheirTwinsResultsInTCm)
{
    const DesignedRun twin = run(scheduleOf(inTcm, Marks::None));
    const DesignedRun given = run(scheduleOf(GetParam().unitOf, GetParam().marks), Asked::inUnits(tcm));
    ASSERT_EQ(given.rows.size(), twin.rows.size());
    ASSERT_TRUE(given.units) << "a converted run names its units";
    EXPECT_EQ(given.units->at("Mu"), "t.m");
    for (std::size_t r = 0; r < twin.rows.size(); ++r)
        for (std::string_view column : resultColumns(defaultCode()))
            EXPECT_EQ(given.rows[r].at(std::string(column)), twin.rows[r].at(std::string(column)))
                << corbel::test::checkCases[r].name << ", " << column;
}

INSTANTIATE_TEST_SUITE_P(Table, SiTwins,
                         testing::Values(Twin{"KilonewtonsInBrackets", inSi, Marks::Brackets},
                                         Twin{"KilonewtonsInAUnitsRow", inSi, Marks::UnitsRow},
                                         Twin{"KilonewtonsMarkedBothWays", inSi, Marks::BracketsThenUnitsRow},
                                         Twin{"NewtonsMetresAndMegapascals", inBaseSi, Marks::Brackets}),
                         [](const testing::TestParamInfo<Twin>& p) { return std::string(p.param.name); });

// Columns of both systems in one file: the results in t, cm and kg/cm2 unless --units says SI,
// the twin's either way.
TEST(MixedSchedule, DesignsAsItsTwinInEitherSystem)
{
    for (const Marks marks : {Marks::Brackets, Marks::UnitsRow, Marks::BracketsThenUnitsRow}) {
        const std::string schedule = scheduleOf(mixed, marks);
        for (const UnitSystem* units : {static_cast<const UnitSystem*>(nullptr), &tcm, &si}) {
            const DesignedRun twin =
                units == &si ? run(scheduleOf(inSi, Marks::Brackets)) : run(scheduleOf(inTcm, Marks::None));
            const DesignedRun given = run(schedule, units ? Asked::inUnits(*units) : Asked{});
            ASSERT_TRUE(given.units);
            EXPECT_EQ(given.units->at("sV"), units == &si ? "mm" : "cm");
            ASSERT_EQ(given.rows.size(), twin.rows.size());
            for (std::size_t r = 0; r < twin.rows.size(); ++r)
                for (std::string_view column : resultColumns(defaultCode()))
                    EXPECT_EQ(given.rows[r].at(std::string(column)), twin.rows[r].at(std::string(column)))
                        << corbel::test::checkCases[r].name << ", " << column << (units ? ", --units " : "")
                        << (units ? units->name() : "");
        }
    }
}

// Which system the results are in, and whether the output names its units.
struct Choice {
    const char* name;
    std::string schedule;
    const UnitSystem* asked; // --units
    const char* muUnit;      // in the output's units row; null: the output has none
};

class ResultsSystem : public testing::TestWithParam<Choice> {};

TEST_P(ResultsSystem, IsTheColumnsWhenTheyAgree)
{
    const DesignedRun given = run(GetParam().schedule, GetParam().asked ? Asked::inUnits(*GetParam().asked) : Asked{});
    ASSERT_EQ(given.rows.size(), 1u);
    EXPECT_EQ(given.rows[0].at("status"), "designed");
    if (!GetParam().muUnit) {
        EXPECT_FALSE(given.units);
        return;
    }
    ASSERT_TRUE(given.units);
    EXPECT_EQ(given.units->at("Mu"), GetParam().muUnit);
}

const UnitSystem* const byColumns = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Table, ResultsSystem,
    testing::Values(Choice{"NoMarks", "Qu,a\n30,40\n", byColumns, nullptr},
                    Choice{"MarkedInTCmAsBefore", "Qu (t),a [cm]\n30,40\n", byColumns, nullptr},
                    Choice{"TCmUnitsRowAsBefore", "Qu,a\nt,cm\n30,40\n", byColumns, "t.m"},
                    Choice{"MarkedInSi", "Qu (kN),a [mm]\n294.1995,400\n", byColumns, "kN.m"},
                    Choice{"SiUnitsRow", "Qu,a\nkN,mm\n294.1995,400\n", byColumns, "kN.m"},
                    Choice{"NewtonsAndMetres", "Qu (N),a (m)\n294199.5,0.4\n", byColumns, "kN.m"},
                    Choice{"SiBesideAnUnmarkedColumn", "Qu (kN),a\n294.1995,40\n", byColumns, "kN.m"},
                    Choice{"BothSystems", "Qu (kN),a [cm]\n294.1995,40\n", byColumns, "t.m"},
                    Choice{"BothSystemsByTheUnitsRow", "Qu (kN),a\n,cm\n294.1995,40\n", byColumns, "t.m"},
                    // Bars are in mm and branches counted in either system: they choose none.
                    Choice{"BarsAndCountsAlone", "phiMain (mm),brV (no.)\n16,2\n", byColumns, nullptr},
                    Choice{"BarsBesideSi", "phiMain (mm),Fcu (MPa)\n16,24.516625\n", byColumns, "kN.m"},
                    Choice{"AskedSiOfUnmarkedColumns", "Qu,a\n30,40\n", &UnitSystem::si(), "kN.m"},
                    Choice{"AskedTCmOfSiColumns", "Qu (kN),a [mm]\n294.1995,400\n", &UnitSystem::tCm(), "t.m"},
                    Choice{"AskedTCmOfTCmColumns", "Qu (t),a\n30,40\n", &UnitSystem::tCm(), nullptr}),
    [](const testing::TestParamInfo<Choice>& p) { return std::string(p.param.name); });

// Every column's unit, the input's as read (a units row's text as given) and the results' in
// their system; a count and a copied column have none.
struct UnitsRow {
    const char* name;
    std::string schedule;
    Asked asked;
    std::string unitsRow;
};

class OutputUnitsRow : public testing::TestWithParam<UnitsRow> {};

TEST_P(OutputUnitsRow, NamesEveryColumnsUnit)
{
    const BatchResult result = runOn(GetParam().schedule, GetParam().asked);
    ASSERT_EQ(result.status, Success) << result.diagnostic;
    const std::size_t first = result.output.find('\n') + 1;
    EXPECT_EQ(result.output.substr(first, result.output.find('\n', first) - first), GetParam().unitsRow);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputUnitsRow,
    testing::Values(
        UnitsRow{"MadeForSi", "mark,Qu (kN),Fcu,a,phiMain,brV\nC1,294.1995,250,40,16,2\n", Asked{},
                 ",kN,kg/cm2,cm,mm,,,,,kN.m,N/mm2,mm2,mm2,,,mm2,mm2,mm2,mm2,mm2,mm2,bars,stirrups,mm,mm2,,,"},
        UnitsRow{"CopiedAndFilledIn",
                 "mark,Qu (kN),Fcu,a,phiMain,brV\nunits,,N/mm\xC2\xB2,,-,no.\nC1,294.1995,24.516625,40,16,2\n", Asked{},
                 "units,kN,N/mm\xC2\xB2,cm,mm,no.,,,,kN.m,N/mm2,mm2,mm2,,,mm2,mm2,mm2,mm2,mm2,mm2,bars,stirrups,mm,mm2,"
                 ",,"},
        UnitsRow{"AskedTCmOfSi", "Qu (kN)\n294.1995\n", Asked::inUnits(UnitSystem::tCm()),
                 "kN,,,,t.m,kg/cm2,cm2,cm2,,,cm2,cm2,cm2,cm2,cm2,cm2,bars,stirrups,cm,cm2,,,"},
        UnitsRow{"ChosenColumns", "mark,Qu,a\nC1,30,40\n",
                 [] {
                     Asked a = Asked::columnsOf("As,a,mark,sV,nMain");
                     a.units = &UnitSystem::si();
                     return a;
                 }(),
                 "mm2,cm,,mm,bars"},
        // As it was before SI: the input's own row copied, blanks and all.
        UnitsRow{"TCmAsGiven", "mark,Qu,a\n,t,\nC1,30,40\n", Asked{},
                 ",t,,,,,t.m,kg/cm2,cm2,cm2,,,cm2,cm2,cm2,cm2,cm2,cm2,bars,stirrups,cm,cm2,,,"}),
    [](const testing::TestParamInfo<UnitsRow>& p) { return std::string(p.param.name); });

// The words of a row read in its columns' units: a cell as typed, a check in the results' system.
TEST(SiWarnings, SayCellsAsTypedAndChecksInTheResultsSystem)
{
    const DesignedRun given = run("mark,Qu (kN),te (mm),a (mm)\nA,294.1995 kN,200,800\n");
    ASSERT_EQ(given.rows.size(), 1u);
    EXPECT_EQ(given.rows[0].at("warnings"),
              "Qu (kN) \"294.1995 kN\" read as 294.1995; a/d = 1.23 is above 1: the member is not a short corbel; "
              "te = 200 mm is below t/2 = 350 mm: the outer end is too shallow; 8 \u03c616 in one layer: clear spacing "
              "19.71 mm is below 25 mm: use larger bars, two layers or a wider corbel");
    const DesignedRun tcmResults = run("mark,Qu (kN),te (mm),a (mm)\nA,294.1995,200,800\n", Asked::inUnits(tcm));
    EXPECT_EQ(tcmResults.rows[0].at("warnings"),
              "a/d = 1.23 is above 1: the member is not a short corbel; te = 20 is below t/2 = 35: the outer end is "
              "too shallow; 8 \u03c616 in one layer: clear spacing 1.97 cm is below 2.5 cm: use larger bars, two "
              "layers or a wider corbel");
    const DesignedRun refused = run("mark,Fcu (N/mm2)\nA,0\n");
    EXPECT_EQ(refused.rows[0].at("message"), "input data error: Fcu (N/mm2) must be above 0");
}

// A design file as the window saves one in SI: its header, a units row and one row, separated as
// the window's locale writes numbers. corbel-batch designs what the window designs in SI.
struct DesignFile {
    const char* name;
    char separator;
    const char* decimal;
    std::map<std::string, std::string> changes; // from the defaults, in t, cm and kg/cm2
};

class SiDesignFiles : public testing::TestWithParam<DesignFile> {};

TEST_P(SiDesignFiles, DesignAsTheWindowInSi)
{
    const DesignFile& f = GetParam();
    const std::string sep(1, f.separator);
    const corbel::test::CheckCase c{"file", f.changes, {}};
    const std::map<std::string, std::string> siTexts = inSiTexts(c, f.decimal);
    std::string header = "mark", units, row = "C1";
    for (const InputSpec& field : defaultCode().inputs) {
        const std::string& text = siTexts.at(std::string(field.symbol));
        header += sep + std::string(field.symbol);
        units += sep + std::string(si.unitName(field.dimension));
        row += sep + (f.separator == ',' && text.find(',') != std::string::npos ? "\"" + text + "\"" : text);
    }
    const std::string file = header + sep + "project" + sep + "designed_by" + sep + "checked_by\n" + units + sep + sep +
                             sep + "\n" + row + sep + "Depot" + sep + "design office" + sep + "\n";
    const DesignedRun given = run(file);
    ASSERT_EQ(given.rows.size(), 1u);

    const corbel::test::Texts texts(siTexts);
    const DesignRecord window = corbel::test::designed(
        texts, f.decimal, *f.decimal == ',' ? DecimalMark::PeriodOrComma : DecimalMark::Period, si);
    const auto& b = given.rows[0];
    EXPECT_EQ(b.at("status"), statusName(window.stop));
    EXPECT_EQ(b.at("main_line"), window.lines.mainSteel);
    EXPECT_EQ(b.at("horizontal_line"), window.lines.horizontalStirrups);
    EXPECT_EQ(b.at("vertical_line"), window.lines.verticalStirrups);
    std::string as = b.at("As");
    std::replace(as.begin(), as.end(), ',', '.');
    EXPECT_TRUE(sameBits(parsed(as), si.present(Dimension::Area, corbel::test::kept(window, "As"), tcm))) << as;
    std::string checks;
    if (window.hasChecks)
        for (const CheckResult& check : window.checks)
            if (!check.holds) checks += (checks.empty() ? "" : "; ") + checkWords(check, f.decimal, si, tcm);
    EXPECT_EQ(b.at("warnings"), checks);
    EXPECT_EQ(b.at("project"), "Depot");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SiDesignFiles,
    testing::Values(DesignFile{"Defaults", ',', ".", {}},
                    DesignFile{"OtherSizes", ',', ".", {{"Qu", "45.5"}, {"a", "30"}, {"phiMain", "18"}, {"b", "40"}}},
                    DesignFile{"BrokenChecks", ',', ".", {{"a", "80"}, {"te", "20"}, {"phiV", "4"}}},
                    DesignFile{"DecimalCommas", ';', ",", {{"Qu", "32.5"}, {"Nu", "6.5"}, {"t", "75.5"}}}),
    [](const testing::TestParamInfo<DesignFile>& p) { return std::string(p.param.name); });

// --suggest on a schedule in kN, mm and N/mm2: its twin's choice, said in SI (a depth and the
// spacing in mm, the bars as they are), the units row naming each; a row where nothing passes
// names its depths in mm.
TEST(SiSuggest, IsTheTwinsChoiceInSi)
{
    Asked asked;
    asked.suggest = true;
    const DesignedRun twin = run("mark,Qu,Nu,Fcu,t,te,b\n"
                                 "defaults,30,6,250,70,40,35\n"
                                 "crowded,80,16,300,80,40,30\n"
                                 "deep,60,12,250,40,20,35\n"
                                 "none,300,60,250,40,20,35\n",
                                 asked);
    const DesignedRun given = run("mark,Qu (kN),Nu (kN),Fcu (N/mm2),t (mm),te (mm),b (mm)\n"
                                  "defaults,294.1995,58.8399,24.516625,700,400,350\n"
                                  "crowded,784.532,156.9064,29.41995,800,400,300\n"
                                  "deep,588.399,117.6798,24.516625,400,200,350\n"
                                  "none,2941.995,588.399,24.516625,400,200,350\n",
                                  asked);
    ASSERT_EQ(twin.rows.size(), 4u);
    ASSERT_EQ(given.rows.size(), 4u);
    ASSERT_TRUE(given.units);
    for (const char* column :
         {"suggest_t", "suggest_te", "suggest_phiMain", "suggest_phiH", "suggest_phiV", "suggest_sV"})
        EXPECT_EQ(given.units->at(column), "mm") << column;
    for (const char* column : {"suggest_nMain", "suggest_brH", "suggest_nH", "suggest_brV"})
        EXPECT_EQ(given.units->at(column), "") << column;
    for (std::size_t r = 0; r < 3; ++r) {
        const auto& a = twin.rows[r];
        const auto& b = given.rows[r];
        ASSERT_NE(a.at("suggest_t"), "") << r;
        for (const char* column : {"suggest_t", "suggest_te"})
            EXPECT_TRUE(sameBits(parsed(b.at(column)), si.present(Dimension::Length, parsed(a.at(column)), tcm)))
                << r << ", " << column << ": " << b.at(column);
        EXPECT_EQ(b.at("suggest_sV"), std::to_string(10 * std::stoi(a.at("suggest_sV")))) << r;
        for (const char* column : {"suggest_phiMain", "suggest_nMain", "suggest_phiH", "suggest_brH", "suggest_nH",
                                   "suggest_phiV", "suggest_brV"})
            EXPECT_EQ(b.at(column), a.at(column)) << r << ", " << column;
    }
    EXPECT_EQ(given.rows[3].at("suggest_t"), "");
    const std::string& none = twin.rows[3].at("warnings");
    ASSERT_NE(none.find("no choice of bars and depth passes: "), std::string::npos) << none;
    const std::string& siWords = given.rows[3].at("warnings");
    EXPECT_NE(siWords.find("no choice of bars and depth passes: "), std::string::npos) << siWords;
    if (none.find("t = ") != std::string::npos) {
        EXPECT_NE(siWords.find(" mm: "), std::string::npos) << siWords;
    }
}

// --minimum-nu with Qu in kN: the least Nu in Nu's own unit, kN when its column is in kN, t when it
// has none and takes its default; either designs as the twin with that Nu typed.
TEST(SiMinimumNu, TakesTheLeastNuInNusOwnUnit)
{
    Asked asked;
    asked.minimumNu = true;
    const DesignedRun inKn = run("mark,Qu (kN),Nu (kN)\nlow,318.7161,29.41995\n", asked);
    ASSERT_EQ(inKn.rows.size(), 1u);
    EXPECT_EQ(inKn.rows[0].at("warnings"), "Nu taken as 0.2 Qu = 63.74322 kN (--minimum-nu): Nu/Qu was 0.09");
    const DesignedRun typed = run("mark,Qu (kN),Nu (kN)\nlow,318.7161,63.74322\n");
    for (const char* column : {"status", "Mu", "As", "nMain", "nH", "sV", "main_line"})
        EXPECT_EQ(inKn.rows[0].at(column), typed.rows[0].at(column)) << column;

    // Nu has no column: its default, 6 t, is below 0.2 of Qu = 31 t.
    const DesignedRun byDefault = run("mark,Qu (kN)\nlow,304.00615\n", asked);
    ASSERT_EQ(byDefault.rows.size(), 1u);
    EXPECT_EQ(byDefault.rows[0].at("warnings"), "Nu taken as 0.2 Qu = 6.2 t (--minimum-nu): Nu/Qu was 0.19");
    const DesignedRun twin = run("mark,Qu,Nu\nlow,31,6.2\n", Asked::inUnits(si));
    for (const char* column : {"status", "Mu", "As", "nMain", "nH", "sV", "main_line"})
        EXPECT_EQ(byDefault.rows[0].at(column), twin.rows[0].at(column)) << column;
}

} // namespace
} // namespace corbel::batch
