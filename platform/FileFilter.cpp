#include "FileFilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace quilora {

namespace {

QString qtPatterns(const QString &patterns)
{
    QStringList list;
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            list << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
    }
    return list.isEmpty() ? QStringLiteral("*") : list.join(QLatin1Char(' '));
}

QString withoutBracketedPatterns(const QString &description)
{
    static const QRegularExpression trailingBrackets(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(description).remove(trailingBrackets).trimmed();
}

} // namespace

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        entries << withoutBracketedPatterns(parts[i]) + QStringLiteral(" (") +
                       qtPatterns(parts[i + 1]) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace quilora
