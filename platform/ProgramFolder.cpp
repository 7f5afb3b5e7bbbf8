#include "ProgramFolder.h"

#include <QCoreApplication>

namespace quilora {

namespace {

QString &overriddenFolder()
{
    static QString folder;
    return folder;
}

QString withTrailingSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString Applicationfolder()
{
    if (!overriddenFolder().isEmpty())
        return withTrailingSeparator(overriddenFolder());
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

void overrideApplicationfolder(const QString &folder)
{
    overriddenFolder() = folder;
}

} // namespace quilora
