#pragma once

#include <QStyledItemDelegate>

namespace quilora::productdb {

// Longest name of an entry: a component record keeps 255 characters, and a longer name
// would arrive there empty.
inline constexpr int maxEntryNameLength = 254;

// The editor of a list's name column, with a length limit (0: none), and a way to store or
// drop what is being typed when the window moves on (Post, Cancel, category change).
class NameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NameDelegate(int maxLength, QObject *parent = nullptr)
        : QStyledItemDelegate(parent), maxLength_(maxLength)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    // Stores the text of an open editor and closes it.
    void commitAndClose(QWidget *editor);
    // Closes an open editor without storing its text.
    void revertAndClose(QWidget *editor);

private:
    int maxLength_;
};

} // namespace quilora::productdb
