// The navigator bars of the database window: moves, and the inserts, deletes and edits of
// the user's own catalogues, entries and thicknesses. Factory records stay read-only by
// their Kennung, and the write protection of the country data set keeps the material lists
// closed to new records and new names. Every change is one transaction of ProductChanges.
#include "TForm7.h"

#include "MediumPanel.h"
#include "PanelRadioGroup.h"
#include "PanelWriters.h"
#include "ThermalBridgePanel.h"
#include "WindowMessages.h"

#include "messages/CountryButtons.h"
#include "messages/TVersionSprache.h"
#include "productdb/NewRecords.h"
#include "productdb/Ownership.h"

#include <QTimer>

#include <cmath>

namespace quilora::productdb {

namespace {

// The kind of medium a new catalogue's first medium shows: gaseous.
constexpr int gaseousMedium = 1;

bool writeProtected(Kind kind)
{
    return kind == Kind::Materials && Datenbankschutz;
}

bool ownedByUser(const Row *row)
{
    return row && mayChange(row->integer(kennungColumn));
}

bool isMove(NavigatorButton button)
{
    return button == NavigatorButton::First || button == NavigatorButton::Prior ||
           button == NavigatorButton::Next || button == NavigatorButton::Last;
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

void TForm7::move(const ProductList &list, NavigatorButton button, void (TForm7::*handler)(Kind),
                  Kind kind)
{
    list.postName();
    if (!list.moveTo(list.target(button)) && handler)
        (this->*handler)(kind);
}

void TForm7::catalogueNavigatorClick(Kind kind, NavigatorButton button)
{
    const ProductList &list = lists(kind).catalogues;
    if (isMove(button))
        return move(list, button, &TForm7::catalogueCellClick, kind);
    switch (button) {
    case NavigatorButton::Insert:
        return insertCatalogue(kind);
    case NavigatorButton::Delete:
        return deleteCatalogue(kind);
    case NavigatorButton::Edit:
        return editCatalogue(kind);
    case NavigatorButton::Post:
        return list.postName();
    case NavigatorButton::Cancel:
        return list.cancelName();
    default:
        if (!list.reload())
            catalogueCellClick(kind);
    }
}

void TForm7::entryNavigatorClick(Kind kind, NavigatorButton button)
{
    const ProductList &list = lists(kind).entries;
    if (isMove(button))
        return move(list, button, &TForm7::entryCellClick, kind);
    switch (button) {
    case NavigatorButton::Insert:
        return insertEntry(kind);
    case NavigatorButton::Delete:
        return deleteEntry(kind);
    case NavigatorButton::Edit:
        return editEntry(kind);
    case NavigatorButton::Post:
        return postEntry(kind);
    case NavigatorButton::Cancel:
        return list.cancelName();
    default:
        if (!list.reload())
            entryCellClick(kind);
    }
}

void TForm7::thicknessNavigatorClick(NavigatorButton button)
{
    if (isMove(button))
        return move(thicknesses_, button, nullptr, Kind::Materials);
    switch (button) {
    case NavigatorButton::Insert:
        return insertThickness();
    case NavigatorButton::Delete:
        return deleteThickness();
    case NavigatorButton::Edit:
        return editThickness();
    case NavigatorButton::Post:
        return thicknesses_.postName();
    case NavigatorButton::Cancel:
        thicknesses_.cancelName();
        thicknesses_.reload();
        return;
    default:
        thicknesses_.reload();
    }
}

void TForm7::insertCatalogue(Kind kind)
{
    if (writeProtected(kind)) {
        askMessage(CatalogueProtected);
        return;
    }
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
    if (!ownedByUser(list.current())) {
        list.model->setNameEditable(false);
        askMessage(RecordProtected);
        return;
    }
    list.model->setNameEditable(true);
    list.editName();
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
    if (writeProtected(kind)) {
        askMessage(CatalogueProtected);
        return;
    }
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
    if (writeProtected(kind)) {
        askMessage(CatalogueProtected);
        return;
    }
    const ProductList &list = lists(kind).entries;
    if (!ownedByUser(list.current())) {
        list.model->setNameEditable(false);
        askMessage(RecordProtected);
        return;
    }
    list.model->setNameEditable(true);
    list.editName();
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

void TForm7::insertThickness()
{
    if (!ownedByUser(currentEntry(Kind::Materials))) {
        askMessage(RecordProtected);
        return;
    }
    thicknesses_.model->setNameEditable(true);
    thicknesses_.moveTo(thicknesses_.model->addPendingRow());
    thicknesses_.editName();
}

void TForm7::deleteThickness()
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

void TForm7::editThickness()
{
    if (!ownedByUser(currentEntry(Kind::Materials))) {
        thicknesses_.model->setNameEditable(false);
        askMessage(RecordProtected);
        return;
    }
    thicknesses_.model->setNameEditable(true);
    thicknesses_.editName();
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
    bool number = false;
    const double dicke =
        QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    // A thickness is a length in mm: a text that is no positive number is not stored.
    const bool stored =
        material && number && std::isfinite(dicke) && dicke > 0 &&
        reportChange(thickness.satz() == 0 ? changes_.insertThickness(*material, dicke)
                                           : changes_.changeThickness(*material, thickness, dicke));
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
