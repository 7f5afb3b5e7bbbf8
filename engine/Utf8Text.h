#pragma once

#include <string>
#include <string_view>

namespace quilora {

// A record text (UTF-16) as the UTF-8 the messages and result lines use. An unpaired
// surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

} // namespace quilora
