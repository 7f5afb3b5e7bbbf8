// The bar of calculation-type buttons above the calculation lists.

#include "CalculationKinds.h"
#include "TForm1.h"

#include "engine/WorkingSet.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <array>

namespace quilora {

namespace {

// The kind each button chooses, from BitBtn3 to BitBtn14.
constexpr std::array<Rechenart, 12> buttonKinds = {
    Rechenart::Waermestrom,
    Rechenart::AxialerAbfall,
    Rechenart::ZeitlicherAbfall,
    Rechenart::Daemmdicke,
    Rechenart::Oberflaechentauwasser,
    Rechenart::Innenkondensation,
    Rechenart::Feuchteanreicherung,
    Rechenart::UWert,
    Rechenart::Betriebskosten,
    Rechenart::Einsparung,
    Rechenart::Erdverlegt,
    Rechenart::Einfrierzeit,
};

} // namespace

void TForm1::calculationButtonClick(int button)
{
    const std::int32_t geometrie = ws.Datengeometrie;
    QComboBox *list = geometrie == GeoRohr                            ? Combobox1
                      : geometrie == GeoKanal                         ? ComboBox17
                      : geometrie >= GeoWand && geometrie <= GeoKugel ? ComboBox14
                                                                      : nullptr;
    // The list is set by the kind's position, not by comparing texts, so the button works
    // whatever language the list entries and the message table are in.
    const std::optional<std::int32_t> code =
        button >= 0 && button < static_cast<int>(buttonKinds.size())
            ? berechnungscode(geometrie, buttonKinds[static_cast<std::size_t>(button)])
            : std::nullopt;
    if (list && code && list->currentIndex() != *code - 1) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(*code - 1);
        ws.projektGeaendert();
    }
    // The refresh stores the window as it is guided now, before the guidance of the new
    // type greys what that type does not need.
    calculationTypeChosen();
}

} // namespace quilora
