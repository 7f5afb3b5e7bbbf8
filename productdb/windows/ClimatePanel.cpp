#include "ClimatePanel.h"

#include <QGridLayout>
#include <QLineEdit>

namespace quilora::productdb {

ClimatePanel::ClimatePanel(QWidget *parent)
    : DetailPanel(Kind::Climates, QStringLiteral("Panel11"), QStringLiteral("Edit30"), parent)
{
    Edit30 = nameField();
    QGridLayout &grid = fieldGrid();
    Edit31 = addNumberField(
        grid, {"Edit31", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Umgebungstemperatur"),
               "°C", "Temperatur", 3, 2});
    Edit32 =
        addNumberField(grid, {"Edit32",
                              QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                "Mittlere Windgeschwindigkeit (bei Außenklima)"),
                              "m/s", "Wind", 3, 2});
    Edit38 = addNumberField(
        grid, {"Edit38", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Relative Luftfeuchte"),
               "%", "relFeuchte", 3, 2});
}

} // namespace quilora::productdb
