#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace quilora {

// An input of the main window that the dialogs may overwrite: window coloured and enabled.
bool isActiveField(const QWidget &field);

// Enables a window-coloured field again, for one that a database choice had disabled; a grey
// field stays as it is.
void enableWhenWindowColoured(QWidget &field);

// Writes `text` into a main-window field only while it is an active input.
void writeWhenActive(QLineEdit &field, const QString &text);

// A number typed into a dialog, with a decimal comma or point alike; an empty text or one
// that does not begin with a number reads as 0.
double dialogNumber(const QLineEdit &edit);

// A number text as the main window shows it, with a decimal comma.
QString numberText(double value);

// Message n of the live message table.
QString messageText(int n);

} // namespace quilora
