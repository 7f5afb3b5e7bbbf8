#include "SqlScript.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quilora {

QStringList sqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    const auto finish = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty())
            statements.append(statement);
        current.clear();
    };
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        const QChar next = i + 1 < n ? script[i + 1] : QChar();
        if (c == u'-' && next == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += u' ';
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote inside quoted text is the quote itself; the scan just goes on.
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n - 1 : end;
            current += script.mid(i, stop - i + 1);
            i = stop;
        } else if (c == u';') {
            finish();
        } else {
            current += c;
        }
    }
    finish();
    return statements;
}

bool runSqlScript(QSqlDatabase &db, const QString &script, QString *error)
{
    for (const QString &statement : sqlStatements(script)) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            if (error) {
                *error = QStringLiteral("%1\n  in: %2")
                             .arg(query.lastError().text(), statement.left(160));
            }
            return false;
        }
    }
    return true;
}

} // namespace quilora
