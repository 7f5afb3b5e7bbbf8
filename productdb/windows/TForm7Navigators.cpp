// The navigator bars of the database window: moves, and the inserts, deletes and edits of
// the user's own catalogues, entries and thicknesses. Factory records stay read-only by
// their Kennung, and the write protection of the country data set keeps the material lists
// closed to new records and new names. Every change is one transaction of ProductChanges.
#include "TForm7.h"

#include "MediumPanel.h"
#include "PanelNumbers.h"
#include "PanelRadioGroup.h"
#include "PanelWriters.h"
#include "ThermalBridgePanel.h"
#include "WindowMessages.h"

#include "messages/CountryButtons.h"
#include "messages/TVersionSprache.h"
#include "productdb/NewRecords.h"
#include "productdb/Ownership.h"

#include <QTimer>

namespace quilora::productdb {

namespace {

// The kind of medium a new catalogue's first medium shows: gaseous.
constexpr int gaseousMedium = 1;

// The write protection keeps the material lists closed to new records and new names; when
// it refuses, it says so.
bool refusedByProtection(Kind kind)
{
    if (kind != Kind::Materials || !Datenbankschutz)
        return false;
    askMessage(CatalogueProtected);
    return true;
}

// Opens the name editor of a list on a row the user owns; on any other row the name stays
// read-only and the window says it is protected.
void editNameOf(const ProductList &list, bool owned)
{
    list.model->setNameEditable(owned);
    if (owned)
        list.editName();
    else
        askMessage(RecordProtected);
}

bool ownedByUser(const Row *row)
{
    return row && mayChange(row->integer(kennungColumn));
}

int rowWith(const ProductListModel &model, std::string_view column, int id)
{
    for (int i = 0; i < model.rowCount(); ++i) {
        if (model.rowAt(i)->integer(column) == id)
            return i;
    }
    return -1;
}

} // namespace

void TForm7::navigate(const ProductList &list, Kind kind, NavigatorButton button,
                      const ListActions &actions)
{
    switch (button) {
    case NavigatorButton::Insert:
        return (this->*actions.insert)(kind);
    case NavigatorButton::Delete:
        return (this->*actions.remove)(kind);
    case NavigatorButton::Edit:
        return (this->*actions.edit)(kind);
    case NavigatorButton::Post:
        return (this->*actions.post)(kind);
    case NavigatorButton::Cancel:
        list.cancelName();
        break;
    case NavigatorButton::Refresh:
        break;
    default:
        // A move stores what is being typed first, as leaving a row does.
        list.postName();
        if (list.moveTo(list.target(button)))
            return;
    }
    // The list is read again (a row not yet stored is gone) or stays, and its row handler
    // runs for the current row.
    if ((button == NavigatorButton::Cancel || button == NavigatorButton::Refresh) && list.reload())
        return;
    if (actions.rowHandler)
        (this->*actions.rowHandler)(kind);
}

void TForm7::catalogueNavigatorClick(Kind kind, NavigatorButton button)
{
    navigate(lists(kind).catalogues, kind, button,
             {&TForm7::catalogueCellClick, &TForm7::insertCatalogue, &TForm7::deleteCatalogue,
              &TForm7::editCatalogue, &TForm7::postCatalogue});
}

void TForm7::entryNavigatorClick(Kind kind, NavigatorButton button)
{
    navigate(lists(kind).entries, kind, button,
             {&TForm7::entryCellClick, &TForm7::insertEntry, &TForm7::deleteEntry,
              &TForm7::editEntry, &TForm7::postEntry});
}

void TForm7::thicknessNavigatorClick(NavigatorButton button)
{
    navigate(thicknesses_, Kind::Materials, button,
             {nullptr, &TForm7::insertThickness, &TForm7::deleteThickness, &TForm7::editThickness,
              &TForm7::postThickness});
}

void TForm7::insertCatalogue(Kind kind)
{
    if (refusedByProtection(kind))
        return;
    CategoryLists &category = lists(kind);
    category.catalogues.postName();
    category.entries.postName();
    const int auswahl = kind == Kind::Media ? gaseousMedium : shownAuswahl(kind);
    const ChangeResult made = changes_.createUserCatalogue(
        kind, userRecord(kind, VersionSprache.Spracheeinstellung, messageText(FirstEntryName),
                         auswahl, templatePicture_));
    if (!reportChange(made))
        return;
    category.catalogues.model->reload();
    if (!category.catalogues.moveTo(
            rowWith(*category.catalogues.model, katalogIdColumn, made.katalogId)))
        catalogueCellClick(kind);
    // The new catalogue has no name yet: the user types it into the list.
    category.catalogues.model->setNameEditable(true);
    category.catalogues.editName();
}

void TForm7::deleteCatalogue(Kind kind)
{
    CategoryLists &category = lists(kind);
    category.catalogues.postName();
    const Row *selected = category.catalogues.current();
    if (!ownedByUser(selected))
        askMessage(RecordProtected);
    else if (askMessage(ConfirmDelete) == Answer::Ok)
        reportChange(changes_.deleteCatalogue(kind, *selected));
    category.catalogues.model->reload();
    if (!category.catalogues.moveTo(0))
        catalogueCellClick(kind);
}

void TForm7::editCatalogue(Kind kind)
{
    const ProductList &list = lists(kind).catalogues;
    editNameOf(list, ownedByUser(list.current()));
}

void TForm7::showEntry(Kind kind, int katalogId, int produktId)
{
    const ProductList &catalogues = lists(kind).catalogues;
    if (katalogIdOfCurrent(kind) != katalogId)
        catalogues.moveTo(rowWith(*catalogues.model, katalogIdColumn, katalogId));
    catalogueCellClick(kind);
    const ProductList &entries = lists(kind).entries;
    entries.moveTo(rowWith(*entries.model, produktIdColumn, produktId));
}

void TForm7::insertEntry(Kind kind)
{
    if (refusedByProtection(kind))
        return;
    CategoryLists &category = lists(kind);
    category.entries.postName();
    const Row *catalogue = category.catalogues.current();
    if (!ownedByUser(catalogue)) {
        if (kind != Kind::Materials)
            category.entries.model->setNameEditable(false);
        askMessage(CatalogueProtected);
        catalogueCellClick(kind);
        return;
    }
    const ChangeResult made =
        changes_.createUserEntry(kind, *catalogue,
                                 userRecord(kind, VersionSprache.Spracheeinstellung, QString(),
                                            shownAuswahl(kind), templatePicture_));
    if (!reportChange(made))
        return;
    showEntry(kind, made.katalogId, made.produktId);
    category.entries.model->setNameEditable(true);
    category.entries.editName();
}

void TForm7::deleteEntry(Kind kind)
{
    CategoryLists &category = lists(kind);
    category.entries.postName();
    const Row *selected = category.entries.current();
    if (!ownedByUser(selected)) {
        askMessage(RecordProtected);
        return;
    }
    if (askMessage(ConfirmDelete) != Answer::Ok)
        return;
    if (reportChange(changes_.deleteEntry(kind, *selected)))
        catalogueCellClick(kind);
}

void TForm7::editEntry(Kind kind)
{
    if (refusedByProtection(kind))
        return;
    const ProductList &list = lists(kind).entries;
    editNameOf(list, ownedByUser(list.current()));
}

void TForm7::postCatalogue(Kind kind)
{
    lists(kind).catalogues.postName();
}

void TForm7::postThickness(Kind)
{
    thicknesses_.postName();
}

void TForm7::postEntry(Kind kind)
{
    const ProductList &entries = lists(kind).entries;
    const Row *entry = entries.current();
    const PanelWriteResult written = writeDetailPanel(
        *lists(kind).detailPanel, db_, entry ? std::optional<Row>(*entry) : std::nullopt);
    if (!written.notices.empty())
        emit fitNotices(written.notices);
    entries.postName();
    // Show what is stored now; a refused write leaves the fields as typed to be mended.
    if (written.status == WriteStatus::Written && !entries.reload())
        entryCellClick(kind);
}

void TForm7::insertThickness(Kind)
{
    if (!ownedByUser(currentEntry(Kind::Materials))) {
        askMessage(RecordProtected);
        return;
    }
    thicknesses_.model->setNameEditable(true);
    thicknesses_.moveTo(thicknesses_.model->addPendingRow());
    thicknesses_.editName();
}

void TForm7::deleteThickness(Kind)
{
    const Row *material = currentEntry(Kind::Materials);
    if (!ownedByUser(material)) {
        askMessage(RecordProtected);
        return;
    }
    const Row *thickness = thicknesses_.current();
    if (!thickness || askMessage(ConfirmDelete) != Answer::Ok)
        return;
    if (thickness->satz() == 0 || reportChange(changes_.deleteThickness(*material, *thickness)))
        thicknesses_.reload();
}

void TForm7::editThickness(Kind)
{
    editNameOf(thicknesses_, ownedByUser(currentEntry(Kind::Materials)));
}

bool TForm7::storeCatalogueName(Kind kind, const Row &catalogue, const QString &name)
{
    return reportChange(changes_.renameCatalogue(kind, catalogue, name));
}

bool TForm7::storeEntryName(Kind kind, const Row &entry, const QString &name)
{
    if (name.size() > maxEntryNameLength)
        return false;
    return reportChange(changes_.renameEntry(kind, entry, katalogIdOfCurrent(kind), name));
}

bool TForm7::storeThickness(const Row &thickness, const QString &text)
{
    const Row *material = currentEntry(Kind::Materials);
    // A thickness is a length in mm: a text that is no positive number is not stored.
    const std::optional<double> dicke = readPanelNumber(text);
    const bool stored = material && dicke && *dicke > 0 &&
                        reportChange(thickness.satz() == 0
                                         ? changes_.insertThickness(*material, *dicke)
                                         : changes_.changeThickness(*material, thickness, *dicke));
    // Read the list again once the editor is closed: a new row gets its key, a refused one
    // disappears, and the list is in order again.
    QTimer::singleShot(0, this, [this] { thicknesses_.reload(); });
    return stored;
}

int TForm7::shownAuswahl(Kind kind) const
{
    const DetailPanel *panel = lists(kind).detailPanel;
    if (kind == Kind::Media)
        return static_cast<const MediumPanel *>(panel)->RadioGroup2->itemIndex() == 0 ? 0 : 1;
    if (kind == Kind::ThermalBridges)
        return static_cast<const ThermalBridgePanel *>(panel)->RadioGroup3->itemIndex() == 1 ? 1
                                                                                             : 0;
    return 0;
}

} // namespace quilora::productdb
