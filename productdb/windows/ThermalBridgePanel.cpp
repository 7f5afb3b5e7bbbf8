#include "ThermalBridgePanel.h"

#include "PanelRadioGroup.h"
#include "platform/InputState.h"
#include "productdb/BmpField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace quilora::productdb {

ThermalBridgePanel::ThermalBridgePanel(QWidget *parent)
    : DetailPanel(Kind::ThermalBridges, QStringLiteral("Panel13"), QStringLiteral("Edit35"), parent)
{
    Edit35 = nameField();
    Edit40 = new QLineEdit(this);
    Edit40->setObjectName(QStringLiteral("Edit40"));
    Edit40->setReadOnly(true);
    QGridLayout &grid = fieldGrid();
    grid.addWidget(Edit40, 0, 0, 1, 3);
    RadioGroup3 = new PanelRadioGroup(
        QStringLiteral("RadioGroup3"),
        databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Art")),
        {databaseWindowText(
             QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                               "Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB")),
         databaseWindowText(
             QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                               "Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB"))},
        this);
    RadioGroup3->onClick = [this] { RadioGroup3Click(); };
    grid.addWidget(RadioGroup3, 1, 0, 1, 3);
    Edit39 = addNumberField(
        grid, {"Edit39", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Einzel - Zuschlagswert"),
               "W/(m·K)", "Zuschlaglambda", 3, 4});
    Edit36 = addNumberField(grid, {"Edit36",
                                   QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "UB AB Faktor"),
                                   "W/K", "kWBAWB", 3, 4});
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    grid.addWidget(Image1, 0, 3, grid.rowCount(), 1);
}

void ThermalBridgePanel::showValues(const std::optional<Row> &valueRow)
{
    DetailPanel::showValues(valueRow);
    RadioGroup3->setItemIndex(!valueRow ? -1 : valueRow->integer("Auswahl") == 0 ? 0 : 1);
    RadioGroup3Click();
    pictureField_ = valueRow ? valueRow->bytes("bmp") : QByteArray();
    Image1->setPixmap(QPixmap::fromImage(bmpFieldPicture(pictureField_)));
}

PanelValues ThermalBridgePanel::readValues() const
{
    PanelValues read = DetailPanel::readValues();
    if (RadioGroup3->itemIndex() >= 0)
        read.values.prepend({"Auswahl", RadioGroup3->itemIndex()});
    return read;
}

void ThermalBridgePanel::showEntryName(const QString &name, const QString &infotext)
{
    DetailPanel::showEntryName(name);
    Edit40->setText(infotext);
}

void ThermalBridgePanel::setValuesEditable(bool editable)
{
    RadioGroup3->setEnabled(editable);
    if (editable) {
        RadioGroup3Click();
    } else {
        setInputActive(*Edit39, false);
        setInputActive(*Edit36, false);
    }
}

void ThermalBridgePanel::RadioGroup3Click()
{
    const int item = RadioGroup3->itemIndex();
    setInputActive(*Edit39, item == 0);
    setInputActive(*Edit36, item >= 1);
}

} // namespace quilora::productdb
