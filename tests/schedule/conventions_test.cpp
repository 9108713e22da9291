// The separator and decimal mark of a schedule, told from its header line.

#include "schedule/conventions.h"

#include <gtest/gtest.h>

#include <string>

namespace corbel::schedule {
namespace {

// One row of the table below: the first bytes of a schedule and the separator they must give. The
// name becomes part of the test's name, so it has to be unique in the table and made of letters,
// digits or underscores.
struct Header {
    const char* name;
    std::string start;
    char separator;
};

class HeaderLine : public testing::TestWithParam<Header> {};

TEST_P(HeaderLine, GivesTheSeparator) { EXPECT_EQ(separatorOfHeader(GetParam().start), GetParam().separator); }

// In "Commas" the second line holds semicolons, yet the header's commas decide. One comma inside a
// name loses to two semicolons, and a header with no separator outside quotes, or no bytes at all,
// gives a comma.
INSTANTIATE_TEST_SUITE_P(Table, HeaderLine,
                         testing::Values(Header{"Commas", "mark,Qu,Nu\n1;2;3\n", ','},
                                         Header{"Semicolons", "mark;Qu;Nu\n1,5;2;3\n", ';'},
                                         Header{"Tabs", "mark\tQu\tNu\n", '\t'}, Header{"OneColumn", "Qu\n30,5\n", ','},
                                         Header{"QuotedSeparatorsDoNotCount", "\"a;b;c\",Qu\n", ','},
                                         Header{"CommaInsideAName", "mark;Fcu (kg,cm);Nu\n", ';'},
                                         Header{"AfterAByteOrderMarkAndBlankLines", "\xEF\xBB\xBF\r\n\nmark;Qu\n", ';'},
                                         Header{"OnlyTheFirstLineCounts", "Qu\n1;2;3;4\n", ','},
                                         Header{"Empty", "", ','}),
                         [](const testing::TestParamInfo<Header>& p) { return std::string(p.param.name); });

TEST(Conventions, DecimalCommaGoesWithSemicolonsAndTabsUnlessForced)
{
    EXPECT_EQ(conventionsOf("a,Qu\n", {}, {}).mark, DecimalMark::Period);
    EXPECT_EQ(conventionsOf("a;Qu\n", {}, {}).mark, DecimalMark::PeriodOrComma);
    EXPECT_EQ(conventionsOf("a\tQu\n", {}, {}).mark, DecimalMark::PeriodOrComma);
    EXPECT_EQ(conventionsOf("a;Qu\n", {}, DecimalMark::Period).mark, DecimalMark::Period);
    // The mark follows the separator in force, not the one in the header: with a comma forced on
    // "a;Qu", a decimal comma is no longer accepted.
    const Conventions forced = conventionsOf("a;Qu\n", ',', {});
    EXPECT_EQ(forced.separator, ',');
    EXPECT_EQ(forced.mark, DecimalMark::Period);
}

TEST(HeaderAhead, HandsOutEveryByteFromTheFirst)
{
    // The quoted line end at byte 8 does not end the header, which runs to byte 14. The long
    // second line brings the whole to 100015 bytes, so a source that read everything ahead would
    // fail the size check.
    const std::string bytes = "mark;\"Q\nu\";Nu\n" + std::string(100000, 'x') + "\n";
    StringSource source(bytes);
    HeaderAheadSource ahead(source, 1 << 20);
    EXPECT_EQ(ahead.start().substr(0, 14), "mark;\"Q\nu\";Nu\n") << "read ahead to the end of the header line";
    EXPECT_LT(ahead.start().size(), bytes.size()) << "and not much further";
    std::string all;
    // Smaller than the 14-byte header, so the bytes already read ahead take several calls to hand
    // out.
    char buffer[7];
    for (std::size_t n; (n = ahead.read(buffer, sizeof buffer)) > 0;) all.append(buffer, n);
    EXPECT_EQ(all, bytes);
}

TEST(HeaderAhead, ReadsNoFurtherThanItsLimit)
{
    // With no line end anywhere, only the limit can stop the reading ahead.
    const std::string bytes(1000, ',');
    StringSource source(bytes);
    HeaderAheadSource ahead(source, 100);
    EXPECT_EQ(ahead.start().size(), 100u);
}

} // namespace
} // namespace corbel::schedule
