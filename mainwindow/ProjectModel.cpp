// The project of components in the Situation and the Alternative: creating, duplicating,
// deleting and copying components, the tab change and the new project.

#include "TForm1.h"

#include "engine/RecordReset.h"
#include "engine/WorkingSet.h"
#include "messages/TVersionSprache.h"
#include "platform/ComponentImageList.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramNameTexts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <cstring>
#include <memory>

namespace quilora {

namespace {

// The names of the six component types in the interface language.
constexpr int firstTypeNameMessage = 302;

void copyRecord(TDatensatz &to, const TDatensatz &from)
{
    if (&to != &from)
        std::memcpy(&to, &from, sizeof to);
}

} // namespace

QTreeWidgetItem *TForm1::appendNode(QTreeWidget *tree, const QString &name, int typeIndex)
{
    QTreeWidgetItem *node = componentNode(name, typeIndex);
    const QSignalBlocker quiet(tree);
    tree->addTopLevelItem(node);
    tree->setCurrentItem(node);
    return node;
}

QTreeWidgetItem *TForm1::componentNode(const QString &name, int typeIndex)
{
    auto *node = new QTreeWidgetItem(QStringList{name});
    node->setData(0, Qt::UserRole, typeIndex);
    node->setIcon(0, componentIcon(typeIndex, Applicationfolder()));
    return node;
}

void TForm1::newComponent(int typeIndex)
{
    Memo1->clear();
    Memo2->clear();
    if (TreeView1->topLevelItemCount() >= VersionSprache.Komponenten)
        return;
    const QString name = programNameText(firstTypeNameMessage + typeIndex).left(maxTextLength);
    QTreeWidgetItem *node = appendNode(TreeView1, name, typeIndex);
    ws.projektGeaendert();
    Datensatzablegen();
    ws.Variante = 0;
    ws.Componente = TreeView1->indexOfTopLevelItem(node);
    DatensatzloeschenKomponente();
    Variable_Oberflaeche_loeschen();
    // The area shown belongs to the component before: the new one computes its own.
    Edit39->clear();
    // The new component starts without layers: the refresh must not store the layer count
    // and the layer table of the component shown before into its slot.
    ws.Schichtanzahl = 0;
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4})
        list->clear();
    writeText(ws.Datensatz.Komponente, komponentenSchluessel(typeIndex + 1));
    writeText(ws.Datensatz.Name, name.toStdU16String());
    // The first calculation type of the geometry, then the refresh, which stores the new
    // component with its key and name into its slot.
    ws.Datengeometrie = typeIndex + 1;
    calculationButtonClick(0);
    Button4Click();
}

void TForm1::Button9Click()
{
    QTreeWidgetItem *selected = TreeView1->currentItem();
    if (!selected)
        return;
    // Duplicates count against the component limit like new components, so a project never
    // grows past the slots of a variant.
    if (TreeView1->topLevelItemCount() >= VersionSprache.Komponenten)
        return;
    const int source = ws.Componente;
    QTreeWidgetItem *node =
        appendNode(TreeView1, selected->text(0), selected->data(0, Qt::UserRole).toInt());
    ws.projektGeaendert();
    ws.Variante = 0;
    ws.Componente = TreeView1->indexOfTopLevelItem(node);
    TDatavariants &project = ws.projectForWriting();
    copyRecord(project[0][ws.Componente], project[0][source]);
    Datensatzeinlesen();
    Button4Click();
}

void TForm1::Button10Click()
{
    ws.Variante = 0;
    if (QTreeWidgetItem *selected = TreeView1->currentItem()) {
        const int position = TreeView1->indexOfTopLevelItem(selected);
        ws.Componente = position;
        ws.projektGeaendert();
        for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4})
            list->clear();
        ws.Schichtanzahl = 0;
        DatensatzloeschenKomponente();
        TDatavariants &project = ws.projectForWriting();
        auto header = std::make_unique<TDatensatz>();
        copyProjectHeader(*header, project[0][0]);
        for (int k = position; k < letzteKomponente; ++k) {
            copyRecord(project[0][k], project[0][k + 1]);
            copyRecord(project[1][k], project[1][k + 1]);
        }
        // The last slots are freed: they would otherwise hold a second copy of their
        // component, which comes back as a ghost node when the project is opened again.
        resetSlot(project[0][letzteKomponente]);
        resetSlot(project[1][letzteKomponente]);
        // The project header lives in slot [0][0], also when its component was deleted.
        copyProjectHeader(project[0][0], *header);
        Datensatzeinlesen();
        const QSignalBlocker quiet(TreeView1);
        delete selected;
    }
    if (TreeView1->topLevelItemCount() > 0) {
        {
            const QSignalBlocker quiet(TreeView1);
            TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
        }
        Button6Click();
        // The first component is shown without a calculation: the heat flows its slot kept may
        // stem from inputs changed since, so none is shown until it is calculated again.
        clearRunResults();
    } else {
        showEmptySketches();
    }
}

void TForm1::Button8Click()
{
    TDatavariants &project = ws.projectForWriting();
    for (int k = 0; k <= letzteKomponente; ++k)
        copyRecord(project[1][k], project[0][k]);
    ws.projektGeaendert();
    Datensatzeinlesen();
    Button4Click();
}

void TForm1::Button19Click()
{
    QTreeWidgetItem *selected = TreeView2->currentItem();
    if (!selected)
        return;
    ws.Componente = TreeView2->indexOfTopLevelItem(selected);
    TDatavariants &project = ws.projectForWriting();
    copyRecord(project[1][ws.Componente], project[0][ws.Componente]);
    ws.projektGeaendert();
    Datensatzeinlesen();
    Button4Click();
}

void TForm1::PageControl1Change()
{
    if (TreeView1->topLevelItemCount() == 0)
        return;
    if (PageControl1->currentWidget() == TabSheet2) {
        const QSignalBlocker quiet(TreeView2);
        TreeView2->clear();
        for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
            TreeView2->addTopLevelItem(TreeView1->topLevelItem(i)->clone());
        TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
    } else {
        const QSignalBlocker quiet(TreeView1);
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    }
    Button4Click();
}

void TForm1::ffnen1Click()
{
    {
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentWidget(TabSheet1);
    }
    Neueingabe = true;
    Edit65->clear();
    Memo1->clear();
    Memo2->clear();
    ws.Variante = 0;
    ws.Componente = 0;
    for (QLineEdit *edit :
         {Edit1, Edit2, Edit4, Edit7, Edit6, Edit5, Edit8, Edit3, Edit36, Edit40, Edit66, Edit63})
        edit->clear();
    Datensatzloeschen();
    // Nothing a run of the earlier project showed stays on the empty one: heat flows, surface
    // temperature, drops, diffusion and the insulation's outer surface.
    clearRunResults();
    for (QLineEdit *shown : {Edit13, Edit68, Edit69})
        shown->clear();
    setEmptyProjectLook();
    Dateiname = PathName = untitledProjectName();
    showProjectName();
    // Asked for on the start picture, a new project is one to enter: its input screen
    // follows, as after a click on the picture.
    if (screens->currentWidget() == Panel14)
        Button5Click();
    markProjectUnchanged();
}

} // namespace quilora
