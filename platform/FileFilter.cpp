#include "FileFilter.h"

#include "messages/FileDialogFilter.h"

#include <QRegularExpression>

namespace quilora {

QString qtFileFilter(const QString &filter)
{
    return QString::fromStdString(fileDialogFilter(filter.toStdString()));
}

QString filterSuffix(const QString &qtFilterEntry)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(qtFilterEntry).captured(1);
}

} // namespace quilora
