#include "FileFaultText.h"

namespace quilora {

int faultMessage(FileFault cause)
{
    switch (cause) {
    case FileFault::NoPermission:
        return 386;
    case FileFault::DiskFull:
        return 387;
    case FileFault::Missing:
        return 390;
    default:
        return 391;
    }
}

} // namespace quilora
