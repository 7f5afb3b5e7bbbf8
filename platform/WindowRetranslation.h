#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace quilora {

// Shows a window that was built before the translated layouts were installed in the
// installed language: every caption of the window and its controls, menus and actions is
// looked up under the window's class. The German source of each caption is remembered on
// its control the first time, so that the window can follow a later change as well; a
// caption the program has set since (a message-table text) is taken as it stands and never
// replaced. Windows of other classes inside it follow on their own.
void retranslateWindow(QWidget *window);

// The German source of a control's caption as the window was built (its text, title or
// button caption); the caption itself for a control the window has never translated.
QString sourceCaption(const QWidget *control);
// The German source of entry `index` of a list, in the same way.
QString sourceEntry(const QComboBox *list, int index);

} // namespace quilora
