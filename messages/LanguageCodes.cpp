#include "LanguageCodes.h"

#include <algorithm>
#include <iterator>

namespace quilora {

bool isLanguageCode(int code)
{
    return std::ranges::find(languageCodes, code) != std::end(languageCodes);
}

int languageOrGerman(int code)
{
    return isLanguageCode(code) ? code : German;
}

int outputLanguageOrGerman(int code)
{
    return code == 0 ? 0 : languageOrGerman(code);
}

} // namespace quilora
