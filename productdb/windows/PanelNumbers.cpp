#include "PanelNumbers.h"

#include "engine/NumberText.h"
#include "productdb/CoefficientText.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

namespace quilora::productdb {

namespace {

void replaceInFields(const QList<QLineEdit *> &fields, QChar from, QChar to)
{
    for (QLineEdit *field : fields)
        field->setText(field->text().replace(from, to));
}

} // namespace

QString panelNumberText(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        value = 0.0; // no "-" before a negative zero
    return QString::fromStdString(withDecimalComma(fixedExact(value, width, decimals)));
}

QString panelCoefficientText(double value)
{
    if (!std::isfinite(value))
        return {};
    return QString::fromStdString(coefficientText(value)).replace(u'.', u',');
}

std::optional<double> readPanelNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?)\s*$)"));
    if (text.trimmed().isEmpty())
        return 0.0;
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::string digits = match.captured(1).replace(u',', u'.').toStdString();
    if (digits.front() == '+')
        digits.erase(0, 1);
    double value = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (read.ec != std::errc() || read.ptr != digits.data() + digits.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

void Punkt_Komma_Pruefung(const QList<QLineEdit *> &fields)
{
    replaceInFields(fields, u'.', u',');
}

void Komma_Punkt_Pruefung(const QList<QLineEdit *> &fields)
{
    replaceInFields(fields, u',', u'.');
}

} // namespace quilora::productdb
