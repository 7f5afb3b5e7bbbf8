#include "NameDelegate.h"

#include <QLineEdit>

namespace quilora::productdb {

QWidget *NameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && maxLength_ > 0)
        line->setMaxLength(maxLength_);
    return editor;
}

void NameDelegate::commitAndClose(QWidget *editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void NameDelegate::revertAndClose(QWidget *editor)
{
    emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

} // namespace quilora::productdb
