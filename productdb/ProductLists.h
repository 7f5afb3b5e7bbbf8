#pragma once

#include "Kinds.h"
#include "Row.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <string_view>

namespace quilora::productdb {

// The lists the database window and the update program read. A data set (`spracheid`)
// narrows name rows to that Sprache_ID; nothing (std::nullopt) lists every data set. Lists
// are sorted by their name column unless another listed column is given, text under the
// name collation. A failed read gives an empty list and sets lastError(); a successful one
// empties it.
class ProductLists {
public:
    explicit ProductLists(QSqlDatabase db) : db_(std::move(db)) {}

    QList<Row> catalogues(Kind kind, std::optional<int> spracheid,
                          std::string_view orderColumn = {});
    QList<Row> entries(Kind kind, std::optional<int> spracheid, std::string_view orderColumn = {});

    // The entry name rows of the records assigned to one catalogue through
    // Zuordung_Produkt_Katalog, however many there are. A record assigned twice is listed
    // once.
    QList<Row> catalogueEntries(Kind kind, int katalogId, std::optional<int> spracheid,
                                std::string_view orderColumn = {});

    // The Produkt_IDs assigned to a catalogue, in the assignment table's order.
    QList<int> catalogueMembers(int katalogId);

    // Every value row of a record in table order, and the first of them.
    QList<Row> valueRows(Kind kind, int produktId);
    std::optional<Row> valueRow(Kind kind, int produktId);

    // The thickness rows of a material, thinnest first.
    QList<Row> thicknesses(int produktId);

    const QString &lastError() const { return lastError_; }

private:
    QList<Row> nameRows(const TableLayout &table, QString where, QVariantList values,
                        std::optional<int> spracheid, std::string_view orderColumn);
    QList<Row> rows(const TableLayout &table, const QString &rest, const QVariantList &values);

    QSqlDatabase db_;
    QString lastError_;
};

} // namespace quilora::productdb
