#include "FormParts.h"

#include "engine/RecordText.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quilora {

namespace {

// Qt's line edit scrolls its text to the cursor, which a set text leaves at the end: a name
// longer than the field would show its tail. Whenever the field is drawn or left, the
// cursor goes back to the start. The field does this itself rather than through a watcher of
// its events: a window being closed takes focus from the field as the field is destroyed,
// and by then it is no line edit any more.
class StartShownEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        showStart();
        QLineEdit::paintEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        showStart();
        QLineEdit::focusOutEvent(event);
    }

private:
    void showStart()
    {
        if (!hasFocus() && cursorPosition() != 0)
            setCursorPosition(0);
    }
};

} // namespace

QFrame *makePanel(QWidget *parent, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

QLineEdit *makeNumberEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(64);
    edit->setMaximumWidth(96);
    return edit;
}

QLineEdit *makeTextEdit(QWidget *parent, const char *name)
{
    auto *edit = new StartShownEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxTextLength);
    return edit;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QComboBox *makeList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    // Long entries must not widen the window; the open list shows them in full.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    return list;
}

void addRow(QGridLayout *grid, QLabel *caption, QWidget *field, const QString &unit)
{
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    // The caption names the field, also in a notice about it.
    caption->setBuddy(field);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, caption->parentWidget()), row, 2);
}

void addRow(QGridLayout *grid, const QString &caption, QWidget *field, const QString &unit)
{
    addRow(grid, new QLabel(caption, field->parentWidget()), field, unit);
}

void wrapCaptions(QWidget *panel)
{
    const auto wrap = [](QLayoutItem *item) {
        if (auto *label = qobject_cast<QLabel *>(item->widget()))
            label->setWordWrap(true);
    };
    for (QGridLayout *grid : panel->findChildren<QGridLayout *>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem *caption = grid->itemAtPosition(row, 0);
            if (!caption)
                continue;
            wrap(caption);
            // Captions that take turns in one place stand in a row of their own.
            if (QLayout *turns = caption->layout())
                for (int i = 0; i < turns->count(); ++i)
                    wrap(turns->itemAt(i));
        }
    }
}

} // namespace quilora
