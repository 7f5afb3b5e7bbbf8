#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace quilora {

// The locale identifier of the translated window layouts for an interface language
// (`VersionSprache.Sprache`): 1 → 3079, 2 → 1033, 3 → 1036, 4 → 3082, 5 → 1043,
// 10 → 2057, 11 → 1040, 12 → 11, 13 → 17; 0 for every other language (German layouts).
int layoutLocaleId(int Sprache);

// The file of the translated layouts for a locale identifier: "Quilora_<id>.qm".
QString layoutFileName(int localeId);

// The language of the layouts of a locale identifier as Qt names it ("en_GB", "ja_JP");
// empty for 0 and identifiers without layouts.
QString layoutLanguage(int localeId);

// True when the windows of `localeId` need its layout file: a translated language, not the
// German source of the layouts.
bool hasTranslatedLayouts(int localeId);

// The locale identifier of the reports' layouts: those of reportLanguage, so that the
// report's texts and its date are in one language.
int reportLayoutLocaleId(int Sprache, int AusgabeSprache);

// Loads the translated window layouts for `localeId` from `programFolder` and installs
// them, replacing layouts loaded before; Qt then sends every window a LanguageChange event,
// on which it re-reads its texts. Qt's own dialogs and buttons follow: the system's
// translation of Qt for that language is installed with them where there is one. False,
// with the German layouts kept, when the identifier is 0 or the file is missing or
// unreadable; that is no error.
bool loadWindowLayouts(int localeId, const QString &programFolder);

// Loads the layouts of the interface language `Sprache` from `programFolder`, as every
// program does at its start. Where that language has translated layouts but their file is
// missing or unreadable (the windows then stay German), the path of that file, which the
// programs name to the user; else an empty text.
QString loadInterfaceLayouts(int Sprache, const QString &programFolder);

// Removes the installed layouts and Qt's texts: windows built afterwards show their German
// texts, as at the program's start (a process that opens the windows in several languages
// one after the other starts each afresh).
void unloadWindowLayouts();

// The window texts of one layout language, loaded on demand and not installed: reports
// take their fixed texts in their output language, which may differ from the interface's.
class LayoutTranslation {
public:
    LayoutTranslation(int localeId, const QString &programFolder);
    ~LayoutTranslation();
    LayoutTranslation(const LayoutTranslation &) = delete;
    LayoutTranslation &operator=(const LayoutTranslation &) = delete;

    // The translation of `source` (UTF-8) in window class `context`; the source itself
    // where the layouts have none (German, or no layouts for this language).
    QString text(const char *context, const char *source) const;
    QString text(const char *context, const QString &source) const;

private:
    std::unique_ptr<QTranslator> layouts;
};

} // namespace quilora
