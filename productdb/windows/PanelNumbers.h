#pragma once

#include <QList>
#include <QString>

#include <optional>

class QLineEdit;

namespace quilora::productdb {

// A stored number as a detail panel shows it: right-aligned in at least `width` characters
// with at least `decimals` decimals and a decimal comma. A value that needs more decimals
// to read back exactly gets them, so posting a panel nobody touched never rounds a stored
// value (0.0345 in a three-decimal field shows 0,0345, not 0,034). Empty for a value that
// is not finite.
QString panelNumberText(double value, int width, int decimals);

// A coefficient in the scientific format of the coefficient fields, with a decimal comma.
QString panelCoefficientText(double value);

// A number typed into a panel: blanks around it, an optional sign, digits with at most one
// decimal separator ("," or "."), an optional exponent after "E" or "e". An empty text reads
// as 0. Anything else ("0,0,35", "1.000,5", "abc", a value beyond the double range) is no
// number: empty.
std::optional<double> readPanelNumber(const QString &text);

// The conversion of a panel's number fields: replaces every "." by "," (for showing) or
// every "," by "." (where a field is read with the point), in the fields' order.
void Punkt_Komma_Pruefung(const QList<QLineEdit *> &fields);
void Komma_Punkt_Pruefung(const QList<QLineEdit *> &fields);

} // namespace quilora::productdb
