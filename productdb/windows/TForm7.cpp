/*
 * Builds the database window and keeps its lists in step. A new current row in a catalogue list
 * refills the entry list, and a new current row there refills the hidden value list, from which
 * the detail panel, the conductivity preview and the chart request take their rows. The categories
 * have the same set of lists, reached through `lists(kind)`, and the checked id of
 * `categoryItems_` tells which one is shown. Building, connecting and the first reading must
 * follow in this order, because the reading runs handlers that use the finished panels.
 */
#include "TForm7.h"

#include "CategoryNames.h"
#include "CladdingPanel.h"
#include "ClimatePanel.h"
#include "ConductivityPreview.h"
#include "MaterialPanel.h"
#include "MediumPanel.h"
#include "ThermalBridgePanel.h"

#include "messages/TVersionSprache.h"
#include "platform/LazyIcon.h"
#include "productdb/Ownership.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quilora::productdb {

namespace {

// The data set the lists show: the country data set of the settings.
int dataSet()
{
    // Read afresh on each call. The list queries call this when they run instead of capturing the
    // number, so a changed setting takes effect at the next reading.
    return VersionSprache.Spracheeinstellung;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A list with its caption and navigator above it.
QVBoxLayout *listColumn(const QString &title, const ProductList &list, QWidget *parent)
{
    // The column has no parent yet; the row layout it is added to takes it over. Only lists made
    // with a navigator come here, so the value lists stay out.
    auto *column = new QVBoxLayout;
    column->addWidget(caption(title, parent));
    column->addWidget(list.navigator);
    column->addWidget(list.grid);
    return column;
}

// The panel's class must match its kind, since other code casts the stored `DetailPanel` back with
// `static_cast`, as for `MaterialPanel` in `buildCategory`. Thermal bridges leave the switch and
// reach the last return, so that there is a panel on every path.
DetailPanel *makeDetailPanel(Kind kind, QWidget *parent)
{
    switch (kind) {
    case Kind::Materials:
        return new MaterialPanel(parent);
    case Kind::Media:
        return new MediumPanel(parent);
    case Kind::Claddings:
        return new CladdingPanel(parent);
    case Kind::Climates:
        return new ClimatePanel(parent);
    case Kind::ThermalBridges:
        break;
    }
    return new ThermalBridgePanel(parent);
}

// Indexed by the number of the kind, so the order must follow the enumerators: the kind with value
// 1 gets `SP_DriveNetIcon`. A further kind needs a further icon here.
constexpr QStyle::StandardPixmap categoryIcons[] = {
    QStyle::SP_FileDialogListView, QStyle::SP_DriveNetIcon, QStyle::SP_DirClosedIcon,
    QStyle::SP_ComputerIcon, QStyle::SP_DialogHelpButton};

} // namespace

// `Qt::Window` gives the widget its own frame even with a parent, which still owns it. The reader
// and the changes work on the same connection as `db_`, because copies of a `QSqlDatabase` share
// one.
TForm7::TForm7(QSqlDatabase db, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), db_(db), reader_(db), changes_(db)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("Datenbank"));
    resize(1027, 716);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildCategoryBar());
    auto *listArea = new QWidget(this);
    auto *detailArea = new QWidget(this);
    new QVBoxLayout(listArea);
    new QVBoxLayout(detailArea);
    listArea->layout()->setContentsMargins(0, 0, 0, 0);
    detailArea->layout()->setContentsMargins(0, 0, 0, 0);
    // The panels of all categories are stacked in the same two areas; `RadioGroup1Click` later
    // leaves one of each visible.
    for (Kind kind : allKinds)
        buildCategory(kind, listArea, detailArea);
    layout->addWidget(listArea);
    layout->addWidget(detailArea, 1);
    layout->addWidget(buildSelectionControls());

    // Connected before the first reading, so that choosing the first catalogue there already runs
    // the row chain down to the values.
    for (Kind kind : allKinds)
        connectList(kind);
    readLists();
    setCategory(Kind::Materials);
}

