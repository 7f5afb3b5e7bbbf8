#pragma once

#include <QString>

namespace quilora {

// A number as a window field holds it, with a decimal comma or point alike: the number at
// the start of the text; an empty text, or one that does not begin with a number, reads as 0.
double fieldNumber(const QString &text);

// A number text as the windows show it: every decimal point becomes a comma.
QString withDecimalComma(QString text);

// A number text with a decimal point: every decimal comma becomes a point.
QString withDecimalPoint(QString text);

// A text of words and numbers as the windows show it: a point between two digits becomes a
// comma; other points (abbreviations, the end of a sentence) stay.
QString numbersWithDecimalComma(QString text);

} // namespace quilora
