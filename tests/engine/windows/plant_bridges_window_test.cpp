// The plant thermal-bridge dialog on its own: rows of equivalent lengths, hangers and
// direct factors in the component record, their removal and sums, and the reference of
// equivalent lengths.

#include "engine/PlantThermalBridges.h"
#include "engine/Utf8Text.h"
#include "engine/WorkingSet.h"
#include "engine/windows/TForm10.h"
#include "engine/windows/TForm20.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/RadioGroup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quilora {
namespace {

// The dialog for a pipe, with German texts and the main window's notices recorded.
class PlantBridgesWindow : public ::testing::Test {
protected:
    PlantBridgesWindow()
    {
        VersionSprache = {};
        VersionSprache.Sprache = 1;
        VersionSprache.AusgabeSprache = 1;
        Versionspracheauswahl();
        writeText(ws->Datensatz.Komponente, u"Pipe");
        dialog.Form20 = &reference;
        dialog.mainWindow.Schichterror = [this](const std::string &text) {
            notices.push_back(text);
        };
    }
    ~PlantBridgesWindow() override { VersionSprache = {}; }

    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    TForm10 dialog{*ws};
    TForm20 reference;
    std::vector<std::string> notices;
};

// A row without a name stores the placeholder it shows, so it survives a reload and the
// rows stay with their entries. A count with a fraction is shown as the whole count used.
TEST_F(PlantBridgesWindow, UnnamedRowStoresThePlaceholderItShows)
{
    dialog.Button3Click();
    dialog.RadioGroup5->setItemIndex(0);
    dialog.RadioGroup5Click();
    dialog.Edit3->clear();
    dialog.Edit1->setText(QStringLiteral("1,5"));
    dialog.Edit4->setText(QStringLiteral("2,7"));
    dialog.Edit2->setText(QStringLiteral("12,5"));
    dialog.Button4Click();
    dialog.RadioGroup5->setItemIndex(1);
    dialog.RadioGroup5Click();
    dialog.RadioGroup1->setItemIndex(0);
    dialog.RadioGroup1Click();
    dialog.Button5Click();

    const TanlageWB &first = ws->Datensatz.AnlageWB[1];
    EXPECT_EQ(toUtf8(readText(first.anlageWBname)), textstr[109]);
    EXPECT_EQ(first.anlageWBAnzahl, 2);
    EXPECT_NEAR(first.anlageWBWert, 2 * 1.5 / 12.5, 1e-12);
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("0,24"));

    dialog.laden();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox3->item(0)->text().toStdString(), textstr[109]);
    EXPECT_EQ(dialog.ListBox3->item(1)->text().toStdString(), textstr[110]);
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.24 + 0.15, 1e-12);
}

// Older files hold rows stored without a name: they are listed with the placeholder and
// counted, and the rows behind them keep their entries.
TEST_F(PlantBridgesWindow, RowOfAnOlderFileWithoutANameIsListedAndCounted)
{
    AnlageWBArray &entries = ws->Datensatz.AnlageWB;
    aequivalenteLaengeAblegen(entries[1], u"", 2, 1.5, 30);
    wertAblegen(entries[2], u"Rohraufhängung im Freien", 0.25, WBImFreien);
    dialog.laden();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox3->item(0)->text().toStdString(), textstr[109]);
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,250"));
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.10 + 0.25, 1e-12);

    dialog.selectRow(0);
    dialog.Button10Click();
    EXPECT_EQ(readText(entries[1].anlageWBname), u"Rohraufhängung im Freien");
    EXPECT_EQ(anlageZeilen(entries), 1);
}

TEST_F(PlantBridgesWindow, HangersRemovalAndReloadKeepExactlyTheRemainingRows)
{
    dialog.Button3Click();
    for (int hanger : {0, 1, 0}) {
        dialog.RadioGroup5->setItemIndex(1);
        dialog.RadioGroup5Click();
        dialog.RadioGroup1->setItemIndex(hanger);
        dialog.RadioGroup1Click();
        dialog.Button5Click();
    }
    ASSERT_EQ(dialog.ListBox3->count(), 3);
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,25"));
    EXPECT_EQ(dialog.ListBox3->item(0)->text().toStdString(), textstr[110]);

    dialog.Button10Click(); // nothing selected: nothing happens
    EXPECT_EQ(dialog.ListBox3->count(), 3);
    dialog.selectRow(1);
    dialog.Button10Click();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    dialog.Button1Click();
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.30, 1e-12);

    dialog.laden();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("0,150"));
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,150"));
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral("  1"));
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.30, 1e-12);
}

