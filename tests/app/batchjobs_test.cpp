// The same bytes for every number of threads: a CSV schedule cut into blocks of whole records,
// designed on several threads and written in order, against one thread, and against the runner
// that reads records one at a time (as a spreadsheet's rows go). The blocks are made tiny here, so
// that their edges fall everywhere: inside quoted cells with line breaks, on a CRLF, on the line
// before a malformed one. The threads read a file's blocks in turn, and a pipe's come from the
// calling thread: both roads are taken.

#include "batchcsv.h"

#include <gtest/gtest.h>

#include <string>

namespace corbel::batch {
namespace {

using test::Asked;
using test::RawRun;
using test::runRaw;
using test::runRecords;

// Rows that design, fail each way, and warn; `n` of them, marks numbered from `from`.
std::string rows(int from, int n, const std::string& eol = "\n")
{
    static const char* const kinds[] = {"30,6,250,70", "-1,6,250,70", "150,6,250,70",
                                        "30,6,250,30", "30,0,250,70", "3 0,6,2x50,70"};
    std::string text;
    for (int i = from; i < from + n; ++i) text += "C" + std::to_string(i) + "," + kinds[i % 6] + eol;
    return text;
}

const std::string header = "mark,Qu,Nu,Fcu,t\n";

// A mark with a line break (LF or CRLF) and doubled quotes inside it, on every third row.
std::string quotedRows(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i % 3 == 0)
            text += "\"C" + std::to_string(i) + "\nsecond line, \"\"quoted\"\"\r\nthird\",30,6,250,70\n";
        else
            text += "C" + std::to_string(i) + ",30,6,250,70\n";
    }
    return text;
}

// What a run on several threads must share with the run on one: every byte, the end and its words,
// and the counts of the summary.
void expectSameRun(const RawRun& many, const RawRun& one, const std::string& on)
{
    EXPECT_EQ(many.output, one.output) << on;
    EXPECT_EQ(many.result.status, one.result.status) << on;
    EXPECT_EQ(many.result.diagnostic, one.result.diagnostic) << on;
    EXPECT_EQ(many.result.counts.rows, one.result.counts.rows) << on;
    EXPECT_EQ(many.result.counts.byStatus, one.result.counts.byStatus) << on;
    EXPECT_EQ(many.result.counts.withWarnings, one.result.counts.withWarnings) << on;
}

struct Schedule {
    const char* name;
    std::string bytes;
    Asked asked;
    ExitStatus status;
    const char* diagnostic; // empty when the run succeeds
    long long rows;         // written before the run ended
};

class EveryJobs : public testing::TestWithParam<Schedule> {};

TEST_P(EveryJobs, GiveTheBytesOfOneJob)
{
    const Schedule& s = GetParam();
    const RawRun one = runRaw(s.bytes, s.asked);
    EXPECT_EQ(one.result.status, s.status) << one.result.diagnostic;
    EXPECT_EQ(one.result.diagnostic, s.diagnostic);
    EXPECT_EQ(one.result.counts.rows, s.rows);

    const RawRun records = runRecords(s.bytes, s.asked);
    EXPECT_EQ(records.output, one.output) << "the runner of records";
    EXPECT_EQ(records.result.status, one.result.status);
    EXPECT_EQ(records.result.diagnostic, one.result.diagnostic);

    struct Blocks {
        unsigned jobs;
        std::size_t bytes, records;
    };
    for (const bool pipe : {false, true}) {
        for (const Blocks b : {Blocks{1, 1, 1}, Blocks{2, 1, 1}, Blocks{2, 40, 3}, Blocks{3, 7, 2}, Blocks{4, 100, 5},
                               Blocks{8, 1, 1}, Blocks{8, 1 << 16, 1024}}) {
            Asked asked = s.asked.onThreads(b.jobs, b.bytes, b.records);
            asked.pipe = pipe;
            const RawRun many = runRaw(s.bytes, asked);
            const std::string on = std::to_string(b.jobs) + " jobs, blocks of " + std::to_string(b.bytes) +
                                   " bytes and " + std::to_string(b.records) + " records, read from " +
                                   (pipe ? "a pipe" : "a file");
            expectSameRun(many, one, on);
        }
    }
}

