#pragma once

#include "LayerParts.h"

#include <cstdint>

namespace quilora {

// The error detail per error code and the warning list, as the working set holds them.
using RetCommentArray = IndexedArray<std::int32_t, 0, 50>;
using WarningArray = IndexedArray<warntyp, 0, 10>; // entries in slots 1..10

inline constexpr int maxWarnings = 10;

// The four status values that every calculation procedure carries, bundled by reference so
// that one implementation can serve the four geometry entry points.
struct CalcStatus {
    std::int32_t &retcode;
    RetCommentArray &RetComment;
    std::int32_t &warncount;
    WarningArray &warning;

    // A procedure that starts afresh clears the error code.
    void clear()
    {
        retcode = 0;
        RetComment[0] = 0;
    }
    // Sets an error code with its detail value.
    void fail(std::int32_t code, std::int32_t detail)
    {
        retcode = code;
        RetComment[code] = detail;
    }
    // Sets an error code whose detail is left as it was.
    void fail(std::int32_t code) { retcode = code; }
    bool failed() const { return retcode > 0; }
};

} // namespace quilora
