#include "ProgramAddresses.h"

namespace quilora {

ProgramAddresses builtInAddresses()
{
    return {
        .updateServer = QStringLiteral(QUILORA_UPDATE_SERVER),
        .setupSuffix = QStringLiteral(QUILORA_SETUP_SUFFIX),
        .supportMail = QStringLiteral(QUILORA_SUPPORT_MAIL),
        .website = QStringLiteral(QUILORA_WEBSITE),
    };
}

} // namespace quilora
