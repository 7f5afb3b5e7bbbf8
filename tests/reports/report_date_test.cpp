// The date in the reports: written in the report's language, with that language's month
// names and order, never in the language of the machine.

#include "messages/LanguageCodes.h"
#include "reports/ReportDate.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

// The long dates of the Unicode CLDR for 13 December 2026, without the weekday.
TEST(ReportDate, EveryLanguageWritesItsOwnMonthAndOrder)
{
    const struct {
        int language;
        const char *written;
    } cases[] = {
        {German, "13. Dezember 2026"},        {English, "December 13, 2026"},
        {UKEnglish, "13 December 2026"},      {French, "13 décembre 2026"},
        {Spanish, "13 de diciembre de 2026"}, {Dutch, "13 december 2026"},
        {Italian, "13 dicembre 2026"},        {Finnish, "13. joulukuuta 2026"},
        {Japanese, "2026年12月13日"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reportDate(QDate(2026, 12, 13), c.language).toStdString(), c.written)
            << c.language;
}

// English output gives the English report (British under a British interface); any other
// output choice leaves the report in the interface language, German where that has none.
TEST(ReportDate, TheReportLanguageFollowsTheOutputChoice)
{
    const struct {
        int Sprache, AusgabeSprache, expected;
    } cases[] = {
        {German, English, English},
        {UKEnglish, English, UKEnglish},
        {French, 0, French},
        {French, German, French},
        {Japanese, German, Japanese},
        {UKEnglish, 0, UKEnglish},
        {0, 0, German},
        {99, English, English},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reportLanguage(c.Sprache, c.AusgabeSprache), c.expected)
            << c.Sprache << "/" << c.AusgabeSprache;
}

} // namespace
} // namespace quilora
