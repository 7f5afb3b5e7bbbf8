// The F window of a layer: direct or detailed F into both copies of the layer, the joints
// selector, refusals of factors that are no number or not above 0, and the take-over.

#include "CorrectionFixture.h"

#include "engine/LayerEditing.h"
#include "engine/OperatingFactor.h"
#include "engine/windows/TForm8.h"
#include "messages/MessageTable.h"
#include "productdb/windows/PanelRadioGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace quilora {
namespace {

class FactorWindow : public testing::CorrectionWindowTest {
protected:
    TForm8 form{*ws};

    FactorWindow()
    {
        form.factorTaken = [this](int row, const QString &text) { taken.push_back({row, text}); };
        form.Schichterror = [this](const std::string &text) { notices.push_back(text); };
        ws->SPlatz = 1;
        form.fillForLayer(true);
        form.showWindow();
    }

    void typeFactors(std::initializer_list<const char *> texts)
    {
        QLineEdit *edits[] = {form.Edit1, form.Edit3, form.Edit2, form.Edit4,
                              form.Edit5, form.Edit6, form.Edit7};
        int k = 0;
        for (const char *text : texts)
            edits[k++]->setText(QString::fromUtf8(text));
    }
};

TEST_F(FactorWindow, DetailedWithOneLayerJointsGivesOnePointOne)
{
    clickItem(form.RadioGroup2, 1);
    EXPECT_TRUE(form.Edit1->isEnabled());
    EXPECT_FALSE(form.Edit16->isEnabled());
    clickItem(form.RadioGroup1, 0);
    EXPECT_EQ(form.Edit3->text(), "1,100");
    EXPECT_EQ(record(2).fgesWB.fFugen, 1.1) << "the joints item goes into the layer at once";

    form.Button1->click();
    EXPECT_DOUBLE_EQ(record(2).fgesWB.fges, 1.1);
    EXPECT_DOUBLE_EQ(inputs(2).fgesWB.fges, 1.1);
    EXPECT_EQ(record(2).fgesWB.fgesAuswahl, FgesDetailliert);
    EXPECT_EQ(record(2).fgesWB.fFugenwahl, 0);
    EXPECT_EQ(form.Edit16->text(), "1,100");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].row, 1);
    EXPECT_EQ(taken[0].text, "1,100");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(record(1).fgesWB.fges, 1) << "other layers keep theirs";
    EXPECT_EQ(record(3).fgesWB.fges, 1);
}

TEST_F(FactorWindow, DetailedFactorsMultiplyInto1Point178)
{
    clickItem(form.RadioGroup2, 1);
    typeFactors({"1,05", "1,1", "1", "1", "1,02", "1", "1"});
    form.Button3->click();
    EXPECT_NEAR(record(2).fgesWB.fges, 1.1781, 1e-12);
    EXPECT_EQ(form.Edit16->text(), "1,178");
    const Tfges &f = inputs(2).fgesWB;
    EXPECT_EQ(f.fnichtlinear, 1.05);
    EXPECT_EQ(f.fFugen, 1.1);
    EXPECT_EQ(f.fFeuchte, 1.02);
    EXPECT_EQ(readText(f.fgesAnhang2), u"detailliert");
    EXPECT_TRUE(form.isVisible()) << "Berechnen keeps the window open";
    EXPECT_TRUE(taken.empty());
}

TEST_F(FactorWindow, DirectFLeavesThePartialFactors)
{
    clickItem(form.RadioGroup2, 1);
    typeFactors({"1,05", "1,1", "1", "1", "1,02", "1", "1"});
    form.Button3->click();
    clickItem(form.RadioGroup2, 0);
    EXPECT_TRUE(form.Edit16->isEnabled());
    EXPECT_FALSE(form.Edit4->isEnabled());
    form.Edit16->setText(QStringLiteral("1,25"));
    form.Button1->click();
    const Tfges &f = record(2).fgesWB;
    EXPECT_EQ(f.fges, 1.25);
    EXPECT_EQ(f.fgesAuswahl, FgesDirekt);
    EXPECT_EQ(f.fnichtlinear, 1.05);
    EXPECT_EQ(f.fFeuchte, 1.02);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].text, "1,250");
}

TEST_F(FactorWindow, TakingOverBeforeAModeIsChosenComputesTheProduct)
{
    typeFactors({"1", "1,05", "1", "1", "1", "1,1", "1"});
    form.Button1->click();
    EXPECT_NEAR(record(2).fgesWB.fges, 1.155, 1e-12);
    EXPECT_EQ(record(2).fgesWB.fgesAuswahl, FgesKeineWahl);
}

