// The component switch and the refresh that runs it.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "platform/WaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace quilora {

QTreeWidget *TForm1::activeTree() const
{
    return PageControl1->currentWidget() == TabSheet1 ? TreeView1 : TreeView2;
}

void TForm1::Button6Click()
{
    Memo2->clear();
    setWaitCursor();
    Datensatzablegen();

    QTreeWidget *tree = activeTree();
    ws.Variante = tree == TreeView1 ? 0 : 1;
    // A tree without a selected node is treated like an empty one: the slot stays.
    if (QTreeWidgetItem *node = tree->currentItem()) {
        const int typeIndex = node->data(0, Qt::UserRole).toInt();
        if (typeIndex >= 0 && typeIndex <= 5) {
            const std::int32_t geometrie = typeIndex + 1;
            if (geometrie == GeoRohr)
                Rohr();
            else if (geometrie == GeoKanal)
                Kanal();
            else
                Wand();
            ws.Datengeometrie = geometrie;
            ws.Componente = tree->indexOfTopLevelItem(node);
        }
    }
    Datensatzeinlesen();

    // Until construction sketches exist every component shows the empty picture; the
    // layer count stays the record's.
    showProgramPicture(Image1, emptySmallPictureFile);
    restoreCursor();
}

void TForm1::Button4Click()
{
    Button6Click();
    QTreeWidget *tree = activeTree();
    if (tree->topLevelItemCount() > 0) {
        if (QTreeWidgetItem *node = tree->currentItem())
            writeText(ws.Datensatz.Name, node->text(0).left(maxTextLength).toStdU16String());
    }
    Oberflaechenfuehrung();
    Comboboxpruefung();
    ws.Datensatz.Waermestrom = 0;
    ws.Datensatz.Waermeverlust = 0;
    for (QLineEdit *result : {Edit16, Edit17, Edit18, Edit19, Edit44, Edit45})
        result->clear();
    Button1Click();
}

} // namespace quilora
