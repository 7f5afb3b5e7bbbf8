#include "TDatensatzStart.h"

#include <cstring>

namespace quilora {

TDatensatzStart neuerDatensatzStart()
{
    TDatensatzStart record;
    std::memset(&record, 0, sizeof record);
    record.item1index = -1;
    record.item2index = -1;
    record.item3index = -1;
    record.item4index = -1;
    return record;
}

} // namespace quilora
