#include "SourceDialog.h"

#include "SourceFields.h"

#include "platform/FieldNumbers.h"
#include "platform/ProgramNameTexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

SourceDialog::SourceDialog(SourceDialogLink link, const char *name, const QString &caption)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), link(std::move(link))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

QPushButton *SourceDialog::makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton *SourceDialog::makeDatabaseButton(QWidget *parent)
{
    databaseButton = makeButton(parent, "BitBtn1", tr("Datenbank"));
    return databaseButton;
}

QLineEdit *SourceDialog::addField(QFormLayout *form, const char *name, const QString &caption,
                                  const QString &text)
{
    auto *edit = new QLineEdit(text, form->parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    form->addRow(caption, edit);
    return edit;
}

void SourceDialog::buildDirectLayout(std::initializer_list<Field> fields, QPushButton *&database,
                                     QPushButton *&direct)
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    for (const Field &field : fields)
        *field.edit = addField(form, field.name, field.caption);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    database = makeDatabaseButton(this);
    direct = makeButton(this, "BitBtn2", tr("Direkt"));
    buttons->addWidget(database);
    buttons->addWidget(direct);
}

void SourceDialog::chooseFromDatabase(int category, std::initializer_list<QLineEdit *> filled,
                                      const QString &current)
{
    if (!link.openDatabaseSelection)
        return;
    for (QLineEdit *field : filled)
        field->setEnabled(false);
    link.openDatabaseSelection(category, current);
    hide();
}

void SourceDialog::takeDirect(QLineEdit &designation, QLineEdit &mainDesignation,
                              std::initializer_list<Copy> numbers)
{
    enableWhenWindowColoured(mainDesignation);
    for (const Copy &copy : numbers)
        enableWhenWindowColoured(*copy.to);
    if (designation.text().isEmpty())
        designation.setText(programNameText(directInputMessage));
    writeWhenActive(mainDesignation, designation.text());
    for (const Copy &copy : numbers)
        writeWhenActive(*copy.to, withDecimalComma(copy.from->text()));
    runInputCheck();
    hide();
}

void SourceDialog::runGuidance() const
{
    if (link.Oberflaechenfuehrung)
        link.Oberflaechenfuehrung();
}

void SourceDialog::runInputCheck() const
{
    if (link.Eingabepruefung)
        link.Eingabepruefung();
}

void SourceDialog::showEvent(QShowEvent *event)
{
    if (databaseButton)
        databaseButton->setEnabled(static_cast<bool>(link.openDatabaseSelection));
    QWidget::showEvent(event);
}

} // namespace quilora
