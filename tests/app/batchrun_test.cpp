// corbel-batch's rows against what the window's design run gives for the same texts.

#include "batchcsv.h"
#include "checkcases.h"
#include "design/designcommand.h"
#include "design/ecp203/quantities.h"
#include "design/numberformat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>

namespace corbel::batch {
namespace {

using test::Asked;
using test::BatchResult;
using test::RawRun;
using test::runOn;

// Turns a cell's text back into a double. from_chars ignores the locale and rounds to the nearest
// double, so a text with enough digits gives back the very bits it was written from.
double parsed(const std::string& text)
{
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer shows that the number fills the whole cell: in "12.9 t" parsing would stop
    // at the blank, short of the end, and the expectation would fail.
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    return v;
}

// Holds a result cell to the engine's own double with no tolerance, so a quantity that was rounded
// on its way into the CSV fails. The column name serves only to label the failure.
void expectSameBits(const std::string& cell, double expected, const char* column)
{
    const double v = parsed(cell);
    // Comparing bytes is stricter than ==: it tells 0.0 from -0.0, and a difference in the last
    // binary digit is enough to fail.
    EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << column << ": " << cell;
}

// A mark and every input, each given the window's default text.
std::string defaultSchedule()
{
    std::string header = "mark", row = "C1-north";
    // One pass fills both lines, so a value stands under its own symbol whatever the order of the
    // inputs. Nothing is quoted here, which relies on symbols and default texts that hold no comma
    // or quote.
    for (const InputSpec& field : defaultCode().inputs) {
        header += "," + std::string(field.symbol);
        row += "," + std::string(field.defaultText);
    }
    return header + "\n" + row + "\n";
}

// Takes the default corbel down two roads, once as CSV text through the batch runner and once
// straight through the window's design command, and compares what comes out cell by cell.
TEST(BatchRun, RowMatchesTheWindowsRunBitForBit)
{
    const auto result = runOn(defaultSchedule());
    ASSERT_EQ(result.status, Success) << result.diagnostic;
    // The cells of row 0 are read from here on, so a run that wrote no row has to end the test at
    // this point.
    ASSERT_EQ(result.rows.size(), 1u);

    // The expected side never passes through CSV: the same default texts go to the design command
    // with default settings, and stateOf gives the raw doubles behind the record.
    const DesignRecord window = designCommand(defaultTexts(defaultCode()), DesignSettings{});
    const ecp203::DesignState state = ecp203::stateOf(window);
    EXPECT_EQ(result.cell(0, "mark"), "C1-north");
    EXPECT_EQ(result.cell(0, "status"), "designed");
    EXPECT_EQ(result.cell(0, "message"), "");
    EXPECT_EQ(result.cell(0, "warnings"), "") << "every cell read whole, every code check holds";
    expectSameBits(result.cell(0, "Mu"), state.Mu, "Mu");
    expectSameBits(result.cell(0, "qu"), state.qu, "qu");
    expectSameBits(result.cell(0, "An"), state.An, "An");
    expectSameBits(result.cell(0, "Asf"), state.Asf, "Asf");
    expectSameBits(result.cell(0, "C1"), state.C1, "C1");
    expectSameBits(result.cell(0, "J"), state.J, "J");
    expectSameBits(result.cell(0, "Af"), state.Af, "Af");
    expectSameBits(result.cell(0, "As1"), state.As1, "As1");
    expectSameBits(result.cell(0, "As2"), state.As2, "As2");
    expectSameBits(result.cell(0, "Asmin"), state.Asmin, "Asmin");
    expectSameBits(result.cell(0, "As"), state.As, "As");
    expectSameBits(result.cell(0, "Ah"), state.Ah, "Ah");
    expectSameBits(result.cell(0, "AvReq"), state.AvReq, "AvReq");
    // The literals from here pin the actual figures. The comparisons above would still hold if
    // both roads changed together; these would not.
    EXPECT_EQ(result.cell(0, "Mu"), "12.9");
    EXPECT_EQ(result.cell(0, "nMain"), "5");
    EXPECT_EQ(result.cell(0, "nH"), "3");
    EXPECT_EQ(result.cell(0, "sV"), "15");
    // The line is held to the window's own record first and then to its literal text, so a change
    // of wording in the shared code shows up as well.
    EXPECT_EQ(result.cell(0, "main_line"), window.lines.mainSteel);
    EXPECT_EQ(result.cell(0, "main_line"), "As= 8.59 cm2   use 5 bars");
    EXPECT_EQ(result.cell(0, "horizontal_line"), "use 3 stirrups");
    EXPECT_EQ(result.cell(0, "vertical_line"), "stirrup @ 15 cm");
}

// The three input columns keep their order, with "id", which names no input, copied through like
// the rest. The tool's 22 columns follow in a fixed order, so this list has to change whenever a
// result column is added, moved or renamed.
TEST(BatchRun, HeaderKeepsInputColumnsThenResults)
{
    const auto result = runOn("id,t,Qu\n1,70,30\n");
    EXPECT_EQ(result.header,
              (std::vector<std::string>{"id",           "t",   "Qu",  "status", "message",   "warnings",
                                        "Mu",           "qu",  "An",  "Asf",    "C1",        "J",
                                        "Af",           "As1", "As2", "Asmin",  "As",        "Ah",
                                        "nMain",        "nH",  "sV",  "AvReq",  "main_line", "horizontal_line",
                                        "vertical_line"}));
}

TEST(BatchRun, EachRowHasItsOwnOutcome)
{
    // The rows stop at different stages of the design, and a stopped row follows a designed one,
    // so a value carried over from the row before would show. Inputs that the header does not
    // name, such as Nu, are left to their defaults.
    const auto result = runOn("mark,Qu,t,\"phiV\"\n"
                              "ok,\"3 0\",70,8\n"
                              "bad,-1,70,8\n"
                              "shear,150,70,8\n"
                              "depth,30,30,8\n"
                              "none,0,5,8\n"
                              "\"a, \"\"quoted\"\" mark\",30,70,4\n");
    ASSERT_EQ(result.status, Success) << result.diagnostic;
    ASSERT_EQ(result.rows.size(), 6u);

    EXPECT_EQ(result.cell(0, "status"), "designed");
    EXPECT_EQ(result.cell(0, "Qu"), "3 0") << "cells are copied as given";

    EXPECT_EQ(result.cell(1, "status"), "input-error");
    // A negative load is refused before anything is computed, so the message names the input and
    // the quantities stay empty. The run itself still ends in Success: a bad value spoils its own
    // row only, unlike a malformed line.
    EXPECT_EQ(result.cell(1, "message"), "input data error: Qu must not be negative");
    EXPECT_EQ(result.cell(1, "Mu"), "") << "not computed, and nothing leaks from the row before";
    EXPECT_EQ(result.cell(1, "main_line"), "");

    EXPECT_EQ(result.cell(2, "status"), "shear-friction-unsafe");
    EXPECT_EQ(result.cell(2, "message"),
              "shear friction is unsafe , increase dimension; qu = 65.93 kg/cm2 is above 50 kg/cm2");
    // A stopped row keeps what was computed up to the stop. The stress that broke the 50 kg/cm2
    // limit is there to be read, while An, which comes after it, is empty.
    EXPECT_NE(result.cell(2, "qu"), "");
    EXPECT_EQ(result.cell(2, "An"), "");

    EXPECT_EQ(result.cell(3, "status"), "depth-unsafe");
    EXPECT_EQ(result.cell(3, "message"),
              "depth is unsafe , please increase depth and redesign; C1 = 2.06 is below 2.2");
    // This stop comes later than the one for shear: C1 is known, being the value found below 2.2,
    // and J, the next quantity, is not.
    EXPECT_NE(result.cell(3, "C1"), "");
    EXPECT_EQ(result.cell(3, "J"), "");

    // With t = 5 the design has no defined result. Mu is still given, and the cells from qu on are
    // left empty.
    EXPECT_EQ(result.cell(4, "status"), "undefined");
    EXPECT_NE(result.cell(4, "Mu"), "");
    EXPECT_EQ(result.cell(4, "qu"), "");

    // In the schedule the mark is quoted, with its inner quotes doubled. Here it is compared after
    // the output has been parsed, so the comma and the quotes must survive both reading and
    // writing.
    EXPECT_EQ(result.cell(5, "mark"), "a, \"quoted\" mark");
    EXPECT_EQ(result.cell(5, "status"), "designed");
    // A bar of 4 mm leaves no spacing that fits. The row still counts as designed, with 0 in the
    // line, and only the warnings column tells the user of it.
    EXPECT_EQ(result.cell(5, "vertical_line"), "stirrup @ 0 cm");
    EXPECT_EQ(result.cell(5, "warnings"),
              "no vertical stirrup spacing fits: sV = 0, use larger or more vertical stirrups");
    // The undefined row 4 is left out of this check, and row 5 has the warning tested above.
    for (std::size_t row : {0u, 1u, 2u, 3u}) EXPECT_EQ(result.cell(row, "warnings"), "") << row;
}

// --suggest: every row's choice, typed back into a schedule in place of the typed bars and depth,
// designs with the suggested counts and spacing and breaks no check, through both runners; a row
// where nothing passes has empty cells and names why; an input error has no suggestion.
TEST(BatchRun, SuggestedChoicesDesignAndPass)
{
    // The first four rows have Nu/Qu at exactly 0.2, the lowest ratio that passes (6/30, 16/80,
    // 12/60), so a search that treated the limit as outside the range would find them no choice.
    // "low Nu" has 3/30 = 0.1.
    const std::string schedule = "mark,Qu,Nu,Fcu,t,te,b,phiMain\n"
                                 "defaults,30,6,250,70,40,35,16\n"
                                 "crowded,80,16,300,80,40,30,16\n" // 12 φ16 in b = 30 breaks the bar spacing
                                 "shallow,30,6,250,70,20,35,16\n"  // te below t/2: te raised with t
                                 "deep,60,12,250,40,20,35,16\n"    // no choice at t = 40: a deeper one
                                 "low Nu,30,3,250,70,40,35,16\n"   // Nu/Qu below 0.2 at every depth
                                 "bad,-1,6,250,70,40,35,16\n";
    Asked asked;
    asked.suggest = true;
    // The same expectations run over the block runner and the record runner, so the two cannot
    // drift apart in what they suggest.
    for (const bool records : {false, true}) {
        const RawRun raw = records ? test::runRecords(schedule, asked) : test::runRaw(schedule, asked);
        const BatchResult result = test::parseOutput(raw.result.status, raw.output, raw.result.diagnostic);
        ASSERT_EQ(result.status, Success) << result.diagnostic;
        ASSERT_EQ(result.rows.size(), 6u);
        EXPECT_EQ(result.header.back(), "suggest_sV");

        // This schedule has four columns that the first one lacks, phiH, brH, phiV and brV.
        // Without them the second run would use the default stirrups instead of the suggested
        // ones, and the counts could differ.
        std::string again = "mark,Qu,Nu,Fcu,t,te,b,phiMain,phiH,brH,phiV,brV\n";
        for (std::size_t row = 0; row < 4; ++row) {
            const auto cell = [&](const char* column) { return result.cell(row, column); };
            // An empty suggestion pasted into the new schedule would be a blank input, not a
            // missing row, so the test ends here before it can design something else.
            ASSERT_NE(cell("suggest_t"), "") << row;
            // Loads, strength and width are copied from the row as typed; depths and bars come
            // from the suggestion. The order has to follow the header above cell for cell.
            again += cell("mark") + "," + cell("Qu") + "," + cell("Nu") + "," + cell("Fcu") + "," + cell("suggest_t") +
                     "," + cell("suggest_te") + "," + cell("b") + "," + cell("suggest_phiMain") + "," +
                     cell("suggest_phiH") + "," + cell("suggest_brH") + "," + cell("suggest_phiV") + "," +
                     cell("suggest_brV") + "\n";
        }
        EXPECT_EQ(result.cell(0, "suggest_t"), "70") << "the typed depth when a choice passes there";
        // Row 1 was typed with 16 mm bars, 12 of which do not fit the width; three bars of 32 mm
        // take their place.
        EXPECT_EQ(result.cell(1, "suggest_phiMain"), "32");
        EXPECT_EQ(result.cell(1, "suggest_nMain"), "3");
        // The typed te of 20 is below half of the depth, and 35 is exactly half of 70.
        EXPECT_EQ(result.cell(2, "suggest_te"), "35");
        EXPECT_NE(result.cell(3, "suggest_t"), "40");
        // This run is made without the suggest option, so the counts and the spacing compared
        // below are worked out afresh from the typed values and not copied from the suggestion.
        const BatchResult designed = runOn(again);
        ASSERT_EQ(designed.rows.size(), 4u);
        for (std::size_t row = 0; row < 4; ++row) {
            EXPECT_EQ(designed.cell(row, "status"), "designed") << row;
            // An empty warnings cell is what proves that the choice passes: a row with a broken
            // check also has the status "designed".
            EXPECT_EQ(designed.cell(row, "warnings"), "") << row;
            EXPECT_EQ(designed.cell(row, "nMain"), result.cell(row, "suggest_nMain")) << row;
            EXPECT_EQ(designed.cell(row, "nH"), result.cell(row, "suggest_nH")) << row;
            EXPECT_EQ(designed.cell(row, "sV"), result.cell(row, "suggest_sV")) << row;
        }

        EXPECT_EQ(result.cell(4, "suggest_t"), "");
        // Two warnings stand in one cell, joined by "; ". The first belongs to the row as typed,
        // the second says why the suggestion's cells are empty.
        EXPECT_EQ(result.cell(4, "warnings"), "Nu/Qu = 0.1 is below 0.2: Nu is to be taken as at least 0.2 Qu; no "
                                              "choice of bars and depth passes: Nu/Qu lies outside 0.2 to 1 at every "
                                              "depth");
        EXPECT_EQ(result.cell(5, "status"), "input-error");
        EXPECT_EQ(result.cell(5, "suggest_t"), "");
        EXPECT_EQ(result.cell(5, "warnings"), "");
    }
    // Here suggest stays off, so suggest_t is no column the tool writes, and naming it refuses the
    // whole run.
    Asked chosen;
    chosen.columns = "mark,suggest_t";
    EXPECT_EQ(runOn(schedule, chosen).status, BadInput) << "the suggestion's columns need --suggest";
}

// --minimum-nu: a row below 0.2 Qu is designed as the row with Nu = 0.2 Qu typed, its Nu cell as
// given and the warnings saying so; other rows as without it.
TEST(BatchRun, MinimumNuDesignsWithTheLeastNu)
{
    Asked asked;
    asked.minimumNu = true;
    // For the first row 0.2 x 32.5 = 6.5, the value typed in the second schedule, and 3 / 32.5
    // gives the 0.09 of the warning. The second row sits at exactly 6 / 30 = 0.2 and must be left
    // alone.
    const BatchResult taken = runOn("mark,Qu,Nu\nlow,32.5,3\nin range,30,6\nstop,150,1\n", asked);
    const BatchResult typed = runOn("mark,Qu,Nu\nlow,32.5,6.5\nin range,30,6\nstop,150,1\n");
    ASSERT_EQ(taken.rows.size(), 3u);
    EXPECT_EQ(taken.cell(0, "Nu"), "3");
    EXPECT_EQ(taken.cell(0, "warnings"), "Nu taken as 0.2 Qu = 6.5 t (--minimum-nu): Nu/Qu was 0.09");
    // Only results are compared for this row: its Nu cell and its warnings differ between the two
    // runs by design.
    for (const char* column : {"status", "Mu", "As", "nMain", "nH", "sV", "main_line"})
        EXPECT_EQ(taken.cell(0, column), typed.cell(0, column)) << column;
    // The whole row is compared, input cells and warnings included, so the option must leave no
    // trace in a row that it does not change.
    EXPECT_EQ(taken.rows[1], typed.rows[1]);
    // 1/150 is far below 0.2 as well, but the row stops at shear friction, so Nu is not replaced
    // and no warning claims that it was.
    EXPECT_EQ(taken.cell(2, "status"), "shear-friction-unsafe") << "a stop designs nothing again";
    EXPECT_EQ(taken.cell(2, "warnings"), "");
}

// A header of Qu and n - 1 other distinct columns, and one row under it.
std::string wideHeader(int n)
{
    // Qu has to be there because a header that names no input is refused. For n = 3 this gives
    // "Qu,c1,c2" over "30,1,1"; the last name is always one less than n.
    std::string header = "Qu", row = "30";
    for (int i = 1; i < n; ++i) {
        header += ",c" + std::to_string(i);
        row += ",1";
    }
    return header + "\n" + row + "\n";
}

// The largest width accepted; the HeaderTooWide case below has one column more and is refused. The
// limit counts input columns, as the result columns come on top of these.
TEST(BatchRun, TakesAHeaderOfTenThousandColumns)
{
    const auto result = runOn(wideHeader(10000));
    EXPECT_EQ(result.status, Success) << result.diagnostic;
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.cell(0, "c9999"), "1");
    EXPECT_EQ(result.cell(0, "status"), "designed");
}

// One schedule that ends the run, with what must have been written by then and the exact words of
// the diagnostic.
struct BadSchedule {
    const char* name;
    std::string input;
    // Data rows that stand in the output when the run stops. An error in the header or in the
    // units row leaves none.
    std::size_t rowsWritten;
    const char* diagnostic;
    // Defaulted, so that only the cases about options need to give it.
    test::Asked asked = {};
};

class BatchBadInput : public testing::TestWithParam<BadSchedule> {};

// The diagnostic is compared whole, so its wording, the line it names and the spelling it proposes
// are all part of the contract.
TEST_P(BatchBadInput, StopsAfterTheRowsBefore)
{
    const auto result = runOn(GetParam().input, GetParam().asked);
    EXPECT_EQ(result.status, BadInput);
    EXPECT_EQ(result.rows.size(), GetParam().rowsWritten);
    EXPECT_EQ(result.diagnostic, GetParam().diagnostic);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchBadInput,
    testing::Values(
        BadSchedule{"MalformedLine", "Qu\n30\n40\n5\"0\n60\n", 2,
                    "line 4: a quote inside a cell that does not begin with one"},
        BadSchedule{"TooFewCells", "Qu,Nu\n30,6\n30\n", 1,
                    "line 3: 1 cells where the header has 2 (cells separated by commas, as in the header line)"},
        BadSchedule{"TooManyCells", "Qu\n30,6\n", 0,
                    "line 2: 2 cells where the header has 1 (cells separated by commas, as in the header line)"},
        BadSchedule{"NoHeader", "", 0, "line 1: the input has no header row"},
        BadSchedule{"DuplicateColumn", "Qu,Qu\n1,2\n", 0, "line 1: the column \"Qu\" appears twice"},
        BadSchedule{"HeaderErrorNamesTheHeadersLine", "\n\r\nmark,Qu,mark\n1,2,3\n", 0,
                    "line 3: the column \"mark\" appears twice"},
        BadSchedule{"HeaderTooWide", wideHeader(10001), 0,
                    "line 1: the header has 10001 columns, more than the 10000 the tool takes"},
        BadSchedule{"ResultColumnInInput", "Qu,status\n1,x\n", 0,
                    "line 1: the column \"status\" is one that the tool writes; rename or remove it"},
        // Copied, each of these would leave an input at its default in every row without a word.
        BadSchedule{"CaseNearMiss", "mark,QU\nA,150\n", 0,
                    "line 1: the column \"QU\" names no input; did you mean Qu? (inputs are named exactly as the "
                    "tool spells them; --keep-column QU copies it as it is)"},
        BadSchedule{"SpellingNearMiss", "phimain,Qu\n16,30\n", 0,
                    "line 1: the column \"phimain\" names no input; did you mean phiMain? (inputs are named "
                    "exactly as the tool spells them; --keep-column phimain copies it as it is)"},
        BadSchedule{"SlipOfSpelling", "Qu,covr\n30,5\n", 0,
                    "line 1: the column \"covr\" names no input; did you mean cover? (inputs are named exactly as "
                    "the tool spells them; --keep-column covr copies it as it is)"},
        BadSchedule{"AmbiguousNearMiss", "Qu,phi\n30,8\n", 0,
                    "line 1: the column \"phi\" names no input; did you mean phiV or phiH? (inputs are named "
                    "exactly as the tool spells them; --keep-column phi copies it as it is)"},
        // qu is the shear stress the tool writes, not the load.
        BadSchedule{"ResultColumnForAnInput", "mark,qu\nA,150\n", 0,
                    "line 1: the column \"qu\" is one that the tool writes; rename or remove it (did you mean Qu?)"},
        BadSchedule{"ResultColumnWithItsUnit", "Qu,Mu (t.m)\n30,1\n", 0,
                    "line 1: the column \"Mu (t.m)\" is one that the tool writes; rename or remove it"},
        BadSchedule{"NoInputAtAll", "mark,load\nC1,150\n", 0,
                    "line 1: the header names none of the inputs (Qu, Nu, Fcu, Fy, Fyv, Fyh, a, y, t, te, cover, b, "
                    "brV, brH, phiMain, phiV, phiH), so every row would be the window's default corbel"},
        BadSchedule{"InputGivenTwice", "Qu,Qu (t)\n30,30\n", 0,
                    "line 1: the columns \"Qu\" and \"Qu (t)\" both give Qu"},
        BadSchedule{"UnitTheToolDoesNotRead", "mark,Qu (kip)\nA,300\n", 0,
                    "line 1: the column \"Qu (kip)\" gives \"kip\" as the unit of Qu, which the tool reads in t, kN "
                    "or N"},
        BadSchedule{"UnitsRowWithAUnitTheToolDoesNotRead", "mark,Qu,Fcu\n,kN,psi\nA,300,25\n", 0,
                    "line 2: the units row gives \"psi\" as the unit of Fcu, which the tool reads in kg/cm2, N/mm2 "
                    "or MPa"},
        BadSchedule{"UnitsRowAgainstTheHeader", "mark,a (mm)\n,cm\nA,400\n", 0,
                    "line 2: the units row gives \"cm\" as the unit of a (mm), whose header gives mm"},
        BadSchedule{"ColumnsNamesWhatIsNotThere", "Qu\n30\n", 0,
                    "line 1: --columns names \"Nu\", which is neither a column of the input nor one the tool writes",
                    test::Asked::columnsOf("Qu,Nu")},
        BadSchedule{"ColumnsNamesOneTwice", "Qu\n30\n", 0, "line 1: --columns names \"As\" twice",
                    test::Asked::columnsOf("As,Qu,As")}),
    [](const testing::TestParamInfo<BadSchedule>& p) { return std::string(p.param.name); });

// The engine's table of code checks, as the warnings column tells them: the window's words, in the
// order of the checks.
class CheckWarnings : public testing::TestWithParam<corbel::test::CheckCase> {};

// Builds the default schedule with the case's changes typed in, then expects the broken checks in
// the warnings cell and nothing else.
TEST_P(CheckWarnings, AreTheWindowsWords)
{
    const corbel::test::CheckCase& c = GetParam();
    std::string header = "mark", row = "C1";
    for (const InputSpec& field : defaultCode().inputs) {
        // The changes are keyed by input symbol, and an input without an entry keeps its default
        // text. A key that matches no symbol would be passed over.
        const auto changed = c.changes.find(std::string(field.symbol));
        header += "," + std::string(field.symbol);
        row += "," + (changed != c.changes.end() ? changed->second : std::string(field.defaultText));
    }
    const auto result = runOn(header + "\n" + row + "\n");
    ASSERT_EQ(result.status, Success) << result.diagnostic;
    ASSERT_EQ(result.rows.size(), 1u);
    // A broken check does not stop the design; it only adds words to the warnings.
    EXPECT_EQ(result.cell(0, "status"), "designed");
    std::string words;
    // Joined as the tool joins them, with "; " between two and none in front of the first. A case
    // without broken checks gives an empty text.
    for (const std::string& w : corbel::test::brokenWords(c)) words += (words.empty() ? "" : "; ") + w;
    EXPECT_EQ(result.cell(0, "warnings"), words);
}

// The cases come from the table shared with the engine's checks, so one added there is tried here
// too.
INSTANTIATE_TEST_SUITE_P(Table, CheckWarnings, testing::ValuesIn(corbel::test::checkCases),
                         [](const testing::TestParamInfo<corbel::test::CheckCase>& p) {
                             return std::string(p.param.name);
                         });

// A record of one column whose cell is empty is written "", which reads back as that row: an
// empty line would be skipped by any reader. Both roads write the same bytes.
struct OneColumn {
    const char* name;
    const char* columns;
    const char* schedule;
    // The exact bytes of the output, header line and line ends included.
    const char* output;
};

class OneColumnRecords : public testing::TestWithParam<OneColumn> {};

// The outputs are compared as raw text. Parsed first, a quoted empty cell and a bare one could
// look the same, and that difference is the point here.
TEST_P(OneColumnRecords, KeepTheirRows)
{
    const OneColumn& c = GetParam();
    const Asked asked = Asked::columnsOf(c.columns);
    const RawRun blocks = test::runRaw(c.schedule, asked);
    ASSERT_EQ(blocks.result.status, Success) << blocks.result.diagnostic;
    EXPECT_EQ(blocks.output, c.output);
    const RawRun records = test::runRecords(c.schedule, asked);
    ASSERT_EQ(records.result.status, Success) << records.result.diagnostic;
    EXPECT_EQ(records.output, c.output);
}

// The last two cases mark where the quoting ends: a filled cell is written bare, and two empty
// cells are written as a lone comma, which is no empty line. AnEmptyInputCell has both kinds in
// one column, so only the empty row gets its quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, OneColumnRecords,
    testing::Values(OneColumn{"NoMessageOfADesignedRow", "message", "Qu\n30\n", "message\n\"\"\n"},
                    OneColumn{"NoQuantityOfAnInputError", "As", "Qu\n-1\n", "As\n\"\"\n"},
                    OneColumn{"NoLinesOfAnInputError", "main_line", "Qu\n-1\n", "main_line\n\"\"\n"},
                    OneColumn{"AnEmptyInputCell", "mark", "mark,Qu\n,30\nB,30\n", "mark\n\"\"\nB\n"},
                    OneColumn{"AQuotedEmptyInputCell", "mark", "mark,Qu\n\"\",30\n", "mark\n\"\"\n"},
                    OneColumn{"AFilledCell", "status", "Qu\n30\n", "status\ndesigned\n"},
                    OneColumn{"AnEmptyCellBesideAnother", "mark,message", "mark,Qu\n,30\n", "mark,message\n,\n"}),
    [](const testing::TestParamInfo<OneColumn>& p) { return std::string(p.param.name); });

} // namespace
} // namespace corbel::batch
