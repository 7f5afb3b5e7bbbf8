#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace quilora {
namespace {

TEST(NumberText, FormatsFixedPointRightAligned)
{
    struct Case {
        double value;
        int width;
        int decimals;
        const char *text;
    };
    const Case cases[] = {
        {27.4245, 8, 2, "   27.42"},  {27.4255, 0, 3, "27.425"}, {-3.5, 6, 1, "  -3.5"},
        {1234567.0, 3, 0, "1234567"}, {0.0, 5, 2, " 0.00"},      {2.5, 1, 0, "2"},
        {0.125, 4, 2, "0.12"},        {100.0, 3, 2, "100.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fixed(c.value, c.width, c.decimals), c.text) << c.value;
    EXPECT_EQ(fixed(1e300, 0, 2).size(), 304u);
}

// Qt sets the C library's locale from the environment; a German LC_NUMERIC must not turn the
// point into a comma (a duct's hydraulic diameter read back as 0 once did).
TEST(NumberText, FormatAndReadIgnoreTheCLibraryLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool changed = false;
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            changed = true;
            break;
        }
    if (!changed)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string formatted = fixed(0.2425, 7, 3);
    const double read = readNumber("0.5");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(formatted, "  0.242");
    EXPECT_DOUBLE_EQ(read, 0.5);
}

TEST(NumberText, ReadsTheNumberAtTheStartOrZero)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"", 0.0},   {"   ", 0.0},    {"abc", 0.0},    {"12.5", 12.5}, {"  -3.25", -3.25},
        {"+7", 7.0}, {"50 mm", 50.0}, {"1e3", 1000.0}, {"0.1.2", 0.1}, {"12,5", 12.0},
        {".5", 0.5}, {"-", 0.0},      {"1e999", 0.0},  {"nan", 0.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// An input shown by fixedExact reads back as the value it came from, with no fewer decimals
// than asked for.
TEST(NumberText, ExactFormatKeepsEveryDecimalTheValueNeeds)
{
    const struct {
        double value;
        int width;
        int decimals;
        const char *shown;
    } cases[] = {
        {0.0875, 0, 2, "0.0875"}, {0.2, 0, 2, "0.20"},          {0.0875, 4, 3, "0.0875"},
        {0.12, 4, 3, "0.120"},    {4380.125, 0, 2, "4380.125"}, {1, 6, 2, "  1.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fixedExact(c.value, c.width, c.decimals), c.shown) << c.value;
    for (double value : {0.1 + 0.2, 1.0 / 3, 123456789.123456789, 1e-20, -4.9e-324, 1e300})
        EXPECT_EQ(readNumber(fixedExact(value, 0, 2)), value) << value;
}

TEST(NumberText, SwapsTheDecimalSeparatorBothWays)
{
    EXPECT_EQ(withDecimalComma("  27.42"), "  27,42");
    EXPECT_EQ(withDecimalPoint("1,5,0"), "1.5.0");
    EXPECT_DOUBLE_EQ(readNumber(withDecimalPoint(withDecimalComma(fixed(0.035, 0, 3)))), 0.035);
}

} // namespace
} // namespace quilora
