// Rebuilding both component trees from the project array after a project was opened.

#include "TForm1.h"

#include "engine/RecordText.h"
#include "engine/WorkingSet.h"
#include "platform/ProgramNameTexts.h"
#include <QList>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <utility>

namespace quilora {

namespace {

// The component type (0..5) of a slot's key, or -1 for a key that names none.
int componentType(const std::u16string &key)
{
    for (std::int32_t geometrie = GeoRohr; geometrie <= GeoKugel; ++geometrie) {
        if (key == komponentenSchluessel(geometrie))
            return geometrie - GeoRohr;
    }
    return -1;
}

} // namespace

void TForm1::Dataseteinlesen()
{
    QList<QTreeWidgetItem *> nodes[2];
    for (std::int32_t v = 0; v <= letzteVariante; ++v) {
        for (std::int32_t c = 0; c <= letzteKomponente; ++c) {
            ws.Variante = v;
            ws.Componente = c;
            const TDatensatz &slot = std::as_const(ws).aktuellerSlot();
            const std::u16string key = readText(slot.Komponente);
            if (key.empty())
                continue;
            ws.Datensatz.Name = slot.Name;
            const int type = componentType(key);
            if (v > 1 || type < 0)
                continue;
            nodes[v].append(componentNode(
                shownNameText(NameField::Component, QString::fromStdU16String(readText(slot.Name))),
                type));
        }
    }
    // The nodes go in at once; each was the current one as it came, so the last stays so.
    const std::pair<QTreeWidget *, const QList<QTreeWidgetItem *> &> trees[] = {
        {TreeView1, nodes[0]}, {TreeView2, nodes[1]}};
    for (const auto &[tree, added] : trees) {
        if (added.isEmpty())
            continue;
        const QSignalBlocker quiet(tree);
        tree->addTopLevelItems(added);
        tree->setCurrentItem(added.last());
    }
    ws.Variante = 0;
    ws.Componente = 0;
}

} // namespace quilora
