#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace quilora {

// The statements of an SQL script, split at semicolons that stand outside quoted text
// ('...' with '' inside, "..." identifiers) and outside comments (-- to the line's end,
// /* ... */). Comments are dropped; empty statements are left out.
QStringList sqlStatements(const QString &script);

// Runs the script's statements one after the other; stops at the first failing one and
// describes it in error (the statement's start and the driver's text).
bool runSqlScript(QSqlDatabase &db, const QString &script, QString *error);

} // namespace quilora
