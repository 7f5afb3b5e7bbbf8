// Rebuilding both component trees from the project array after a project was opened.

#include "TForm1.h"

#include "engine/RecordText.h"
#include "engine/WorkingSet.h"
#include <QTreeWidget>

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
    for (std::int32_t v = 0; v <= letzteVariante; ++v) {
        for (std::int32_t c = 0; c <= letzteKomponente; ++c) {
            ws.Variante = v;
            ws.Componente = c;
            const TDatensatz &slot = ws.aktuellerSlot();
            const std::u16string key = readText(slot.Komponente);
            if (key.empty())
                continue;
            ws.Datensatz.Name = slot.Name;
            QTreeWidget *tree = v == 0 ? TreeView1 : v == 1 ? TreeView2 : nullptr;
            const int type = componentType(key);
            if (tree == nullptr || type < 0)
                continue;
            appendNode(tree, QString::fromStdU16String(readText(slot.Name)), type);
        }
    }
    ws.Variante = 0;
    ws.Componente = 0;
}

} // namespace quilora
