// Values of every component survive what moves them between the window and the project:
// switches, Save, Open and Delete.

#include "MainWindowFixture.h"
#include "WindowScreen.h"

#include "engine/RecordText.h"
#include "platform/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace quilora {
namespace {

class ComponentRoundTrip : public testing::StartedMainWindow {
protected:
    // Makes component `index` of the Situation current, as a click on its node does.
    void select(int index)
    {
        form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(index));
        form->Button4Click();
    }

    // A new sphere of 1 m with water inside, 50 mm of insulation and a cladding of emissivity
    // 0,9.
    void newInsulatedSphere()
    {
        form->newComponent(5); // sphere
        ws->Datensatz.Medium = ws->aktuellerSlot().Medium = ws->Medium = 1;
        ws->Datenmantel.Strahlungskoeff = 0.9;
        ws->Datenmantel.CStrahlung = 4.0;
        form->Edit60->setText(QStringLiteral("Wasser"));
        form->Edit61->setText(QStringLiteral("Innenraum"));
        form->Edit59->setText(QStringLiteral("Aluminium"));
        form->Edit64->setText(QStringLiteral("0,9"));
        Daemmstoff &layer = ws->Datensatz.Schicht[1];
        layer.Fkt = FktKonstant;
        layer.koeff1 = 0.04;
        layer.maxTempInnen = layer.maxTempAussen = 1000;
        layer.fgesWB.fges = 1;
        writeText(layer.nam, u"Mineralwolle");
        ws->Datensatz.Schichtdicke[1] = 0.05;
        ws->Datensatz.Schichtanzahl = ws->Schichtanzahl = 1;
        form->ListBox1->addItem(QStringLiteral("Mineralwolle"));
        form->ListBox2->addItem(QStringLiteral("50,00"));
    }

    void saveAndOpen()
    {
        const QString file = files.filePath(QStringLiteral("Anlage.qlp"));
        scripted.queueFileName(file);
        form->Speichernunter1Click();
        scripted.queueFileName(file);
        form->OeffnenClick();
        ASSERT_EQ(scripted.unanswered(), 0);
    }

    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
    QTemporaryDir files;
};

// Two pipes with their own flows and outer coefficients keep them through Save and Open,
// also when the first one is clicked after opening.
TEST_F(ComponentRoundTrip, OpenKeepsTheFlowAndOuterCoefficientOfEveryPipe)
{
    form->newComponent(0);
    form->Edit33->setText(QStringLiteral("500"));
    outerCoefficientGiven(QStringLiteral("12,5"));
    form->Button1Click();
    form->newComponent(0);
    form->Edit33->setText(QStringLiteral("300"));
    outerCoefficientGiven(QStringLiteral("20"));
    form->Button1Click();
    ASSERT_DOUBLE_EQ(slot(0, 0).Massenstrom, 500);
    ASSERT_DOUBLE_EQ(slot(0, 1).Massenstrom, 300);

    saveAndOpen();
    select(0);

    EXPECT_DOUBLE_EQ(slot(0, 0).Massenstrom, 500);
    EXPECT_DOUBLE_EQ(slot(0, 0).AlphaAussen, 12.5);
    EXPECT_EQ(slot(0, 0).Geometrie, GeoRohr);
    EXPECT_EQ(form->Edit33->text(), QStringLiteral("500,000"));
    EXPECT_EQ(form->Edit24->text(), QStringLiteral("12,500"));
    EXPECT_DOUBLE_EQ(slot(0, 1).Massenstrom, 300);
    EXPECT_DOUBLE_EQ(slot(0, 1).AlphaAussen, 20);
}

// Deleting a pipe in front of a duct makes the duct current with its own flow, which the
// next calculation keeps.
TEST_F(ComponentRoundTrip, DeletingAPipeKeepsTheFlowOfTheDuctBehindIt)
{
    form->newComponent(0);
    form->newComponent(2);
    form->Edit9->setText(QStringLiteral("800"));
    form->Button1Click();
    ASSERT_DOUBLE_EQ(slot(0, 1).Massenstrom, 800);

    select(0);
    form->Button10Click();

    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(readText(slot(0, 0).Komponente), u"Duct");
    EXPECT_EQ(ws->Datengeometrie, GeoKanal);
    EXPECT_DOUBLE_EQ(slot(0, 0).Massenstrom, 800);
    EXPECT_EQ(form->Edit9->text(), QStringLiteral("800,000"));
    form->Button1Click();
    EXPECT_DOUBLE_EQ(slot(0, 0).Massenstrom, 800);
}

