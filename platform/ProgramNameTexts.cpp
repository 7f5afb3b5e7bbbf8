#include "ProgramNameTexts.h"

#include "messages/TVersionSprache.h"

namespace quilora {

QString programNameText(int slot)
{
    return QString::fromStdString(programName(slot, VersionSprache.Sprache));
}

QString shownNameText(NameField field, const QString &stored)
{
    return QString::fromStdString(shownName(field, stored.toStdString(), VersionSprache.Sprache));
}

QString keptNameText(NameField field, const QString &shown, const QString &stored)
{
    return QString::fromStdString(
        keptName(field, shown.toStdString(), stored.toStdString(), VersionSprache.Sprache));
}

} // namespace quilora