// Besides the bar this creates `categoryItems_`, which `category()` reads, so it has to run before
// anything asks for the current category.
QWidget *TForm7::buildCategoryBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    // The selector holds the current category; the buttons beside it are the user's means
    // of switching.
    radioGroup1_ = new QGroupBox(bar);
    radioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));
    radioGroup1_->hide();
    auto *items = new QVBoxLayout(radioGroup1_);
    categoryItems_ = new QButtonGroup(radioGroup1_);
    for (Kind kind : allKinds) {
        const CategoryNames &names = categoryNames(kind);
        auto *item = new QRadioButton(tr(names.item), radioGroup1_);
        items->addWidget(item);
        // The id is the number of the kind, which lets `category()` cast the checked id straight
        // back.
        categoryItems_->addButton(item, static_cast<int>(kind));

        CategoryLists &category = lists(kind);
        auto *cell = new QVBoxLayout;
        category.button = new QToolButton(bar);
        category.button->setObjectName(QString::fromLatin1(names.button));
        category.button->setToolTip(tr(names.buttonHint));
        category.button->setIcon(standardIconWhenShown(categoryIcons[static_cast<int>(kind)]));
        category.button->setIconSize(QSize(32, 32));
        category.button->setFixedSize(48, 48);
        connect(category.button, &QToolButton::clicked, this,
                [this, kind] { categoryButtonClick(kind); });
        category.label = new QLabel(tr(names.item), bar);
        category.label->setObjectName(QString::fromLatin1(names.label));
        category.label->setAlignment(Qt::AlignCenter);
        cell->addWidget(category.button, 0, Qt::AlignHCenter);
        cell->addWidget(category.label);
        row->addLayout(cell);
    }
    connect(categoryItems_, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    row->addWidget(radioGroup1_);
    row->addStretch();
    auto *close = new QPushButton(tr("Schließen"), bar);
    close->setObjectName(QStringLiteral("Button2"));
    connect(close, &QPushButton::clicked, this, &TForm7::Button2Click);
    row->addWidget(close, 0, Qt::AlignBottom);
    return bar;
}

TForm7::~TForm7()
{
    // Hiding hands the focus on, which commits a name still open in a grid's editor. In
    // QWidget's own destructor that commit would reach this window after its members are gone.
    hide();
}

void TForm7::buildCategory(Kind kind, QWidget *listArea, QWidget *detailArea)
{
    const CategoryNames &names = categoryNames(kind);
    const KindTables &tables = kindTables(kind);
    CategoryLists &category = lists(kind);

    category.listPanel = new QFrame(listArea);
    category.listPanel->setObjectName(QString::fromLatin1(names.listPanel));
    // Lower than the designed 194 pixels, so that the window fits a laptop screen.
    category.listPanel->setFixedHeight(170);
    auto *row = new QHBoxLayout(category.listPanel);
    row->setContentsMargins(0, 0, 0, 0);

    category.catalogues =
        ProductList::make(category.listPanel, tables.catalogueLayout(), names.catalogueGrid,
                          names.catalogueNavigator, {tables.catalogueNameColumn()});
    if (kind == Kind::ThermalBridges)
        category.entries = ProductList::make(
            category.listPanel, tables.entryLayout(), names.entryGrid, names.entryNavigator,
            {tables.entryNameColumn(), "Auswahl"}, maxEntryNameLength);
    else
        category.entries =
            ProductList::make(category.listPanel, tables.entryLayout(), names.entryGrid,
                              names.entryNavigator, {tables.entryNameColumn()}, maxEntryNameLength);
    // This list gets no navigator and is not put into the row layout. Its model is what counts: it
    // holds the value rows of the current entry.
    category.values =
        ProductList::make(category.listPanel, tables.valueLayout(), names.valueGrid, nullptr, {});
    category.values.grid->hide();

    row->addLayout(listColumn(tr(names.catalogueCaption), category.catalogues, category.listPanel),
                   2);
    row->addLayout(listColumn(tr(names.entryCaption), category.entries, category.listPanel), 2);
    if (kind == Kind::Materials) {
        thicknesses_ = ProductList::make(category.listPanel, tableLayout(thicknessTable),
                                         thicknessGrid, thicknessNavigator, {"Dicke"});
        row->addLayout(listColumn(tr(thicknessCaption), thicknesses_, category.listPanel), 1);
    }
    listArea->layout()->addWidget(category.listPanel);

    category.detailPanel = makeDetailPanel(kind, detailArea);
    if (kind == Kind::Materials) {
        preview_ = new ConductivityPreview;
        // Room for the axis labels; the notes above give way.
        preview_->setMinimumSize(280, 280);
        static_cast<MaterialPanel *>(category.detailPanel)->setPreview(preview_);
        connect(preview_, &ConductivityPreview::clicked, this, &TForm7::Button1Click);
    }
    detailArea->layout()->addWidget(category.detailPanel);
}

