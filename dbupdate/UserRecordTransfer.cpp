#include "UserRecordTransfer.h"

#include "BulkCopy.h"
#include "CarriedRow.h"
#include "OldUserRecords.h"
#include "TransferMark.h"

#include "productdb/IdAllocation.h"
#include "productdb/Ownership.h"
#include "productdb/RowInserter.h"
#include "productdb/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

// New ids are drawn in this order of the kinds.
constexpr std::array<Kind, 5> transferOrder = {Kind::Materials, Kind::Climates, Kind::Media,
                                               Kind::Claddings, Kind::ThermalBridges};

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Materials:
        return QStringLiteral("material");
    case Kind::Climates:
        return QStringLiteral("outdoor climate");
    case Kind::Media:
        return QStringLiteral("medium");
    case Kind::Claddings:
        return QStringLiteral("cladding");
    case Kind::ThermalBridges:
        return QStringLiteral("thermal bridge");
    }
    return {};
}

// Hands out new ids in ascending order from 1 + the largest id the new database holds. Every
// id handed out is written before the next is drawn, so this gives what drawing each id from
// the database would give.
class IdCounter {
public:
    IdCounter(Transaction &transaction, std::string_view column)
        : transaction_(transaction), column_(column), last_(nextId(transaction, column) - 1)
    {
    }

    int next()
    {
        if (last_ >= std::numeric_limits<int>::max()) {
            transaction_.fail(QStringLiteral("no free ") + QString::fromLatin1(column_));
            return 0;
        }
        return ++last_;
    }

private:
    Transaction &transaction_;
    std::string_view column_;
    int last_;
};

// How the copies of the old rows are written.
enum class Writing {
    RowByRow, // each row by a statement prepared once per table, its fields bound one by one
    InBulk,   // every row of a table of a kind by one statement from the attached old database
};

// The copies of the rows of one old table, each under a new id in `idColumn` and with the
// `constants`: written row by row as they come, or noted (the rows by their Satz, whole
// records by their old id, as `copied` selects them) and written together by finish().
class TableCopies {
public:
    TableCopies(Transaction &transaction, const TableLayout &table, Writing writing,
                CopiedRows copied, std::string_view idColumn,
                std::initializer_list<ColumnValue> constants = {})
        : transaction_(transaction), replaced_{{idColumn, 0}}
    {
        replaced_.insert(replaced_.end(), constants.begin(), constants.end());
        if (writing == Writing::InBulk)
            bulk_.emplace(table, std::move(copied), idColumn, constants);
        else
            inserter_.emplace(transaction, table);
    }

    void copy(const StoredRows &rows, qsizetype row, int newId)
    {
        if (bulk_) {
            bulk_->add(rows.satz(row), newId);
            return;
        }
        replaced_[0].second = newId;
        insertCarried(*inserter_, rows, row, replaced_);
    }

    void copyRecord(int oldId, int newId) { bulk_->add(oldId, newId); }

    void finish()
    {
        if (bulk_)
            bulk_->write(transaction_);
    }

private:
    Transaction &transaction_;
    std::vector<ColumnValue> replaced_; // the id column first
    std::optional<RowInserter> inserter_;
    std::optional<TableCopy> bulk_;
};

// One run over the kinds: reads each kind of the old database in one pass, writes into the
// open transaction with statements prepared once per table.
class Transfer {
public:
    Transfer(QSqlDatabase &oldDb, Transaction &transaction, Writing writing)
        : old_(oldDb), transaction_(transaction), writing_(writing),
          katalogIds_(transaction, katalogIdColumn), produktIds_(transaction, produktIdColumn),
          assignments_(transaction, tableLayout(assignmentTable))
    {
    }

