// corbel-batch on schedules as they come from other programs: every kind of line end, bytes that
// are not text, and lines far longer than any schedule has. Each file gives its rows, or an error
// that names its line after the rows before it (kept, as --keep-partial asks); no row is lost
// without a word.

#include "schedule/csvreader.h"
#include "toolfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace corbel::batch {
namespace {

using schedule::CsvReader;
using schedule::FdSource;

namespace fs = std::filesystem;

// What a run left behind. The status is -1 when the command did not exit by itself; header and
// rows stay empty when there is no results file to open.
struct Output {
    int status;
    std::string err;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Finds a cell by its column's exact name, so "Qu" (the input) and "qu" (a result) are
    // different columns; of two equal names the first counts. A missing row, a row shorter than
    // the header or an unknown column throws, which gtest reports as a failure of the test.
    const std::string& cell(std::size_t row, const std::string& column) const
    {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == column) return rows.at(row).at(i);
        throw std::out_of_range("no column " + column);
    }
};

class OddFile : public test::ToolFolder<> {
protected:
    OddFile() : ToolFolder("corbel-odd-files-") {}

    fs::path input() const { return dir_ / "schedule.csv"; }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before run() starts the tool.
    void write(const std::string& bytes) const { std::ofstream(input(), std::ios::binary) << bytes; }

    // Runs the tool on input() and reads what it wrote back, as another program would.
    Output run() const
    {
        const fs::path out = dir_ / "out.csv", err = dir_ / "err.txt";
        // The command goes through a shell, hence the quotes around the paths and the redirection
        // of the messages. --keep-partial is always given, so that the tests can count the rows
        // written before an error.
        const std::string command = std::string(CORBEL_BATCH_PATH) + " --keep-partial -o '" + out.string() + "' '" +
                                    input().string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        // std::system gives a wait status, not an exit status: it has to be taken apart before it
        // can be compared with 0 or 2.
        Output o{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}, {}};
        std::stringstream e;
        e << std::ifstream(err).rdbuf();
        o.err = e.str();

        const int fd = ::open(out.c_str(), O_RDONLY);
        // No results file is no failure here: the caller still gets the status and the messages,
        // with no rows.
        if (fd < 0) return o;
        FdSource source(fd);
        CsvReader reader(source);
        std::vector<std::string> cells;
        // The first record is the header and is not counted in rows, so rows.size() is the number
        // of schedule rows written.
        if (reader.next(o.header))
            while (reader.next(cells)) o.rows.push_back(cells);
        ::close(fd);
        return o;
    }
};

TEST_F(OddFile, LastLineWithoutALineEndIsARow)
{
    // The file ends once in a bare cell and once just after a closing quote, two different places
    // for a reader to meet the end. Qu = 150 is used because its status differs from that of Qu =
    // 30, so the status shows which number was read.
    for (const std::string last : {"B,150", "B,\"150\""}) {
        write("mark,Qu\nA,30\n" + last);
        const Output o = run();
        EXPECT_EQ(o.status, 0) << o.err;
        ASSERT_EQ(o.rows.size(), 2u) << last;
        EXPECT_EQ(o.cell(1, "mark"), "B");
        EXPECT_EQ(o.cell(1, "status"), "shear-friction-unsafe") << "Qu = 150 was read";
    }
}

TEST_F(OddFile, CrLfLineEndsBelongToNoCell)
{
    // Were the CR kept, the column would be "Qu\r", copied, and every row designed for Qu = 30.
    for (const std::string schedule : {"mark,Qu\r\nA,150\r\nB,30\r\n", "mark,Qu\r\nA,150\nB,30\r\n"}) {
        // The second schedule mixes CR LF with a bare LF, so the kind of line end cannot be
        // settled once from the header line.
        write(schedule);
        const Output o = run();
        EXPECT_EQ(o.status, 0) << o.err;
        ASSERT_EQ(o.rows.size(), 2u);
        EXPECT_EQ(o.cell(0, "Qu"), "150");
        EXPECT_EQ(o.cell(0, "status"), "shear-friction-unsafe");
        EXPECT_EQ(o.cell(1, "mark"), "B");
        EXPECT_EQ(o.cell(1, "status"), "designed");
    }
}

