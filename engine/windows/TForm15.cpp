#include "TForm15.h"

#include "CorrectionParts.h"

#include "engine/PlantThermalBridges.h"
#include "engine/ThermalBridgeCatalogue.h"
#include "engine/WorkingSet.h"
#include "platform/FieldNumbers.h"
#include "platform/FormParts.h"
#include "platform/InputState.h"
#include "productdb/Ownership.h"
#include "productdb/TableLayout.h"
#include "productdb/windows/NameDelegate.h"
#include "productdb/windows/PanelRadioGroup.h"
#include "productdb/windows/PanelWriters.h"
#include "productdb/windows/ProductListModel.h"
#include "productdb/windows/ThermalBridgePanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace quilora {

using productdb::NavigatorButton;
using productdb::ProductListModel;
using productdb::Row;

// The entries of one kind of thermal bridge (their Auswahl), in the database window's order.
class KindFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setKind(int kind)
    {
        kind_ = kind;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override
    {
        const Row *row = static_cast<const ProductListModel *>(sourceModel())->rowAt(sourceRow);
        return row && row->integer("Auswahl") == kind_;
    }

private:
    int kind_ = WBRegelmaessig;
};

namespace {

constexpr auto rowSelection = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;

// A grid over a list of the database window, showing the columns named.
QTableView *makeGrid(QWidget *parent, const char *name, QAbstractItemModel *model,
                     const productdb::TableLayout &table, productdb::NameDelegate *delegate,
                     std::initializer_list<std::string_view> shown)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setModel(model);
    if (delegate)
        grid->setItemDelegate(delegate);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionsClickable(true);
    for (int column = 0; column < model->columnCount(); ++column) {
        const std::string_view columnName = table.columns[column].name;
        grid->setColumnHidden(column,
                              std::find(shown.begin(), shown.end(), columnName) == shown.end());
    }
    return grid;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A count as the dialogs' lists show it: right-aligned in two places.
QString countText(std::int32_t count)
{
    return QStringLiteral("%1").arg(count, 2);
}

// A count or value below 0 would lower the loss: it is refused with a notice.
bool refusedBelowZero(const MainWindowFields &mainWindow, std::int32_t count, double value)
{
    constexpr int nameAnzahl = 356;
    constexpr int nameWert = 357;
    if (count >= 0 && value >= 0)
        return false;
    mainWindow.notice(refusalText(count < 0 ? nameAnzahl : nameWert));
    return true;
}

} // namespace

TForm15::TForm15(WorkingSet &ws, productdb::SharedLists lists, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ws(ws), lists(std::move(lists))
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(tr("Datenbank"));
    build();
    resize(820, 620);
}

void TForm15::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildLists(), 1);
    panel = new productdb::ThermalBridgePanel(this);
    Edit35 = panel->Edit35;
    Edit3 = panel->Edit40;
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setEnabled(false);
    Edit39 = panel->Edit39;
    Edit36 = panel->Edit36;
    layout->addWidget(panel);
    layout->addWidget(buildCounts());
    Button17 = makeButton(this, "Button17", tr("Daten in Berechnung übernehmen"));
    layout->addWidget(Button17, 0, Qt::AlignRight);
    connect(Button17, &QPushButton::clicked, this, &TForm15::Button17Click);
}

QWidget *TForm15::buildLists()
{
    auto *area = new QWidget(this);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    catalogueNames = new productdb::NameDelegate(0, this);
    DBGrid15 = makeGrid(area, "DBGrid15", lists.catalogues, lists.catalogues->table(),
                        catalogueNames, {"WBkatalogname"});
    // One selection for both windows: a catalogue chosen here is chosen there.
    DBGrid15->setSelectionModel(lists.catalogueSelection);
    auto *navigator1 = new productdb::DBNavigator(QStringLiteral("DBNavigator1"), area);
    connect(navigator1, &productdb::DBNavigator::clicked, this, &TForm15::DBNavigator1Click);

    filter = new KindFilter(this);
    filter->setSourceModel(lists.entries);
    entryNames = new productdb::NameDelegate(productdb::maxEntryNameLength, this);
    DBGrid16 = makeGrid(area, "DBGrid16", filter, lists.entries->table(), entryNames,
                        {"WBname", "Auswahl"});
    auto *navigator2 = new productdb::DBNavigator(QStringLiteral("DBNavigator2"), area);
    connect(navigator2, &productdb::DBNavigator::clicked, this, &TForm15::DBNavigator2Click);
    connect(DBGrid16->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm15::DBGrid16CellClick);
    connect(lists.entrySelection, &QItemSelectionModel::currentRowChanged, this,
            &TForm15::followDatabaseEntry);
    // The database window reads the values of its entry anew whenever its entry changes.
    connect(lists.values, &QAbstractItemModel::modelReset, this, &TForm15::showEntry);

    connect(DBGrid15->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TForm15::DBGrid15TitelClick);
    connect(DBGrid16->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TForm15::DBGrid16TitelClick);

    DBGrid17 = makeGrid(area, "DBGrid17", lists.values, lists.values->table(), nullptr,
                        {"Produkt_ID", "Auswahl", "Zuschlaglambda", "kWBAWB"});
    DBGrid17->hide();

    const std::pair<QString, QWidget *> columns[] = {{tr("Kataloge Wärmebrücken"), navigator1},
                                                     {tr("Wärmebrücken"), navigator2}};
    QTableView *grids[] = {DBGrid15, DBGrid16};
    for (int i = 0; i < 2; ++i) {
        auto *column = new QVBoxLayout;
        column->addWidget(heading(columns[i].first, area));
        column->addWidget(columns[i].second);
        column->addWidget(grids[i]);
        row->addLayout(column, 1);
    }
    row->addWidget(DBGrid17);
    return area;
}

