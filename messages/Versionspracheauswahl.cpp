#include "Versionspracheauswahl.h"

#include "LanguageCodes.h"
#include "LanguageTables.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace quilora {

namespace {

// The values that the texts' placeholders stand for, taken from the record at every fill.
struct ComposedValues {
    std::string Programmname;
    std::string Waehrung;
    std::string Versionstr;
};

std::string compose(std::string_view text, const ComposedValues &values)
{
    const std::pair<std::string_view, const std::string &> placeholders[] = {
        {"{Programm}", values.Programmname},
        {"{Waehrung}", values.Waehrung},
        {"{Release}", values.Versionstr},
    };
    std::string composed;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        composed += text.substr(0, open);
        if (open == std::string_view::npos)
            break;
        text.remove_prefix(open);
        const auto *match = std::ranges::find_if(
            placeholders, [&](const auto &entry) { return text.starts_with(entry.first); });
        if (match == std::end(placeholders)) { // a brace that opens no placeholder stays
            composed += '{';
            text.remove_prefix(1);
            continue;
        }
        composed += match->second;
        text.remove_prefix(match->first.size());
    }
    return composed;
}

void fill(MessageTable &table, const LanguageTexts &texts, int first, int last,
          const ComposedValues &values)
{
    for (int n = first; n <= last; ++n)
        table.set(n, compose(texts[n], values));
}

constexpr int firstOutputSlot = 113;
constexpr int lastOutputSlot = 383;
// Report labels added after the first catalogue, which follow the output language as well.
constexpr int firstLaterOutputSlot = 409;
constexpr int lastLaterOutputSlot = 411;
// The report's face names and its per-square-metre labels of a pipe's and a duct's surface.
constexpr int firstReportTermSlot = 420;
constexpr int lastReportTermSlot = 425;

} // namespace

void Versionspracheauswahl(TVersionSprache &record, MessageTable &table)
{
    const ComposedValues values{readSettingsText(record.Programm),
                                readSettingsText(record.Waehrung),
                                readSettingsText(record.Release)};
    record.Sprache = languageOrGerman(record.Sprache);
    record.AusgabeSprache = outputLanguageOrGerman(record.AusgabeSprache);

    fill(table, languageTexts(record.Sprache), 0, MessageTable::lastSlot, values);
    if (record.AusgabeSprache == English) {
        const LanguageTexts &output = englishOutputTexts();
        fill(table, output, 0, 0, values);
        fill(table, output, firstOutputSlot, lastOutputSlot, values);
        fill(table, output, firstLaterOutputSlot, lastLaterOutputSlot, values);
        fill(table, output, firstReportTermSlot, lastReportTermSlot, values);
    }
}

void Versionspracheauswahl()
{
    Versionspracheauswahl(VersionSprache, textstr);
}

} // namespace quilora
