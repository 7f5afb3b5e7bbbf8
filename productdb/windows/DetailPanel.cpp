#include "DetailPanel.h"

#include "PanelNumbers.h"
#include "platform/InputState.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quilora::productdb {

QString databaseWindowText(const char *source)
{
    return QCoreApplication::translate("quilora::productdb::TForm7", source);
}

DetailPanel::DetailPanel(Kind kind, const QString &objectName, const QString &nameFieldName,
                         QWidget *parent)
    : QWidget(parent), kind_(kind), nameField_(new QLineEdit(this))
{
    setObjectName(objectName);
    nameField_->setObjectName(nameFieldName);
    nameField_->setReadOnly(true);
}

void DetailPanel::showEntryName(const QString &name, const QString &)
{
    nameField_->setText(name);
}

void DetailPanel::Punkt_Komma_Pruefung()
{
    productdb::Punkt_Komma_Pruefung(decimalFields_);
}

void DetailPanel::Komma_Punkt_Pruefung()
{
    productdb::Komma_Punkt_Pruefung(decimalFields_);
}

void DetailPanel::setValuesEditable(bool editable)
{
    for (QLineEdit *field : decimalFields_)
        setInputActive(*field, editable);
}

QGridLayout &DetailPanel::fieldGrid()
{
    if (!fieldGrid_) {
        auto *rows = new QVBoxLayout(this);
        rows->addWidget(nameField_);
        fieldGrid_ = new QGridLayout;
        fieldGrid_->setColumnStretch(4, 1);
        rows->addLayout(fieldGrid_);
        rows->addStretch(1);
    }
    return *fieldGrid_;
}

QLineEdit *DetailPanel::addNumberField(QGridLayout &grid, const NumberField &numberField)
{
    const int row = grid.rowCount();
    const QString label = databaseWindowText(numberField.label);
    auto *caption = new QLabel(label, this);
    // A long caption of several words wraps rather than take the fields' room; a short one
    // ("Mean temperature 1"), or one long word and its number, keeps its one line, which
    // wrapping would squeeze onto more lines than the layout gives it when the window is laid
    // out anew.
    caption->setWordWrap(label.count(QLatin1Char(' ')) > 1 &&
                         caption->fontMetrics().horizontalAdvance(label) >
                             30 * caption->fontMetrics().averageCharWidth());
    auto *field = new QLineEdit(this);
    field->setObjectName(QString::fromUtf8(numberField.objectName));
    field->setAccessibleName(label.trimmed());
    field->setAlignment(Qt::AlignRight);
    // Room for a value like "-101325,00" so that no shown digit is cut off.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-0000000,0000")));
    caption->setBuddy(field);
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
    grid.addWidget(new QLabel(QString::fromUtf8(numberField.unit), this), row, 2);
    decimalFields_.append(field);
    if (!numberField.column.empty())
        columnFields_.append({field, numberField});
    return field;
}

void DetailPanel::showValues(const std::optional<Row> &valueRow)
{
    showsValues_ = valueRow.has_value();
    for (const Bound &bound : columnFields_)
        bound.field->setText(valueRow ? panelNumberText(valueRow->number(bound.numberField.column),
                                                        bound.numberField.width,
                                                        bound.numberField.decimals)
                                      : QString());
}

PanelValues DetailPanel::readValues() const
{
    PanelValues read;
    for (const Bound &bound : columnFields_) {
        const std::optional<double> value = readNumberField(bound.field, read);
        if (!value)
            break;
        read.values.append({bound.numberField.column, *value});
    }
    return read;
}

std::optional<double> readNumberField(QLineEdit *field, PanelValues &read)
{
    const std::optional<double> value = readPanelNumber(field->text());
    if (!value)
        read.refusedField = field;
    return value;
}

} // namespace quilora::productdb
