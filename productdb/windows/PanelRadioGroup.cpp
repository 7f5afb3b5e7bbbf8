#include "PanelRadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quilora::productdb {

PanelRadioGroup::PanelRadioGroup(const QString &objectName, const QString &title,
                                 const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this))
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this] {
        if (onClick)
            onClick();
    });
}

int PanelRadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void PanelRadioGroup::setItemIndex(int index)
{
    // An exclusive group keeps one button checked; unchecking all takes it off for a moment.
    buttons_->setExclusive(false);
    for (QAbstractButton *button : buttons_->buttons())
        button->setChecked(buttons_->id(button) == index);
    buttons_->setExclusive(true);
}

} // namespace quilora::productdb
