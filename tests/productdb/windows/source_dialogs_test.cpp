#include "engine/WorkingSet.h"
#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "platform/InputState.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/MediumProperties.h"
#include "productdb/windows/TForm16.h"
#include "productdb/windows/TForm17.h"
#include "productdb/windows/TForm18.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quilora {
namespace {

// The main-window fields the dialogs fill, standing alone: all active at first. The guidance
// stands in for the main window's: it makes the inner coefficients active only for a given
// coefficient, the medium data only for a gas, and may fix the medium temperature.
class SourceDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n : {309, 310, 312, 378, 379, 399})
            textstr.set(n, languageTexts(German)[n]);
        for (QLineEdit **field : fieldSlots()) {
            *field = new QLineEdit(&mainWindow);
            setInputActive(**field, true);
        }
        link.ws = ws.get();
        link.Oberflaechenfuehrung = [this] {
            ++guidanceRuns;
            link.Edit25->setEnabled(ws->Medium == 3);
            link.Edit47->setEnabled(ws->Medium == 3 && !pipeOnly);
            for (QLineEdit *property : {link.Edit22, link.Edit26, link.Edit27, link.Edit30})
                setInputActive(*property, ws->Medium == 2);
            if (mediumTemperatureFixed) {
                link.Edit14->setEnabled(false);
                link.Edit14->setText(QStringLiteral("0"));
            }
        };
        link.Eingabepruefung = [this] { ++inputChecks; };
    }

    std::vector<QLineEdit **> fieldSlots()
    {
        return {&link.Edit15, &link.Edit20, &link.Edit23, &link.Edit61, &link.Edit14,
                &link.Edit22, &link.Edit25, &link.Edit47, &link.Edit26, &link.Edit27,
                &link.Edit30, &link.Edit60, &link.Edit59, &link.Edit64};
    }

    // Every main-window text, to show that a refused choice changes none of them.
    std::vector<QString> mainTexts()
    {
        std::vector<QString> texts;
        for (QLineEdit **field : fieldSlots())
            texts.push_back((*field)->text());
        return texts;
    }

    void fillMainWindow()
    {
        int n = 0;
        for (QLineEdit **field : fieldSlots())
            (*field)->setText(QStringLiteral("old %1").arg(++n));
    }

    static bool active(const QWidget *field) { return isInputActive(*field) && field->isEnabled(); }

    QWidget mainWindow;
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    SourceDialogLink link;
    int guidanceRuns = 0;
    int inputChecks = 0;
    bool pipeOnly = true;
    bool mediumTemperatureFixed = false;
    ScriptedDialogs boxes;
    ScopedDialogs scopedBoxes{boxes};
};

// Water and air properties at the table's temperatures (four decimals, decimal comma), the
// medium kind in the working set and the record, and the medium temperature taken over.
TEST_F(SourceDialogs, WaterAndAirGiveTheirPropertiesAndMediumKind)
{
    const struct {
        bool water;
        const char *T;
        const char *lambda, *cp, *rho;
        const char *designation;
        std::int32_t medium;
        const char *mediumTemperature;
    } cases[] = {
        {true, "20", "0,5980", "4,1850", "997,9984", "Wasser", 1, "20"},
        {true, "60", "0,6558", "4,1858", "983,1367", "Wasser", 1, "60"},
        {false, "20", "0,0257", "1,0065", "1,1876", "Luft", 2, "20"},
        {false, "0", "0,0242", "1,0060", "1,2750", "Luft", 2, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.water ? "water " : "air ") + c.T);
        fillMainWindow();
        ws->Medium = 3;
        ws->Datensatz.Medium = 3;
        TForm17 dialog(link);
        dialog.show();
        dialog.Edit1->setText(QString::fromLatin1(c.T));
        dialog.Edit2->setText(QStringLiteral("2.5"));
        (c.water ? dialog.BitBtn5 : dialog.BitBtn7)->click();

        EXPECT_EQ(link.Edit30->text(), c.lambda);
        EXPECT_EQ(link.Edit26->text(), c.cp);
        EXPECT_EQ(link.Edit27->text(), c.rho);
        // Computed properties are read into the record but cannot be edited.
        for (QLineEdit *property : {link.Edit30, link.Edit26, link.Edit27}) {
            EXPECT_TRUE(isInputActive(*property));
            EXPECT_FALSE(property->isEnabled());
        }
        EXPECT_EQ(link.Edit60->text(), c.designation);
        EXPECT_EQ(link.Edit14->text(), c.mediumTemperature);
        EXPECT_FALSE(link.Edit14->isEnabled());
        EXPECT_EQ(ws->Medium, c.medium);
        EXPECT_EQ(ws->Datensatz.Medium, c.medium);
        // Only air takes the velocity.
        EXPECT_EQ(link.Edit22->text(), c.water ? QStringLiteral("old 6") : QStringLiteral("2,5"));
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SourceDialogs, TemperatureWithCommaOrPointReadsAlike)
{
    for (const char *T : {"20,5", "20.5"}) {
        SCOPED_TRACE(T);
        TForm17 dialog(link);
        dialog.Edit1->setText(QString::fromLatin1(T));
        dialog.BitBtn5->click();
        EXPECT_EQ(link.Edit14->text(), "20,5");
        EXPECT_EQ(link.Edit30->text(),
                  QString::fromStdString(propertyText(Wassercalc(20.5)->lambda)));
        EXPECT_NE(link.Edit30->text(),
                  QString::fromStdString(propertyText(Wassercalc(20)->lambda)));
    }
}

