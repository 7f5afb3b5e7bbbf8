#include "UserRecordTransfer.h"

#include "OldUserRecords.h"
#include "TransferMark.h"

#include "productdb/IdAllocation.h"
#include "productdb/Ownership.h"
#include "productdb/RowInserter.h"
#include "productdb/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

// A number an old database holds as text, with a decimal comma or point; nothing when the
// text is no number.
std::optional<double> numberInText(const QString &text)
{
    QString number = text.trimmed();
    if (!number.contains(QLatin1Char('.')))
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

// A field as its column carries it; an empty field stays empty (it reads as 0, false or an
// empty text either way). A number kept as text arrives as the number it reads as; a text
// that is no number stays text, which its column then refuses.
QVariant carried(const Row &row, int position)
{
    const QVariant &stored = row.value(position);
    if (stored.isNull())
        return {};
    const ColumnType type = row.table().columns[position].type;
    if (isText(stored) && (type == ColumnType::Integer || type == ColumnType::Number)) {
        const std::optional<double> number = numberInText(stored.toString());
        if (!number)
            return stored;
        // A whole-number column takes the nearest whole number, as a stored fraction reads.
        return type == ColumnType::Number ? QVariant(*number) : QVariant(std::nearbyint(*number));
    }
    switch (type) {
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
QVariantList copyOf(const Row &row,
                    std::initializer_list<std::pair<std::string_view, int>> replaced)
{
    QVariantList values;
    const int count = static_cast<int>(row.table().columns.size());
    values.reserve(count);
    for (int position = 0; position < count; ++position)
        values.append(carried(row, position));
    for (const auto &[column, replacement] : replaced)
        values[row.table().position(column)] = replacement;
    return values;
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

// One run over the kinds: reads each kind of the old database in one pass, writes into the
// open transaction with statements prepared once per table.
class Transfer {
public:
    Transfer(QSqlDatabase &oldDb, Transaction &transaction)
        : old_(oldDb), transaction_(transaction), katalogIds_(transaction, katalogIdColumn),
          produktIds_(transaction, produktIdColumn),
          assignments_(transaction, tableLayout(assignmentTable)),
          thicknesses_(transaction, tableLayout(thicknessTable))
    {
    }

    void run(Kind kind, TransferResult &result)
    {
        if (!transaction_.ok())
            return;
        const KindTables &tables = kindTables(kind);
        OldUserRecords records;
        QString error;
        if (!records.read(old_, kind, &error)) {
            transaction_.fail(
                QCoreApplication::translate("quilora::dbupdate::TForm1", "old database: %1")
                    .arg(error));
            return;
        }
        RowInserter catalogues(transaction_, tables.catalogueLayout());
        RowInserter entries(transaction_, tables.entryLayout());
        RowInserter values(transaction_, tables.valueLayout());
        Writers writers{catalogues, entries, values};
        Ids ids;
        for (const Row &catalogue : records.catalogues()) {
            if (!transaction_.ok())
                return;
            if (!mayChange(catalogue.integer(kennungColumn)))
                continue;
            const int oldId = catalogue.integer(katalogIdColumn);
            const bool firstNameRow = !ids.katalog.contains(oldId);
            if (firstNameRow) {
                ids.katalog.insert(oldId, katalogIds_.next());
                ++result.catalogues;
            }
            const int katalogId = ids.katalog.value(oldId);
            writers.catalogues.insert(copyOf(catalogue, {{katalogIdColumn, katalogId}}));
            noteFailure(kind, QStringLiteral(" catalogue"), catalogue, katalogIdColumn);
            if (firstNameRow)
                copyEntries(kind, records, oldId, katalogId, writers, ids, result);
        }
    }

    // The record whose copy failed, as "kind "name" (id column id)"; empty when none did.
    const QString &failedRecord() const { return failedRecord_; }

private:
    struct Writers {
        RowInserter &catalogues;
        RowInserter &entries;
        RowInserter &values;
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
        for (const Row *entry : records.entriesOf(oldKatalogId)) {
            if (!transaction_.ok())
                return;
            if (!mayChange(entry->integer(kennungColumn)))
                continue;
            const int oldId = entry->integer(produktIdColumn);
            if (!ids.produkt.contains(oldId)) {
                ids.produkt.insert(oldId, produktIds_.next());
                copyValues(kind, records, oldId, ids.produkt.value(oldId), writers);
                ++result.entries;
            }
            const int produktId = ids.produkt.value(oldId);
            if (!ids.copiedNameRows.contains(entry->satz())) {
                ids.copiedNameRows.insert(entry->satz());
                writers.entries.insert(
                    copyOf(*entry, {{produktIdColumn, produktId}, {kennungColumn, userKennung}}));
            }
            if (!ids.assigned.contains({katalogId, produktId})) {
                ids.assigned.insert({katalogId, produktId});
                assignments_.insert({katalogId, produktId});
            }
            noteFailure(kind, QString(), *entry, produktIdColumn);
        }
    }

    void copyValues(Kind kind, const OldUserRecords &records, int oldId, int produktId,
                    Writers &writers)
    {
        for (const Row &values : records.valueRows(oldId))
            writers.values.insert(copyOf(values, {{produktIdColumn, produktId}}));
        if (!kindTables(kind).hasThicknesses)
            return;
        for (const Row &thickness : records.thicknesses(oldId))
            thicknesses_.insert(copyOf(thickness, {{produktIdColumn, produktId}}));
    }

    // Names the record being copied when its copy has just failed.
    void noteFailure(Kind kind, const QString &part, const Row &nameRow, std::string_view idColumn)
    {
        if (transaction_.ok() || !failedRecord_.isEmpty())
            return;
        failedRecord_ =
            QStringLiteral("%1%2 \"%3\" (%4 %5)")
                .arg(kindName(kind), part, nameRow.text(0), QString::fromLatin1(idColumn))
                .arg(nameRow.integer(idColumn));
    }

    QSqlDatabase &old_;
    Transaction &transaction_;
    IdCounter katalogIds_;
    IdCounter produktIds_;
    RowInserter assignments_;
    RowInserter thicknesses_;
    QString failedRecord_;
};

} // namespace

TransferResult transferUserRecords(QSqlDatabase &oldDb, QSqlDatabase &newDb,
                                   const std::optional<OldDatabaseIdentity> &source)
{
    TransferResult result;
    Transaction transaction(newDb);
    Transfer transfer(oldDb, transaction);
    for (Kind kind : transferOrder)
        transfer.run(kind, result);
    if (source)
        markTransferred(transaction, *source);
    if (!transaction.commit(&result.error)) {
        if (!transfer.failedRecord().isEmpty())
            result.error += QStringLiteral("\nin ") + transfer.failedRecord();
        return {result.error};
    }
    return result;
}

} // namespace quilora::dbupdate