QWidget *TForm15::buildCounts()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    Edit1 = makeNumberEdit(box, "Edit1");
    Edit1->setText(QStringLiteral("1"));
    Edit2 = makeNumberEdit(box, "Edit2");
    Edit2->setText(QStringLiteral("1"));
    Edit4 = makeNumberEdit(box, "Edit4");
    addRow(grid, tr("Anzahl (Einzel-Zuschlag)"), Edit1);
    addRow(grid, tr("Anzahl (Anlagen-WB)"), Edit2);
    addRow(grid, tr("Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)"), Edit4,
           QStringLiteral("m²/m"));
    grid->setColumnStretch(3, 1);
    return box;
}

void TForm15::openFor(int kind)
{
    ws.WBAuswahlnummer = kind;
    openedForVariante = ws.Variante;
    openedForComponente = ws.Componente;
    openedForProject = ws.Projektwechsel;
    filter->setKind(kind);
    setInputActive(*Edit1, kind == WBRegelmaessig);
    setInputActive(*Edit2, kind == WBAnlage);
    setInputActive(*Edit4, kind == WBAnlage);
    show();
    raise();
    moveEntryTo(0);
    showEntry();
}

void TForm15::DBGrid15TitelClick(int column)
{
    const QModelIndex current = lists.catalogueSelection->currentIndex();
    const Row *before = lists.catalogues->rowAt(current.row());
    const qint64 satz = before ? before->satz() : 0;
    lists.catalogues->sortBy(column);
    const int row = lists.catalogues->positionOf(satz);
    lists.catalogueSelection->setCurrentIndex(lists.catalogues->index(std::max(0, row), 0),
                                              rowSelection);
}

void TForm15::DBGrid16TitelClick(int column)
{
    const Row *before = currentEntry();
    const qint64 satz = before ? before->satz() : 0;
    lists.entries->sortBy(column);
    const QModelIndex shown =
        filter->mapFromSource(lists.entries->index(lists.entries->positionOf(satz), 0));
    moveEntryTo(shown.isValid() ? shown.row() : 0);
}

void TForm15::presetAreaOrLength(const QString &text)
{
    Edit4->setText(text);
}

const Row *TForm15::currentEntry() const
{
    const QModelIndex source = filter->mapToSource(DBGrid16->currentIndex());
    return source.isValid() ? lists.entries->rowAt(source.row()) : nullptr;
}

void TForm15::moveEntryTo(int row)
{
    if (row < 0 || row >= filter->rowCount())
        return;
    DBGrid16->selectionModel()->setCurrentIndex(filter->index(row, 0), rowSelection);
}

void TForm15::DBGrid16CellClick()
{
    const QModelIndex source = filter->mapToSource(DBGrid16->currentIndex());
    if (source.isValid() && source.row() != lists.entrySelection->currentIndex().row())
        lists.entrySelection->setCurrentIndex(source, rowSelection);
    showEntry();
}

void TForm15::followDatabaseEntry(const QModelIndex &sourceIndex)
{
    const QModelIndex shown = filter->mapFromSource(sourceIndex);
    if (shown.isValid()) {
        if (shown.row() != DBGrid16->currentIndex().row())
            DBGrid16->selectionModel()->setCurrentIndex(shown, rowSelection);
        return;
    }
    // An entry of the other kind: this window keeps to its own while it is open.
    if (isVisible())
        moveEntryTo(0);
}

void TForm15::showEntry()
{
    const Row *entry = currentEntry();
    if (!entry) {
        panel->showEntryName(QString());
        panel->showValues(std::nullopt);
        panel->setValuesEditable(false);
        return;
    }
    panel->showEntryName(entry->text(0), entry->text("Infotext"));
    // The database window reads the values of its current entry, which follows this one;
    // until it has, no values show.
    const Row *values = lists.values->rowAt(0);
    const bool ours = values && values->integer(productdb::produktIdColumn) ==
                                    entry->integer(productdb::produktIdColumn);
    panel->showValues(ours ? std::optional<Row>(*values) : std::nullopt);
    panel->setValuesEditable(productdb::mayChange(entry->integer(productdb::kennungColumn)));
    // The kind is that of the calling dialog; the entry's kind is shown, not chosen.
    panel->RadioGroup3->setEnabled(false);
}

