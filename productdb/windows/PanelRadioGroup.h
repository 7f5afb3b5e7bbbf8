#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;

namespace quilora::productdb {

// A titled group of radio buttons whose value is the index of the selected item, -1 when
// none is selected. onClick runs when the user selects an item, never when the program
// sets one.
class PanelRadioGroup : public QGroupBox {
public:
    PanelRadioGroup(const QString &objectName, const QString &title, const QStringList &items,
                    QWidget *parent);

    int itemIndex() const;
    // Selects an item, or none for -1, without running onClick.
    void setItemIndex(int index);

    std::function<void()> onClick;

private:
    QButtonGroup *buttons_;
};

} // namespace quilora::productdb
