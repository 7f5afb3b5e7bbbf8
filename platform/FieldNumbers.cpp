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

} // namespace quilora
