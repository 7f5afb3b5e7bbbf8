#include "MainWindowFixture.h"

#include <QLineEdit>

namespace quilora {
namespace {

using DecimalComma = testing::MainWindowTest;

TEST_F(DecimalComma, CoversExactlyTheNumericInputFieldsInTheirOrder)
{
    const char *expected[] = {"Edit30", "Edit22", "Edit23", "Edit26", "Edit27", "Edit28", "Edit42",
                              "Edit41", "Edit34", "Edit33", "Edit31", "Edit24", "Edit25", "Edit38",
                              "Edit35", "Edit37", "Edit39", "Edit46", "Edit47", "Edit11", "Edit12",
                              "Edit13", "Edit14", "Edit15", "Edit20", "Edit21", "Edit48", "Edit49",
                              "Edit50", "Edit51", "Edit52", "Edit53", "Edit54", "Edit10", "Edit56",
                              "Edit57", "Edit62", "Edit9",  "Edit58", "Edit64", "Edit67"};
    const QList<QLineEdit *> &edits = form->numericEdits();
    ASSERT_EQ(edits.size(), 41);
    for (int i = 0; i < edits.size(); ++i)
        EXPECT_EQ(edits[i]->objectName(), QString::fromLatin1(expected[i])) << i;
}

TEST_F(DecimalComma, SwapsEverySeparatorAndNothingElse)
{
    struct Case {
        const char *typed;
        const char *beforeReading;
        const char *afterwards;
    };
    const Case cases[] = {
        {"1,5", "1.5", "1,5"},
        {"1.000,5", "1.000.5", "1,000,5"},
        {"", "", ""},
        {" -2,5e3 ", " -2.5e3 ", " -2,5e3 "},
        {"1,2,3", "1.2.3", "1,2,3"},
    };
    for (const Case &c : cases) {
        form->Edit14->setText(QString::fromUtf8(c.typed));
        form->Edit67->setText(QString::fromUtf8(c.typed));
        form->Punkt_Komma_Pruefung();
        EXPECT_EQ(form->Edit14->text(), QString::fromUtf8(c.beforeReading)) << c.typed;
        EXPECT_EQ(form->Edit67->text(), QString::fromUtf8(c.beforeReading)) << c.typed;
        form->Punkt_Komma_retour();
        EXPECT_EQ(form->Edit14->text(), QString::fromUtf8(c.afterwards)) << c.typed;
    }
}

TEST_F(DecimalComma, LeavesResultFieldsAlone)
{
    form->Edit16->setText(QStringLiteral("27.42"));
    form->Edit45->setText(QStringLiteral("1,5"));
    form->Punkt_Komma_retour();
    form->Punkt_Komma_Pruefung();
    EXPECT_EQ(form->Edit16->text(), QStringLiteral("27.42"));
    EXPECT_EQ(form->Edit45->text(), QStringLiteral("1,5"));
}

TEST_F(DecimalComma, DoesNothingWhileAnInputErrorIsPending)
{
    ws->Eingabefehler = true;
    form->Edit14->setText(QStringLiteral("12,5"));
    form->Edit15->setText(QStringLiteral("3.5"));
    form->Punkt_Komma_Pruefung();
    form->Punkt_Komma_retour();
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("12,5"));
    EXPECT_EQ(form->Edit15->text(), QStringLiteral("3.5"));
}

} // namespace
} // namespace quilora
