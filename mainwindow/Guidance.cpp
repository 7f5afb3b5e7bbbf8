// Input guidance: which inputs of the main window the current component needs.

#include "CalculationKinds.h"
#include "SelectionCodes.h"
#include "TForm1.h"
#include "platform/RadioGroup.h"

#include "engine/NumberText.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/InputState.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace quilora {

namespace {

void activate(std::initializer_list<QWidget *> fields)
{
    for (QWidget *field : fields)
        setInputActive(*field, true);
}

void deactivate(std::initializer_list<QWidget *> fields)
{
    for (QWidget *field : fields)
        setInputActive(*field, false);
}

void enable(std::initializer_list<QWidget *> controls, bool enabled)
{
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

// A field whose enabled state its source window owns (the medium temperature, the ambient
// temperature), taken by a calculation type while that type is chosen: the state the source
// gave it comes back once the type lets it go. A taken field found enabled was enabled by its
// source since.
void takeFromItsSource(QWidget &field, std::optional<bool> &sourceEnabled)
{
    sourceEnabled = sourceEnabled.value_or(false) || field.isEnabled();
    field.setEnabled(false);
}

void giveBackToItsSource(QWidget &field, std::optional<bool> &sourceEnabled)
{
    if (sourceEnabled)
        field.setEnabled(*sourceEnabled || field.isEnabled());
    sourceEnabled.reset();
}

// Outside diameters in mm of the nominal sizes DN 6 .. DN 125: copper series after
// EN 1057, steel series after EN 10255 (medium series).
struct NominalSize {
    const char *name;
    double copper;
    double steel;
};
constexpr NominalSize nominalSizes[] = {
    {"DN 6", 8, 10.2},      {"DN 8", 10, 13.5},  {"DN 10", 12, 17.2}, {"DN 15", 18, 21.3},
    {"DN 20", 22, 26.9},    {"DN 25", 28, 33.7}, {"DN 32", 35, 42.4}, {"DN 40", 42, 48.3},
    {"DN 50", 54, 60.3},    {"DN 65", 76, 76.1}, {"DN 80", 89, 88.9}, {"DN 100", 108, 114.3},
    {"DN 125", 133, 139.7},
};

} // namespace

void TForm1::Oberflaechenfuehrung()
{
    // Other active inputs make other results; a run after the guidance makes them current.
    ws.ErgebnisseAktuell = false;
    const std::int32_t geometrie = ws.Datengeometrie;
    const bool pipe = geometrie == GeoRohr;
    const bool duct = geometrie == GeoKanal;
    const bool vessel = geometrie == GeoZylinder || geometrie == GeoQuader || geometrie == GeoKugel;

    // 1. Base state.
    Label31->hide();
    setShown({Button14, Button15, Button16, Button17, Button1, Button11, Button12}, true);
    enable({Panel15, Panel4, Panel20, Panel3, Panel19}, true);
    deactivate({Edit22, Edit30, Edit26, Edit27, ComboBox12});
    // A vessel's area is an input: empty, the store computes it from the dimensions. An area
    // typed stays through laying and type changes; only a new component starts empty.
    enable({Edit25, Edit47, Edit58, Edit39}, false);
    Edit39->setEnabled(vessel);

    // 2. Captions of the buried pipe back to the normal ones.
    setShown({Label14, Label37, outerCoefficientUnit}, true);
    setShown({Label68, Label64, Edit51, soilResistanceUnit}, false);
    Edit15->show();
    giveWindowColour(*Edit15);
    giveBackToItsSource(*Edit15, ambientEnabledBySource);
    giveBackToItsSource(*Edit14, mediumEnabledBySource);

    // 3. Medium kind.
    // A liquid's inner coefficient is infinite (shown at the end of the guidance).
    if (ws.Medium == 2) {
        activate({Edit22, Edit30, Edit26, Edit27});
    } else if (ws.Medium == 3) {
        enable({Edit25, Edit47}, true);
    }

    // 4.
    deactivate({Edit23, Edit35, Edit48, Edit49, Edit67, Edit50, Edit51, Edit52, Edit53, Edit54});
    enable({Edit24, Edit46}, false);

    // 5. Coefficient captions of the wall and duct panel.
    if (!pipe) {
        const bool sphere = geometrie == GeoKugel;
        Label84->setVisible(duct);
        Label97->setVisible(duct);
        Label91->setVisible(sphere);
        Label96->setVisible(sphere);
        Label58->setVisible(!duct && !sphere);
        Label59->setVisible(!duct && !sphere);
    }

    // 6. Laying code.
    const int laying = listPosition(ComboBox2, 6);
    ws.Datensatz.verlegungitem = laying;
    ws.Datenverlegung = verlegungscode(laying, geometrie, ComboBox12->currentIndex() == 1);

    // 7. Cladding and the laying rules.
    setShown({Button15, Edit59, Edit64, Label8}, true);
    const std::int32_t code = ws.Datenverlegung;
    if (pipe) {
        if (code == 3 || code == 6)
            activate({Edit23});
        if (code == 7) {
            Edit24->setEnabled(true);
            setShown({Button15, Edit59, Edit64, Label8}, false);
        }
    } else {
        if (code == 2)
            activate({Edit35});
        if (code == 3 || code == 7)
            activate({Edit23, Edit35});
        if (code == 5 || code == 6)
            activate({Edit35, ComboBox12});
        if (code == 8) {
            Edit46->setEnabled(true);
            setShown({Button15, Edit59, Edit64, Label8}, false);
        }
    }

    // 8.
    deactivate({Edit31, Edit33, Edit9, Edit37, Edit38});
    // A gas's inner coefficient needs the hydraulic diameter of every geometry but the pipe,
    // whose own diameter serves.
    if (!pipe && ws.Medium == 2)
        activate({Edit38});
    deactivate({Edit28, Edit41, Edit42, Edit21, Edit20, Edit11, Edit12});
    // Result fields stay enabled: read-only, they show their values in the normal text colour.
    enable({Edit13}, false);

    // 9. Calculation type, from the list of the geometry.
    if (QComboBox *list = pipe ? Combobox1 : duct ? ComboBox17 : ComboBox14) {
        const int last = pipe ? 11 : duct ? 9 : 7;
        const int position = listPosition(list, last);
        ws.Datensatz.berechnungsitem = position;
        ws.Datenberechnung = position + 1;
    }

    // 10.
    deactivate({Edit10, Edit57, Edit56, Edit62});
    Dickenanzeige = true;

    // 11. The dimensions of the geometry, then the rules of the calculation type.
    switch (geometrie) {
    case GeoRohr:
        activate({Edit31});
        break;
    case GeoWand:
        activate({Edit10, Edit56});
        break;
    case GeoKanal:
    case GeoQuader:
        activate({Edit10, Edit56, Edit57});
        break;
    case GeoZylinder:
        activate({Edit56, Edit62});
        break;
    case GeoKugel:
        activate({Edit62});
        break;
    default:
        break;
    }

    const std::optional<Rechenart> art = rechenart(geometrie, ws.Datenberechnung);
    if (art) {
        switch (*art) {
        case Rechenart::AxialerAbfall: {
            QLineEdit *flow = pipe ? Edit33 : Edit9;
            RadioGroup *kind = pipe ? RadioGroup2 : RadioGroup4;
            if (duct)
                activate({Edit31});
            // Heat capacity and density are enabled only while empty, so that values taken
            // from the medium source stay as they are.
            const auto windowColouredWhenEmpty = [](QLineEdit *edit) {
                giveWindowColour(*edit);
                if (edit->text().isEmpty())
                    edit->setEnabled(true);
            };
            if (kind->itemIndex() == 1) {
                windowColouredWhenEmpty(Edit26);
                windowColouredWhenEmpty(Edit27);
                deactivate({flow});
                activate({Edit22});
                if (pipe)
                    Edit14->setEnabled(true);
            } else {
                windowColouredWhenEmpty(Edit26);
                activate({flow});
                if (ws.Medium == 2)
                    deactivate({flow});
            }
            break;
        }
        case Rechenart::ZeitlicherAbfall:
            if (pipe)
                activate({Edit26, Edit27, Edit28});
            else
                activate({Edit37, Edit26, Edit28});
            break;
        case Rechenart::Daemmdicke:
            activate({Edit41, Edit11, Edit12});
            Edit13->setEnabled(true);
            break;
        case Rechenart::Oberflaechentauwasser:
            activate({Edit20});
            break;
        case Rechenart::Feuchteanreicherung:
            activate({Edit20, Edit21, Edit42});
            break;
        case Rechenart::Betriebskosten:
            activate({Edit42, Edit48, Edit67});
            break;
        case Rechenart::Einsparung:
            activate({Edit42, Edit48, Edit49, Edit67});
            break;
        case Rechenart::Erdverlegt:
            activate({Edit51, Edit52, Edit53, Edit54});
            // The ground temperature takes the ambient temperature's place; the ambient
            // temperature keeps its value for the other types.
            takeFromItsSource(*Edit15, ambientEnabledBySource);
            setInputActive(*Edit15, false);
            Edit15->hide();
            Edit51->show();
            setShown({Label14, Label37, outerCoefficientUnit}, false);
            setShown({Label68, Label64, soilResistanceUnit}, true);
            break;
        case Rechenart::Einfrierzeit:
            // The run starts from water at 0 °C, which the taken field shows; the temperature
            // typed stays in the component and comes back with the other types.
            activate({Edit50});
            takeFromItsSource(*Edit14, mediumEnabledBySource);
            Edit14->setText(QStringLiteral("0"));
            break;
        case Rechenart::Innenkondensation:
            activate({Edit21});
            if (pipe)
                Edit14->setEnabled(true);
            break;
        case Rechenart::Waermestrom:
        case Rechenart::UWert:
            break;
        }
    }
    // A cold object needs the ambient humidity for its condensation check whatever the
    // calculation type; greyed, a new project would reset what the user typed there and
    // refuse every run for the missing humidity.
    if (ws.TInnen < ws.TAussen)
        activate({Edit20});
    Dickenanzeige = dickenAlsEingabe(geometrie, ws.Datenberechnung);
    showComputedCoefficientsAsNotYetRun();
}

void TForm1::showComputedCoefficientsAsNotYetRun()
{
    // The buried pipe shows its soil resistance where the pipe's outer coefficient stands.
    if (!Edit24->isEnabled() || Label14->isHidden())
        Edit24->clear();
    if (!Edit46->isEnabled())
        Edit46->clear();
    for (QLineEdit *inner : {Edit25, Edit47}) {
        if (ws.Medium == 1)
            inner->setText(QStringLiteral("∞"));
        else if (!inner->isEnabled())
            inner->clear();
    }
}

void TForm1::Rohr()
{
    Combobox1->show();
    ComboBox14->hide();
    ComboBox17->hide();
    Panel5->show();
    Panel4->hide();
    Panel8->hide();
    Panel6->show();
    Label71->show();
    Label52->hide();
    Label95->show();
    for (QToolButton *button : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9,
                                BitBtn10, BitBtn11, BitBtn12, BitBtn13, BitBtn14}) {
        button->setEnabled(true);
        button->show();
    }
}

