#include "productdb/windows/PanelNumbers.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <limits>

namespace quilora::productdb {
namespace {

TEST(PanelNumbers, ReadACommaOrAPointAsTheDecimalSeparator)
{
    const struct {
        const char *typed;
        double value;
    } cases[] = {
        {"0,93", 0.93}, {"0.93", 0.93},     {"  12,5  ", 12.5}, {"-0,035", -0.035},
        {"+7", 7.0},    {"1,5E-3", 0.0015}, {"2.5e+2", 250.0},  {",5", 0.5},
        {"3,", 3.0},    {"", 0.0},          {"   ", 0.0},       {"101325", 101325.0},
    };
    for (const auto &c : cases) {
        const std::optional<double> read = readPanelNumber(QString::fromUtf8(c.typed));
        ASSERT_TRUE(read.has_value()) << c.typed;
        EXPECT_EQ(*read, c.value) << c.typed;
    }
}

TEST(PanelNumbers, RefuseTextsThatAreNoSingleNumber)
{
    for (const char *typed : {"0,0,35", "1.000,5", "1,000.5", "abc", "0,35abc", "1 000", "--1",
                              "1e", "e5", ",", "-", "1e999", "nan", "inf", "0x10"})
        EXPECT_FALSE(readPanelNumber(QString::fromUtf8(typed)).has_value()) << typed;
}

TEST(PanelNumbers, ShowTheGivenDecimalsOrMoreWhereTheValueNeedsThem)
{
    const struct {
        double value;
        int width;
        int decimals;
        const char *shown;
    } cases[] = {
        {250, 4, 1, "250,0"},   {0.035, 4, 3, "0,035"},      {5, 3, 1, "5,0"},
        {2, 3, 2, "2,00"},      {0.93, 3, 2, "0,93"},        {-10, 3, 2, "-10,00"},
        {-0.0, 3, 2, "0,00"},   {1, 6, 2, "  1,00"},         {0.0345, 4, 3, "0,0345"},
        {0.935, 3, 2, "0,935"}, {101325, 3, 2, "101325,00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(panelNumberText(c.value, c.width, c.decimals).toStdString(), c.shown) << c.value;
        // What a panel shows reads back as the stored value, so posting it changes nothing.
        EXPECT_EQ(readPanelNumber(panelNumberText(c.value, c.width, c.decimals)), c.value + 0.0);
    }
    for (double value : {1e-20, 123456789.123456789, 0.1 + 0.2, -4.9e-324, 1e300})
        EXPECT_EQ(readPanelNumber(panelNumberText(value, 3, 2)), value) << value;
    EXPECT_TRUE(panelNumberText(std::numeric_limits<double>::quiet_NaN(), 3, 2).isEmpty());
}

TEST(PanelNumbers, ShowCoefficientsInTheScientificFormatWithAComma)
{
    EXPECT_EQ(panelCoefficientText(0.0315).toStdString(), " 3,15000000000000E-0002");
    EXPECT_EQ(panelCoefficientText(-2e-7).toStdString(), "-2,00000000000000E-0007");
}

TEST(PanelNumbers, ConvertEveryFieldOfTheSetAndNoOther)
{
    QLineEdit first(QStringLiteral("1.5")), second(QStringLiteral("2.000.1")),
        outside(QStringLiteral("3.5"));
    Punkt_Komma_Pruefung({&first, &second});
    EXPECT_EQ(first.text(), QStringLiteral("1,5"));
    EXPECT_EQ(second.text(), QStringLiteral("2,000,1"));
    EXPECT_EQ(outside.text(), QStringLiteral("3.5"));
    Komma_Punkt_Pruefung({&first, &second});
    EXPECT_EQ(first.text(), QStringLiteral("1.5"));
    EXPECT_EQ(second.text(), QStringLiteral("2.000.1"));
}

} // namespace
} // namespace quilora::productdb