TEST_F(OddFile, ByteOrderMarkIsNotPartOfTheFirstColumnsName)
{
    // Qu stands first here, where a mark left in place would spoil its name; with mark first, the
    // design would not show the difference.
    write("\xEF\xBB\xBFQu,mark\n150,A\n");
    const Output o = run();
    EXPECT_EQ(o.status, 0) << o.err;
    ASSERT_EQ(o.rows.size(), 1u);
    EXPECT_EQ(o.header.at(0), "Qu");
    EXPECT_EQ(o.cell(0, "status"), "shear-friction-unsafe") << "the first column is read as Qu";
}

TEST_F(OddFile, NulAndInvalidUtf8AreKeptAndEndANumber)
{
    // The length is given because the bytes hold a NUL, at which a string made from the bare
    // literal would end: "A" instead of five bytes. In the second row, 0xC3 opens a two-byte UTF-8
    // sequence that "(" cannot complete.
    const std::string odd = std::string("A\0\xFF\xFE\xC3", 5);
    write("mark,Qu\n" + odd + "," +
          std::string("150\0"
                      "99",
                      6) +
          "\nB,150\xC3(\n");
    const Output o = run();
    EXPECT_EQ(o.status, 0) << o.err;
    ASSERT_EQ(o.rows.size(), 2u);
    EXPECT_EQ(o.cell(0, "mark"), odd) << "copied byte for byte";
    // The cell is copied whole, with the NUL and the 99 after it, although only the 150 before
    // them counts as the number.
    EXPECT_EQ(o.cell(0, "Qu"), std::string("150\0"
                                           "99",
                                           6));
    for (std::size_t row : {0u, 1u}) {
        EXPECT_EQ(o.cell(row, "status"), "shear-friction-unsafe") << "the number ends where the text does, at 150";
        // The status alone would be the same for other large numbers; equal qu in both rows shows
        // that the two odd cells were read as one and the same number.
        EXPECT_EQ(o.cell(row, "qu"), o.cell(0, "qu"));
    }
}

// The bytes are a std::string since some hold NULs. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct Malformed {
    const char* name;
    std::string bytes;
    std::size_t rowsWritten;
    const char* err;
};

class OddFileMalformed : public OddFile, public testing::WithParamInterface<Malformed> {};

TEST_P(OddFileMalformed, NamesTheLineAfterTheRowsBefore)
{
    write(GetParam().bytes);
    const Output o = run();
    EXPECT_EQ(o.status, 2);
    // With the prefix and the "; " around it, err must be the whole complaint, from the tool's
    // name to the semicolon, and not just a part of it.
    EXPECT_NE(o.err.find(std::string("corbel-batch: ") + GetParam().err + "; "), std::string::npos) << o.err;
    EXPECT_EQ(o.rows.size(), GetParam().rowsWritten);
}

// A NUL ends no line: "A,30\0B,30" is one line of the three cells "A", "30\0B" and "30", so no row
// comes before the error. In the UTF-16 bytes the literal is split after each \0 that a digit
// follows, since "\01" would be a single octal escape. The lengths, 18 and 16, count the NULs and
// must change with the bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, OddFileMalformed,
    testing::Values(
        Malformed{"CarriageReturnInsideALine", "mark,Qu\nA,30\nB\r,30\n", 1,
                  "line 3: a carriage return that is not followed by a line feed"},
        Malformed{"CarriageReturnAtTheVeryEnd", "mark,Qu\nA,30\nB,30\r", 1,
                  "line 3: a carriage return that is not followed by a line feed"},
        Malformed{"NulInsteadOfALineEnd", std::string("mark,Qu\nA,30\0B,30\n", 18), 0,
                  "line 2: 3 cells where the header has 2 (cells separated by commas, as in the header line)"},
        // Read byte by byte it would give rows designed for the default inputs.
        Malformed{"Utf16",
                  std::string("\xFF\xFEQ\0u\0\n\0"
                              "1\0"
                              "5\0"
                              "0\0\n\0",
                              16),
                  0, "line 1: the input is UTF-16 text (it begins with a UTF-16 byte-order mark); save it as UTF-8"}),
    [](const testing::TestParamInfo<Malformed>& p) { return std::string(p.param.name); });

// Lines near and far beyond the limit of 4 MB, written to a file a piece at a time.
class LongLine : public OddFile {
protected:
    // This is 4194304, the number that the messages in the table below spell out; the two have to
    // change together.
    static constexpr std::size_t limit = 4u << 20;

