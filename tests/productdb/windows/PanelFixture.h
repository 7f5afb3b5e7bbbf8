#pragma once

#include "tests/productdb/MemoryDatabase.h"

#include "platform/ScriptedDialogs.h"
#include "productdb/Kinds.h"
#include "productdb/ProductLists.h"
#include "productdb/windows/PanelWriters.h"

#include <gtest/gtest.h>

#include <optional>

namespace quilora::productdb {

class DetailPanel;

namespace testing {

// The texts of the boxes the writers show.
inline const QString protectedText = QStringLiteral("Der Datensatz ist geschützt.");
inline const QString noNumberText = QStringLiteral("Keine gültige Zahl im Feld: ");

// A database with one user entry of every kind, each with a value row, and a factory
// cladding; the writers' boxes answered by a script.
//   material 20 "Wolle" (cubic through (0, 0.030) (50, 0.034) (100, 0.040) (200, 0.060),
//     maxtempinnen 250, and values in every column no field stands for);
//   medium 30, cladding 40 (and factory cladding 41, Kennung 1000), climate 50,
//   thermal bridge 60 with name rows in data sets 1 and 2.
class PanelDatabase : public ::testing::Test {
protected:
    PanelDatabase();

    // The entry's name row in data set 1.
    std::optional<Row> entry(Kind kind, int produktId);
    std::optional<Row> valueRow(Kind kind, int produktId)
    {
        return lists.valueRow(kind, produktId);
    }

    // Runs the writer of the panel's kind for the entry.
    PanelWriteResult post(DetailPanel &panel, int produktId);

    MemoryDatabase fixture;
    ProductLists lists{fixture.db()};
    ScriptedDialogs boxes;

private:
    ScopedDialogs scopedBoxes_{boxes};
};

} // namespace testing
} // namespace quilora::productdb
