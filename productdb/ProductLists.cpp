#include "ProductLists.h"

#include "RowQuery.h"
#include "SqlNames.h"

namespace quilora::productdb {

QList<Row> ProductLists::catalogues(Kind kind, std::optional<int> spracheid,
                                    std::string_view orderColumn)
{
    return nameRows(kindTables(kind).catalogueLayout(), {}, {}, spracheid, orderColumn);
}

QList<Row> ProductLists::entries(Kind kind, std::optional<int> spracheid,
                                 std::string_view orderColumn)
{
    return nameRows(kindTables(kind).entryLayout(), {}, {}, spracheid, orderColumn);
}

QList<Row> ProductLists::catalogueEntries(Kind kind, int katalogId, std::optional<int> spracheid,
                                          std::string_view orderColumn)
{
    const QString members = QStringLiteral("%1 IN (SELECT %1 FROM %2 WHERE %3 = ?)")
                                .arg(quotedName(produktIdColumn), quotedName(assignmentTable),
                                     quotedName(katalogIdColumn));
    return nameRows(kindTables(kind).entryLayout(), members, {katalogId}, spracheid, orderColumn);
}

QList<int> ProductLists::catalogueMembers(int katalogId)
{
    QList<int> members;
    for (const Row &row : rows(tableLayout(assignmentTable),
                               QStringLiteral("WHERE %1 = ? ORDER BY %2")
                                   .arg(quotedName(katalogIdColumn), quotedName(surrogateKey)),
                               {katalogId}))
        members.append(row.integer(produktIdColumn));
    return members;
}

QList<Row> ProductLists::valueRows(Kind kind, int produktId)
{
    return rows(kindTables(kind).valueLayout(),
                QStringLiteral("WHERE %1 = ? ORDER BY %2")
                    .arg(quotedName(produktIdColumn), quotedName(surrogateKey)),
                {produktId});
}

std::optional<Row> ProductLists::valueRow(Kind kind, int produktId)
{
    const QList<Row> found = valueRows(kind, produktId);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<Row> ProductLists::thicknesses(int produktId)
{
    const TableLayout &table = tableLayout(thicknessTable);
    return rows(table,
                QStringLiteral("WHERE %1 = ?").arg(quotedName(produktIdColumn)) +
                    orderBy(table, "Dicke"),
                {produktId});
}

QList<Row> ProductLists::nameRows(const TableLayout &table, QString where, QVariantList values,
                                  std::optional<int> spracheid, std::string_view orderColumn)
{
    if (spracheid) {
        const QString dataSet = quotedName(spracheIdColumn) + QStringLiteral(" = ?");
        where = where.isEmpty() ? dataSet : where + QStringLiteral(" AND ") + dataSet;
        values.append(*spracheid);
    }
    const QString rest = (where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where) +
                         orderBy(table, orderColumn.empty() ? table.columns[0].name : orderColumn);
    return rows(table, rest, values);
}

QList<Row> ProductLists::rows(const TableLayout &table, const QString &rest,
                              const QVariantList &values)
{
    QList<Row> found;
    lastError_.clear();
    selectRows(db_, table, rest, values, found, &lastError_);
    return found;
}

} // namespace quilora::productdb
