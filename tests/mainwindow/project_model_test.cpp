#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/MessageTable.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "reports/TForm13.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace quilora {
namespace {

using ProjectModel = testing::StartedMainWindow;

QStringList nodeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// Points the program folder at the one that holds the program's pictures while it lives.
struct ProgramPictures {
    ProgramPictures() { overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/")); }
    ~ProgramPictures() { overrideApplicationfolder({}); }
    ProgramPictures(const ProgramPictures &) = delete;
    ProgramPictures &operator=(const ProgramPictures &) = delete;
};

int usedSlots(const WorkingSet &ws, int variant)
{
    int used = 0;
    for (int k = 0; k <= letzteKomponente; ++k)
        used += belegt((*ws.Datavariantsdataset)[variant][k]) ? 1 : 0;
    return used;
}

QImage iconImage(const QIcon &icon, QIcon::Mode mode)
{
    return icon.pixmap(componentIconSize, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage programImage(std::string_view file)
{
    const QImage image(Applicationfolder() +
                       QString::fromUtf8(file.data(), qsizetype(file.size())));
    EXPECT_FALSE(image.isNull()) << file;
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage shownImage(const QLabel *field)
{
    return field->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A left click on a node, as the mouse gives it.
void clickNode(QTreeWidget *tree, int index)
{
    const QPoint centre = tree->visualItemRect(tree->topLevelItem(index)).center();
    const QPointF global = tree->viewport()->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
}

// Replaces a field's text the way typing does.
void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    edit->insert(text);
}

TEST_F(ProjectModel, NewComponentsGetTheirTypeNameKeyAndSlot)
{
    form->newComponent(0);
    form->newComponent(1);
    form->newComponent(0);
    EXPECT_EQ(
        nodeTexts(form->TreeView1),
        (QStringList{QStringLiteral("Rohr"), QStringLiteral("Wand"), QStringLiteral("Rohr")}));
    const char16_t *keys[] = {u"Pipe", u"Wall", u"Pipe"};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(readText(slot(0, c).Komponente), keys[c]) << c;
        EXPECT_EQ(form->TreeView1->topLevelItem(c)->data(0, Qt::UserRole).toInt(), c == 1 ? 1 : 0);
    }
    EXPECT_FALSE(belegt(slot(0, 3)));
    EXPECT_EQ(ws->Componente, 2);
    EXPECT_EQ(ws->Datengeometrie, GeoRohr);
    EXPECT_EQ(ws->Datenberechnung, 1);
    // The empty-project look is lifted.
    EXPECT_FALSE(form->Label31->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel3->isEnabled());
}

// Each button makes its kind: the name of the interface language, the key, the type index
// that the switch reads, both pictures, the geometry's page and its first calculation type.
TEST_F(ProjectModel, EachKindGetsItsNameKeyPicturesAndFirstCalculationType)
{
    const ProgramPictures pictures;
    struct Case {
        int type;
        const char16_t *key;
        const char *name;
        QComboBox *TForm1::*list;
    };
    const Case cases[] = {
        {0, u"Pipe", "Rohr", &TForm1::Combobox1},
        {1, u"Wall", "Wand", &TForm1::ComboBox14},
        {2, u"Duct", "Kanal", &TForm1::ComboBox17},
        {3, u"Cylinder", "Zylinder", &TForm1::ComboBox14},
        {4, u"Cube", "Quader", &TForm1::ComboBox14},
        {5, u"Sphere", "Kugel", &TForm1::ComboBox14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->newComponent(c.type);
        QTreeWidgetItem *node = form->TreeView1->topLevelItem(c.type);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(0).toStdString(), textstr[302 + c.type]);
        EXPECT_EQ(node->text(0), QString::fromLatin1(c.name));
        EXPECT_EQ(node->data(0, Qt::UserRole).toInt(), c.type);
        EXPECT_EQ(iconImage(node->icon(0), QIcon::Normal),
                  programImage(componentIconFile(c.type, false)));
        EXPECT_EQ(iconImage(node->icon(0), QIcon::Selected),
                  programImage(componentIconFile(c.type, true)));
        EXPECT_EQ(readText(slot(0, c.type).Komponente), c.key);
        EXPECT_EQ(readText(slot(0, c.type).Name), node->text(0).toStdU16String());
        EXPECT_EQ(ws->Componente, c.type);
        EXPECT_EQ(ws->Datengeometrie, c.type + 1);
        EXPECT_EQ(ws->Datenberechnung, 1);
        EXPECT_TRUE((form.get()->*c.list)->isVisibleTo(form.get()));
        EXPECT_EQ((form.get()->*c.list)->currentIndex(), 0);
    }
}

TEST_F(ProjectModel, TheComponentLimitStopsNewComponentsAndDuplicates)
{
    for (int i = 0; i < 19; ++i)
        form->newComponent(i % 6);
    form->Button9Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 20);
    EXPECT_TRUE(belegt(slot(0, 19)));

    form->Memo2->setPlainText(QStringLiteral("alt"));
    form->newComponent(2);
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 20);
    EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
    form->Button9Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 20);
    EXPECT_FALSE(belegt(slot(0, 20)));
}

TEST_F(ProjectModel, DeletingMovesTheFollowingComponentsForwardInBothVariants)
{
    struct Case {
        const char *name;
        int deleted;
        QStringList remaining;
    };
    const Case cases[] = {
        {"first", 0, {QStringLiteral("Wand"), QStringLiteral("Kanal")}},
        {"middle", 1, {QStringLiteral("Rohr"), QStringLiteral("Kanal")}},
        {"last", 2, {QStringLiteral("Rohr"), QStringLiteral("Wand")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->ffnen1Click();
        for (int type : {0, 1, 2})
            form->newComponent(type);
        // The header is typed while the last component is shown, so only slot [0][0]
        // carries it.
        form->Edit2->setText(QStringLiteral("A-4711"));
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        form->Button8Click(); // the Alternative receives copies
        form->PageControl1->setCurrentWidget(form->TabSheet1);
        form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(c.deleted));
        form->Button4Click();
        form->Button10Click();

        EXPECT_EQ(nodeTexts(form->TreeView1), c.remaining);
        const char16_t *keys[] = {u"Pipe", u"Wall", u"Duct"};
        int expected = 0;
        for (int k = 0; k < 2; ++k, ++expected) {
            if (expected == c.deleted)
                ++expected;
            EXPECT_EQ(readText(slot(0, k).Komponente), keys[expected]) << k;
            EXPECT_EQ(readText(slot(1, k).Komponente), keys[expected]) << k;
        }
        for (int k = 2; k <= letzteKomponente; ++k) {
            EXPECT_FALSE(belegt(slot(0, k))) << k;
            EXPECT_FALSE(belegt(slot(1, k))) << k;
        }
        EXPECT_EQ(readText(slot(0, 0).Auftragsnummer), u"A-4711");
        EXPECT_EQ(form->Edit2->text(), QStringLiteral("A-4711"));
        EXPECT_EQ(ws->Componente, 0);
    }
}

// A project opened from a file may use all 31 slots; deleting one frees the last slot of
// both variants, so that the project reopens with one component less and no ghost.
TEST_F(ProjectModel, DeletingFromAFullProjectFreesTheLastSlots)
{
    for (int v : {0, 1}) {
        for (int k = 0; k <= letzteKomponente; ++k) {
            TDatensatz &record = (*ws->Datavariantsdataset)[v][k];
            writeText(record.Komponente, u"Pipe");
            writeText(record.Name, u"Leitung " + std::u16string(1, char16_t(u'A' + k)));
        }
    }
    form->Dataseteinlesen();
    ASSERT_EQ(form->TreeView1->topLevelItemCount(), letzteKomponente + 1);
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(5));
    form->Button10Click();

    EXPECT_EQ(form->TreeView1->topLevelItemCount(), letzteKomponente);
    for (int v : {0, 1}) {
        EXPECT_EQ(usedSlots(*ws, v), letzteKomponente) << v;
        EXPECT_FALSE(belegt(slot(v, letzteKomponente))) << v;
        EXPECT_EQ(readText(slot(v, 5).Name), u"Leitung G") << v;
        EXPECT_EQ(readText(slot(v, letzteKomponente - 1).Name), u"Leitung _") << v;
    }
}

// The copy is the whole record under the same name; the Alternative gets nothing.
TEST_F(ProjectModel, DuplicateCopiesTheWholeRecordUnderTheSameName)
{
    form->newComponent(0);
    form->newComponent(1);
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->Button4Click();
    form->Edit31->setText(QStringLiteral("60,3"));
    form->Edit14->setText(QStringLiteral("80"));
    form->Button4Click();
    form->Button9Click();

    EXPECT_EQ(
        nodeTexts(form->TreeView1),
        (QStringList{QStringLiteral("Rohr"), QStringLiteral("Wand"), QStringLiteral("Rohr")}));
    EXPECT_EQ(form->TreeView1->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(ws->Componente, 2);
    EXPECT_EQ(readText(slot(0, 2).Komponente), u"Pipe");
    EXPECT_DOUBLE_EQ(slot(0, 2).dRohr, 0.0603);
    EXPECT_DOUBLE_EQ(slot(0, 2).TInnen, 80);
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("60,300"));
    EXPECT_FALSE(belegt(slot(1, 2)));
}

TEST_F(ProjectModel, DeletingTheOnlyComponentLeavesAnEmptyTree)
{
    const ProgramPictures pictures;
    ProgramWindows windows(*ws, *form);
    form->newComponent(3);
    form->Button10Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(belegt(slot(0, 0)));
    // Both sketch places show the empty pictures.
    EXPECT_EQ(shownImage(form->Image1), programImage(emptySmallPictureFile));
    EXPECT_EQ(shownImage(form->Form13->Image1), programImage(emptyLargePictureFile));
    // The empty-project look is not set again.
    EXPECT_FALSE(form->Label31->isVisibleTo(form.get()));
}

TEST_F(ProjectModel, CopiesReachTheAlternativeOnlyThroughTheCopyButtons)
{
    form->newComponent(0);
    form->newComponent(1);
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    EXPECT_EQ(nodeTexts(form->TreeView2), nodeTexts(form->TreeView1));
    EXPECT_EQ(ws->Variante, 1);
    EXPECT_EQ(ws->Componente, 0);

    form->TreeView2->setCurrentItem(form->TreeView2->topLevelItem(1));
    form->Button19Click();
    EXPECT_TRUE(belegt(slot(1, 1)));
    EXPECT_EQ(readText(slot(1, 1).Komponente), u"Wall");

    form->Button8Click();
    EXPECT_EQ(readText(slot(1, 0).Komponente), u"Pipe");
    EXPECT_FALSE(belegt(slot(1, 2)));

    form->PageControl1->setCurrentWidget(form->TabSheet1);
    EXPECT_EQ(ws->Variante, 0);
}

TEST_F(ProjectModel, NewProjectEmptiesEverythingAndKeepsTheScreen)
{
    form->newComponent(0);
    form->Edit1->setText(QStringLiteral("Kraftwerk"));
    form->ffnen1Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(belegt(slot(0, 0)));
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_TRUE(form->Label31->isVisibleTo(form.get()));
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Quilora          Aktuelles Projekt:      Unbenannte Berechnung"));
    EXPECT_TRUE(form->Neueingabe);
}

// A new project shows nothing that a run of the project before calculated: no heat flow,
// surface temperature, insulation surface or notice of that run, for a pipe and for a wall.
TEST_F(ProjectModel, NewProjectShowsNoResultOfTheProjectBefore)
{
    for (int typeIndex : {0, 1}) {
        SCOPED_TRACE(typeIndex);
        form->newComponent(typeIndex);
        oneLayerWarmPipe();
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
        ASSERT_FALSE(form->Edit13->text().isEmpty());
        ASSERT_FALSE((typeIndex == 0 ? form->Edit16 : form->Edit19)->text().isEmpty());
        ASSERT_FALSE((typeIndex == 0 ? form->Edit69 : form->Edit68)->text().isEmpty());

        form->ffnen1Click();
        for (const QLineEdit *shown :
             {form->Edit13, form->Edit16, form->Edit17, form->Edit18, form->Edit19, form->Edit32,
              form->Edit43, form->Edit44, form->Edit45, form->Edit58, form->Edit68, form->Edit69,
              form->Edit65})
            EXPECT_TRUE(shown->text().isEmpty()) << shown->objectName().toStdString();
        EXPECT_FALSE(ws->ErgebnisseAktuell);
    }
}

// The whole refresh chain in the real window: values typed into one component survive a
// switch to another component and back.
TEST_F(ProjectModel, TypedValuesSurviveASwitchAndBack)
{
    form->newComponent(0);
    form->Edit31->setText(QStringLiteral("60,3"));
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Button1Click();
    form->newComponent(1);
    EXPECT_EQ(ws->Componente, 1);

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->Button4Click();
    EXPECT_EQ(ws->Componente, 0);
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("60,300"));
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("80,0"));
    EXPECT_EQ(form->Edit15->text(), QStringLiteral("10,0"));
    EXPECT_DOUBLE_EQ(slot(0, 0).dRohr, 0.0603);
}

