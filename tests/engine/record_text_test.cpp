#include "engine/RecordText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace quilora {
namespace {

std::u16string textOf(std::size_t length, char16_t unit = u'x')
{
    return std::u16string(length, unit);
}

Text256 dirtyField()
{
    Text256 field;
    std::fill(std::begin(field.units), std::end(field.units), u'#');
    return field;
}

TEST(RecordText, KeepsUpTo254UnitsAndStoresLongerTextsAsEmpty)
{
    struct Case {
        std::size_t length;
        std::size_t stored;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {254, 254}, {255, 0}, {300, 0}};
    for (const Case &c : cases) {
        Text256 field = dirtyField();
        writeText(field, textOf(c.length));
        EXPECT_EQ(readText(field), textOf(c.stored)) << c.length;
        EXPECT_EQ(field.units[c.stored], u'\0') << c.length;
    }
}

TEST(RecordText, SurrogatePairsCountAsTwoUnitsAtTheBoundary)
{
    const std::u16string pair = u"\U0001F525";
    ASSERT_EQ(pair.size(), 2u);

    Text256 field = dirtyField();
    const std::u16string fits = textOf(252) + pair;
    writeText(field, fits);
    EXPECT_EQ(readText(field), fits);

    writeText(field, textOf(253) + pair);
    EXPECT_EQ(readText(field), u"");
}

TEST(RecordText, ReadingStopsAtTheEndOfABufferWithoutTerminator)
{
    Text256 field = dirtyField();
    EXPECT_EQ(readText(field), textOf(256, u'#'));
}

TEST(RecordText, WritingClearsTheUnitsBehindTheTerminator)
{
    Text256 a = dirtyField();
    Text256 b;
    std::memset(&b, 0, sizeof b);
    writeText(a, u"Rohrleitung");
    writeText(b, u"Rohrleitung");
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(ShortString, StoresWindows1252BytesWithALengthPrefix)
{
    ShortString255 field{};
    writeShortString(field, u"Datenbl\u00E4tter \u20AC");
    EXPECT_EQ(field.length, 14);
    EXPECT_EQ(static_cast<std::uint8_t>(field.bytes[7]), 0xE4);
    EXPECT_EQ(static_cast<std::uint8_t>(field.bytes[13]), 0x80);
    EXPECT_EQ(readShortString(field), u"Datenbl\u00E4tter \u20AC");
}

TEST(ShortString, CutsAt255CharactersAndReadsOnlyTheGivenLength)
{
    ShortString255 field{};
    writeShortString(field, textOf(300, u'a'));
    EXPECT_EQ(field.length, 255);
    EXPECT_EQ(readShortString(field), textOf(255, u'a'));

    std::memset(field.bytes, 'z', sizeof field.bytes);
    field.length = 3;
    EXPECT_EQ(readShortString(field), u"zzz");
}

} // namespace
} // namespace quilora
