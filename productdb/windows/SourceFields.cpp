#include "SourceFields.h"

#include "messages/MessageTable.h"
#include "platform/FieldNumbers.h"
#include "platform/InputState.h"

#include <QLineEdit>

namespace quilora {

bool isActiveField(const QWidget &field)
{
    return isInputActive(field) && field.isEnabled();
}

void enableWhenWindowColoured(QWidget &field)
{
    if (isInputActive(field))
        field.setEnabled(true);
}

void writeWhenActive(QLineEdit &field, const QString &text)
{
    if (isActiveField(field))
        field.setText(text);
}

double dialogNumber(const QLineEdit &edit)
{
    return fieldNumber(edit.text());
}

QString numberText(double value)
{
    return withDecimalComma(QString::number(value, 'g', 12));
}

QString messageText(int n)
{
    return QString::fromStdString(textstr[n]);
}

} // namespace quilora
