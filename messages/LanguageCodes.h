#pragma once

namespace quilora {

// Language codes of the settings record's `Sprache` and `AusgabeSprache`.
inline constexpr int German = 1;
inline constexpr int English = 2;
inline constexpr int French = 3;
inline constexpr int Spanish = 4;
inline constexpr int Dutch = 5;
inline constexpr int UKEnglish = 10;
inline constexpr int Italian = 11;
inline constexpr int Finnish = 12;
inline constexpr int Japanese = 13;

inline constexpr int languageCodes[] = {German,    English, French,  Spanish, Dutch,
                                        UKEnglish, Italian, Finnish, Japanese};

bool isLanguageCode(int code);

// 0 (a record nobody has chosen for) and any code without a language, e.g. from a damaged
// settings file, read as German, so that the message table is never left without texts.
int languageOrGerman(int code);

// The output language keeps 0, the value of a record whose output nobody has chosen yet
// (anything but 2 leaves the report labels in the interface language); any other code
// without a language reads as German.
int outputLanguageOrGerman(int code);

// The language the reports are written in: English where the output language is English
// (British English under a British interface), otherwise the interface language.
int reportLanguage(int Sprache, int AusgabeSprache);

} // namespace quilora
