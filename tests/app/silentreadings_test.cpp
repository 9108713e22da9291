// Schedules as spreadsheets really write them, each read by corbel-batch as the file says or
// refused with words that say why: near misses of an input's name, hidden characters, the window's
// captions, a bracket left open, blank rows, Excel's sep= line, numbers that look written with a
// thousands separator and a byte-order mark. Each file is read from a file and from a pipe, which
// take different roads through the tool (the designers read a file, the calling thread a pipe).

#include "toolfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace corbel::batch {
namespace {

namespace fs = std::filesystem;

struct Reading {
    const char* name;
    std::string input;
    const char* args;
    int status;
    std::string out; // the output holds it (its first bytes, when `outBegins`)
    const char* err; // standard error holds it
    bool outBegins = false;
};

using test::slurp;
using test::ToolRun;

class SilentReading : public test::ToolFolder<testing::TestWithParam<Reading>> {
protected:
    SilentReading() : ToolFolder("corbel-readings-") {}

    // The tool on `input` as a file, or through a pipe.
    ToolRun run(const std::string& input, const std::string& args, bool pipe)
    {
        const fs::path in = file("schedule.csv", input);
        const std::string tool = std::string(CORBEL_BATCH_PATH) + " " + args;
        return shell(pipe ? "cat '" + in.string() + "' | " + tool : tool + " '" + in.string() + "'");
    }
};

TEST_P(SilentReading, IsReadAsTheFileSaysOrRefused)
{
    const Reading& r = GetParam();
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "from a pipe" : "from a file");
        const ToolRun run = this->run(r.input, r.args, pipe);
        EXPECT_EQ(run.status, r.status) << run.err;
        if (r.outBegins)
            EXPECT_EQ(run.out.substr(0, r.out.size()), r.out);
        else
            EXPECT_NE(run.out.find(r.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(r.err), std::string::npos) << run.err;
    }
}

