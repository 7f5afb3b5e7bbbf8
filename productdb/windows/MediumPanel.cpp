#include "MediumPanel.h"

#include "PanelRadioGroup.h"

#include <QGridLayout>
#include <QLineEdit>

namespace quilora::productdb {

MediumPanel::MediumPanel(QWidget *parent)
    : DetailPanel(Kind::Media, QStringLiteral("Panel8"), QStringLiteral("Edit1"), parent)
{
    Edit1 = nameField();
    QGridLayout &grid = fieldGrid();
    Edit23 =
        addNumberField(grid, {"Edit23", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Dichte"),
                              "kg/m³", "Rohdichte", 3, 4});
    Edit24 = addNumberField(
        grid, {"Edit24", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmekapazität"),
               "kJ/(kg·K)", "Waermekapazitaet", 3, 4});
    Edit22 = addNumberField(
        grid, {"Edit22", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmeleitfähigkeit"),
               "W/(m·K)", "lambda", 3, 4});
    Edit25 = addNumberField(
        grid, {"Edit25", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Medientemperatur"), "°C",
               "Temperatur", 3, 1});
    Edit21 =
        addNumberField(grid, {"Edit21", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Druck"),
                              "Pa", "Druck", 3, 2});
    RadioGroup2 = new PanelRadioGroup(
        QStringLiteral("RadioGroup2"),
        databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Auswahl")),
        {databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "flüssiges Medium")),
         databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "gasförmiges Medium"))},
        this);
    grid.addWidget(RadioGroup2, 0, 3, grid.rowCount(), 1, Qt::AlignTop);
}

void MediumPanel::showValues(const std::optional<Row> &valueRow)
{
    DetailPanel::showValues(valueRow);
    RadioGroup2->setItemIndex(!valueRow ? -1 : valueRow->integer("Auswahl") == 0 ? 0 : 1);
}

PanelValues MediumPanel::readValues() const
{
    PanelValues read = DetailPanel::readValues();
    read.values.prepend({"Auswahl", RadioGroup2->itemIndex() == 0 ? 0 : 1});
    return read;
}

void MediumPanel::setValuesEditable(bool editable)
{
    DetailPanel::setValuesEditable(editable);
    RadioGroup2->setEnabled(editable);
}

} // namespace quilora::productdb