// Listening to the selection model instead of mouse clicks makes keyboard moves, navigator moves
// and moves from a window sharing the selection run the same chain. Thicknesses have no such
// connection, as no further list depends on their current row.
void TForm7::connectList(Kind kind)
{
    CategoryLists &category = lists(kind);
    connect(category.catalogues.grid->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, [this, kind] { catalogueCellClick(kind); });
    connect(category.entries.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, kind] { entryCellClick(kind); });
    connect(category.catalogues.navigator, &DBNavigator::clicked, this,
            [this, kind](NavigatorButton button) { catalogueNavigatorClick(kind, button); });
    connect(category.entries.navigator, &DBNavigator::clicked, this,
            [this, kind](NavigatorButton button) { entryNavigatorClick(kind, button); });
    category.catalogues.model->setNameWriter([this, kind](const Row &row, const QString &name) {
        return storeCatalogueName(kind, row, name);
    });
    category.entries.model->setNameWriter([this, kind](const Row &row, const QString &name) {
        return storeEntryName(kind, row, name);
    });
    if (kind == Kind::Materials) {
        connect(thicknesses_.navigator, &DBNavigator::clicked, this,
                &TForm7::thicknessNavigatorClick);
        thicknesses_.model->setNameWriter(
            [this](const Row &row, const QString &text) { return storeThickness(row, text); });
    }
}

// Only the catalogues are queried here; the entries and values follow through the row chain. Where
// `moveTo` reports no move, the handler is called directly, so that a category without catalogues
// also clears its entries and its panel.
void TForm7::readLists()
{
    for (Kind kind : allKinds) {
        lists(kind).catalogues.model->setQuery([this, kind](std::string_view order) {
            return reader_.catalogues(kind, dataSet(), order);
        });
        if (!lists(kind).catalogues.moveTo(0))
            catalogueCellClick(kind);
    }
}

Kind TForm7::category() const
{
    // With no item checked the id is -1, which would index before the start of `categories_`; it
    // is raised to 0, the first kind.
    return static_cast<Kind>(std::max(0, categoryItems_->checkedId()));
}

void TForm7::setCategory(Kind kind)
{
    categoryItems_->button(static_cast<int>(kind))->setChecked(true);
    // `setChecked` does not emit `idClicked`, so the panels have to be switched by hand. The row
    // chain does not run here, and the current rows stay as they are.
    RadioGroup1Click();
}

void TForm7::RadioGroup1Click()
{
    const Kind current = category();
    for (Kind kind : allKinds) {
        lists(kind).listPanel->setVisible(kind == current);
        lists(kind).detailPanel->setVisible(kind == current);
    }
}

void TForm7::categoryButtonClick(Kind kind)
{
    // Must come before the switch: `postPending` finds its lists through `category()` and would
    // otherwise look at the new category, not the one being left.
    postPending();
    setCategory(kind);
    catalogueCellClick(kind);
}

void TForm7::postPending()
{
    const CategoryLists &shown = lists(category());
    shown.catalogues.postName();
    shown.entries.postName();
    if (category() == Kind::Materials)
        thicknesses_.postName();
}

int TForm7::katalogIdOfCurrent(Kind kind) const
{
    const Row *catalogue = currentCatalogue(kind);
    // 0 stands for no catalogue, the same number that `catalogueChosen` then reports.
    return catalogue ? catalogue->integer(katalogIdColumn) : 0;
}