// Outside the dialog's ranges (water 1 to below 99 °C, air -20 to 80 °C) a notice says so and
// nothing changes: no main-window text, no medium kind, the dialog stays open. An empty
// temperature reads as 0 °C.
TEST_F(SourceDialogs, TemperatureOutsideTheTablesIsRefusedWithoutChange)
{
    const struct {
        bool water;
        const char *T;
        bool accepted;
    } cases[] = {
        {true, "1", true},     {true, "98,9", true}, {true, "99", false},  {true, "120", false},
        {true, "0,5", false},  {true, "", false},    {true, "-5", false},  {false, "-20", true},
        {false, "80", true},   {false, "", true},    {false, "81", false}, {false, "80,5", false},
        {false, "-21", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.water ? "water " : "air ") + c.T);
        fillMainWindow();
        ws->Medium = 3;
        ws->Datensatz.Medium = 3;
        const std::vector<QString> before = mainTexts();
        const std::size_t notices = boxes.shown().size();
        TForm17 dialog(link);
        dialog.show();
        dialog.Edit1->setText(QString::fromLatin1(c.T));
        (c.water ? dialog.BitBtn5 : dialog.BitBtn7)->click();
        if (c.accepted) {
            EXPECT_EQ(boxes.shown().size(), notices);
            EXPECT_NE(ws->Medium, 3);
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), notices + 1);
        EXPECT_EQ(boxes.shown().back().kind, DialogKind::Information);
        EXPECT_EQ(boxes.shown().back().text.toStdString(), languageTexts(German)[399]);
        EXPECT_EQ(mainTexts(), before);
        EXPECT_EQ(ws->Medium, 3);
        EXPECT_EQ(ws->Datensatz.Medium, 3);
        EXPECT_TRUE(dialog.isVisible());
    }
}

// A calculation type that fixes the medium temperature keeps it: the properties are taken,
// the temperature field is not overwritten.
TEST_F(SourceDialogs, FixedMediumTemperatureIsNotOverwrittenByWater)
{
    mediumTemperatureFixed = true;
    TForm17 dialog(link);
    dialog.Edit1->setText(QStringLiteral("40"));
    dialog.BitBtn5->click();
    EXPECT_EQ(link.Edit14->text(), "0");
    EXPECT_FALSE(link.Edit30->text().isEmpty());
}

TEST_F(SourceDialogs, DirectClimateWritesOnlyActiveFields)
{
    fillMainWindow();
    setInputActive(*link.Edit23, false); // no wind for this laying
    TForm16 dialog(link);
    dialog.show();
    dialog.Edit4->setText(QStringLiteral("Halle"));
    dialog.Edit1->setText(QStringLiteral("20.5"));
    dialog.Edit2->setText(QStringLiteral("55"));
    dialog.Edit3->setText(QStringLiteral("7"));
    dialog.BitBtn2->click();
    EXPECT_EQ(link.Edit61->text(), "Halle");
    EXPECT_EQ(link.Edit15->text(), "20,5");
    EXPECT_EQ(link.Edit20->text(), "55");
    EXPECT_EQ(link.Edit23->text(), "old 3");
    EXPECT_FALSE(link.Edit23->isEnabled());
    EXPECT_EQ(inputChecks, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SourceDialogs, EmptyDesignationOfADirectInputBecomesDirectInput)
{
    const QString directInput = QString::fromStdString(languageTexts(German)[312]);
    TForm16 climate(link);
    climate.Edit1->setText(QStringLiteral("10"));
    climate.BitBtn2->click();
    EXPECT_EQ(climate.Edit4->text(), directInput);
    EXPECT_EQ(link.Edit61->text(), directInput);

    TForm18 cladding(link);
    cladding.Edit1->setText(QStringLiteral("0.9"));
    cladding.BitBtn2->click();
    EXPECT_EQ(cladding.Edit2->text(), directInput);
    EXPECT_EQ(link.Edit59->text(), directInput);
    EXPECT_EQ(link.Edit64->text(), "0,9");
    EXPECT_EQ(inputChecks, 2);
}

// A typed cladding takes the constant C its emissivity gives (EN ISO 12241's table, mean
// of the horizontal 8.5 and vertical 8.7 for paint), shows it, and does not keep the C of
// the aluminium chosen before.
TEST_F(SourceDialogs, TypedCladdingTakesTheConstantOfItsEmissivity)
{
    ws->Datenmantel.CStrahlung = 2.6; // bright aluminium from the database
    ws->Mantel.CStrahlung = 2.6;
    ws->Datensatz.Mantel.CStrahlung = 2.6;
    TForm18 cladding(link);
    cladding.Edit1->setText(QStringLiteral("0,94"));
    emit cladding.Edit1->textEdited(cladding.Edit1->text());
    EXPECT_EQ(cladding.Edit3->text(), "8,60");
    EXPECT_EQ(ws->Datenmantel.CStrahlung, 2.6); // nothing is taken before "Direkt"
    cladding.BitBtn2->click();
    EXPECT_DOUBLE_EQ(ws->Datenmantel.CStrahlung, 8.6);
    EXPECT_DOUBLE_EQ(ws->Mantel.CStrahlung, 8.6);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Mantel.CStrahlung, 8.6);
    EXPECT_EQ(link.Edit64->text(), "0,94");
    EXPECT_FALSE(active(cladding.Edit3)); // shown only
}

