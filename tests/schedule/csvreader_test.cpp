/*
 * Feeds short byte strings to CsvReader and compares what comes out: the records, or the line and
 * message of the CsvError it throws. Tables of rows cover valid input, malformed input, other
 * separators and records at or past the length limit, and two single tests cover line numbers and
 * the cap on stored cells. The loops call next() until it returns false, passing the same vector
 * each time and copying it when the record is to be kept. Small ByteSource classes stand in for a
 * file where the size of each read, or how far the reader goes, matters.
 */
#include "csvrecords.h"
#include "schedule/csvreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corbel::schedule {
namespace {

using test::Records;

Records readAll(std::string_view bytes) { return test::readRecords(bytes); }

// A source that hands out one byte at a time, so that every buffer boundary is crossed.
class TrickleSource : public ByteSource {
public:
    // Keeps a view and no copy, so the bytes must outlive the source; here they belong to the
    // test's parameter.
    explicit TrickleSource(std::string_view bytes) : bytes_(bytes) {}
    // Ignores the size it is offered and writes one byte, so the caller's buffer must have room
    // for at least one.
    std::size_t read(char* buffer, std::size_t) override
    {
        // Zero tells the reader that the input has ended. The test comes first because front() of
        // an empty view is undefined.
        if (bytes_.empty()) return 0;
        *buffer = bytes_.front();
        bytes_.remove_prefix(1);
        return 1;
    }

private:
    std::string_view bytes_;
};

struct Valid {
    const char* name;
    std::string bytes;
    Records records;
};

class CsvValid : public testing::TestWithParam<Valid> {};

TEST_P(CsvValid, ReadsTheRecords)
{
    EXPECT_EQ(readAll(GetParam().bytes), GetParam().records);

    // The same bytes once more, now with each CRLF, doubled quote and byte-order mark split
    // between reads, so the reader has to carry its state from one read to the next.
    TrickleSource trickle(GetParam().bytes);
    CsvReader reader(trickle);
    Records records;
    std::vector<std::string> cells;
    while (reader.next(cells)) records.push_back(cells);
    EXPECT_EQ(records, GetParam().records) << "read byte by byte";
}

// A blank line gives no record, while a line of two quotes gives a record with one empty cell. The
// row with a NUL passes its length, 4, since a string built from the bare literal would stop at
// the NUL.
INSTANTIATE_TEST_SUITE_P(Table, CsvValid,
                         testing::Values(Valid{"Plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
                                         Valid{"NoFinalLineEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
                                         Valid{"CrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                                         Valid{"QuotedComma", "\"x,y\",2\n", {{"x,y", "2"}}},
                                         Valid{"DoubledQuote", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
                                         Valid{"QuotedLineEnds", "\"two\r\nlines\",z\n", {{"two\r\nlines", "z"}}},
                                         Valid{"EmptyCells", ",,\n", {{"", "", ""}}},
                                         Valid{"EmptyQuoted", "\"\"\n", {{""}}},
                                         Valid{"BlankLinesSkipped", "\na\n\r\n\nb\n\n", {{"a"}, {"b"}}},
                                         Valid{"ByteOrderMarkDropped", "\xEF\xBB\xBFQu\n1\n", {{"Qu"}, {"1"}}},
                                         Valid{"NulKept", std::string("a\0b\n", 4), {{std::string("a\0b", 3)}}},
                                         Valid{"InvalidUtf8Kept", "\xC3(\xFF\xFE,\xC3\n", {{"\xC3(\xFF\xFE", "\xC3"}}},
                                         Valid{"SpacesKept", " 30 , 6 \n", {{" 30 ", " 6 "}}}, Valid{"Empty", "", {}}),
                         [](const testing::TestParamInfo<Valid>& p) { return std::string(p.param.name); });

// The line counts from 1, and what is a piece of the message, not the whole of it.
struct Malformed {
    const char* name;
    std::string bytes;
    long long line;
    const char* what;
};

class CsvMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(CsvMalformed, NamesTheLine)
{
    try {
        readAll(GetParam().bytes);
        // Reached only if nothing was thrown. An exception of another type passes the handler by
        // and is reported by GoogleTest as a failure.
        FAIL() << "no error";
    } catch (const CsvError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().what), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvMalformed,
    testing::Values(Malformed{"QuoteInsideCell", "a,b\n1,2\"x\n", 2, "a quote inside a cell"},
                    Malformed{"TextAfterClosingQuote", "a\n\"1\"2\n", 2, "text after the closing quote"},
                    Malformed{"UnclosedQuoteNamesItsLine", "a\n1\n\"open\n\n\n", 3, "not closed"},
                    Malformed{"BareCarriageReturn", "a\r1\n", 1, "carriage return"},
                    Malformed{"LineCountedInsideQuotes", "\"x\ny\"\n1\"\n", 3, "a quote inside a cell"},
                    Malformed{"Utf16LittleEndian", std::string("\xFF\xFEQ\0", 4), 1, "UTF-16"},
                    Malformed{"Utf16BigEndian", std::string("\xFE\xFF\0Q", 4), 1, "UTF-16"}),
    [](const testing::TestParamInfo<Malformed>& p) { return std::string(p.param.name); });

struct Separated {
    const char* name;
    std::string bytes;
    CsvFormat format;
    Records records;
};

class CsvSeparated : public testing::TestWithParam<Separated> {};

TEST_P(CsvSeparated, ReadsTheRecords)
{
    StringSource source(GetParam().bytes);
    CsvReader reader(source, GetParam().format);
    Records records;
    std::vector<std::string> cells;
    while (reader.next(cells)) records.push_back(cells);
    EXPECT_EQ(records, GetParam().records);
}

// The limit counts the record's raw bytes without its final line end. "abcd,efg" is 4 + 1 + 3 = 8,
// and the quoted record is 7 with its two quotes, inner line end and separator.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvSeparated,
    testing::Values(Separated{"Semicolons", "a;b\n30,5;\"x;y\"\n", {';'}, {{"a", "b"}, {"30,5", "x;y"}}},
                    Separated{"Tabs", "a\tb\n1,5\t2 3\n", {'\t'}, {{"a", "b"}, {"1,5", "2 3"}}},
                    // A record as long as the limit, and no longer, is read.
                    Separated{"RecordAtTheLimit", "abcd,efg\nxy\n", {',', 8}, {{"abcd", "efg"}, {"xy"}}},
                    Separated{"QuotedRecordAtTheLimit", "\"a\nb\",c\n", {',', 7}, {{"a\nb", "c"}}}),
    [](const testing::TestParamInfo<Separated>& p) { return std::string(p.param.name); });

struct Overlong {
    const char* name;
    std::string bytes;
    std::size_t limit;
    long long line;
    const char* what;
};

class CsvOverlong : public testing::TestWithParam<Overlong> {};

TEST_P(CsvOverlong, IsReportedAsSoonAsItPassesTheLimit)
{
    // A source that fails the test if read much past the limit: the error must come first.
    class Bounded : public ByteSource {
    public:
        Bounded(std::string_view bytes, std::size_t bound) : bytes_(bytes), bound_(bound) {}
        std::size_t read(char* buffer, std::size_t) override
        {
            // Stands before the end-of-input test so that every call is checked. Being an EXPECT,
            // it lets the reading go on, and the error is still examined afterwards.
            EXPECT_LE(given_, bound_) << "read on past the limit";
            if (given_ >= bytes_.size()) return 0;
            buffer[0] = bytes_[given_++];
            return 1;
        }

    private:
        std::string_view bytes_;
        std::size_t bound_, given_ = 0;
    };
    // The 40 spare bytes cover the lines before the long one, as given_ counts from the start of
    // the input and the limit applies to one record. For "Line" the bound is 48 of 105 bytes, so
    // reading the whole line first would fail.
    Bounded source(GetParam().bytes, GetParam().limit + 40);
    CsvReader reader(source, CsvFormat{',', GetParam().limit});
    std::vector<std::string> cells;
    try {
        // The records before the long one are read and dropped; only the error counts.
        while (reader.next(cells)) {
        }
        FAIL() << "no error";
    } catch (const CsvError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().what), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvOverlong,
    testing::Values(
        Overlong{"Line", "a,b\n" + std::string(100, 'x') + "\n", 8, 2,
                 "the line is longer than 8 bytes, the most the tool reads in one line"},
        Overlong{"Separators", "a\n1\n" + std::string(100, ','), 8, 3, "the line is longer than 8 bytes"},
        Overlong{"UnclosedQuote", "a\n1\n\"open\n" + std::string(100, 'x'), 8, 3,
                 "a quoted cell that opens on this line runs on past 8 bytes: is its closing quote missing?"},
        Overlong{"RecordOverManyLines", "a\n\"1\n2\n3\",4,5,6,7,8,9\n", 12, 2, "the line is longer than 12 bytes"}),
    [](const testing::TestParamInfo<Overlong>& p) { return std::string(p.param.name); });

TEST(CsvReader, KnowsTheLineEachRecordBegan)
{
    StringSource source("h\n\n\"a\nb\"\nc\n");
    CsvReader reader(source);
    std::vector<std::string> cells;
    std::vector<long long> lines;
    while (reader.next(cells)) lines.push_back(reader.recordLine());
    EXPECT_EQ(lines, (std::vector<long long>{1, 3, 5}));
}

TEST(CsvReader, StoresNoMoreCellsThanAskedButCountsThemAll)
{
    StringSource source("a,b,\"c\nd\",e\nf\n");
    CsvReader reader(source);
    std::vector<std::string> cells;
    ASSERT_TRUE(reader.next(cells, 2));
    EXPECT_EQ(cells, (std::vector<std::string>{"a", "b"}));
    // Four cells, the quoted one with its line end counted once, although only two were stored.
    EXPECT_EQ(reader.recordCells(), 4u);
    ASSERT_TRUE(reader.next(cells, 2));
    // The vector is refilled for each record, so nothing of "a" and "b" remains.
    EXPECT_EQ(cells, (std::vector<std::string>{"f"}));
    EXPECT_EQ(reader.recordLine(), 3) << "lines inside a cell that was not stored still count";
}

} // namespace
} // namespace corbel::schedule
