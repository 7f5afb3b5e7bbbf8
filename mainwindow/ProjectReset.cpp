// Returning the project, the current component and the window's component fields to
// their empty state.

#include "TForm1.h"
#include "engine/windows/TForm10.h"

#include "engine/RecordReset.h"
#include "engine/WorkingSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <memory>

namespace quilora {

namespace {

void setTexts(std::initializer_list<QLineEdit *> edits, const QString &text)
{
    for (QLineEdit *edit : edits)
        edit->setText(text);
}

} // namespace

void TForm1::Datensatzloeschen(ProjectArray project)
{
    ws.Datengeometrie = 0;

    setTexts({Edit31, Edit14, Edit15, Edit23, Edit58, Edit39, Edit37, Edit33, Edit9,
              Edit26, Edit18, Edit19, Edit41, Edit42, Edit35, Edit28, Edit27, Edit38,
              Edit30, Edit22, Edit64, Edit29, Edit21, Edit20, Edit48, Edit49, Edit67,
              Edit50, Edit51, Edit52, Edit53, Edit54, Edit59, Edit60, Edit61},
             QString());
    Edit34->setText(QStringLiteral("1"));
    setTexts({Edit24, Edit25, Edit46, Edit47}, QStringLiteral("-"));
    for (QComboBox *list :
         {ComboBox4, ComboBox3, ComboBox2, ComboBox13, ComboBox14, Combobox1, ComboBox17}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }

    if (Form10)
        Form10->leeren();

    const std::pair<QTreeWidget *, std::int32_t> trees[] = {{TreeView1, 0}, {TreeView2, 1}};
    // Every node is taken out as the first one selected: its layer lists emptied and the
    // working record without layers and component. That comes to the same for each node, so
    // it is done once per tree that has any.
    for (const auto &[tree, variant] : trees) {
        if (tree->topLevelItemCount() == 0)
            continue;
        ws.Variante = variant;
        ws.Componente = 0;
        for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4})
            list->clear();
        ws.Schichtanzahl = 0;
        ws.Datensatz.Schichtanzahl = 0;
        writeText(ws.Datensatz.Komponente, u"");
        const QSignalBlocker quiet(tree);
        tree->clear();
    }

    // The data are reset before the pictures are shown, so a missing picture never leaves
    // a half-reset project.
    ws.resetForNewProject(std::move(project));
    Dateiname.clear();
    Comboboxwert.clear();

    showEmptySketches();
}

void TForm1::DatensatzloeschenKomponente()
{
    // The project header stays, and the slot keeps its name.
    auto kept = std::make_unique<TDatensatz>();
    copyProjectHeader(*kept, ws.Datensatz);
    resetWorkingRecord(ws.Datensatz, 0);
    copyProjectHeader(ws.Datensatz, *kept);

    TDatensatz &slot = ws.aktuellerSlot();
    copyProjectHeader(*kept, slot);
    kept->Name = slot.Name;
    resetSlot(slot);
    copyProjectHeader(slot, *kept);
    slot.Name = kept->Name;
}

void TForm1::Variable_Oberflaeche_loeschen()
{
    setTexts({Edit59, Edit60, Edit61, Edit23, Edit64, Edit14, Edit15, Edit13}, QString());
    setTexts({Edit25, Edit47, Edit24, Edit46}, QStringLiteral("-"));
}

} // namespace quilora
