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

int reportLanguage(int Sprache, int AusgabeSprache)
{
    const int interfaceLanguage = languageOrGerman(Sprache);
    if (AusgabeSprache == English)
        return interfaceLanguage == UKEnglish ? UKEnglish : English;
    return interfaceLanguage;
}

} // namespace quilora
