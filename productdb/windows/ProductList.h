#pragma once

#include "DBNavigator.h"
#include "NameDelegate.h"
#include "ProductListModel.h"

#include <QTableView>

#include <initializer_list>
#include <string_view>

namespace quilora::productdb {

// One list of the database window: its model, its grid with the name editor and its
// navigator bar. The grid shows the listed columns given and hides the others.
struct ProductList {
    ProductListModel *model = nullptr;
    QTableView *grid = nullptr;
    NameDelegate *delegate = nullptr;
    DBNavigator *navigator = nullptr; // nullptr for the hidden value lists

    // Builds the model and grid (and the navigator when `navigatorName` is given) as
    // children of `parent`.
    static ProductList make(QWidget *parent, const TableLayout &table, const char *gridName,
                            const char *navigatorName,
                            std::initializer_list<std::string_view> shownColumns,
                            int maxNameLength = 0);

    // The current row; nullptr when the list has none.
    const Row *current() const;
    // Makes `row` current, or, when it is current already or out of range, leaves the
    // current row as it is. True when the current row changed (its handler then ran
    // through the grid's selection).
    bool moveTo(int row) const;
    // Reads the list again (sorted by `column` when given) and makes the row current that
    // was current before, or the first when that one is gone. True when a row became
    // current (its handler then ran).
    bool reload(int sortColumn = -1) const;

    // The row a navigator move goes to from the current one.
    int target(NavigatorButton move) const;

    // Opens the name editor on the current row.
    void editName() const;
    // Stores or drops an open name editor.
    void postName() const;
    void cancelName() const;
};

} // namespace quilora::productdb
