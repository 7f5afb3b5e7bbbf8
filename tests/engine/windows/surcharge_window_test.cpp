// The surcharge window of a layer: rows of regular thermal bridges, b by EN ISO 23993 or
// VDI 2055, Δλ into both copies of the layer, the row limit, removal and the take-over.

#include "CorrectionFixture.h"

#include "engine/LayerEditing.h"
#include "engine/RegularBridges.h"
#include "engine/windows/TForm9.h"
#include "messages/MessageTable.h"
#include "productdb/windows/PanelRadioGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

namespace quilora {
namespace {

class SurchargeWindow : public testing::CorrectionWindowTest {
protected:
    TForm9 form{*ws};
    int catalogueOpened = 0;

    SurchargeWindow()
    {
        form.surchargeTaken = [this](int row, const QString &text) {
            taken.push_back({row, text});
        };
        form.Schichterror = [this](const std::string &text) { notices.push_back(text); };
        form.openCatalogue = [this] { ++catalogueOpened; };
        ws->SPlatz = 1;
        form.fillForLayer(true);
        form.showWindow();
    }

    void direct(const char *name, const char *count, const char *value)
    {
        form.Edit3->setText(QString::fromUtf8(name));
        form.Edit4->setText(QString::fromUtf8(count));
        form.Edit5->setText(QString::fromUtf8(value));
        form.Button4->click();
    }

    // VDI 2055 with the items that give b = 1.05: 300 °C, pipe > 300 mm, ferritic steel,
    // = 200 mm.
    void vdiOnePointZeroFive()
    {
        clickItem(form.RadioGroup5, 0);
        for (auto [selector, item] : {std::pair{form.RadioGroup1, 2},
                                      {form.RadioGroup2, 1},
                                      {form.RadioGroup3, 1},
                                      {form.RadioGroup4, 1}})
            clickItem(selector, item);
    }

    QStringList rows(const QListWidget *list) const
    {
        QStringList texts;
        for (int k = 0; k < list->count(); ++k)
            texts << list->item(k)->text();
        return texts;
    }
};

TEST_F(SurchargeWindow, TwoRowsWithBOf1Point05Give0Point0168)
{
    direct("Stützring", "2", "0,003");
    direct("Distanzhalter", "1", "0,01");
    EXPECT_EQ(rows(form.ListBox3), (QStringList{"0.0030", "0.0100"}));
    vdiOnePointZeroFive();
    form.Button3->click();
    EXPECT_EQ(form.Edit1->text(), "1,050");
    EXPECT_EQ(form.Edit2->text(), "0,01680");
    EXPECT_NEAR(record(2).RegelWBSumme, 0.0168, 1e-15);
    EXPECT_NEAR(inputs(2).RegelWBSumme, 0.0168, 1e-15);
    EXPECT_NEAR(record(2).faktorb, 1.05, 1e-15);
    EXPECT_EQ(record(2).MitteltempWB, 2);
    EXPECT_EQ(record(2).DaemmdickeWB, 1);

    form.Button2->click();
    EXPECT_EQ(form.Edit2->text(), "0.01680");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].row, 1);
    EXPECT_EQ(taken[0].text, "0.01680");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(record(1).RegelWBSumme, 0) << "other layers keep theirs";
}

TEST_F(SurchargeWindow, BIsOneUnderIsoAndBetween0Point8And1Point2UnderVdi)
{
    direct("Steg", "1", "0,01");
    clickItem(form.RadioGroup5, 0);
    EXPECT_TRUE(form.Panel1->isVisibleTo(&form));
    for (productdb::PanelRadioGroup *selector :
         {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3, form.RadioGroup4})
        clickItem(selector, 2);
    EXPECT_EQ(form.Edit1->text(), "1,200") << "every selector computes";
    EXPECT_NEAR(record(2).RegelWBSumme, 0.012, 1e-15);
    for (productdb::PanelRadioGroup *selector :
         {form.RadioGroup1, form.RadioGroup2, form.RadioGroup3, form.RadioGroup4})
        clickItem(selector, 0);
    EXPECT_EQ(form.Edit1->text(), "0,800");
    EXPECT_NEAR(record(2).RegelWBSumme, 0.008, 1e-15);

    clickItem(form.RadioGroup5, 1);
    EXPECT_FALSE(form.Panel1->isVisibleTo(&form));
    form.Button3->click();
    EXPECT_EQ(form.Edit1->text(), "1,000");
    EXPECT_NEAR(record(2).RegelWBSumme, 0.01, 1e-15);
}