void TForm7::catalogueCellClick(Kind kind)
{
    CategoryLists &category = lists(kind);
    const Row *catalogue = category.catalogues.current();
    const int katalogId = katalogIdOfCurrent(kind);
    category.catalogues.model->setNameEditable(
        catalogue && nameEditable(catalogue->integer(kennungColumn), katalogId));
    // The id is captured by value, so sorting the entries again stays with this catalogue until
    // the next one sets a new query. Without a catalogue an empty query clears the list.
    if (catalogue)
        category.entries.model->setQuery([this, kind, katalogId](std::string_view order) {
            return reader_.catalogueEntries(kind, katalogId, dataSet(), order);
        });
    else
        category.entries.model->setQuery({});
    if (!category.entries.moveTo(0))
        entryCellClick(kind);
    // Sent last, when the entry list already belongs to the new catalogue.
    emit catalogueChosen(kind, katalogId);
}

// Runs for a missing entry too: `kennung` and `produktId` are then 0, the value query is empty,
// and the panel gets an empty name and no values.
void TForm7::entryCellClick(Kind kind)
{
    CategoryLists &category = lists(kind);
    const Row *entry = category.entries.current();
    const int kennung = entry ? entry->integer(kennungColumn) : 0;
    const int produktId = entry ? entry->integer(produktIdColumn) : 0;
    category.entries.model->setNameEditable(entry &&
                                            nameEditable(kennung, katalogIdOfCurrent(kind)));
    if (entry)
        category.values.model->setQuery([this, kind, produktId](std::string_view) {
            return reader_.valueRows(kind, produktId);
        });
    else
        category.values.model->setQuery({});
    const Row *values = category.values.model->rowAt(0);
    // An entry without value rows leaves the picture of the thermal bridge shown before in place.
    if (kind == Kind::ThermalBridges && values)
        templatePicture_ = values->bytes("bmp");
    // The panel shows this entry's values or none, never those of the entry before.
    DetailPanel &panel = *category.detailPanel;
    if (entry)
        panel.showEntryName(entry->text(0),
                            entry->table().has("Infotext") ? entry->text("Infotext") : QString());
    else
        panel.showEntryName(QString());
    panel.showValues(values ? std::optional<Row>(*values) : std::nullopt);
    // Values and name have separate rules: this one looks at the `Kennung` alone, while the name's
    // also takes the catalogue into account.
    panel.setValuesEditable(entry && mayChange(kennung));
    // A category without a transfer button has a null pointer here. Elsewhere the button needs a
    // value row, not merely an entry.
    if (category.transfer)
        category.transfer->setEnabled(values != nullptr);
    if (kind == Kind::Materials) {
        if (entry)
            thicknesses_.model->setQuery(
                [this, produktId](std::string_view) { return reader_.thicknesses(produktId); });
        else
            thicknesses_.model->setQuery({});
        thicknesses_.model->setNameEditable(entry && thicknessColumnEditable(kennung));
        thicknesses_.moveTo(0);
        // The preview takes all value rows, whereas the panel above got only the first.
        preview_->showValueRows(category.values.model->rows());
    }
    emit entryChosen(kind, produktId);
}

void TForm7::Button1Click()
{
    emit chartRequested(valueModel(Kind::Materials)->rows());
}

void TForm7::Button2Click()
{
    // Hiding moves the focus away, which already commits a name open in a grid's editor;
    // `postPending` then covers what is still pending in the shown category.
    hide();
    postPending();
    leaveSelectionMode();
}

QItemSelectionModel *TForm7::catalogueSelection(Kind kind) const
{
    // This is the grid's own selection model, the one `connectList` listens to, so a caller that
    // moves its current row runs the row chain of this window.
    return lists(kind).catalogues.grid->selectionModel();
}

QItemSelectionModel *TForm7::entrySelection(Kind kind) const
{
    return lists(kind).entries.grid->selectionModel();
}

} // namespace quilora::productdb