// The largest product thickness per layer travels in its component's record: the refresh
// chain stores it with the component, a switch loads the other component's limits (none for
// a new one), and a new project has none.
TEST_F(ProjectModel, ProductThicknessLimitsFollowTheirComponent)
{
    form->newComponent(0);
    ws->Datensatz.ExistDicke[1][0].d = 0.08;
    ws->Datensatz.ExistDicke[1][0].p1 = 6;
    form->Button1Click();
    form->newComponent(1);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
    ws->Datensatz.ExistDicke[1][0].d = 0.12;
    form->Button1Click();

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->Button4Click();
    ASSERT_EQ(ws->Componente, 0);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.08);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].p1, 6.0);
    EXPECT_EQ(slot(0, 1).ExistDicke[1][0].d, 0.12);

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->Button4Click();
    ASSERT_EQ(ws->Componente, 1);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.12);
    EXPECT_EQ(slot(0, 0).ExistDicke[1][0].d, 0.08);

    form->ffnen1Click();
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
    EXPECT_EQ(slot(0, 0).ExistDicke[1][0].d, 0.0);
}

// Layers without a position class have no construction sketch: the switch shows the empty
// picture and keeps the layers that the record holds, also through the stores of later
// switches.
TEST_F(ProjectModel, TheSwitchKeepsTheLayerCountOfTheRecord)
{
    const ProgramPictures pictures;
    form->newComponent(0);
    form->newComponent(1);
    TDatensatz &pipe = (*ws->Datavariantsdataset)[0][0];
    pipe.Schichtanzahl = 2;
    writeText(pipe.Schicht[1].nam, u"Mineralwolle");
    writeText(pipe.Schicht[2].nam, u"Schaumglas");
    pipe.Schichtdicke[1] = 0.05;
    pipe.Schichtdicke[2] = 0.03;

    for (int node : {0, 1, 0}) {
        form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(node));
        form->Button4Click();
    }
    EXPECT_EQ(ws->Componente, 0);
    EXPECT_EQ(ws->Schichtanzahl, 2);
    EXPECT_EQ(slot(0, 0).Schichtanzahl, 2);
    EXPECT_EQ(form->ListBox1->count(), 2);
    EXPECT_EQ(form->Image1->pixmap().size(),
              QSize(emptySmallPictureWidth, emptySmallPictureHeight));
}

