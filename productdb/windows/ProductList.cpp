#include "ProductList.h"

#include <QHeaderView>

#include <algorithm>

namespace quilora::productdb {

ProductList ProductList::make(QWidget *parent, const TableLayout &table, const char *gridName,
                              const char *navigatorName,
                              std::initializer_list<std::string_view> shownColumns,
                              int maxNameLength)
{
    ProductList list;
    list.model = new ProductListModel(table, parent);
    list.delegate = new NameDelegate(maxNameLength, parent);
    list.grid = new QTableView(parent);
    list.grid->setObjectName(QString::fromLatin1(gridName));
    list.grid->setModel(list.model);
    list.grid->setItemDelegate(list.delegate);
    list.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    list.grid->setSelectionMode(QAbstractItemView::SingleSelection);
    list.grid->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    list.grid->verticalHeader()->setDefaultSectionSize(20);
    list.grid->verticalHeader()->hide();
    list.grid->horizontalHeader()->setSectionsClickable(true);
    // The name takes the width; a column shown beside it keeps its own.
    list.grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    QObject::connect(list.grid->horizontalHeader(), &QHeaderView::sectionClicked, list.model,
                     [list](int column) { list.reload(column); });
    for (int column = 0; column < list.model->columnCount(); ++column) {
        const std::string_view name = table.columns[column].name;
        list.grid->setColumnHidden(column, std::find(shownColumns.begin(), shownColumns.end(),
                                                     name) == shownColumns.end());
    }
    if (navigatorName)
        list.navigator = new DBNavigator(QString::fromLatin1(navigatorName), parent);
    return list;
}

const Row *ProductList::current() const
{
    return model->rowAt(grid->currentIndex().row());
}

bool ProductList::moveTo(int row) const
{
    if (row < 0 || row >= model->rowCount() || row == grid->currentIndex().row())
        return false;
    grid->selectionModel()->setCurrentIndex(
        model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool ProductList::reload(int sortColumn) const
{
    const Row *before = current();
    const qint64 satz = before ? before->satz() : 0;
    if (sortColumn >= 0)
        model->sortBy(sortColumn);
    else
        model->reload();
    return moveTo(std::max(0, model->positionOf(satz)));
}

int ProductList::target(NavigatorButton move) const
{
    const int now = grid->currentIndex().row();
    switch (move) {
    case NavigatorButton::First:
        return 0;
    case NavigatorButton::Prior:
        return now - 1;
    case NavigatorButton::Next:
        return now + 1;
    case NavigatorButton::Last:
        return model->rowCount() - 1;
    default:
        return now;
    }
}

void ProductList::editName() const
{
    const QModelIndex index = model->index(grid->currentIndex().row(), 0);
    if (index.isValid())
        grid->edit(index);
}

void ProductList::postName() const
{
    if (QWidget *editor = grid->indexWidget(model->index(grid->currentIndex().row(), 0)))
        delegate->commitAndClose(editor);
}

void ProductList::cancelName() const
{
    if (QWidget *editor = grid->indexWidget(model->index(grid->currentIndex().row(), 0)))
        delegate->revertAndClose(editor);
}

} // namespace quilora::productdb
