#include "MessageTable.h"

namespace quilora {

MessageTable textstr;

const std::string &MessageTable::operator[](int n) const
{
    static const std::string empty;
    return slots_.contains(n) ? slots_[n] : empty;
}

} // namespace quilora
