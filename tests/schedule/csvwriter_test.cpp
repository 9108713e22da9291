#include "csvrecords.h"
#include "schedule/csvreader.h"
#include "schedule/csvsource.h"
#include "schedule/csvwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corbel::schedule {
namespace {

using test::Records;

std::string write(const Records& records)
{
    StringSink sink;
    CsvWriter writer(sink);
    for (const auto& record : records) {
        for (const std::string& cell : record) writer.cell(cell);
        writer.endRecord();
    }
    writer.flush();
    return sink.text;
}

Records readBack(const std::string& bytes) { return test::readRecords(bytes); }

struct Written {
    const char* name;
    Records records;
    std::string bytes;
};

class CsvWriterTable : public testing::TestWithParam<Written> {};

TEST_P(CsvWriterTable, WritesTheBytesThatReadBackTheSame)
{
    const std::string bytes = write(GetParam().records);
    EXPECT_EQ(bytes, GetParam().bytes);
    EXPECT_EQ(readBack(bytes), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvWriterTable,
    testing::Values(Written{"Plain", {{"a", "b"}, {"1", "2"}}, "a,b\n1,2\n"},
                    Written{"QuotesOnlyWhatNeedsIt",
                            {{"x,y", "say \"hi\"", "two\r\nlines", "plain"}},
                            "\"x,y\",\"say \"\"hi\"\"\",\"two\r\nlines\",plain\n"},
                    Written{"EmptyCellsAmongOthers", {{"", ""}, {"a", ""}}, ",\na,\n"},
                    // Written as nothing, the record would be an empty line and lost on reading.
                    Written{"LoneEmptyCell", {{"a"}, {""}, {"b"}}, "a\n\"\"\nb\n"},
                    // At the start of a file the reader drops a UTF-8 byte-order mark and refuses a UTF-16
                    // one, so a cell that begins with one is quoted.
                    Written{"ByteOrderMarkInFirstCell",
                            {{"\xEF\xBB\xBFQu", "\xEF\xBB\xBF"}},
                            "\"\xEF\xBB\xBFQu\",\"\xEF\xBB\xBF\"\n"},
                    Written{"Utf16MarksInFirstCell", {{"\xFF\xFEQ"}, {"\xFE\xFF"}}, "\"\xFF\xFEQ\"\n\"\xFE\xFF\"\n"},
                    Written{"NulAndInvalidUtf8PassThrough",
                            {{std::string("a\0b", 3), "\xFF\xC3"}},
                            std::string("a\0b,\xFF\xC3\n", 7)}),
    [](const testing::TestParamInfo<Written>& p) { return std::string(p.param.name); });

// A text that a spreadsheet would take as a formula gets the apostrophe that spreadsheets honour
// as "a text follows"; numbers, signed or not, do not. The program's reader takes the mark off.
TEST(CsvWriter, MarksWhatASpreadsheetWouldTakeAsAFormula)
{
    const Records records{{"mark", "note"}, {"=HYPERLINK(\"http://x\",\"x\")", "@SUM(1)"},
                          {"+A1", "-"},     {"\tx", "\r=1"},
                          {"-5", "+1,5e3"}, {"-.5", "'=1"},
                          {"a=b", "'plain"}};
    const std::string bytes = write(records);
    EXPECT_EQ(bytes, "mark,note\n"
                     "\"'=HYPERLINK(\"\"http://x\"\",\"\"x\"\")\",'@SUM(1)\n"
                     "'+A1,-\n"
                     "'\tx,\"'\r=1\"\n"
                     "-5,\"+1,5e3\"\n"
                     "-.5,''=1\n"
                     "a=b,'plain\n");
    StringSource source(bytes);
    CsvSource csv(source, ',', DecimalMark::Period);
    Record record;
    for (const auto& expected : records) {
        ASSERT_TRUE(csv.next(record, 10));
        EXPECT_EQ(record.cells, expected);
    }
    EXPECT_FALSE(csv.next(record, 10));

    for (const char* text : {"-5", "+5", "-0.5", "-,5", "-5.", "+1e5", "-1E-05", "=", "-", "@", "a=1", ""})
        EXPECT_FALSE(takenAsFormula(text)) << text;
    for (const char* text : {"==", "-e5", "-5e", "- 5", "+-5", "@A", "=1", "\t1", "\r1", "-inf"})
        EXPECT_TRUE(takenAsFormula(text)) << text;
    char room[64];
    EXPECT_EQ(std::string(room, writeTextCell(room, "=1", ',', true)), "=1") << "--keep-formulas";
}

TEST(CsvWriter, QuotesTheSeparatorItWrites)
{
    StringSink sink;
    CsvWriter writer(sink, ';');
    for (const char* cell : {"30,5", "a;b", "plain"}) writer.cell(cell);
    writer.endRecord();
    writer.flush();
    EXPECT_EQ(sink.text, "30,5;\"a;b\";plain\n");
}

// Cells are looked through a word at a time: a byte that asks for quotes is found wherever it
// stands in a cell of any length, and its near neighbours (a tab, other control bytes, another
// separator) leave the cell bare.
TEST(CsvWriter, QuotesForTheByteThatNeedsItWhereverItStands)
{
    for (std::size_t size = 1; size <= 40; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (const char c : {',', '"', '\n', '\r', '\t', '\x0B', '\x0F', '\x07', '\x10', ';', '#', 'l'}) {
                std::string cell(size, '7');
                cell[at] = c;
                const bool quoted = c == ',' || c == '"' || c == '\n' || c == '\r';
                std::string expected = cell;
                if (c == '"') expected.insert(at, 1, '"');
                // A tab or a return first, as a formula may begin: marked as a text.
                if (at == 0 && size > 1 && (c == '\t' || c == '\r')) expected.insert(0, 1, '\'');
                if (quoted) expected = '"' + expected + '"';
                EXPECT_EQ(write({{cell}}), expected + "\n") << "byte " << int(c) << " at " << at << " of " << size;
            }
        }
    }
}

TEST(CsvWriter, CellsLongerThanItsBufferKeepTheirPlace)
{
    const std::string longCell(200000, 'x');
    const Records records{{"before", longCell, "after"}, {longCell}};
    EXPECT_EQ(readBack(write(records)), records);
}

} // namespace
} // namespace corbel::schedule