// Liquid, gaseous and a given inner coefficient set the medium kind in the working set and
// the record; a liquid empties the inner coefficients, a gas keeps them, a given one is
// written where the guidance makes it an input.
TEST_F(SourceDialogs, IndustryMediaSetTheirKind)
{
    const struct {
        const char *button;
        std::int32_t medium;
        int designation;
        const char *Edit25;
        const char *Edit47;
    } cases[] = {
        {"BitBtn2", 1, 309, "", ""},
        {"BitBtn3", 2, 310, "old 7", "old 8"},
        {"BitBtn4", 3, 312, "350", "old 8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        fillMainWindow();
        ws->Medium = -1;
        ws->Datensatz.Medium = -1;
        const int checks = inputChecks;
        TForm17 dialog(link);
        dialog.show();
        dialog.Edit3->setText(QStringLiteral("Thermoöl"));
        dialog.Edit4->setText(QStringLiteral("350"));
        dialog.Edit14->setText(QStringLiteral("120.5"));
        dialog.findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(ws->Medium, c.medium);
        EXPECT_EQ(ws->Datensatz.Medium, c.medium);
        const QString designation = QString::fromStdString(languageTexts(German)[c.designation]);
        EXPECT_EQ(link.Edit60->text(), designation);
        EXPECT_EQ(dialog.Edit3->text(), designation);
        EXPECT_EQ(link.Edit25->text(), c.Edit25);
        EXPECT_EQ(link.Edit47->text(), c.Edit47);
        EXPECT_EQ(link.Edit14->text(), "120,5");
        for (QLineEdit *property : {link.Edit22, link.Edit26, link.Edit27, link.Edit30})
            EXPECT_TRUE(property->text().isEmpty());
        EXPECT_EQ(inputChecks, checks + 1);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// The database buttons disable the fields the transfer fills and hand over to the database
// window; a direct input afterwards enables the window-coloured ones again. Without a
// database window the buttons are disabled and change nothing.
TEST_F(SourceDialogs, DatabaseButtonsHandOverToTheDatabaseWindow)
{
    std::vector<std::pair<int, QString>> requests;
    link.openDatabaseSelection = [&](int category, const QString &current) {
        requests.emplace_back(category, current);
    };
    fillMainWindow();
    setInputActive(*link.Edit20, false);
    TForm16 climate(link);
    TForm17 medium(link);
    TForm18 cladding(link);
    for (SourceDialog *dialog : std::initializer_list<SourceDialog *>{&climate, &medium, &cladding})
        dialog->show();
    climate.BitBtn1->click();
    medium.BitBtn1->click();
    cladding.BitBtn1->click();
    const std::vector<std::pair<int, QString>> expected = {
        {3, {}}, {1, {}}, {2, QStringLiteral("old 13")}};
    EXPECT_EQ(requests, expected);
    for (QLineEdit *filled : {link.Edit61, link.Edit23, link.Edit15, link.Edit20, link.Edit60,
                              link.Edit14, link.Edit59, link.Edit64})
        EXPECT_FALSE(filled->isEnabled());
    EXPECT_FALSE(climate.isVisible() || medium.isVisible() || cladding.isVisible());

    climate.Edit1->setText(QStringLiteral("5"));
    climate.Edit2->setText(QStringLiteral("80"));
    climate.BitBtn2->click();
    EXPECT_TRUE(active(link.Edit15));
    EXPECT_EQ(link.Edit15->text(), "5");
    EXPECT_FALSE(link.Edit20->isEnabled());
    EXPECT_EQ(link.Edit20->text(), "old 2");

    SourceDialogLink unconnected = link;
    unconnected.openDatabaseSelection = nullptr;
    TForm18 alone(unconnected);
    alone.show();
    EXPECT_FALSE(alone.BitBtn1->isEnabled());
    alone.BitBtn1Click();
    EXPECT_TRUE(alone.isVisible());
    EXPECT_EQ(requests.size(), 3u);
}

} // namespace
} // namespace quilora
