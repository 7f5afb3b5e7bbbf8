#include "HelpFile.h"

namespace quilora {

QString helpFileName(int Sprache)
{
    switch (Sprache) {
    case 1:
        return QStringLiteral("QLHelpger.chm");
    case 2:
    case 5:
        return QStringLiteral("QLHelpENG.chm");
    case 3:
        return QStringLiteral("QLHelpFRA.chm");
    case 4:
        return QStringLiteral("QLHelpESN.chm");
    default:
        return QStringLiteral("QLHelpEng.chm");
    }
}

} // namespace quilora
