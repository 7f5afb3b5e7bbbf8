#include "CladdingPanel.h"

#include <QGridLayout>
#include <QLineEdit>

namespace quilora::productdb {

namespace {

// The columns hold the constants C of the simplified outer surface coefficient, which is
// in W/(m²K); the transfer takes their mean.
constexpr char radiationUnit[] = "W/(m²K)";

} // namespace

CladdingPanel::CladdingPanel(QWidget *parent)
    : DetailPanel(Kind::Claddings, QStringLiteral("Panel9"), QStringLiteral("Edit26"), parent)
{
    Edit26 = nameField();
    QGridLayout &grid = fieldGrid();
    Edit27 = addNumberField(grid, {"Edit27",
                                   QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Emissionsgrad"),
                                   "", "Emissionsgrad", 3, 2});
    Edit28 = addNumberField(grid, {"Edit28",
                                   QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                     "Strahlungskoeffizient CH Näherungsverfahren"),
                                   radiationUnit, "Strahlungskoeffizient CH", 3, 2});
    Edit29 = addNumberField(grid, {"Edit29",
                                   QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                     "Strahlungskoeffizient CV Näherungsverfahren"),
                                   radiationUnit, "Strahlungskoeffizient CV", 3, 2});
}

} // namespace quilora::productdb