void TForm1::Wand()
{
    ComboBox14->show();
    Combobox1->hide();
    ComboBox17->hide();
    Panel4->show();
    Panel5->hide();
    Panel6->hide();
    Panel8->show();
    Label52->show();
    Label71->hide();
    Label95->show();
    for (QToolButton *button :
         {BitBtn3, BitBtn5, BitBtn6, BitBtn7, BitBtn9, BitBtn10, BitBtn11, BitBtn12}) {
        button->setEnabled(true);
        button->show();
    }
    for (QToolButton *button : {BitBtn4, BitBtn8, BitBtn13, BitBtn14}) {
        button->setEnabled(false);
        button->hide();
    }
}

void TForm1::Kanal()
{
    ComboBox17->show();
    Combobox1->hide();
    ComboBox14->hide();
    Panel4->show();
    Panel5->hide();
    Panel6->hide();
    Panel8->show();
    Label52->show();
    Label71->hide();
    Label95->show();
    for (QToolButton *button : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9,
                                BitBtn10, BitBtn11, BitBtn12}) {
        button->setEnabled(true);
        button->show();
    }
    for (QToolButton *button : {BitBtn13, BitBtn14}) {
        button->setEnabled(false);
        button->hide();
    }
}

void TForm1::Comboboxpruefung()
{
    Comboboxwert.clear();
    if (!Label15->isVisibleTo(this))
        return;
    ws.dRohr = 0;
    Comboboxwert = ComboBox15->currentText();
    for (const NominalSize &size : nominalSizes) {
        if (Comboboxwert != QString::fromLatin1(size.name))
            continue;
        if (nennweitenReihe == 1)
            ws.dRohr = size.copper / 1000.0;
        else if (nennweitenReihe == 2)
            ws.dRohr = size.steel / 1000.0;
    }
    Edit31->setText(QString::fromStdString(fixed(ws.dRohr * 1000.0, 3, 2)));
}

