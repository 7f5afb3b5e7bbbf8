#include "MainWindowFixture.h"

#include "../engine/RecordFixtures.h"
#include "engine/RecordText.h"
#include "reports/TForm13.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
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
    // What the reset empties, what it gives a text, and what it leaves alone (the pipe's
    // results, the surface temperature).
    const QList<QLineEdit *> emptied = {
        form->Edit31, form->Edit14, form->Edit15, form->Edit23, form->Edit58, form->Edit39,
        form->Edit37, form->Edit33, form->Edit9,  form->Edit26, form->Edit18, form->Edit19,
        form->Edit41, form->Edit42, form->Edit35, form->Edit28, form->Edit27, form->Edit38,
        form->Edit30, form->Edit22, form->Edit64, form->Edit29, form->Edit21, form->Edit20,
        form->Edit48, form->Edit49, form->Edit67, form->Edit50, form->Edit51, form->Edit52,
        form->Edit53, form->Edit54, form->Edit59, form->Edit60, form->Edit61};
    const std::pair<QLineEdit *, QString> given[] = {
        {form->Edit34, QStringLiteral("1")}, {form->Edit24, QStringLiteral("-")},
        {form->Edit25, QStringLiteral("-")}, {form->Edit46, QStringLiteral("-")},
        {form->Edit47, QStringLiteral("-")}, {form->Edit16, QStringLiteral("9")},
        {form->Edit17, QStringLiteral("9")}, {form->Edit13, QStringLiteral("9")},
    };
    for (QLineEdit *edit : emptied)
        edit->setText(QStringLiteral("9"));
    for (const auto &[edit, text] : given)
        edit->setText(QStringLiteral("9"));
    form->ListBox1->addItem(QStringLiteral("Mineralwolle"));
    for (QComboBox *list :
         {form->ComboBox2, form->ComboBox13, form->ComboBox14, form->Combobox1, form->ComboBox17})
        list->setCurrentIndex(2);
    TForm13 drawing;
    drawing.Image1->setPixmap(QPixmap(10, 10));
    form->Form13 = &drawing;
    form->Dateiname = QStringLiteral("alt.qlp");
    ws->Datengeometrie = 3;
    ws->TInnen = 80;

    form->Datensatzloeschen();
    form->Form13 = nullptr;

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
    for (QComboBox *list :
         {form->ComboBox2, form->ComboBox13, form->ComboBox14, form->Combobox1, form->ComboBox17})
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
    for (QLineEdit *edit : emptied)
        EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
    for (const auto &[edit, text] : given)
        EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
    EXPECT_EQ(drawing.Image1->pixmap().size(), QSize(1000, 700));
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
