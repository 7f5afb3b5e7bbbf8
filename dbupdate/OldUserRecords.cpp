/*
 * Loads one kind's user rows from an old database into memory and indexes them by id, so later
 * lookups need no query. read() fills the row sets first, then groups their positions by id, and
 * the lookups find rows only after that. Assignments lead from a catalogue to record ids, and
 * those ids lead to positions in the entry rows. The selection of value rows stands outside the
 * class, so a copy made elsewhere can use the same condition and order.
 */
#include "OldUserRecords.h"

#include "productdb/RowQuery.h"
#include "productdb/SqlNames.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

// A stored id as the lists compare it with an id: only a whole number names a record.
std::optional<int> storedId(const StoredRows &rows, qsizetype position, std::string_view column)
{
    const StoredRows::Field &field = rows.field(position, rows.table().position(column));
    if (field.storage == StorageClass::Null)
        return std::nullopt;
    if (field.storage == StorageClass::Integer)
        return rows.integer(position, column);
    // Any other storage is judged by its numeric reading: 12.0 or the text "12" passes, while 12.5
    // or "abc" names no record.
    const Row row = rows.row(position);
    const QVariant &value = row.value(column);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number != std::nearbyint(number))
        return std::nullopt;
    return row.integer(column);
}

bool readRows(QSqlDatabase &db, const QString &rest, StoredRows &rows, QString *error)
{
    SqliteStatement query(db, selectColumns(rows.table()) + rest);
    if (rows.read(query))
        return true;
    if (error)
        *error = query.error();
    return false;
}

} // namespace

ValueRowSelection valueRowSelection(const KindTables &tables, const QString &schema)
{
    // The schema goes in without quotes, so it must be a plain identifier.
    const QString entryTable =
        (schema.isEmpty() ? QString() : schema + QLatin1Char('.')) + quotedName(tables.entryTable);
    // One pass over the table in its own order: the "+" keeps SQLite from looking each
    // record up by its index and then sorting the rows back into table order.
    return {QStringLiteral("+%1 IN (SELECT %1 FROM %2 WHERE %3 > 1000)")
                .arg(quotedName(produktIdColumn), entryTable, quotedName(kennungColumn)),
            quotedName(surrogateKey),
            quotedName("Dicke") + QStringLiteral(", ") + quotedName(surrogateKey)};
}

// tables_ is declared first, so the row sets can take their layouts from it.
OldUserRecords::OldUserRecords(Kind kind, ValueRows valueRows)
    : tables_(kindTables(kind)), valueRowsRead_(valueRows), catalogues_(tables_.catalogueLayout()),
      entries_(tables_.entryLayout()), assignments_(tableLayout(assignmentTable)),
      values_(tables_.valueLayout()), thicknesses_(tableLayout(thicknessTable))
{
}

bool OldUserRecords::read(QSqlDatabase &db, QString *error)
{
    // User rows only, taken widely: the transfer's own test of Kennung decides.
    const QString userRows = QStringLiteral("WHERE %1 > 1000").arg(quotedName(kennungColumn));
    const ValueRowSelection selection = valueRowSelection(tables_);
    // These tables are filtered through the entry table: a row counts when its Produkt_ID has an
    // entry with Kennung 1001 or higher.
    const QString ofUserEntries = QStringLiteral("WHERE ") + selection.condition;
    const QString orderedBy = QStringLiteral(" ORDER BY ");
    const bool readValues = valueRowsRead_ == ValueRows::Read;
    // The chain stops at the first table that fails, so *error keeps that table's message. Skipped
    // tables count as read and stay empty.
    const bool read =
        readRows(db, userRows + orderBy(tables_.catalogueLayout(), tables_.catalogueNameColumn()),
                 catalogues_, error) &&
        readRows(db, userRows + orderBy(tables_.entryLayout(), tables_.entryNameColumn()), entries_,
                 error) &&
        readRows(db, ofUserEntries + orderedBy + quotedName(surrogateKey), assignments_, error) &&
        (!readValues ||
         readRows(db, ofUserEntries + orderedBy + selection.valueOrder, values_, error)) &&
        (!readValues || !tables_.hasThicknesses ||
         readRows(db, ofUserEntries + orderedBy + selection.thicknessOrder, thicknesses_, error));
    if (!read)
        return false;
    groupByProduct(entries_, entryPositions_);
    for (qsizetype position = 0; position < assignments_.size(); ++position) {
        const std::optional<int> katalogId = storedId(assignments_, position, katalogIdColumn);
        const std::optional<int> produktId = storedId(assignments_, position, produktIdColumn);
        // The item listed here is a record id, not a row position. An assignment lacking either id
        // links nothing.
        if (katalogId && produktId)
            members_.add(*katalogId, *produktId);
    }
    members_.sort();
    groupByProduct(values_, valuePositions_);
    groupByProduct(thicknesses_, thicknessPositions_);
    return true;
}

void OldUserRecords::groupByProduct(const StoredRows &rows, GroupedById &positions)
{
    for (qsizetype position = 0; position < rows.size(); ++position) {
        // A row without a usable id stays in its row set, but no lookup by id returns it.
        if (const std::optional<int> id = storedId(rows, position, produktIdColumn))
            positions.add(*id, position);
    }
    positions.sort();
}

std::vector<qsizetype> OldUserRecords::entriesOf(int katalogId) const
{
    // The positions of different records never meet, so dropping repeated positions drops
    // exactly the records assigned more than once.
    std::vector<qsizetype> positions;
    for (qsizetype produktId : members_.of(katalogId)) {
        const std::span<const qsizetype> rows = entryPositions_.of(static_cast<int>(produktId));
        positions.insert(positions.end(), rows.begin(), rows.end());
    }
    // Positions follow the name order of the query, so sorting restores that order and brings
    // repeats together for unique(): 4, 9, 2, 4, 9 becomes 2, 4, 9.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

void OldUserRecords::GroupedById::sort()
{
    // The sort must be stable to keep each id's items in the order added: (5,0), (3,1), (5,2)
    // gives ids 3, 5, 5 and positions 1, 0, 2.
    std::stable_sort(pairs_.begin(), pairs_.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    ids_.reserve(pairs_.size());
    positions_.reserve(pairs_.size());
    for (const auto &[id, position] : pairs_) {
        ids_.push_back(id);
        positions_.push_back(position);
    }
    pairs_.clear();
}

std::span<const qsizetype> OldUserRecords::GroupedById::of(int id) const
{
    // The binary search relies on sort() having run. With ids 3, 5, 5, asking for 5 gives the two
    // positions from index 1; an unknown id gives an empty span. The span points into positions_,
    // so it must not outlive this object.
    const auto [first, last] = std::equal_range(ids_.begin(), ids_.end(), id);
    return std::span<const qsizetype>(positions_)
        .subspan(static_cast<std::size_t>(first - ids_.begin()),
                 static_cast<std::size_t>(last - first));
}

} // namespace quilora::dbupdate