void TForm1::setPipeDimensionMode(int mode)
{
    nennweitenReihe = mode == 1 || mode == 2 ? mode : 0;
    if (ComboBox15->count() == 0) {
        const QSignalBlocker quiet(ComboBox15);
        for (const NominalSize &size : nominalSizes)
            ComboBox15->addItem(QString::fromLatin1(size.name));
        ComboBox15->setCurrentIndex(-1);
    }
    const bool nominal = nennweitenReihe != 0;
    Label9->setVisible(!nominal);
    Label15->setVisible(nominal);
    ComboBox15->setVisible(nominal);
    Edit31->setEnabled(!nominal);
    if (!nominal)
        ComboBox15->setEditText(QString());
}

void TForm1::Combobox1Change()
{
    calculationTypeChosen();
}

void TForm1::RadioGroup2Click()
{
    // Both groups share this handler; each flow field follows its own group. A field leaving
    // the mass flow keeps its text aside and shows it again on the way back, so a typed mass
    // flow is not lost and a volume flow's number is never read as a mass flow.
    const auto follow = [](const RadioGroup &group, QLineEdit &flow, FlowKindMemory &memory) {
        const int kind = group.itemIndex();
        if (kind == memory.shownKind)
            return;
        if (memory.shownKind == 0)
            memory.typedMassFlow = flow.text();
        flow.setText(kind == 0 ? memory.typedMassFlow : QString());
        memory.shownKind = kind;
    };
    follow(*RadioGroup2, *Edit33, pipeFlowKind);
    follow(*RadioGroup4, *Edit9, ductFlowKind);
    Oberflaechenfuehrung();
}

} // namespace quilora