// A catalogue row starts the catalogue with the extent its W/K values are spread over: a
// pipe's length, a duct's own length (not the pipe length, which a duct does not use), the
// area of the other components.
TEST_F(PlantBridgesWindow, CatalogueStartsWithTheExtentOfTheComponent)
{
    dialog.mainWindow.pipeLength = [] { return QStringLiteral("7"); };
    dialog.mainWindow.ductLength = [] { return QStringLiteral("40"); };
    dialog.mainWindow.area = [] { return QStringLiteral("12,5"); };
    QStringList preset;
    dialog.openCatalogue = [&preset](const QString &text) { preset.append(text); };
    for (const char16_t *component : {u"Pipe", u"Duct", u"Wall"}) {
        writeText(ws->Datensatz.Komponente, component);
        dialog.Button3Click();
        // "Wärmebrücke Datenbank" of the kind choice the component has.
        if (std::u16string_view(component) == u"Pipe") {
            dialog.RadioGroup5->setItemIndex(2);
            dialog.RadioGroup5Click();
        } else {
            dialog.RadioGroup2->setItemIndex(1);
            dialog.RadioGroup2Click();
        }
    }
    EXPECT_EQ(preset, (QStringList{"7", "40", "12,5"}));
}

// Counts, lengths and factors below 0 would lower the loss, and a count beyond the range of
// a count has no whole value: each is refused with a notice, and no row is added.
TEST_F(PlantBridgesWindow, NegativeOrOutOfRangeInputsAreRefused)
{
    struct Case {
        const char *count, *equivalentLength, *pipeLength, *factor;
        int nameMessage;
    };
    const Case cases[] = {
        {"-2", "1,5", "30", nullptr, 356},         {"1e12", "1,5", "30", nullptr, 356},
        {"2", "-1,5", "30", nullptr, 357},         {"2", "1,5", "-30", nullptr, 357},
        {nullptr, nullptr, nullptr, "-0,15", 357},
    };
    for (const Case &c : cases) {
        notices.clear();
        dialog.Button3Click();
        if (c.count) {
            dialog.RadioGroup5->setItemIndex(0);
            dialog.RadioGroup5Click();
            dialog.Edit4->setText(QString::fromLatin1(c.count));
            dialog.Edit1->setText(QString::fromLatin1(c.equivalentLength));
            dialog.Edit2->setText(QString::fromLatin1(c.pipeLength));
            dialog.Button4Click();
        } else {
            dialog.RadioGroup5->setItemIndex(1);
            dialog.RadioGroup5Click();
            dialog.RadioGroup1->setItemIndex(2);
            dialog.RadioGroup1Click();
            dialog.Edit21->setText(QString::fromLatin1(c.factor));
            dialog.Button5Click();
        }
        EXPECT_EQ(dialog.ListBox3->count(), 0) << c.nameMessage;
        EXPECT_EQ(anlageZeilen(ws->Datensatz.AnlageWB), 0);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(textstr[c.nameMessage].substr(0, 4)), std::string::npos)
            << notices[0];
    }
}

TEST_F(PlantBridgesWindow, TenthRowIsRefused)
{
    dialog.Button3Click();
    for (int row = 0; row < 10; ++row) {
        dialog.RadioGroup5->setItemIndex(1);
        dialog.RadioGroup5Click();
        dialog.RadioGroup1->setItemIndex(1);
        dialog.RadioGroup1Click();
        dialog.Button5Click();
    }
    EXPECT_EQ(dialog.ListBox3->count(), maxAnlageZeilen);
    EXPECT_EQ(notices, std::vector<std::string>{textstr[107]});
}

// The reference of equivalent lengths opens from the equivalent-length input, stays on top
// and closes with its button. A bare DN 100 PN 16 flange pair has 0,083 m², the surface of
// 0,23 m of bare pipe; a flanged valve with its counter-flanges 0,381 m², 1,06 m.
TEST_F(PlantBridgesWindow, ReferenceOfEquivalentLengthsOpensAndCloses)
{
    dialog.Button6Click();
    EXPECT_TRUE(reference.isVisible());
    EXPECT_TRUE(reference.windowFlags() & Qt::WindowStaysOnTopHint);
    bool found = false;
    for (int row = 0; row < reference.Table->rowCount(); ++row) {
        if (reference.Table->item(row, 0)->text() != QStringLiteral("DN 100"))
            continue;
        found = true;
        EXPECT_EQ(reference.Table->item(row, 5)->text(), QStringLiteral("0,083"));
        EXPECT_EQ(reference.Table->item(row, 6)->text(), QStringLiteral("0,23"));
        EXPECT_EQ(reference.Table->item(row, 7)->text(), QStringLiteral("0,381"));
        EXPECT_EQ(reference.Table->item(row, 8)->text(), QStringLiteral("1,06"));
    }
    EXPECT_TRUE(found);
    reference.Button1Click();
    EXPECT_FALSE(reference.isVisible());
}

} // namespace
} // namespace quilora
