#pragma once

#include "CalcStatus.h"

namespace quilora {

// The first error of a run with its detail. Procedures clear retcode when they start, and
// a warning clears it too, so a later call would wipe an error found earlier; the run
// notes the code after every call and puts the first one back before it is shown.
class FirstError {
public:
    void note(std::int32_t retcode, const RetCommentArray &RetComment);
    // Notes the current code, then makes retcode and its detail the first error's.
    void restore(std::int32_t &retcode, RetCommentArray &RetComment);
    bool occurred() const { return code_ > 0; }
    std::int32_t code() const { return code_; }

private:
    std::int32_t code_ = 0;
    std::int32_t detail_ = 0;
};

} // namespace quilora
