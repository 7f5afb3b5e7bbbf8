#include "IdAllocation.h"

#include "SqlNames.h"
#include "TableLayout.h"
#include "Transaction.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace quilora::productdb {

namespace {

QString largestIdQuery(std::string_view idColumn)
{
    QStringList parts;
    for (const TableLayout &table : tableLayouts()) {
        if (table.has(idColumn))
            parts.append(QStringLiteral("SELECT MAX(%1) AS id FROM %2")
                             .arg(quotedName(idColumn), quotedName(table.name)));
    }
    return QStringLiteral("SELECT MAX(id) FROM (%1)")
        .arg(parts.join(QStringLiteral(" UNION ALL ")));
}

} // namespace

int nextId(Transaction &transaction, std::string_view idColumn)
{
    const QVariant largest = transaction.value(largestIdQuery(idColumn));
    if (!transaction.ok())
        return 0;
    const qlonglong from = std::max<qlonglong>(0, largest.isNull() ? 0 : largest.toLongLong());
    if (from >= std::numeric_limits<int>::max()) {
        transaction.fail(QStringLiteral("no free ") + nameText(idColumn));
        return 0;
    }
    return static_cast<int>(from + 1);
}

} // namespace quilora::productdb
