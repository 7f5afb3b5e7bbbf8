#pragma once

#include "DBNavigator.h"

#include <QSqlDatabase>

#include <functional>

class QItemSelectionModel;

namespace quilora::productdb {

class ProductListModel;

// One category's lists of the database window as a second window shows them: the same
// models and selections, so a move in one window moves the other, and the window's
// navigator actions, so both keep the same rules for the user's own records.
struct SharedLists {
    QSqlDatabase db;
    ProductListModel *catalogues = nullptr;
    ProductListModel *entries = nullptr;
    ProductListModel *values = nullptr;
    QItemSelectionModel *catalogueSelection = nullptr;
    QItemSelectionModel *entrySelection = nullptr;
    std::function<void(NavigatorButton)> catalogueNavigator;
    std::function<void(NavigatorButton)> entryNavigator;
    // The kind (Auswahl) that a new thermal bridge of the next insert gets.
    std::function<void(int auswahl)> newEntryKind;
    // Drops the name editors the database window opened, when the second window takes the
    // typing over.
    std::function<void()> dropNameEditors;
};

} // namespace quilora::productdb