    // Each piece is its text followed by `length` bytes of `fill`; a length of 0 writes the text
    // alone. At most 1 MB of fill is held at a time: for limit - 10 bytes, three full blocks go
    // out and then 1048566 bytes.
    void writeWithLongPieces(const std::vector<std::tuple<std::string, char, std::size_t>>& pieces) const
    {
        std::ofstream out(input(), std::ios::binary);
        for (const auto& [text, fill, length] : pieces) {
            out << text;
            const std::string block(1 << 20, fill);
            for (std::size_t left = length; left > 0; left -= std::min(left, block.size()))
                out.write(block.data(), static_cast<std::streamsize>(std::min(left, block.size())));
        }
    }
};

TEST_F(LongLine, CellsUpToTheLimitAreCopiedAndRead)
{
    // A mark of nearly 4 MB, then a Qu of nearly 4 MB of digits: beyond the range of numbers.
    writeWithLongPieces(
        {{"mark,Qu\n", ' ', 0}, {"", 'x', limit - 10}, {",150\nB,1", '0', limit - 10}, {"\nC,30\n", ' ', 0}});
    const Output o = run();
    EXPECT_EQ(o.status, 0) << o.err;
    ASSERT_EQ(o.rows.size(), 3u);
    EXPECT_EQ(o.cell(0, "mark").size(), limit - 10);
    EXPECT_EQ(o.cell(0, "mark").find_first_not_of('x'), std::string::npos);
    EXPECT_EQ(o.cell(0, "status"), "shear-friction-unsafe");
    // The leading 1 and limit - 10 zeros. The number cannot be used, yet its cell is copied in
    // full, and the run still ends with 0: such a number is a matter of its row, not of the file.
    EXPECT_EQ(o.cell(1, "Qu").size(), limit - 9);
    EXPECT_EQ(o.cell(1, "status"), "undefined");
    EXPECT_EQ(o.cell(1, "message"), "the number given for Qu is beyond the range of numbers");
    EXPECT_EQ(o.cell(2, "status"), "designed");
}

// The pieces are kept instead of the bytes, so that the table does not hold files of 100 MB in
// memory.
struct TooLong {
    const char* name;
    std::vector<std::tuple<std::string, char, std::size_t>> pieces;
    std::size_t rowsWritten;
    const char* err;
};

class LongLineRefused : public LongLine, public testing::WithParamInterface<TooLong> {};

TEST_P(LongLineRefused, AtItsLineAfterTheRowsBefore)
{
    writeWithLongPieces(GetParam().pieces);
    const Output o = run();
    EXPECT_EQ(o.status, 2);
    // Unlike the malformed files' check, this looks for err anywhere in the messages, so a row of
    // the table may give only the beginning of a complaint.
    EXPECT_NE(o.err.find(GetParam().err), std::string::npos) << o.err;
    EXPECT_EQ(o.rows.size(), GetParam().rowsWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongLineRefused,
    testing::Values(
        TooLong{"LineOfAHundredMegabytes",
                {{"mark,Qu\nA,30\nB,", 'x', 100'000'000}, {"\nC,30\n", ' ', 0}},
                1,
                "line 3: the line is longer than 4194304 bytes, the most the tool reads in one line"},
        TooLong{"LineOfCommas",
                {{"mark,Qu\nA,30\n", ',', 100'000'000}, {"\nB,30\n", ' ', 0}},
                1,
                "line 3: the line is longer than 4194304 bytes"},
        TooLong{"HeaderOfCommas",
                {{"", ',', 100'000'000}, {"\n1\n", ' ', 0}},
                0,
                "line 1: the line is longer than 4194304 bytes"},
        // One stray quote used to take the rest of the file into memory before it was reported.
        TooLong{"StrayQuote",
                {{"mark,Qu\nA,30\nB,\"30\n", 'x', 100'000'000}, {"\nC,30\n", ' ', 0}},
                1,
                "line 3: a quoted cell that opens on this line runs on past 4194304 bytes: is its closing quote "
                "missing?"}),
    [](const testing::TestParamInfo<TooLong>& p) { return std::string(p.param.name); });

} // namespace
} // namespace corbel::batch