Asked strict() { return Asked::strictly(); }

INSTANTIATE_TEST_SUITE_P(
    Table, EveryJobs,
    testing::Values(
        Schedule{"ManyRows", header + rows(0, 200), {}, Success, "", 200},
        Schedule{"QuotedLineBreaksAcrossBlockEdges", header + quotedRows(60), {}, Success, "", 60},
        Schedule{"CrLf", "mark,Qu,Nu,Fcu,t\r\n" + rows(0, 50, "\r\n"), {}, Success, "", 50},
        Schedule{"BlankLinesBetweenRows",
                 header + "\n\n" + rows(0, 10) + "\r\n\n" + rows(10, 10) + "\n",
                 {},
                 Success,
                 "",
                 20},
        Schedule{"NoFinalLineEnd", header + rows(0, 9) + "C9,30,6,250,70", {}, Success, "", 10},
        Schedule{"UnitsRow", "mark,Qu,Nu,Fcu,t\n,t,t,kg/cm2,cm\n" + rows(0, 20), {}, Success, "", 20},
        // Converted as they are read, in any block, each a row of its own.
        Schedule{"InSi", "mark,Qu (kN),Nu (kN),Fcu (N/mm2),t (mm)\n" + rows(0, 30), {}, Success, "", 30},
        Schedule{"MixedUnitsByTheUnitsRow", "mark,Qu,Nu,Fcu,t\n,kN,t,MPa,m\n" + rows(0, 30), {}, Success, "", 30},
        Schedule{"InSiAskedForTCm", "mark,Qu (N),Nu,Fcu,t [mm]\n" + rows(0, 30), Asked::inUnits(UnitSystem::tCm()),
                 Success, "", 30},
        Schedule{"StrictInSi", "mark,Qu (kN),Nu,Fcu,t\n" + rows(0, 24),
                 [] {
                     Asked a = strict();
                     a.units = &UnitSystem::si();
                     return a;
                 }(),
                 Success, "", 24},
        Schedule{"MalformedLineInTheSecondBlock",
                 header + rows(0, 12) + "C12,3\"0,6,250,70\n" + rows(13, 20),
                 {},
                 BadInput,
                 "line 14: a quote inside a cell that does not begin with one",
                 12},
        Schedule{"ShortRowInALaterBlock",
                 header + rows(0, 30) + "C30,30\n" + rows(31, 5),
                 {},
                 BadInput,
                 "line 32: 2 cells where the header has 5 (cells separated by commas, as in the header line)",
                 30},
        Schedule{"QuoteNeverClosed",
                 header + rows(0, 7) + "\"C7,30,6,250,70\n" + rows(8, 5),
                 {},
                 BadInput,
                 "line 9: a quoted cell is not closed before the end of the input",
                 7},
        Schedule{"BareCarriageReturn",
                 header + rows(0, 5) + "C5,30,6,250,70\rC6,30,6,250,70\n",
                 {},
                 BadInput,
                 "line 7: a carriage return that is not followed by a line feed",
                 5},
        Schedule{"MalformedLineUnderTheUnitsRow",
                 "mark,Qu (t),Fcu [kg/cm2],brV\n,t,kg/cm\xC2\xB2,-\nA,30,25,600\",250,2\n" + rows(1, 3),
                 {},
                 BadInput,
                 "line 3: a quote inside a cell that does not begin with one",
                 0},
        Schedule{"MalformedLineUnderAUnitsRowInSi",
                 "mark;Qu;Nu;t\n;kN;N;mm\nA;294,1995;58839,9\r;700\n",
                 {},
                 BadInput,
                 "line 3: a carriage return that is not followed by a line feed",
                 0},
        Schedule{"MalformedFirstRow",
                 header + "C0,\"30\"x,6,250,70\n" + rows(1, 3),
                 {},
                 BadInput,
                 "line 2: text after the closing quote of a cell",
                 0},
        Schedule{"Empty", "", {}, BadInput, "line 1: the input has no header row", 0},
        Schedule{"HeaderOnly", header, {}, Success, "", 0},
        Schedule{"DecimalCommaSemicolons",
                 "mark;Qu;Nu;Fcu;t\n"
                 "A;30,5;6;250;70\nB;3.600;6;250;70\nC;\"30;5\";6;250;70\nD;45,25;9,5;300;80\nE;0;0;250;70\n"
                 "F;30,5;6;250;70\nG;12,75;2,5;350;60\nH;-1;6;250;70\n",
                 {},
                 Success,
                 "",
                 8},
        Schedule{"Strict", header + rows(0, 24), strict(), Success, "", 24},
        // Unquoted in the schedule, a cell that begins as a byte-order mark is quoted in the results.
        Schedule{"CellsBeginningAsAMark",
                 header +
                     "\xEF\xBB\xBF"
                     "C0,30,6,250,70\nC1,\xEF\xBB\xBF"
                     "30,6,250,70\nC2,30,\xFF\xFE,250,\xFE\xFF"
                     "70\n" +
                     rows(3, 5),
                 {},
                 Success,
                 "",
                 8},
        Schedule{"InputColumnsOutOfOrder", header + quotedRows(9) + rows(9, 6),
                 Asked::columnsOf("t,mark,Qu,status,Fcu,Nu,As,J,Mu,nMain"), Success, "", 15},
        Schedule{"InputColumnsInOrderAmongResults", header + quotedRows(9) + rows(9, 6),
                 Asked::columnsOf("Nu,Fcu,t,status,mark,Qu,C1,J,Af,As1"), Success, "", 15}),
    [](const testing::TestParamInfo<Schedule>& p) { return std::string(p.param.name); });

