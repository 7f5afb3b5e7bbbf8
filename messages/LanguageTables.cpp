#include "LanguageTables.h"

#include "EmbeddedTables.h"
#include "LanguageCodes.h"
#include "MessageTableFile.h"

#include <array>
#include <string_view>

namespace quilora {

namespace {

// A language's texts: its own table laid over a base table, slot by slot. A slot that the
// own table does not list keeps the base table's text.
struct LanguageSource {
    int code;
    const std::string_view *base;
    const std::string_view *own;
};

// French, Spanish, Dutch, Italian, Finnish and Japanese have no table of their own yet and
// show the English texts until theirs are added here (as own table, without a base).
constexpr std::array languageSources = {
    LanguageSource{German, nullptr, &message_tables::de},
    LanguageSource{English, nullptr, &message_tables::en},
    LanguageSource{UKEnglish, &message_tables::en, &message_tables::en_GB},
    LanguageSource{French, &message_tables::en, nullptr},
    LanguageSource{Spanish, &message_tables::en, nullptr},
    LanguageSource{Dutch, &message_tables::en, nullptr},
    LanguageSource{Italian, &message_tables::en, nullptr},
    LanguageSource{Finnish, nullptr, &message_tables::fi},
    LanguageSource{Japanese, nullptr, &message_tables::ja},
};

LanguageTexts layered(const std::string_view *base, const std::string_view *own)
{
    LanguageTexts texts{};
    for (const std::string_view *table : {base, own})
        if (table)
            for (auto &[slot, text] : parseMessageTable(*table))
                texts[slot] = std::move(text);
    return texts;
}

struct AllLanguages {
    std::array<LanguageTexts, languageSources.size()> languages;
    LanguageTexts englishOutput;

    AllLanguages()
    {
        for (std::size_t i = 0; i < languageSources.size(); ++i)
            languages[i] = layered(languageSources[i].base, languageSources[i].own);
        englishOutput = layered(&message_tables::en, &message_tables::en_output);
    }
};

const AllLanguages &allLanguages()
{
    static const AllLanguages all;
    return all;
}

} // namespace

const LanguageTexts &languageTexts(int languageCode)
{
    for (std::size_t i = 0; i < languageSources.size(); ++i)
        if (languageSources[i].code == languageCode)
            return allLanguages().languages[i];
    throw std::out_of_range("no message texts for language " + std::to_string(languageCode));
}

const LanguageTexts &englishOutputTexts()
{
    return allLanguages().englishOutput;
}

} // namespace quilora
