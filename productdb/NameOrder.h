#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringView>

namespace quilora::productdb {

// The SQL collation under which the lists are sorted by a text column.
inline constexpr char nameCollation[] = "quilora_names";

// Orders two names as a person expects: case does not count, umlauts and accented letters
// stand with their base letter (ä with a, é with e), ß counts as ss. Names that differ
// only in these respects are ordered by their code units, so the order is total and
// stable. Negative, 0 or positive as a sorts before, with or after b.
int compareNames(QStringView a, QStringView b);

// Registers the collation on an open SQLite connection; false and *error when it cannot.
bool registerNameOrder(QSqlDatabase &db, QString *error);

} // namespace quilora::productdb