// A factor that is no number or not above 0 would make F 0 or negative: refused with a
// notice naming it, nothing written, the window stays open. An empty field reads as 1.
TEST_F(FactorWindow, FactorsThatAreNoNumberOrNotAboveZeroAreRefused)
{
    struct Case {
        const char *text;
        int field; // 0..6 in the order of the product
        int nameMessage;
    };
    const Case refused[] = {{"abc", 0, 360},  {"0", 3, 363},     {"-1,1", 5, 365},
                            {"1,1x", 1, 361}, {"1,0,5", 6, 366}, {"1e999", 4, 364}};
    clickItem(form.RadioGroup2, 1);
    for (const Case &c : refused) {
        typeFactors({"1", "1", "1", "1", "1", "1", "1"});
        QLineEdit *edits[] = {form.Edit1, form.Edit3, form.Edit2, form.Edit4,
                              form.Edit5, form.Edit6, form.Edit7};
        edits[c.field]->setText(QString::fromUtf8(c.text));
        notices.clear();
        form.Button1->click();
        EXPECT_TRUE(form.isVisible()) << c.text;
        EXPECT_TRUE(taken.empty()) << c.text;
        EXPECT_EQ(record(2).fgesWB.fges, 1) << c.text;
        EXPECT_EQ(record(2).fgesWB.fgesAuswahl, 0) << c.text;
        ASSERT_EQ(notices.size(), 1u) << c.text;
        EXPECT_EQ(notices[0].rfind(textstr[398], 0), 0u) << notices[0];
        EXPECT_NE(notices[0].find("Faktor"), std::string::npos) << notices[0];
        EXPECT_EQ(form.Hinweis->text().toStdString(), notices[0]);
    }

    typeFactors({"", "", "1,2", "", "", "", ""});
    form.Button1->click();
    EXPECT_DOUBLE_EQ(record(2).fgesWB.fges, 1.2) << "empty fields read as 1";
    EXPECT_TRUE(form.Hinweis->text().isEmpty()) << "the notice goes once the factors are right";

    form.show();
    clickItem(form.RadioGroup2, 0);
    for (const char *bad : {"0", "-2", "F", "1,1,1"}) {
        form.Edit16->setText(QString::fromUtf8(bad));
        form.Button3->click();
        EXPECT_DOUBLE_EQ(record(2).fgesWB.fges, 1.2) << bad;
    }
    form.Edit16->clear();
    form.Button3->click();
    EXPECT_EQ(record(2).fgesWB.fges, 1) << "an empty F reads as 1";
}

TEST_F(FactorWindow, FBelowOneIsKeptWithANotice)
{
    clickItem(form.RadioGroup2, 0);
    form.Edit16->setText(QStringLiteral("0,95"));
    form.Button1->click();
    EXPECT_EQ(record(2).fgesWB.fges, 0.95);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].text, "0,950");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], textstr[358] + "0,950 < 1");
}

// An existing layer shows its factors so that they read back unchanged, and its mode and
// joints item without running their handlers.
TEST_F(FactorWindow, AnExistingLayerShowsItsOwnValues)
{
    Tfges &f = record(3).fgesWB;
    f.fges = 1.2345;
    f.fgesAuswahl = FgesDirekt;
    f.fFugenwahl = 2;
    f.fFugen = 1.08;
    f.fAlterung = 1.0125;
    inputs(3) = record(3);
    ws->SPlatz = 2;
    form.fillForLayer(false);
    EXPECT_EQ(form.Edit16->text(), "1,2345");
    EXPECT_EQ(form.Edit3->text(), "1,0800");
    EXPECT_EQ(form.Edit6->text(), "1,0125");
    EXPECT_EQ(form.RadioGroup2->itemIndex(), FgesDirekt);
    EXPECT_EQ(form.RadioGroup1->itemIndex(), 2);
    EXPECT_EQ(record(3).fgesWB.fFugen, 1.08) << "showing the joints item changes nothing";
    EXPECT_TRUE(form.Edit16->isEnabled());

    // The window works on its layer whichever row is chosen meanwhile.
    ws->SPlatz = 0;
    form.Button1->click();
    EXPECT_EQ(record(3).fgesWB.fges, 1.2345);
    EXPECT_EQ(record(1).fgesWB.fges, 1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].row, 2);
}

TEST_F(FactorWindow, ANewLayerShowsNoModeAndNoJointsItem)
{
    EXPECT_EQ(form.RadioGroup2->itemIndex(), -1);
    EXPECT_EQ(form.RadioGroup1->itemIndex(), -1);
    EXPECT_FALSE(form.Edit16->isEnabled());
    EXPECT_FALSE(form.Edit1->isEnabled());
    EXPECT_EQ(form.Edit16->text(), "1,000");
    EXPECT_EQ(form.Edit1->text(), "1,0000");
}

// The window belongs to the component it was filled for: after a switch to another one it
// writes nothing into that one's layers and hides.
TEST_F(FactorWindow, AfterAComponentSwitchNothingIsWritten)
{
    clickItem(form.RadioGroup2, 0);
    form.Edit16->setText(QStringLiteral("1,3"));
    ws->Componente = 1;
    clickItem(form.RadioGroup1, 0);
    EXPECT_FALSE(form.isVisible());
    form.show();
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(record(2).fgesWB.fges, 1);
    EXPECT_EQ(record(2).fgesWB.fFugen, 1);
}

// Removing a layer in the layer table moves the layers behind it up a row: the window
// filled for layer 2 writes nothing into layer 3, which now stands in its row.
TEST_F(FactorWindow, AfterALayerIsRemovedNothingGoesIntoTheLayerMovedUp)
{
    clickItem(form.RadioGroup2, 0);
    form.Edit16->setText(QStringLiteral("1,3"));
    ASSERT_TRUE(removeLayer(*ws, 1));
    const Daemmstoff before = record(2);
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(std::memcmp(&before, &record(2), sizeof before), 0);
    EXPECT_EQ(form.layerRow(), -1);
}

// Another project opened in the slot of the same number, with as many layers: the window
// of the earlier project writes nothing into it.
TEST_F(FactorWindow, AfterAnotherProjectIsOpenedNothingIsWritten)
{
    clickItem(form.RadioGroup2, 0);
    form.Edit16->setText(QStringLiteral("1,3"));
    ws->resetForNewProject();
    ws->Datensatz.Schichtanzahl = 3;
    for (int slot = 1; slot <= 3; ++slot)
        record(slot) = newLayer(u"Schaumglas");
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(record(2).fgesWB.fges, 1);
}

TEST_F(FactorWindow, CancelWritesNothingMore)
{
    clickItem(form.RadioGroup2, 0);
    form.Edit16->setText(QStringLiteral("1,3"));
    form.Button2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(record(2).fgesWB.fges, 1);
    EXPECT_TRUE(taken.empty());
}

} // namespace
} // namespace quilora
