#pragma once

#include <string_view>

namespace quilora::bench {

// The argument that makes a start-up probe end as the user ends the program, by closing
// its main window, rather than by leaving the message loop.
inline constexpr std::string_view closeArgument = "--close";

} // namespace quilora::bench
