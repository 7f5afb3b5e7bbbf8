#pragma once

#include <string>
#include <string_view>

namespace quilora {

// Turns a file filter of the message table ("description|pattern", pairs repeated with
// further bars, patterns separated by ';') into the filter string of a Qt file dialog:
// "description (pattern pattern)", pairs joined by ";;". The description's own
// parenthesised pattern list is replaced by the patterns that really filter, because Qt
// reads the patterns from the parentheses and splits them at blanks only. "*.*" and an
// empty pattern list mean every file ("*").
std::string fileDialogFilter(std::string_view filter);

} // namespace quilora
