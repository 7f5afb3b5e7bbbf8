#include "WindowLayouts.h"

#include "messages/LanguageCodes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>
#include <utility>

namespace quilora {

namespace {

constexpr std::array<std::pair<int, int>, 9> localeIdBySprache = {{
    {1, 3079},
    {2, 1033},
    {3, 1036},
    {4, 3082},
    {5, 1043},
    {10, 2057},
    {11, 1040},
    {12, 11},
    {13, 17},
}};

// The languages of the layouts, as Qt names them, by locale identifier.
constexpr std::array<std::pair<int, const char *>, 9> languageByLocaleId = {{
    {3079, "de_AT"},
    {1033, "en_US"},
    {1036, "fr_FR"},
    {3082, "es_ES"},
    {1043, "nl_NL"},
    {2057, "en_GB"},
    {1040, "it_IT"},
    {11, "fi_FI"},
    {17, "ja_JP"},
}};

std::unique_ptr<QTranslator> &installedLayouts()
{
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

std::unique_ptr<QTranslator> &installedQtTexts()
{
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

// Replaces the translator in `slot` by `translator`, so that loading again never stacks.
void install(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> translator)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
}

// Qt's own texts (file dialogs, the buttons of message boxes) in the layout's language, from
// the system's translations folder; Qt has no translation of its own for some languages.
void loadQtTexts(int localeId)
{
    const QString language = layoutLanguage(localeId);
    if (language.isEmpty())
        return;
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(installedQtTexts(), std::move(qtTexts));
}

} // namespace

int layoutLocaleId(int Sprache)
{
    for (const auto &[language, localeId] : localeIdBySprache) {
        if (language == Sprache)
            return localeId;
    }
    return 0;
}

QString layoutFileName(int localeId)
{
    return QStringLiteral("Quilora_%1.qm").arg(localeId);
}

QString layoutLanguage(int localeId)
{
    for (const auto &[id, language] : languageByLocaleId) {
        if (id == localeId)
            return QString::fromLatin1(language);
    }
    return {};
}

bool hasTranslatedLayouts(int localeId)
{
    return localeId != layoutLocaleId(German) && !layoutLanguage(localeId).isEmpty();
}

int reportLayoutLocaleId(int Sprache, int AusgabeSprache)
{
    return layoutLocaleId(reportLanguage(Sprache, AusgabeSprache));
}

QString loadInterfaceLayouts(int Sprache, const QString &programFolder)
{
    const int localeId = layoutLocaleId(Sprache);
    if (loadWindowLayouts(localeId, programFolder) || !hasTranslatedLayouts(localeId))
        return {};
    return programFolder + layoutFileName(localeId);
}

bool loadWindowLayouts(int localeId, const QString &programFolder)
{
    if (localeId == 0)
        return false;
    loadQtTexts(localeId);
    auto layouts = std::make_unique<QTranslator>();
    if (!layouts->load(layoutFileName(localeId), programFolder))
        return false;
    install(installedLayouts(), std::move(layouts));
    return true;
}

void unloadWindowLayouts()
{
    for (std::unique_ptr<QTranslator> *slot : {&installedLayouts(), &installedQtTexts()}) {
        if (*slot)
            QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
}

LayoutTranslation::LayoutTranslation(int localeId, const QString &programFolder)
{
    auto loaded = std::make_unique<QTranslator>();
    if (localeId != 0 && loaded->load(layoutFileName(localeId), programFolder))
        layouts = std::move(loaded);
}

LayoutTranslation::~LayoutTranslation() = default;

QString LayoutTranslation::text(const char *context, const char *source) const
{
    const QString translated = layouts ? layouts->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString LayoutTranslation::text(const char *context, const QString &source) const
{
    return text(context, source.toUtf8().constData());
}

} // namespace quilora
