#include "messages/MessageTableFile.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

TEST(MessageTableFile, KeepsBlanksAndUnescapesText)
{
    const auto texts = parseMessageTable("# comment\n"
                                         "\n"
                                         "1\t\"  two  blanks  \"\n"
                                         "2\t\"say \\\"hi\\\" \\\\ back\\tslash\\n\"\r\n"
                                         "383\t\"{Programm} {Waehrung}/{Release}\"");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts.at(1), "  two  blanks  ");
    EXPECT_EQ(texts.at(2), "say \"hi\" \\ back\tslash\n");
    EXPECT_EQ(texts.at(383), "{Programm} {Waehrung}/{Release}");
}

// Messages added after the first catalogue take the slots up to the table's last one.
TEST(MessageTableFile, EverySlotButZeroMayHoldText)
{
    const auto texts = parseMessageTable("384\t\"later\"\n399\t\"last\"\n");
    EXPECT_EQ(texts.at(384), "later");
    EXPECT_EQ(texts.at(399), "last");
}

TEST(MessageTableFile, AnEmptyQuotedTextIsAListedEmptySlot)
{
    const auto texts = parseMessageTable("7\t\"\"\n");
    ASSERT_EQ(texts.count(7), 1u);
    EXPECT_EQ(texts.at(7), "");
}

struct BadLine {
    const char *file;
    int line;
};

void PrintTo(const BadLine &bad, std::ostream *out)
{
    *out << "line " << bad.line;
}

class MessageTableFileFault : public testing::TestWithParam<BadLine> {};

TEST_P(MessageTableFileFault, IsRejectedWithItsLine)
{
    try {
        parseMessageTable(GetParam().file);
        FAIL() << "accepted: " << GetParam().file;
    } catch (const MessageTableError &error) {
        EXPECT_EQ(error.line(), GetParam().line) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MessageTableFileFault,
    testing::Values(BadLine{"1 \"blank instead of TAB\"", 1}, BadLine{"# ok\nx1\t\"a\"", 2},
                    BadLine{"0\t\"slot 0 is always empty\"", 1},
                    BadLine{"9999\t\"beyond the table\"", 1}, BadLine{"-3\t\"a\"", 1},
                    BadLine{"5\tno quotes", 1}, BadLine{"5\t\"open", 1},
                    BadLine{"5\t\"a\" trailing", 1}, BadLine{"5\t\"in\"side\"", 1},
                    BadLine{"5\t\"ends in escaped quote\\\"", 1}, BadLine{"5\t\"\\x\"", 1},
                    BadLine{"5\t\"{Product}\"", 1}, BadLine{"5\t\"stray }\"", 1},
                    BadLine{"5\t\"a\"\n6\t\"b\"\n5\t\"a again\"", 3}, BadLine{"\t\"a\"", 1}));

} // namespace
} // namespace quilora
