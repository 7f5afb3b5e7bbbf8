#include "FieldNumbers.h"

#include "engine/NumberText.h"

namespace quilora {

double fieldNumber(const QString &text)
{
    return readNumber(withDecimalPoint(text.toStdString()));
}

QString withDecimalComma(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString withDecimalPoint(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString numbersWithDecimalComma(QString text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('.') && text[i - 1].isDigit() && text[i + 1].isDigit())
            text[i] = QLatin1Char(',');
    return text;
}

} // namespace quilora
