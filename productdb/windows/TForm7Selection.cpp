// The controls of selection mode: the window opened on one category to carry a record into
// the calculation. The transfers themselves are wired by the openers.
#include "TForm7.h"

#include "CategoryNames.h"
#include "PanelRadioGroup.h"
#include "ThermalBridgePanel.h"
#include "platform/FormParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace quilora::productdb {

namespace {

QLineEdit *field(const char *name, const char *text, QWidget *parent)
{
    auto *edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

QWidget *TForm7::buildSelectionControls()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    // Where the material goes in the layer stack.
    radioGroup4_ = new QGroupBox(tr("Lage des Materials"), bar);
    radioGroup4_->setObjectName(QStringLiteral("RadioGroup4"));
    auto *positions = new QHBoxLayout(radioGroup4_);
    positionItems_ = new QButtonGroup(radioGroup4_);
    const QString positionTexts[] = {tr("innen"), tr("außen"), tr("Wandung")};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QRadioButton(positionTexts[i], radioGroup4_);
        item->setChecked(i == 1);
        positionItems_->addButton(item, i);
        positions->addWidget(item);
    }
    row->addWidget(radioGroup4_);

    // Factor F and surcharge Δλ of the material, set by their own dialogs.
    panel12_ = new QWidget(bar);
    panel12_->setObjectName(QStringLiteral("Panel12"));
    auto *factors = new QHBoxLayout(panel12_);
    QLineEdit *edit33 = field("Edit33", "1", panel12_);
    QLineEdit *edit57 = field("Edit57", "0", panel12_);
    edit33->setEnabled(false);
    edit57->setEnabled(false);
    QLineEdit *edit34 = field("Edit34", "10", panel12_);
    QLineEdit *edit37 = field("Edit37", "", panel12_);
    edit34->hide();
    edit37->hide();
    QPushButton *button14 = makeButton(panel12_, "Button14", tr("Faktor F"));
    QPushButton *button15 = makeButton(panel12_, "Button15", tr("Summe Zuschlagswerte"));
    connect(button14, &QPushButton::clicked, this, &TForm7::factorWindowRequested);
    connect(button15, &QPushButton::clicked, this, &TForm7::surchargeWindowRequested);
    factors->addWidget(button14);
    factors->addWidget(edit33);
    factors->addWidget(button15);
    factors->addWidget(edit57);
    factors->addWidget(edit34);
    factors->addWidget(edit37);
    row->addWidget(panel12_);
    row->addStretch();

    for (Kind kind : allKinds) {
        const char *name = categoryNames(kind).transferButton;
        if (!name)
            continue;
        lists(kind).transfer = makeButton(bar, name, tr("Daten in Berechnung übernehmen"));
        row->addWidget(lists(kind).transfer);
    }
    leaveSelectionMode();
    return bar;
}

void TForm7::enterSelectionMode(Kind kind)
{
    setCategory(kind);
    radioGroup1_->setEnabled(false);
    for (Kind each : allKinds) {
        lists(each).button->hide();
        lists(each).label->hide();
        if (lists(each).transfer)
            lists(each).transfer->setVisible(each == kind);
    }
    panel12_->setVisible(kind == Kind::Materials);
    radioGroup4_->setVisible(kind == Kind::Materials);
}

void TForm7::leaveSelectionMode()
{
    for (Kind kind : allKinds) {
        if (lists(kind).transfer)
            lists(kind).transfer->hide();
        lists(kind).button->show();
        lists(kind).label->show();
    }
    radioGroup4_->hide();
    panel12_->hide();
    radioGroup1_->setEnabled(true);
}

bool TForm7::inSelectionMode() const
{
    return !radioGroup1_->isEnabled();
}

QPushButton *TForm7::transferButton(Kind kind) const
{
    return lists(kind).transfer;
}

int TForm7::positionItem() const
{
    return positionItems_->checkedId();
}

void TForm7::presetPosition(int item, bool enabled)
{
    if (QAbstractButton *chosen = positionItems_->button(item))
        chosen->setChecked(true);
    radioGroup4_->setEnabled(enabled);
}

SharedLists TForm7::sharedLists(Kind kind)
{
    CategoryLists &category = lists(kind);
    SharedLists shared{
        db_,
        category.catalogues.model,
        category.entries.model,
        category.values.model,
        catalogueSelection(kind),
        entrySelection(kind),
        [this, kind](NavigatorButton button) { catalogueNavigatorClick(kind, button); },
        [this, kind](NavigatorButton button) { entryNavigatorClick(kind, button); },
        {},
        [catalogues = category.catalogues, entries = category.entries] {
            catalogues.cancelName();
            entries.cancelName();
        }};
    if (kind == Kind::ThermalBridges) {
        auto *panel = static_cast<ThermalBridgePanel *>(category.detailPanel);
        shared.newEntryKind = [panel](int auswahl) { panel->RadioGroup3->setItemIndex(auswahl); };
    }
    return shared;
}

} // namespace quilora::productdb
