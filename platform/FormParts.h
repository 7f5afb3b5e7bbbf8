#pragma once

#include <QString>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quilora {

// Small builders for the window's controls: each gives the control its product name as
// objectName, so that code and tests find it by that name.
QFrame *makePanel(QWidget *parent, const char *name);
QLineEdit *makeNumberEdit(QWidget *parent, const char *name);
// A text field that fills a record text: it takes no more than a record can keep. While
// the user is not editing it, a text longer than the field shows its start.
QLineEdit *makeTextEdit(QWidget *parent, const char *name);
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text);
QComboBox *makeList(QWidget *parent, const char *name, const QStringList &items);

// One row of a form grid: caption, field, unit.
void addRow(QGridLayout *grid, QLabel *caption, QWidget *field, const QString &unit = {});
void addRow(QGridLayout *grid, const QString &caption, QWidget *field, const QString &unit = {});

// The captions in the first column of every form grid inside `panel` wrap onto further lines
// where the panel is narrower than a caption, so that a long caption of one language does
// not widen the window.
void wrapCaptions(QWidget *panel);

} // namespace quilora
