// The building-services media of the medium dialog: water and air with their properties.

#include "TForm17.h"

#include "SourceFields.h"

#include "platform/FieldNumbers.h"

#include "engine/WorkingSet.h"
#include "platform/Dialogs.h"
#include "platform/InputState.h"
#include "platform/ProgramNameTexts.h"
#include "productdb/MediumProperties.h"

#include <QLineEdit>

#include <optional>

namespace quilora {

namespace {

constexpr int waterMessage = 378;
constexpr int airMessage = 379;
// The temperature ranges of the property tables.
constexpr int propertyRangeMessage = 399;

} // namespace

struct TForm17::HvacMedium {
    int designationMessage;
    std::int32_t medium;
    std::optional<MediumProperties> (*properties)(double T);
    bool takesVelocity;
};

void TForm17::takeHvacMedium(const HvacMedium &hvac)
{
    const double T = dialogNumber(*Edit1);
    const std::optional<MediumProperties> properties = hvac.properties(T);
    if (!properties) {
        dialogs().showMessage(DialogKind::Information, messageText(propertyRangeMessage));
        return;
    }
    link.Edit60->setText(programNameText(hvac.designationMessage));
    link.Edit60->setEnabled(false);
    setMedium(hvac.medium);
    // The guidance of the new medium kind decides whether the calculation type takes a
    // medium temperature at all; where it does, it is the one the properties belong to and
    // is changed only here.
    enableWhenWindowColoured(*link.Edit14);
    runGuidance();
    writeWhenActive(*link.Edit14, numberText(T));
    link.Edit14->setEnabled(false);
    if (hvac.takesVelocity)
        writeWhenActive(*link.Edit22, withDecimalComma(Edit2->text()));
    // Computed properties are read into the record but not edited.
    const std::pair<QLineEdit *, double> values[] = {
        {link.Edit30, properties->lambda},
        {link.Edit26, properties->cp},
        {link.Edit27, properties->rho},
    };
    for (const auto &[field, value] : values) {
        field->setText(QString::fromStdString(propertyText(value)));
        giveWindowColour(*field);
        field->setEnabled(false);
    }
    hide();
}

void TForm17::BitBtn5Click()
{
    takeHvacMedium({waterMessage, liquid, &Wassercalc, false});
}

void TForm17::BitBtn7Click()
{
    takeHvacMedium({airMessage, gaseous, &Luftcalc, true});
}

} // namespace quilora