    void run(Kind kind, TransferResult &result)
    {
        if (!transaction_.ok())
            return;
        const KindTables &tables = kindTables(kind);
        const ValueRowSelection selection = valueRowSelection(tables, BulkSource::schema());
        const CopiedRows singleRows{surrogateKey};
        const CopiedRows valueRows{produktIdColumn, selection.condition, selection.valueOrder};
        const CopiedRows thicknessRows{produktIdColumn, selection.condition,
                                       selection.thicknessOrder};
        std::optional<TableCopies> thicknesses;
        if (tables.hasThicknesses)
            thicknesses.emplace(transaction_, tableLayout(thicknessTable), writing_, thicknessRows,
                                produktIdColumn);
        // In bulk the value rows go record by record straight from the old database; only the
        // row-by-row way reads them here.
        OldUserRecords records(kind, writing_ == Writing::InBulk
                                         ? OldUserRecords::ValueRows::Skipped
                                         : OldUserRecords::ValueRows::Read);
        QString error;
        if (!records.read(old_, &error)) {
            transaction_.fail(
                QCoreApplication::translate("quilora::dbupdate::TForm1", "alte Datenbank: %1")
                    .arg(error));
            return;
        }
        // The few catalogue name rows always go row by row.
        TableCopies catalogues(transaction_, tables.catalogueLayout(), Writing::RowByRow,
                               singleRows, katalogIdColumn);
        TableCopies entries(transaction_, tables.entryLayout(), writing_, singleRows,
                            produktIdColumn, {{kennungColumn, userKennung}});
        TableCopies values(transaction_, tables.valueLayout(), writing_, valueRows,
                           produktIdColumn);
        Writers writers{catalogues, entries, values, thicknesses};
        Ids ids;
        const StoredRows &oldCatalogues = records.catalogues();
        for (qsizetype catalogue = 0; catalogue < oldCatalogues.size(); ++catalogue) {
            if (!transaction_.ok())
                return;
            if (!mayChange(oldCatalogues.integer(catalogue, kennungColumn)))
                continue;
            const int oldId = oldCatalogues.integer(catalogue, katalogIdColumn);
            const bool firstNameRow = !ids.katalog.contains(oldId);
            if (firstNameRow) {
                ids.katalog.insert(oldId, katalogIds_.next());
                ++result.catalogues;
            }
            const int katalogId = ids.katalog.value(oldId);
            writers.catalogues.copy(oldCatalogues, catalogue, katalogId);
            noteFailure(kind, QStringLiteral(" catalogue"), oldCatalogues, catalogue,
                        katalogIdColumn);
            if (firstNameRow)
                copyEntries(kind, records, oldId, katalogId, writers, ids, result);
        }
        entries.finish();
        values.finish();
        if (thicknesses)
            thicknesses->finish();
        insertNumberRows(transaction_, tableLayout(assignmentTable), std::exchange(assigned_, {}));
    }

    // The record whose copy failed, as "kind "name" (id column id)"; empty when none did.
    const QString &failedRecord() const { return failedRecord_; }

private:
    struct Writers {
        TableCopies &catalogues;
        TableCopies &entries;
        TableCopies &values;
        std::optional<TableCopies> &thicknesses;
    };

    // The ids of one kind: old Katalog_ID and Produkt_ID to new, the old entry name rows
    // written and the assignments made.
    struct Ids {
        QHash<int, int> katalog;
        QHash<int, int> produkt;
        QSet<qint64> copiedNameRows;
        QSet<std::pair<int, int>> assigned;
    };

    void copyEntries(Kind kind, const OldUserRecords &records, int oldKatalogId, int katalogId,
                     Writers &writers, Ids &ids, TransferResult &result)
    {
        const StoredRows &entries = records.entries();
        for (qsizetype entry : records.entriesOf(oldKatalogId)) {
            if (!transaction_.ok())
                return;
            if (!mayChange(entries.integer(entry, kennungColumn)))
                continue;
            const int oldId = entries.integer(entry, produktIdColumn);
            if (!ids.produkt.contains(oldId)) {
                ids.produkt.insert(oldId, produktIds_.next());
                copyValues(records, oldId, ids.produkt.value(oldId), writers);
                ++result.entries;
            }
            const int produktId = ids.produkt.value(oldId);
            if (!ids.copiedNameRows.contains(entries.satz(entry))) {
                ids.copiedNameRows.insert(entries.satz(entry));
                writers.entries.copy(entries, entry, produktId);
            }
            if (!ids.assigned.contains({katalogId, produktId})) {
                ids.assigned.insert({katalogId, produktId});
                assign(katalogId, produktId);
            }
            noteFailure(kind, QString(), entries, entry, produktIdColumn);
        }
    }

