#include "engine/Codepage1252.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

struct CodepageCase {
    std::uint8_t byte;
    char16_t unit;
};

// Reference: the Windows-1252 table as published by the Unicode consortium (cp1252.txt).
TEST(Codepage1252, MapsBytesAsThePublishedTable)
{
    const CodepageCase cases[] = {
        {0x00, u'\u0000'}, {0x41, u'A'},      {0x7F, u'\u007F'}, {0x80, u'\u20AC'},
        {0x81, u'\u0081'}, {0x8A, u'\u0160'}, {0x96, u'\u2013'}, {0x9F, u'\u0178'},
        {0xA0, u'\u00A0'}, {0xB0, u'\u00B0'}, {0xC4, u'\u00C4'}, {0xDF, u'\u00DF'},
        {0xE4, u'\u00E4'}, {0xFC, u'\u00FC'}, {0xFF, u'\u00FF'},
    };
    for (const CodepageCase &c : cases) {
        EXPECT_EQ(fromCodepage1252(c.byte), c.unit) << int(c.byte);
        EXPECT_EQ(toCodepage1252(c.unit), c.byte) << int(c.byte);
    }
}

TEST(Codepage1252, EveryByteSurvivesTheRoundTrip)
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(toCodepage1252(fromCodepage1252(b)), b) << byte;
    }
}

TEST(Codepage1252, CharactersOutsideThePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCodepage1252(u'\u4E00'), '?');
    EXPECT_EQ(toCodepage1252(u'\u0100'), '?');
    EXPECT_EQ(toCodepage1252(u'\xD83D'), '?');
    EXPECT_EQ(toCodepage1252(u"W\u00E4rme\u20AC\u03BB"), "W\xE4rme\x80?");
    EXPECT_EQ(fromCodepage1252(std::string_view("Gr\xF6\xDF"
                                                "e")),
              u"Gr\u00F6\u00DFe");
}

} // namespace
} // namespace quilora
