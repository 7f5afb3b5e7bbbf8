#pragma once

#include <sys/types.h>

#include <cstddef>

namespace quilora {

// Writes all `size` bytes at offset `at` of the open file `fd`, however many writes that
// takes; false when one fails or writes nothing.
bool writeAll(int fd, const void *bytes, std::size_t size, off_t at);

} // namespace quilora
