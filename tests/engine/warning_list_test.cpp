#include "EngineFakes.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quilora {
namespace {

using testing::FakeTexts;

class WarningListTest : public ::testing::Test {
protected:
    std::int32_t warncount = 0;
    WarningArray warning{};
    std::int32_t retcode = 0;
    RetCommentArray RetComment{};
    FakeTexts texts;
    std::string notice;

    void add(std::int32_t code, std::int32_t comment)
    {
        Warnmeldungen_R(warncount, warning, code, comment, retcode, RetComment);
    }
};

TEST_F(WarningListTest, KeepsEachPairOnceAndClearsAPendingError)
{
    retcode = 20;
    add(2, 1);
    EXPECT_EQ(retcode, 0);
    add(2, 1);
    add(2, 3);
    ASSERT_EQ(warncount, 2);
    EXPECT_EQ(warning[1].code, 2);
    EXPECT_EQ(warning[1].comment, 1);
    EXPECT_EQ(warning[2].comment, 3);
}

TEST_F(WarningListTest, EleventhDistinctWarningIsErrorSixAndDropped)
{
    for (int layer = 1; layer <= 10; ++layer)
        add(6, layer);
    add(6, 5); // repeated pair on a full list: nothing happens
    EXPECT_EQ(retcode, 0);
    add(7, 1);
    EXPECT_EQ(retcode, FehlerZuVieleWarnungen);
    EXPECT_EQ(RetComment[6], 0);
    EXPECT_EQ(warncount, 10);

    FehlerAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M62  !");
    EXPECT_EQ(retcode, FehlerZuVieleWarnungen);
    EXPECT_EQ(warncount, 0);
}

TEST_F(WarningListTest, WarningNoticeNamesOnlyTheLastEntry)
{
    add(3, 0);
    add(6, 2);
    WarnAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M54 2");
    EXPECT_EQ(warncount, 0);

    add(6, 13);
    add(3, 0);
    WarnAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M51 ");

    WarnAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "");
}

TEST_F(WarningListTest, ErrorNoticeCarriesDetailAndEmptiesTheList)
{
    add(3, 0);
    retcode = 22;
    RetComment[22] = 3;
    FehlerAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M78 3 !");
    EXPECT_EQ(warncount, 0);

    add(6, 13);
    WarnAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M54 13");

    add(3, 0);
    retcode = 0;
    FehlerAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(warncount, 0);
}

// Codes outside the tables must not read the neighbouring messages.
TEST_F(WarningListTest, CodesOutsideTheTablesGetAGenericText)
{
    warncount = 1;
    warning[1] = warntyp{10, 1};
    WarnAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "Code 10 1");

    retcode = 32;
    RetComment[32] = 0;
    FehlerAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "Code 32  !");
    EXPECT_TRUE(std::none_of(texts.asked.begin(), texts.asked.end(),
                             [](int n) { return n == 57 || n > 85; }));
}

// The buried pipe's sand bed has a text of its own, not the length text 85 of code 29.
TEST_F(WarningListTest, TheSandBedErrorReadsItsOwnMessage)
{
    retcode = FehlerSandbett;
    RetComment[FehlerSandbett] = 0;
    FehlerAus(retcode, RetComment, warncount, warning, notice, texts);
    EXPECT_EQ(notice, "M396  !");
}

} // namespace
} // namespace quilora
