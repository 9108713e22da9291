#include "csvrecords.h"
#include "schedule/csvreader.h"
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
                if (quoted) {
                    if (c == '"') expected.insert(at, 1, '"');
                    expected = '"' + expected + '"';
                }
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