    void copyValues(const OldUserRecords &records, int oldId, int produktId, Writers &writers)
    {
        if (writing_ == Writing::InBulk) {
            writers.values.copyRecord(oldId, produktId);
            if (writers.thicknesses)
                writers.thicknesses->copyRecord(oldId, produktId);
            return;
        }
        for (qsizetype row : records.valueRowsOf(oldId))
            writers.values.copy(records.values(), row, produktId);
        if (!writers.thicknesses)
            return;
        for (qsizetype row : records.thicknessesOf(oldId))
            writers.thicknesses->copy(records.thicknesses(), row, produktId);
    }

    void assign(int katalogId, int produktId)
    {
        if (writing_ == Writing::RowByRow) {
            assignments_.insert({katalogId, produktId});
            return;
        }
        assigned_.push_back(katalogId);
        assigned_.push_back(produktId);
    }

    // Names the record being copied when its copy has just failed.
    void noteFailure(Kind kind, const QString &part, const StoredRows &nameRows, qsizetype row,
                     std::string_view idColumn)
    {
        if (transaction_.ok() || !failedRecord_.isEmpty())
            return;
        const Row nameRow = nameRows.row(row);
        failedRecord_ =
            QStringLiteral("%1%2 \"%3\" (%4 %5)")
                .arg(kindName(kind), part, nameRow.text(0), QString::fromLatin1(idColumn))
                .arg(nameRow.integer(idColumn));
    }

    QSqlDatabase &old_;
    Transaction &transaction_;
    Writing writing_;
    IdCounter katalogIds_;
    IdCounter produktIds_;
    RowInserter assignments_;
    std::vector<int> assigned_; // in bulk: Katalog_ID and Produkt_ID of each assignment
    QString failedRecord_;
};

TransferResult transfer(QSqlDatabase &oldDb, QSqlDatabase &newDb,
                        const std::optional<OldDatabaseIdentity> &source, Writing writing)
{
    TransferResult result;
    Transaction transaction(newDb);
    if (source)
        withdrawEarlierTransfers(transaction);
    CarriedIds carried;
    carried.firstKatalog = nextId(transaction, "Katalog_ID");
    carried.firstProdukt = nextId(transaction, "Produkt_ID");
    Transfer transfer(oldDb, transaction, writing);
    for (Kind kind : transferOrder)
        transfer.run(kind, result);
    if (source) {
        carried.lastKatalog = nextId(transaction, "Katalog_ID") - 1;
        carried.lastProdukt = nextId(transaction, "Produkt_ID") - 1;
        markTransferred(transaction, *source, carried);
    }
    if (!transaction.commit(&result.error)) {
        if (!transfer.failedRecord().isEmpty())
            result.error += QStringLiteral("\nin ") + transfer.failedRecord();
        return {result.error};
    }
    return result;
}

} // namespace

std::optional<TransferResult> transferInBulk(QSqlDatabase &oldDb, QSqlDatabase &newDb,
                                             const std::optional<OldDatabaseIdentity> &source)
{
    const BulkSource bulk(oldDb, newDb);
    if (!bulk.ok())
        return std::nullopt;
    TransferResult result = transfer(oldDb, newDb, source, Writing::InBulk);
    return result.ok() ? std::optional<TransferResult>(result) : std::nullopt;
}

TransferResult transferUserRecords(QSqlDatabase &oldDb, QSqlDatabase &newDb,
                                   const std::optional<OldDatabaseIdentity> &source)
{
    if (std::optional<TransferResult> result = transferInBulk(oldDb, newDb, source))
        return *result;
    // A field only the row-by-row way carries, or an error, which that way then names with
    // the record it belongs to: the failed bulk transaction has left nothing behind.
    return transfer(oldDb, newDb, source, Writing::RowByRow);
}

} // namespace quilora::dbupdate