void TForm15::Button17Click()
{
    // The row waiting for this choice belongs to a component no longer shown.
    if (ws.Projektwechsel != openedForProject || ws.Variante != openedForVariante ||
        ws.Componente != openedForComponente) {
        hide();
        return;
    }
    const Row *entry = currentEntry();
    if (!entry || !panel->showsValues())
        return;
    const int shownKind = panel->RadioGroup3->itemIndex();
    const QString name = Edit35->text();
    if (shownKind == WBRegelmaessig && ws.WBAuswahlnummer == WBRegelmaessig) {
        const std::int32_t count = katalogAnzahl(fieldNumber(Edit1->text()));
        const double value = fieldNumber(Edit39->text());
        if (refusedBelowZero(mainWindow, count, value))
            return;
        // The surcharge dialog's layer, which need not be the row chosen in the layer table.
        const std::optional<int> layerRow = regularLayer ? regularLayer() : std::nullopt;
        if (!layerRow || !regelWBKatalogwertAblegen(ws.Datensatz, *layerRow, ws.WBPlatz, value))
            return;
        Edit1->setText(countText(count));
        if (regularRowChosen)
            regularRowChosen(ws.WBPlatz, name, withDecimalPoint(Edit39->text()), Edit1->text());
    } else if (shownKind == WBAnlage && ws.WBAuswahlnummer == WBAnlage) {
        // Only a catalogue row of the plant dialog is filled: never an entry behind its rows,
        // nor a row of another kind that took its place (another component, say).
        const int e = ws.WB2Platz;
        if (e < 1 || e > anlageZeilen(ws.Datensatz.AnlageWB) ||
            !istKatalogZeile(ws.Datensatz.AnlageWB[e]))
            return;
        const std::int32_t count = katalogAnzahl(fieldNumber(Edit2->text()));
        const double value = fieldNumber(Edit36->text());
        if (refusedBelowZero(mainWindow, count, value))
            return;
        Edit2->setText(countText(count));
        katalogWertAblegen(ws.Datensatz.AnlageWB[e], name.toStdU16String(), value, count);
        if (plantRowChosen)
            plantRowChosen(e - 1, name, Edit36->text(), Edit2->text());
        // The component's extent goes to the main window: a length for a pipe or duct, an
        // area for the others. The count stays a count. A duct's bridges are spread over
        // its own length, not over the pipe length, which a duct does not use.
        if (!Edit4->text().isEmpty()) {
            const std::u16string key = readText(ws.Datensatz.Komponente);
            if (key == u"Pipe")
                mainWindow.writePipeLength(Edit4->text());
            else if (key == u"Duct")
                mainWindow.writeDuctLength(Edit4->text());
            else if (key == u"Wall" || key == u"Cylinder" || key == u"Cube" || key == u"Sphere")
                mainWindow.writeArea(Edit4->text());
        }
    } else {
        return;
    }
    hide();
}

bool TForm15::WB2einlesen()
{
    const Row *entry = currentEntry();
    const productdb::PanelWriteResult written =
        productdb::WBeinlesen(*panel, lists.db, entry ? std::optional<Row>(*entry) : std::nullopt);
    return written.status == productdb::WriteStatus::Written;
}

void TForm15::commitNames()
{
    for (auto [grid, delegate] :
         {std::pair{DBGrid15, catalogueNames}, std::pair{DBGrid16, entryNames}}) {
        if (QWidget *editor = grid->indexWidget(grid->currentIndex().siblingAtColumn(0)))
            delegate->commitAndClose(editor);
    }
}

void TForm15::editNameHere(QTableView *grid)
{
    const auto *model = grid == DBGrid15 ? lists.catalogues : lists.entries;
    if (!model->nameEditable())
        return;
    if (lists.dropNameEditors)
        lists.dropNameEditors();
    grid->edit(grid->currentIndex().siblingAtColumn(0));
}

void TForm15::DBNavigator1Click(NavigatorButton button)
{
    commitNames();
    if (button == NavigatorButton::Insert && lists.newEntryKind)
        lists.newEntryKind(ws.WBAuswahlnummer);
    lists.catalogueNavigator(button);
    if (button == NavigatorButton::Insert || button == NavigatorButton::Edit)
        editNameHere(DBGrid15);
}

void TForm15::DBNavigator2Click(NavigatorButton button)
{
    commitNames();
    const int now = DBGrid16->currentIndex().row();
    switch (button) {
    case NavigatorButton::First:
        return moveEntryTo(0);
    case NavigatorButton::Prior:
        return moveEntryTo(now - 1);
    case NavigatorButton::Next:
        return moveEntryTo(now + 1);
    case NavigatorButton::Last:
        return moveEntryTo(filter->rowCount() - 1);
    case NavigatorButton::Post:
        // The values typed here; the database window then reads the stored ones.
        if (WB2einlesen())
            lists.entryNavigator(NavigatorButton::Refresh);
        return;
    case NavigatorButton::Insert:
        if (lists.newEntryKind)
            lists.newEntryKind(ws.WBAuswahlnummer);
        break;
    default:
        break;
    }
    lists.entryNavigator(button);
    if (button == NavigatorButton::Insert || button == NavigatorButton::Edit)
        editNameHere(DBGrid16);
}

} // namespace quilora