// One component of each geometry with values in its fields. Save and Open keep what was
// typed; after that, switching through all of them, Save, Open and deleting a neighbour
// leave every record byte for byte as it was.
TEST_F(ComponentRoundTrip, EveryGeometryKeepsEveryBoundFieldThroughSwitchSaveOpenAndDelete)
{
    struct Typed {
        double TInnen, TAussen, Massenstrom, AlphaAussen;
    };
    std::vector<Typed> typed;
    for (int typeIndex : {0, 1, 2, 3, 4, 5}) {
        form->newComponent(typeIndex);
        // The outer coefficient given freely, so that it is an input of the component.
        form->ComboBox2->setCurrentIndex(6);
        form->Oberflaechenfuehrung();
        const double n = typeIndex + 1;
        const std::pair<QLineEdit *, double> values[] = {
            {form->Edit14, 60 + n},     {form->Edit15, 10 + n},     {form->Edit31, 50 + n},
            {form->Edit34, 20 + n},     {form->Edit33, 400 + n},    {form->Edit9, 700 + n},
            {form->Edit24, 9 + n},      {form->Edit46, 11 + n},     {form->Edit23, n},
            {form->Edit48, 2 + n / 10}, {form->Edit49, 3 + n / 10}, {form->Edit50, 4 + n / 10},
            {form->Edit51, 5 + n / 10}, {form->Edit42, 4000 + n},   {form->Edit26, 4 + n / 100},
            {form->Edit27, 900 + n},    {form->Edit22, 1 + n / 10}, {form->Edit20, 50 + n},
        };
        for (const auto &[edit, value] : values)
            edit->setText(QString::number(value).replace(QLatin1Char('.'), QLatin1Char(',')));
        form->Button1Click();
        const bool pipe = typeIndex == 0;
        const bool duct = typeIndex == 2;
        typed.push_back({60 + n, 10 + n,
                         pipe   ? 400 + n
                         : duct ? 700 + n
                                : 0,
                         pipe ? 9 + n : 11 + n});
    }

    saveAndOpen();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(::testing::Message() << "component " << k);
        EXPECT_EQ(slot(0, k).Geometrie, k + 1);
        EXPECT_DOUBLE_EQ(slot(0, k).TInnen, typed[k].TInnen);
        EXPECT_DOUBLE_EQ(slot(0, k).TAussen, typed[k].TAussen);
        EXPECT_DOUBLE_EQ(slot(0, k).Massenstrom, typed[k].Massenstrom);
        EXPECT_DOUBLE_EQ(slot(0, k).AlphaAussen, typed[k].AlphaAussen);
    }

    for (int k = 0; k < 6; ++k)
        select(k);
    std::vector<std::unique_ptr<TDatensatz>> before;
    for (int k = 0; k < 6; ++k)
        before.push_back(std::make_unique<TDatensatz>(slot(0, k)));
    const auto expectUnchanged = [&](int slotIndex, int original) {
        SCOPED_TRACE(::testing::Message() << "component " << original);
        EXPECT_EQ(std::memcmp(&slot(0, slotIndex), before[original].get(), sizeof(TDatensatz)), 0);
    };

    saveAndOpen();
    for (int k = 5; k >= 0; --k)
        select(k);
    for (int k = 0; k < 6; ++k)
        expectUnchanged(k, k);

    // The wall goes; it is the neighbour of the pipe and the duct.
    select(1);
    form->Button10Click();
    for (int k = 0; k < 5; ++k)
        select(k);
    expectUnchanged(0, 0);
    for (int k = 1; k < 5; ++k)
        expectUnchanged(k, k + 1);
}

// The area of a body is computed from its dimensions; the rounded text it shows is not read
// back, so calculating twice gives the same heat flow.
TEST_F(ComponentRoundTrip, ABodyKeepsItsComputedAreaFromOneCalculationToTheNext)
{
    newInsulatedSphere();
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Button1Click();
    const QString first = form->Edit19->text();
    ASSERT_FALSE(first.isEmpty()) << form->Edit65->text().toStdString();
    form->Button1Click();
    EXPECT_EQ(form->Edit19->text(), first);
    EXPECT_DOUBLE_EQ(slot(0, 0).Flaeche, std::numbers::pi);
    EXPECT_EQ(form->Edit39->text(), QStringLiteral("3,14"));
}

