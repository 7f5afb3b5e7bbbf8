#include "HelpFile.h"

namespace quilora {

QString helpFileName(int Sprache)
{
    switch (Sprache) {
    case 1:
        return QStringLiteral("QLHelpGER.html");
    case 2:
    case 5:
    case 10:
    case 11:
    case 12:
    case 13:
        return QStringLiteral("QLHelpENG.html");
    case 3:
        return QStringLiteral("QLHelpFRA.html");
    case 4:
        return QStringLiteral("QLHelpESN.html");
    default:
        return {};
    }
}

} // namespace quilora
