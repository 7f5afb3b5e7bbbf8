#pragma once

#include "MemoryDatabase.h"
#include "QtPrinters.h"

#include "platform/ScriptedDialogs.h"
#include "productdb/windows/DBNavigator.h"
#include "productdb/windows/TForm7.h"

#include <gtest/gtest.h>

#include <memory>

namespace quilora::productdb::testing {

// The database window over an in-memory database, with German texts, data set 1, no write
// protection and scripted message boxes. The rows are the test's own: seed them, then
// open().
class Form7Fixture : public ::testing::Test {
public:
    Form7Fixture();
    ~Form7Fixture() override;

    // A catalogue and an entry in it (name rows in data set 1), with an assignment.
    void addCatalogue(Kind kind, const QString &name, int katalogId, int kennung,
                      int spracheId = 1);
    void addEntry(Kind kind, const QString &name, int katalogId, int produktId, int kennung,
                  int spracheId = 1);

    // Creates the window over the seeded rows and shows it.
    void open();

    // Presses a navigator button, found by the navigator's object name.
    void press(const char *navigator, NavigatorButton button);
    // Makes a row of a grid current as a click does; the row is found by its name.
    void choose(const char *grid, const QString &name);

    QTableView *grid(const char *name) const;
    // The texts of a list's first column, in list order.
    static QStringList names(const ProductListModel &model);
    // The message numbers of the boxes shown so far, in order.
    std::vector<int> messagesShown() const;
    int count(const QString &sql);

    MemoryDatabase database;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm7> form;

private:
    ScopedDialogs scopedDialogs{dialogs};
};

} // namespace quilora::productdb::testing