// A record longer than the limit, met in a block of its own: the same line, the same words.
TEST(EveryJobs, ReportALineTooLongAtItsLine)
{
    const std::string bytes = header + rows(0, 6) + "C6," + std::string(300, '9') + ",6,250,70\n" + rows(7, 4);
    const RawRun one = runRaw(bytes, {}, 128);
    ASSERT_EQ(one.result.status, BadInput);
    EXPECT_EQ(one.result.diagnostic, "line 8: the line is longer than 128 bytes, the most the tool reads in one line");
    for (unsigned jobs : {2u, 5u}) {
        const RawRun many = runRaw(bytes, Asked{}.onThreads(jobs, 16, 2), 128);
        EXPECT_EQ(many.output, one.output);
        EXPECT_EQ(many.result.diagnostic, one.result.diagnostic);
    }
}

// An output that fills up, wherever among the blocks: the same bytes kept, the same words and the
// same rows counted as one job taking the same blocks, also where the rows that fail to be written
// lie before a malformed line in the same block.
TEST(EveryJobs, StopAtAFullOutputAsOneJobDoes)
{
    const std::string clean = header + rows(0, 60);
    const std::string malformed = header + rows(0, 30) + "C30,3\"0,6,250,70\n" + rows(31, 30);
    for (const std::string* bytes : {&clean, &malformed}) {
        const std::size_t whole = runRaw(*bytes, {}).output.size();
        for (std::size_t room = 0; room <= whole; room += 31) {
            Asked full = Asked{}.onThreads(1, 1000, 2);
            full.outputRoom = room;
            const RawRun one = runRaw(*bytes, full);
            ASSERT_NE(one.result.status, Success) << room;
            for (const bool pipe : {false, true})
                for (unsigned jobs : {2u, 5u}) {
                    Asked asked = full;
                    asked.jobs = jobs;
                    asked.pipe = pipe;
                    const RawRun many = runRaw(*bytes, asked);
                    const std::string on = std::to_string(jobs) + " jobs, room for " + std::to_string(room) + " bytes" +
                                           (pipe ? ", from a pipe" : "");
                    expectSameRun(many, one, on);
                }
        }
    }
}

} // namespace
} // namespace corbel::batch
