#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace quilora {

// The locale of a language code; German for a code without a language.
QLocale languageLocale(int language);

// A date as the reports write it in `language`: the language's long date without the
// weekday, with the month's name ("30. November 2026", "November 30, 2026").
QString reportDate(QDate date, int language);

} // namespace quilora
