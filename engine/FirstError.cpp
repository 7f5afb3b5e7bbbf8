#include "FirstError.h"

namespace quilora {

void FirstError::note(std::int32_t retcode, const RetCommentArray &RetComment)
{
    if (code_ > 0 || retcode <= 0)
        return;
    code_ = retcode;
    detail_ = RetCommentArray::contains(retcode) ? RetComment[retcode] : 0;
}

void FirstError::restore(std::int32_t &retcode, RetCommentArray &RetComment)
{
    note(retcode, RetComment);
    if (code_ == 0)
        return;
    retcode = code_;
    if (RetCommentArray::contains(code_))
        RetComment[code_] = detail_;
}

} // namespace quilora