const std::string bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Table, SilentReading,
    testing::Values(
        // Near misses of an input's name: a swap of neighbours, a slip of one letter.
        Reading{"SwapOfNeighbours", "mark,Qu,Fuc\nA,30,400\n", "", 2, "",
                "line 1: the column \"Fuc\" names no input; did you mean Fcu? (inputs are named exactly as the tool "
                "spells them; --keep-column Fuc copies it as it is)"},
        Reading{"SlipInANameOfTwo", "mark,Qy\nA,30\n", "", 2, "",
                "line 1: the column \"Qy\" names no input; did you mean Qu or Fy?"},
        Reading{"ColumnOfNumbersBesideNu", "mark,No,Nu\nA,1,6\n", "", 2, "", "--keep-column No copies it as it is"},
        Reading{"KeptColumnOfNumbers", "mark,No,Nu\nA,1,6\n", "--keep-column No", 0, "A,1,6,designed,",
                "1 row: 1 designed"},
        // Characters that show nothing.
        Reading{"ZeroWidthSpaceAfterQu", "mark,Qu\xE2\x80\x8B\nA,30\n", "", 2, "",
                "line 1: the column \"Qu<U+200B>\" holds an invisible character, U+200B after \"Qu\"; retype its "
                "name"},
        Reading{"ByteOrderMarkBeforeQu", "mark," + bom + "Qu\nA,30\n", "", 2, "",
                "the column \"<U+FEFF>Qu\" holds an invisible character, U+FEFF before \"Qu\""},
        Reading{"NulInsideNu", std::string("mark,N\0u\nA,6\n", 13), "--strict", 2, "",
                "the column \"N<U+0000>u\" holds an invisible character, U+0000 after \"N\""},
        // The window's captions.
        Reading{"WindowsCaptions", "mark,Fy vl.s,Fy hl.s,a (cm),Qu (ton),VL. stirrups dim (mm)\nA,2400,3600,40,30,8\n",
                "", 0, "A,2400,3600,40,30,8,designed,", "1 row: 1 designed"},
        Reading{"CaptionInAnotherUnit", "mark,VL. stirrups dim (cm)\nA,8\n", "", 2, "",
                "the column \"VL. stirrups dim (cm)\" gives \"cm\" as the unit of phiV, which the tool reads in mm"},
        Reading{"BracketLeftOpen", "mark,Fcu (kg/cm2\nA,300\n", "", 2, "",
                "line 1: the column \"Fcu (kg/cm2\" opens a bracket that it does not close"},
        // Blank rows, between and after the rows.
        Reading{"BlankRows", "mark;Qu;Fy\nA;30;3600\n;;\n   \nB;30;3600\n", "", 0, "B;30;3600;designed;",
                "2 rows: 2 designed; 0 with warnings; 2 blank rows skipped"},
        Reading{"BlankRowFirstThenAUnitsRow", "mark,Qu,Fy\n,,\n,t,kg/cm2\nA,30,3600\n", "", 0, ",t,kg/cm2,",
                "1 row: 1 designed; 0 with warnings; 1 blank row skipped"},
        // Excel's line naming the separator.
        Reading{"SepLine", "sep=;\r\nmark;Qu;Fy\r\nA;30;3600\r\n", "", 0, "mark;Qu;Fy;status;",
                "named by its sep= line", true},
        Reading{"SepLineOfCommas", "sep=,\nmark,Qu,Fy\nA,30,3600\n", "", 0, "mark,Qu,Fy,status,", "1 row: 1 designed",
                true},
        // Numbers that look written with a thousands separator.
        Reading{"PeriodInAFileOfDecimalCommas", "mark;Qu;Fy\nA;30;3.600\n", "", 0,
                "A;30;3.600;input-error;\"input data error: Fy \"\"3.600\"\" looks like 3600 written with a thousands "
                "separator",
                "1 row: 1 input-error"},
        Reading{"CommaInAFileOfDecimalPoints", "mark,Qu,Fy\nA,30,\"3,600\"\n", "", 0,
                "input data error: Fy \"\"3,600\"\" looks like 3600 written with a thousands separator",
                "1 row: 1 input-error"},
        Reading{"ThousandsTwice", "mark;Qu;Fy\nA;30;3.600.000\n", "", 0, "looks like 3600000 written", "input-error"},
        Reading{"DecimalMarkGiven", "mark;Qu;Fy\nA;30;3.600\n", "--decimal-comma", 0,
                "with a decimal point in a file of decimal commas", "1 row: 1 designed; 1 with warnings"},
        Reading{"NotThreeDigits", "mark;Qu;Fy\nA;30;3.60\nB;30;0.600\nC;30;3600,000\n", "", 0, "C;30;3600,000;designed",
                "3 rows: 3 designed; 2 with warnings"},
        // A byte-order mark in, one out.
        Reading{"ByteOrderMark", bom + "mark,Qu\nA,30\n", "", 0, bom + "mark,Qu,status,", "1 row: 1 designed", true},
        Reading{"NoByteOrderMark", "mark,Qu\nA,30\n", "", 0, "mark,Qu,status,", "1 row: 1 designed", true}),
    [](const testing::TestParamInfo<Reading>& p) { return std::string(p.param.name); });

// Files read as intended before give the same bytes: the window's captions, blank rows, a sep= line
// and a byte-order mark change nothing of the rows but what they say.
TEST(SilentReadings, GiveTheBytesOfTheFileWrittenPlainly)
{
    const fs::path dir = fs::temp_directory_path() / ("corbel-readings-same-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto design = [&](const std::string& input) {
        std::ofstream(dir / "in.csv", std::ios::binary) << input;
        const std::string command = std::string(CORBEL_BATCH_PATH) + " '" + (dir / "in.csv").string() + "' >'" +
                                    (dir / "out.csv").string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << input;
        const std::string out = slurp(dir / "out.csv");
        return out.substr(out.find('\n')); // the rows, without the header
    };
    const std::string plain = design("mark;Fyv;Fyh;a;Qu;phiV\nA;2400;3000;40;30,5;8\nB;2400;3600;45;20;10\n");
    EXPECT_EQ(design(bom + "sep=;\n" +
                     "mark;Fy vl.s;Fy hl.s;a (cm);Qu (ton);VL. stirrups dim (mm)\n;;;;;\nA;2400;3000;40;30,5;8\n  "
                     "\nB;2400;3600;45;20;10\n"),
              plain);
    fs::remove_all(dir);
}

} // namespace
} // namespace corbel::batch