TEST_F(SurchargeWindow, CountsAreRoundedHalfToEven)
{
    direct("a", "2,4", "0,001");
    direct("b", "2,5", "0,001");
    direct("c", "2,6", "0,001");
    direct("d", "3.5", "0,001");
    EXPECT_EQ(rows(form.ListBox2), (QStringList{" 2", " 2", " 3", " 4"}));
    EXPECT_EQ(record(2).RegelWB[1].Anzahl, 2);
    EXPECT_EQ(record(2).RegelWB[2].Anzahl, 2);
    EXPECT_EQ(record(2).RegelWB[3].Anzahl, 3);
    EXPECT_EQ(ws->WBPlatz, 3);
    form.Button3->click();
    EXPECT_NEAR(record(2).RegelWBSumme, 0.011, 1e-15);
    EXPECT_TRUE(form.Edit3->text().isEmpty());
    EXPECT_TRUE(form.Edit4->text().isEmpty());
}

TEST_F(SurchargeWindow, DirectRowsThatAreNoNumberOrNegativeAreRefused)
{
    const std::pair<const char *, const char *> refused[] = {
        {"x", "0,01"}, {"-1", "0,01"}, {"1", "abc"}, {"1", "-0,01"}, {"1", "0,0,1"}};
    for (const auto &[count, value] : refused) {
        notices.clear();
        direct("Steg", count, value);
        EXPECT_EQ(form.ListBox1->count(), 0) << count << " " << value;
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].rfind(textstr[398], 0), 0u) << notices[0];
    }
    EXPECT_EQ(readText(record(2).RegelWB[1].StegWB), u"");
}

TEST_F(SurchargeWindow, ATenthRowIsRefusedWithMessage107)
{
    for (int k = 0; k < maxRegelWBZeilen; ++k)
        direct("Steg", "1", "0,001");
    ASSERT_EQ(form.ListBox1->count(), 9);
    form.Button9->click();
    direct("zehnter", "1", "0,001");
    EXPECT_EQ(form.ListBox1->count(), 9);
    EXPECT_EQ(catalogueOpened, 0);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], textstr[107]);
    EXPECT_EQ(notices[1], textstr[107]);
    EXPECT_EQ(readText(record(2).RegelWB[10].StegWB), u"");
    EXPECT_EQ(form.Hinweis->text().toStdString(), textstr[107]);
}

// A removed row is gone from the layer: the rows left are entries 1..n, the rest is empty,
// and Δλ is that of the rows left.
TEST_F(SurchargeWindow, ARemovedRowIsGoneFromTheLayer)
{
    direct("eins", "1", "0,001");
    direct("zwei", "2", "0,002");
    direct("drei", "3", "0,003");
    form.Button3->click();
    emit form.ListBox1->itemClicked(form.ListBox1->item(0));
    EXPECT_EQ(catalogueOpened, 1) << "a click on a name asks the catalogue for the row";
    EXPECT_EQ(ws->WBPlatz, 0);
    form.ListBox2->setCurrentRow(1);
    EXPECT_EQ(form.ListBox1->currentRow(), 1) << "the lists move together";
    form.Button10->click();
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"eins", "drei"}));
    const Daemmstoff &layer = record(2);
    EXPECT_EQ(readText(layer.RegelWB[1].StegWB), u"eins");
    EXPECT_EQ(readText(layer.RegelWB[2].StegWB), u"drei");
    EXPECT_EQ(layer.RegelWB[2].Anzahl, 3);
    EXPECT_EQ(layer.RegelWB[2].StegWBWert, 0.003);
    EXPECT_EQ(readText(layer.RegelWB[3].StegWB), u"");
    EXPECT_EQ(layer.RegelWB[3].StegWBWert, 0);
    EXPECT_NEAR(layer.RegelWBSumme, 0.010, 1e-15);
    EXPECT_NEAR(inputs(2).RegelWBSumme, 0.010, 1e-15);

    // Reopened, the layer lists the rows left only.
    form.fillForLayer(false);
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"eins", "drei"}));
    EXPECT_EQ(rows(form.ListBox3), (QStringList{"0.0010", "0.0030"}));
}

TEST_F(SurchargeWindow, WithoutASelectedRowNothingIsRemovedOrReplaced)
{
    direct("eins", "1", "0,001");
    form.ListBox1->setCurrentRow(-1);
    form.Button10->click();
    EXPECT_EQ(form.ListBox1->count(), 1);
    form.ListBox1Click(-1);
    form.ListBox1Click(5);
    EXPECT_EQ(catalogueOpened, 0);
    form.setCatalogueRow(-1, "x", "1", "1");
    form.setCatalogueRow(1, "x", "1", "1");
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"eins"}));
    EXPECT_EQ(readText(record(2).RegelWB[1].StegWB), u"eins");
}

TEST_F(SurchargeWindow, AfterAComponentSwitchNothingIsWritten)
{
    direct("eins", "1", "0,001");
    ws->Variante = 1;
    direct("zwei", "1", "0,002");
    EXPECT_FALSE(form.isVisible());
    form.show();
    form.Button2->click();
    form.Button9->click();
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(catalogueOpened, 0);
    EXPECT_EQ(readText(record(2).RegelWB[2].StegWB), u"");
    EXPECT_EQ(record(2).RegelWBSumme, 0);
}

