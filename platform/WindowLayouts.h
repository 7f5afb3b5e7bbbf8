#pragma once

#include <QString>

namespace quilora {

// The locale identifier of the translated window layouts for an interface language
// (`VersionSprache.Sprache`): 1 → 3079, 2 → 1033, 3 → 1036, 4 → 3082, 5 → 1043,
// 10 → 2057, 11 → 1040, 12 → 11, 13 → 17; 0 for every other language (German layouts).
int layoutLocaleId(int Sprache);

// The file of the translated layouts for a locale identifier: "Quilora_<id>.qm".
QString layoutFileName(int localeId);

// Loads the translated window layouts for `localeId` from `programFolder` and installs
// them, replacing layouts loaded before; Qt then sends every window a LanguageChange event,
// on which it re-reads its texts. False, with the German layouts kept, when the identifier
// is 0 or the file is missing or unreadable; that is no error.
bool loadWindowLayouts(int localeId, const QString &programFolder);

} // namespace quilora
