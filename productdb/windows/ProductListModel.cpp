#include "ProductListModel.h"

#include "platform/FieldNumbers.h"

#include "productdb/SqlNames.h"

namespace quilora::productdb {

ProductListModel::ProductListModel(const TableLayout &table, QObject *parent)
    : QAbstractTableModel(parent), table_(&table), sortColumn_(table.columns[0].name)
{
}

void ProductListModel::setQuery(Query query)
{
    query_ = std::move(query);
    reload();
}

void ProductListModel::reload()
{
    beginResetModel();
    rows_ = query_ ? query_(sortColumn_) : QList<Row>{};
    endResetModel();
}

void ProductListModel::sortBy(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    sortColumn_ = table_->columns[column].name;
    reload();
}

void ProductListModel::sort(int column, Qt::SortOrder)
{
    sortBy(column);
}

const Row *ProductListModel::rowAt(int row) const
{
    return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr;
}

int ProductListModel::positionOf(qint64 satz) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].satz() == satz)
            return i;
    }
    return -1;
}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProductListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_->columns.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    const Row *row = rowAt(index.row());
    if (!row || index.column() >= columnCount())
        return {};
    const ColumnType type = table_->columns[index.column()].type;
    if (role == Qt::TextAlignmentRole && type == ColumnType::Number)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (type == ColumnType::Binary)
        return {};
    if (type == ColumnType::Number && !row->value(index.column()).isNull())
        return withDecimalComma(QString::number(row->number(index.column())));
    return row->value(index.column());
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The lists carry no column titles; a title is still there to be clicked for sorting.
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ProductListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0 && nameEditable_ && nameWriter_)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ProductListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const Row *row = rowAt(index.row());
    if (role != Qt::EditRole || index.column() != 0 || !row || !nameEditable_ || !nameWriter_)
        return false;
    if (!nameWriter_(*row, value.toString()))
        return false;
    QVariantList values;
    for (int i = 0; i < columnCount(); ++i)
        values.append(i == 0 ? value : row->value(i));
    rows_[index.row()] = Row(*table_, row->satz(), values);
    emit dataChanged(index, index);
    return true;
}

int ProductListModel::addPendingRow()
{
    const int position = rowCount();
    beginInsertRows({}, position, position);
    rows_.append(Row(*table_, 0, QVariantList(columnCount())));
    endInsertRows();
    return position;
}

} // namespace quilora::productdb
