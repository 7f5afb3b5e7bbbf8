#include "UserRecordTransfer.h"

#include "productdb/IdAllocation.h"
#include "productdb/Kinds.h"
#include "productdb/Ownership.h"
#include "productdb/ProductLists.h"
#include "productdb/RowWrites.h"
#include "productdb/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <array>
#include <utility>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

// New ids are drawn in this order of the kinds.
constexpr std::array<Kind, 5> transferOrder = {Kind::Materials, Kind::Climates, Kind::Media,
                                               Kind::Claddings, Kind::ThermalBridges};

// A field as its column carries it; an empty field stays empty (it reads as 0, false or an
// empty text either way).
QVariant carried(const Row &row, int position)
{
    if (row.value(position).isNull())
        return {};
    switch (row.table().columns[position].type) {
    case ColumnType::Integer:
        return row.integer(position);
    case ColumnType::Number:
        return row.number(position);
    case ColumnType::Boolean:
        return row.boolean(position);
    case ColumnType::Text:
        return row.text(position);
    case ColumnType::Binary:
        return row.bytes(position);
    }
    return {};
}

// Every listed column of the row, with the given columns set to other values.
FieldValues copyOf(const Row &row, const FieldValues &replaced)
{
    FieldValues values;
    for (std::size_t position = 0; position < row.table().columns.size(); ++position) {
        const std::string_view column = row.table().columns[position].name;
        QVariant value = carried(row, static_cast<int>(position));
        for (const auto &[name, replacement] : replaced) {
            if (name == column)
                value = replacement;
        }
        values.append({column, value});
    }
    return values;
}

// One run over the kinds: reads the old database, writes into the open transaction.
class Transfer {
public:
    Transfer(QSqlDatabase &oldDb, Transaction &transaction) : old_(oldDb), transaction_(transaction)
    {
    }

    void run(Kind kind, TransferResult &result)
    {
        const KindTables &tables = kindTables(kind);
        newKatalogIds_.clear();
        newProduktIds_.clear();
        copiedNameRows_.clear();
        assigned_.clear();
        for (const Row &catalogue : read(old_.catalogues(kind, std::nullopt))) {
            if (!transaction_.ok() || !mayChange(catalogue.integer(kennungColumn)))
                continue;
            const int oldId = catalogue.integer(katalogIdColumn);
            const bool firstNameRow = !newKatalogIds_.contains(oldId);
            if (firstNameRow) {
                newKatalogIds_.insert(oldId, nextId(transaction_, katalogIdColumn));
                ++result.catalogues;
            }
            const int katalogId = newKatalogIds_.value(oldId);
            insertRow(transaction_, tables.catalogueLayout(),
                      copyOf(catalogue, {{katalogIdColumn, katalogId}}));
            if (firstNameRow)
                copyEntries(tables, oldId, katalogId, result);
        }
    }

private:
    QList<Row> read(QList<Row> rows)
    {
        if (!old_.lastError().isEmpty())
            transaction_.fail(
                QCoreApplication::translate("quilora::dbupdate::TForm1", "old database: %1")
                    .arg(old_.lastError()));
        return rows;
    }

    void copyEntries(const KindTables &tables, int oldKatalogId, int katalogId,
                     TransferResult &result)
    {
        for (const Row &entry :
             read(old_.catalogueEntries(tables.kind, oldKatalogId, std::nullopt))) {
            if (!transaction_.ok() || !mayChange(entry.integer(kennungColumn)))
                continue;
            const int oldId = entry.integer(produktIdColumn);
            if (!newProduktIds_.contains(oldId)) {
                newProduktIds_.insert(oldId, nextId(transaction_, produktIdColumn));
                copyValues(tables, oldId, newProduktIds_.value(oldId));
                ++result.entries;
            }
            const int produktId = newProduktIds_.value(oldId);
            if (!copiedNameRows_.contains(entry.satz())) {
                copiedNameRows_.insert(entry.satz());
                insertRow(
                    transaction_, tables.entryLayout(),
                    copyOf(entry, {{produktIdColumn, produktId}, {kennungColumn, userKennung}}));
            }
            if (!assigned_.contains({katalogId, produktId})) {
                assigned_.insert({katalogId, produktId});
                insertRow(transaction_, tableLayout(assignmentTable),
                          {{katalogIdColumn, katalogId}, {produktIdColumn, produktId}});
            }
        }
    }

    void copyValues(const KindTables &tables, int oldId, int produktId)
    {
        for (const Row &values : read(old_.valueRows(tables.kind, oldId)))
            insertRow(transaction_, tables.valueLayout(),
                      copyOf(values, {{produktIdColumn, produktId}}));
        if (!tables.hasThicknesses)
            return;
        for (const Row &thickness : read(old_.thicknesses(oldId)))
            insertRow(transaction_, tableLayout(thicknessTable),
                      copyOf(thickness, {{produktIdColumn, produktId}}));
    }

    ProductLists old_;
    Transaction &transaction_;
    QHash<int, int> newKatalogIds_; // old Katalog_ID -> new, within the kind
    QHash<int, int> newProduktIds_; // old Produkt_ID -> new, within the kind
    QSet<qint64> copiedNameRows_;   // old entry name rows already written
    QSet<std::pair<int, int>> assigned_;
};

} // namespace

TransferResult transferUserRecords(QSqlDatabase &oldDb, QSqlDatabase &newDb)
{
    TransferResult result;
    Transaction transaction(newDb);
    Transfer transfer(oldDb, transaction);
    for (Kind kind : transferOrder)
        transfer.run(kind, result);
    if (!transaction.commit(&result.error))
        return {result.error};
    return result;
}

} // namespace quilora::dbupdate