TEST_F(SurchargeWindow, TheCatalogueFillsAPlaceholderRow)
{
    direct("eins", "1", "0,001");
    form.Button9->click();
    EXPECT_EQ(catalogueOpened, 1);
    EXPECT_EQ(ws->WBPlatz, 1);
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"eins", QString::fromStdString(textstr[109])}));
    EXPECT_EQ(readText(record(2).RegelWB[2].StegWB),
              QString::fromStdString(textstr[109]).toStdU16String());

    form.setCatalogueRow(ws->WBPlatz, QStringLiteral("Rohrhalter"), QStringLiteral("0.02"),
                         QStringLiteral("2"));
    form.Button3->click();
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"eins", "Rohrhalter"}));
    EXPECT_EQ(record(2).RegelWB[2].Anzahl, 2);
    EXPECT_NEAR(record(2).RegelWBSumme, 0.041, 1e-15);

    form.openCatalogue = nullptr;
    form.Button9->click();
    EXPECT_EQ(form.ListBox1->count(), 2) << "without a catalogue no placeholder row";
}

// The row waiting for the catalogue keeps to its place in the list: removing a row before
// it moves it up, removing it ends the wait, and no other row is replaced by the choice.
TEST_F(SurchargeWindow, RemovingRowsKeepsTheCatalogueOnItsOwnRow)
{
    direct("eins", "1", "0,001");
    direct("zwei", "1", "0,002");
    form.Button9->click();
    ASSERT_EQ(ws->WBPlatz, 2);
    form.ListBox1->setCurrentRow(0);
    form.Button10->click();
    EXPECT_EQ(ws->WBPlatz, 1);
    form.setCatalogueRow(ws->WBPlatz, QStringLiteral("Rohrhalter"), QStringLiteral("0.02"),
                         QStringLiteral(" 2"));
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"zwei", "Rohrhalter"}));
    EXPECT_NEAR(record(2).RegelWBSumme, 0.042, 1e-15);

    form.Button9->click();
    ASSERT_EQ(ws->WBPlatz, 2);
    form.ListBox1->setCurrentRow(2);
    form.Button10->click();
    EXPECT_EQ(ws->WBPlatz, -1);
    form.setCatalogueRow(ws->WBPlatz, QStringLiteral("Konsole"), QStringLiteral("0.5"),
                         QStringLiteral(" 1"));
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"zwei", "Rohrhalter"}));

    // Filled anew, the lists hold no row waiting for the catalogue.
    form.Button9->click();
    form.fillForLayer(false);
    EXPECT_EQ(ws->WBPlatz, -1);
}

// Removing a layer in the layer table moves the layers behind it up a row: the window
// filled for layer 2 writes nothing into layer 3, which now stands in its row.
TEST_F(SurchargeWindow, AfterALayerIsRemovedNothingGoesIntoTheLayerMovedUp)
{
    direct("eins", "1", "0,001");
    ASSERT_TRUE(removeLayer(*ws, 1));
    const Daemmstoff before = record(2);
    form.Button2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(std::memcmp(&before, &record(2), sizeof before), 0);
    EXPECT_EQ(form.layerRow(), -1);
}

// A layer's rows, b and selectors come back when the window is opened for it again, so
// computing again gives the same Δλ. A new layer starts without rows.
TEST_F(SurchargeWindow, AnExistingLayerShowsItsRowsAndRule)
{
    direct("Stützring", "2", "0,003");
    direct("Distanzhalter", "1", "0,00015");
    vdiOnePointZeroFive();
    form.Button2->click();
    const double sum = record(2).RegelWBSumme;

    ws->SPlatz = 0;
    form.fillForLayer(false);
    EXPECT_EQ(form.ListBox1->count(), 0);
    EXPECT_EQ(form.RadioGroup5->itemIndex(), 1);

    ws->SPlatz = 1;
    form.fillForLayer(false);
    EXPECT_EQ(rows(form.ListBox1), (QStringList{"Stützring", "Distanzhalter"}));
    EXPECT_EQ(rows(form.ListBox3), (QStringList{"0.0030", "0.00015"}));
    EXPECT_EQ(form.Edit1->text(), "1,050");
    EXPECT_EQ(form.Edit2->text(), "0,00646");
    EXPECT_EQ(form.RadioGroup5->itemIndex(), 0);
    EXPECT_TRUE(form.Panel1->isVisibleTo(&form));
    EXPECT_EQ(form.RadioGroup1->itemIndex(), 2);
    form.Button3->click();
    EXPECT_EQ(record(2).RegelWBSumme, sum);

    form.fillForLayer(true);
    EXPECT_EQ(form.ListBox1->count(), 0);
    EXPECT_EQ(record(2).RegelWBSumme, 0);
    EXPECT_EQ(record(2).faktorb, 1);
    EXPECT_EQ(readText(inputs(2).RegelWB[1].StegWB), u"");
    EXPECT_EQ(form.Edit1->text(), "1,0000");
    EXPECT_EQ(form.RadioGroup1->itemIndex(), -1);
}

} // namespace
} // namespace quilora
