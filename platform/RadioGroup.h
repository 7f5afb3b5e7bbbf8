#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace quilora {

// A titled group of radio buttons whose value is the index of the checked item, -1 for
// none. itemClicked fires only when the user clicks an item.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    // Checks an item without firing itemClicked.
    void setItemIndex(int index);

signals:
    void itemClicked(int index);

private:
    QButtonGroup *buttons;
};

} // namespace quilora
