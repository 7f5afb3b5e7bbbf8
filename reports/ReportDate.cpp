#include "ReportDate.h"

#include "messages/LanguageCodes.h"

#include <QRegularExpression>

namespace quilora {

QLocale languageLocale(int language)
{
    switch (language) {
    case English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case French:
        return QLocale(QLocale::French, QLocale::France);
    case Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case Dutch:
        return QLocale(QLocale::Dutch, QLocale::Netherlands);
    case UKEnglish:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Italian:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case Finnish:
        return QLocale(QLocale::Finnish, QLocale::Finland);
    case Japanese:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    default:
        return QLocale(QLocale::German, QLocale::Germany);
    }
}

QString reportDate(QDate date, int language)
{
    const QLocale locale = languageLocale(language);
    // The weekday leads the long date in most languages and closes it in Japanese; it goes
    // with the separator that joins it to the date.
    static const QRegularExpression weekday(QStringLiteral("dddd[,.]?\\s*|\\s*dddd"));
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(weekday);
    return locale.toString(date, format.trimmed());
}

} // namespace quilora
