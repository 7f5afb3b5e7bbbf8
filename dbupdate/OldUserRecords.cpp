#include "OldUserRecords.h"

#include "productdb/RowQuery.h"
#include "productdb/SqlNames.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quilora::dbupdate {

namespace {

using namespace productdb;

// A stored id as the lists compare it with an id: only a whole number names a record.
std::optional<int> storedId(const Row &row, std::string_view column)
{
    const QVariant &value = row.value(column);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (value.isNull() || !ok || number != std::nearbyint(number))
        return std::nullopt;
    return row.integer(column);
}

QHash<int, QList<Row>> byProduct(const QList<Row> &rows)
{
    QHash<int, QList<Row>> grouped;
    for (const Row &row : rows) {
        if (const std::optional<int> id = storedId(row, produktIdColumn))
            grouped[*id].append(row);
    }
    return grouped;
}

} // namespace

bool OldUserRecords::read(QSqlDatabase &db, Kind kind, QString *error)
{
    const KindTables &tables = kindTables(kind);
    // User rows only, taken widely: the transfer's own test of Kennung decides.
    const QString userRows = QStringLiteral("WHERE %1 > 1000").arg(quotedName(kennungColumn));
    // One pass over the table in its own order: the "+" keeps SQLite from looking each
    // record up by its index and then sorting the rows back into table order.
    const QString ofUserEntries =
        QStringLiteral("WHERE +%1 IN (SELECT %1 FROM %2 %3)")
            .arg(quotedName(produktIdColumn), quotedName(tables.entryTable), userRows);
    const QString inTableOrder = QStringLiteral(" ORDER BY ") + quotedName(surrogateKey);
    QList<Row> assignments, values, thicknesses;
    const TableLayout &assignment = tableLayout(assignmentTable);
    const TableLayout &thickness = tableLayout(thicknessTable);
    const bool read =
        selectRows(db, tables.catalogueLayout(),
                   userRows + orderBy(tables.catalogueLayout(), tables.catalogueNameColumn()), {},
                   catalogues_, error) &&
        selectRows(db, tables.entryLayout(),
                   userRows + orderBy(tables.entryLayout(), tables.entryNameColumn()), {}, entries_,
                   error) &&
        selectRows(db, assignment, ofUserEntries + inTableOrder, {}, assignments, error) &&
        selectRows(db, tables.valueLayout(), ofUserEntries + inTableOrder, {}, values, error) &&
        (!tables.hasThicknesses ||
         selectRows(db, thickness, ofUserEntries + orderBy(thickness, "Dicke"), {}, thicknesses,
                    error));
    if (!read)
        return false;
    for (int position = 0; position < entries_.size(); ++position) {
        if (const std::optional<int> id = storedId(entries_[position], produktIdColumn))
            entryPositions_[*id].append(position);
    }
    for (const Row &row : assignments) {
        const std::optional<int> katalogId = storedId(row, katalogIdColumn);
        const std::optional<int> produktId = storedId(row, produktIdColumn);
        if (katalogId && produktId)
            members_[*katalogId].append(*produktId);
    }
    values_ = byProduct(values);
    thicknesses_ = byProduct(thicknesses);
    return true;
}

QList<const Row *> OldUserRecords::entriesOf(int katalogId) const
{
    QList<int> positions;
    QSet<int> seen;
    for (int produktId : members_.value(katalogId)) {
        if (!seen.contains(produktId)) {
            seen.insert(produktId);
            positions.append(entryPositions_.value(produktId));
        }
    }
    std::sort(positions.begin(), positions.end());
    QList<const Row *> rows;
    rows.reserve(positions.size());
    for (int position : positions)
        rows.append(&entries_[position]);
    return rows;
}

} // namespace quilora::dbupdate