// The refresh notes on the sketch that the results can be clicked; the next switch starts
// from the component's sketch again.
TEST_F(ProjectModel, TheRefreshNotesOnTheSketchThatTheResultsCanBeClicked)
{
    const ProgramPictures pictures;
    form->newComponent(0);
    EXPECT_EQ(form->sketchNote.toStdString(), textstr[112]);
    EXPECT_NE(shownImage(form->Image1), programImage(emptySmallPictureFile));
    form->Button6Click();
    EXPECT_TRUE(form->sketchNote.isEmpty());
    EXPECT_EQ(shownImage(form->Image1),
              form->sketchSmall.toImage().convertToFormat(QImage::Format_ARGB32));
}

// Switching to a component whose inputs are refused leaves no drawing of the component
// shown before: both sketch places start from the component's sketches.
TEST_F(ProjectModel, TheSwitchClearsTheDrawingOfTheComponentBefore)
{
    const ProgramPictures pictures;
    ProgramWindows windows(*ws, *form);
    form->newComponent(0);
    form->newComponent(0);
    form->Form13->neuesBild(QPixmap(10, 10));
    form->Form13->zeichnen();
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->Button6Click();
    EXPECT_EQ(shownImage(form->Form13->Image1),
              form->sketchLarge.toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(shownImage(form->Image1),
              form->sketchSmall.toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(form->sketchLarge.size(), QSize(1000, 700));
}

// The refresh chain as the user drives it: the new-component buttons, the first calculation
// type, typed values, the calculate button and clicks on tree nodes.
TEST_F(ProjectModel, TheRefreshChainThroughTheWidgets)
{
    form->show();
    form->BitBtn15->click(); // new pipe
    ASSERT_EQ(ws->Datengeometrie, GeoRohr);
    EXPECT_EQ(ws->Datenberechnung, 1);
    EXPECT_EQ(form->Combobox1->currentIndex(), 0);
    // Medium, climate and cladding as their source windows leave them.
    ws->Datensatz.Medium = 1;
    form->Edit59->setText(QStringLiteral("Aluminium"));
    form->Edit60->setText(QStringLiteral("Wasser"));
    form->Edit61->setText(QStringLiteral("Innenraum"));
    type(form->Edit31, QStringLiteral("60,3"));
    type(form->Edit14, QStringLiteral("80"));
    type(form->Edit15, QStringLiteral("10"));
    type(form->Edit34, QStringLiteral("25"));
    form->Button1->click();
    ASSERT_FALSE(form->Edit16->text().isEmpty()) << form->Edit65->text().toStdString();
    const QString heatFlow = form->Edit16->text();

    form->BitBtn16->click(); // new wall
    EXPECT_EQ(ws->Componente, 1);
    EXPECT_EQ(ws->Datengeometrie, GeoWand);
    EXPECT_TRUE(form->ComboBox14->isVisibleTo(form.get()));

    clickNode(form->TreeView1, 0);
    EXPECT_EQ(ws->Componente, 0);
    EXPECT_EQ(ws->Datengeometrie, GeoRohr);
    EXPECT_TRUE(form->Combobox1->isVisibleTo(form.get()));
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("60,300"));
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("80,0"));
    EXPECT_EQ(form->Edit15->text(), QStringLiteral("10,0"));
    EXPECT_DOUBLE_EQ(slot(0, 0).dRohr, 0.0603);
    EXPECT_DOUBLE_EQ(slot(0, 0).Laenge, 25);
    // The refresh calculated the pipe again, with the same result.
    EXPECT_EQ(form->Edit16->text(), heatFlow);

    clickNode(form->TreeView1, 1);
    EXPECT_EQ(ws->Componente, 1);
    EXPECT_EQ(ws->Datengeometrie, GeoWand);
    EXPECT_EQ(readText(slot(0, 1).Komponente), u"Wall");
}

// A cold pipe needs the ambient humidity; what the user types there must survive the refresh
// that every selection runs, also in a new project.
TEST_F(ProjectModel, AmbientHumidityOfAColdObjectSurvivesTheRefresh)
{
    form->newComponent(0);
    ws->Datensatz.Medium = 1;
    form->Edit59->setText(QStringLiteral("Aluminium"));
    form->Edit60->setText(QStringLiteral("Kaltwasser"));
    form->Edit61->setText(QStringLiteral("Innenraum"));
    form->Edit14->setText(QStringLiteral("6"));
    form->Edit15->setText(QStringLiteral("25"));
    form->Button4Click();
    form->Edit20->setText(QStringLiteral("60"));
    form->Button4Click();
    EXPECT_EQ(form->Edit20->text(), QStringLiteral("60,000"));
    EXPECT_DOUBLE_EQ(ws->RelFeuchteAussen, 60);
    // The run was not refused: its result listing starts with the results heading.
    EXPECT_TRUE(form->Memo2->toPlainText().startsWith(QString::fromStdString(textstr[308])));
}

} // namespace
} // namespace quilora
