#pragma once

// Why a file could not be read or written, in the terms the user is told.

#include <system_error>

namespace quilora {

enum class FileFault { None, NoPermission, DiskFull, Missing, Other };

// The reason of the system call that has just failed (errno).
std::error_code lastSystemError();

FileFault fileFault(std::error_code error);

} // namespace quilora