// An area typed for a vessel is its input: it stays through laying changes, Save and Open,
// while a component made after it computes its own from its dimensions.
TEST_F(ComponentRoundTrip, AVesselKeepsItsTypedAreaWhileANewOneComputesItsOwn)
{
    newInsulatedSphere();
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Edit39->setText(QStringLiteral("5"));
    form->Button1Click();
    ASSERT_FALSE(form->Edit19->text().isEmpty()) << form->Edit65->text().toStdString();
    const int laying = form->ComboBox2->currentIndex();
    for (int other : {0, 1, 4, laying}) {
        SCOPED_TRACE(other);
        form->ComboBox2->setCurrentIndex(other);
        emit form->ComboBox2->activated(other);
        EXPECT_TRUE(form->Edit39->isEnabled());
        EXPECT_EQ(form->Edit39->text(), QStringLiteral("5,00"));
        EXPECT_DOUBLE_EQ(ws->Datensatz.Flaeche, 5);
    }

    // A cylinder of D = H = 1 m: π·D·(D/2 + H).
    form->newComponent(3);
    form->Button1Click();
    EXPECT_DOUBLE_EQ(ws->Datensatz.Flaeche, std::numbers::pi * 1.5);
    EXPECT_EQ(form->Edit39->text(), QStringLiteral("4,71"));

    saveAndOpen();
    select(0);
    EXPECT_EQ(testing::shownNumber(form->Edit39->text()), 5);
    EXPECT_DOUBLE_EQ(slot(0, 0).Flaeche, 5);
    // The cylinder's computed area still follows its diameter after the load.
    select(1);
    form->Edit62->setText(QStringLiteral("2"));
    form->Button1Click();
    EXPECT_DOUBLE_EQ(slot(0, 1).Flaeche, std::numbers::pi * 2 * 2);
}

// A refused calculation shows no result of the component calculated before it, the surface
// temperature included.
TEST_F(ComponentRoundTrip, ARefusedCalculationShowsNoResultOfAnotherComponent)
{
    form->newComponent(0); // a pipe without inputs: the check refuses it
    newInsulatedSphere();
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Button1Click();
    ASSERT_FALSE(form->Edit13->text().isEmpty()) << form->Edit65->text().toStdString();
    ASSERT_FALSE(form->Edit19->text().isEmpty());

    select(0);
    ASSERT_EQ(ws->Datengeometrie, GeoRohr);
    EXPECT_FALSE(form->Edit65->text().isEmpty());
    for (const QLineEdit *result :
         {form->Edit13, form->Edit16, form->Edit17, form->Edit18, form->Edit19, form->Edit32,
          form->Edit43, form->Edit44, form->Edit45})
        EXPECT_TRUE(result->text().isEmpty()) << result->objectName().toStdString();
}

// Deleting a component shows the first one again without calculating it: it shows no heat
// flow, not even the one its slot kept from a calculation of inputs changed since.
TEST_F(ComponentRoundTrip, DeletingShowsNoHeatFlowOfEarlierInputs)
{
    newInsulatedSphere();
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Button1Click();
    ASSERT_FALSE(form->Edit19->text().isEmpty()) << form->Edit65->text().toStdString();

    form->Edit14->setText(QStringLiteral("300"));
    form->newComponent(1); // stores the sphere with its new medium temperature
    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 2);
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->Button10Click();

    ASSERT_EQ(ws->Datengeometrie, GeoKugel);
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("300,0"));
    for (const QLineEdit *result :
         {form->Edit13, form->Edit16, form->Edit17, form->Edit18, form->Edit19, form->Edit32,
          form->Edit43, form->Edit44, form->Edit45})
        EXPECT_TRUE(result->text().isEmpty()) << result->objectName().toStdString();
}

// A bare metal surface (emissivity 0) of 1 m at about 10 K above the air sits where natural
// convection changes its formula. The balance exists there: the run shows its numbers
// without a "No convergence" box and without an error.
TEST_F(ComponentRoundTrip, ASurfaceAtTheConvectionSwitchShowsItsBalanceWithoutABox)
{
    newInsulatedSphere();
    form->Edit64->setText(QStringLiteral("0"));
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Button1Click();
    EXPECT_EQ(ws->retcode, 0);
    for (const auto &shown : scripted.shown())
        EXPECT_NE(shown.kind, DialogKind::Warning);
    EXPECT_FALSE(form->Edit19->text().isEmpty());
    EXPECT_TRUE(std::isfinite(ws->Waermestrom));
    EXPECT_GT(ws->Waermestrom, 0);
}

} // namespace
} // namespace quilora
