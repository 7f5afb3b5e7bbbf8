#pragma once

#include "productdb/Row.h"
#include "productdb/TableLayout.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quilora::productdb {

// One list of the database window: the rows a query of the repository gives, with every
// listed column of their table. The query takes the column to sort by, so the list keeps
// its filter when it is sorted anew. Only the first column can be edited, and only while
// the window allows it; what is typed goes to `nameWriter`, which stores it and says
// whether it did; the list then shows the stored text in place until it is read again.
// Shared between windows that show the same list.
class ProductListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Query = std::function<QList<Row>(std::string_view orderColumn)>;
    using NameWriter = std::function<bool(const Row &row, const QString &text)>;

    explicit ProductListModel(const TableLayout &table, QObject *parent = nullptr);

    const TableLayout &table() const { return *table_; }

    // The list's query; the list is read anew. An empty query lists nothing.
    void setQuery(Query query);
    // Reads the list again under its query and sort column.
    void reload();

    // Sorts by a listed column, ascending, and reads the list again.
    void sortBy(int column);
    std::string_view sortColumn() const { return sortColumn_; }

    const Row *rowAt(int row) const;
    const QList<Row> &rows() const { return rows_; }
    // Position of the row with that hidden key; -1 when the list does not show it.
    int positionOf(qint64 satz) const;

    // Appends a row not yet stored (hidden key 0, every field empty) for the user to type
    // into; it is gone when the list is read again.
    int addPendingRow();

    void setNameEditable(bool editable) { nameEditable_ = editable; }
    bool nameEditable() const { return nameEditable_; }
    void setNameWriter(NameWriter writer) { nameWriter_ = std::move(writer); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

private:
    const TableLayout *table_;
    Query query_;
    QList<Row> rows_;
    std::string_view sortColumn_;
    bool nameEditable_ = false;
    NameWriter nameWriter_;
};

} // namespace quilora::productdb
