#include "MainWindowFixture.h"

#include "../engine/RecordFixtures.h"
#include "engine/RecordText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace quilora {
namespace {

using ProjectReset = testing::MainWindowTest;

TEST_F(ProjectReset, EmptiesTheProjectTheTreesAndTheWindow)
{
    for (int v = 0; v <= 1; ++v) {
        for (int c = 0; c < 3; ++c)
            testing::fillValidPattern((*ws->Datavariantsdataset)[v][c], 3 * v + c);
    }
    for (QTreeWidget *tree : {form->TreeView1, form->TreeView2}) {
        for (const char *name : {"Rohr", "Wand"})
            new QTreeWidgetItem(tree, {QString::fromLatin1(name)});
    }
    form->ListBox1->addItem(QStringLiteral("Mineralwolle"));
    form->ComboBox17->setCurrentIndex(4);
    form->Edit34->setText(QStringLiteral("12"));
    form->Edit24->setText(QStringLiteral("10"));
    form->Edit14->setText(QStringLiteral("80"));
    form->Dateiname = QStringLiteral("alt.qlp");
    ws->Datengeometrie = 3;
    ws->TInnen = 80;

    form->Datensatzloeschen();

    for (int v = 0; v <= letzteVariante; ++v) {
        for (int c = 0; c <= letzteKomponente; ++c) {
            const TDatensatz &slot = (*ws->Datavariantsdataset)[v][c];
            ASSERT_FALSE(belegt(slot)) << v << "/" << c;
            ASSERT_EQ(slot.Berechnung, -1);
            ASSERT_EQ(slot.dRohr, 0.0);
        }
    }
    EXPECT_EQ(ws->Datensatz.dRohr, 0.1);
    EXPECT_EQ(ws->Datensatz.Laenge, 1.0);
    EXPECT_EQ(ws->Datensatz.berechnungsitem, -1);
    EXPECT_EQ(ws->Datengeometrie, 0);
    EXPECT_EQ(ws->TInnen, 0.0);
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(form->TreeView2->topLevelItemCount(), 0);
    EXPECT_EQ(form->ListBox1->count(), 0);
    EXPECT_EQ(form->ComboBox17->currentIndex(), 0);
    EXPECT_EQ(form->Edit34->text(), QStringLiteral("1"));
    for (QLineEdit *edit : {form->Edit24, form->Edit25, form->Edit46, form->Edit47})
        EXPECT_EQ(edit->text(), QStringLiteral("-"));
    EXPECT_EQ(form->Edit14->text(), QString());
    EXPECT_TRUE(form->Dateiname.isEmpty());
    EXPECT_EQ(ws->Variante, 1);
    EXPECT_EQ(ws->Componente, 0);
}

TEST_F(ProjectReset, ComponentResetKeepsTheHeaderAndTheSlotsName)
{
    ws->Variante = 0;
    ws->Componente = 2;
    TDatensatz &slot = ws->aktuellerSlot();
    writeText(slot.Komponente, u"Pipe");
    writeText(slot.Name, u"Dampfleitung");
    writeText(slot.Objektbezeichnung, u"Kraftwerk");
    slot.TInnen = 300;
    writeText(ws->Datensatz.Objektbezeichnung, u"Kraftwerk");
    writeText(ws->Datensatz.Name, u"Dampfleitung");
    ws->Datensatz.TInnen = 300;

    form->DatensatzloeschenKomponente();

    EXPECT_EQ(readText(ws->Datensatz.Objektbezeichnung), u"Kraftwerk");
    EXPECT_EQ(readText(ws->Datensatz.Name), u"");
    EXPECT_EQ(ws->Datensatz.berechnungsitem, 0);
    EXPECT_EQ(ws->Datensatz.LaengeW, 1.0);
    EXPECT_EQ(ws->Datensatz.TInnen, 0.0);
    EXPECT_EQ(readText(slot.Objektbezeichnung), u"Kraftwerk");
    EXPECT_EQ(readText(slot.Name), u"Dampfleitung");
    EXPECT_FALSE(belegt(slot));
    EXPECT_EQ(slot.TInnen, 0.0);
    EXPECT_EQ(slot.berechnungsitem, -1);
}

TEST_F(ProjectReset, ComponentFieldsResetLeavesLengthAndGeometry)
{
    form->Edit34->setText(QStringLiteral("12"));
    form->Edit10->setText(QStringLiteral("3"));
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit59->setText(QStringLiteral("Aluminium"));
    form->Edit47->setText(QStringLiteral("8"));
    form->Variable_Oberflaeche_loeschen();
    EXPECT_EQ(form->Edit34->text(), QStringLiteral("12"));
    EXPECT_EQ(form->Edit10->text(), QStringLiteral("3"));
    EXPECT_EQ(form->Edit14->text(), QString());
    EXPECT_EQ(form->Edit59->text(), QString());
    EXPECT_EQ(form->Edit47->text(), QStringLiteral("-"));
}

} // namespace
} // namespace quilora
