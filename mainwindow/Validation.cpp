// The check of all inputs of the current component before a calculation.

#include "CalculationKinds.h"
#include "InputRanges.h"
#include "TForm1.h"

#include "engine/FaceDimensions.h"
#include "engine/LimitTemperatures.h"
#include "engine/WorkingSet.h"
#include "engine/windows/CorrectionParts.h"
#include "messages/MessageTable.h"
#include "platform/InputState.h"
#include "platform/RadioGroup.h"
#include "platform/WaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string>

namespace quilora {

namespace {

// What a failing rule does: stop sets the input error and lets its message stand (later
// guarded rules are skipped and the notice box is kept); block only sets the input error;
// keep only lets the message stand; hint does neither.
enum class Effect { Stop, Block, Keep, Hint };

constexpr int sandBedMessage = 396; // sand bed narrower than the insulated pipe

int layerCount(const WorkingSet &ws)
{
    return std::clamp(ws.Schichtanzahl, 0, maxSchichten);
}

// The first layer whose thickness the calculation cannot take, or 0 when there is none: one
// not above 0 or beyond the largest layer thickness. A thickness of 0 is only allowed where
// the calculation determines the thicknesses itself.
int firstLayerRefused(const WorkingSet &ws, std::int32_t geometrie, std::int32_t berechnung)
{
    const bool searched = !dickenAlsEingabe(geometrie, berechnung);
    for (int k = 1; k <= layerCount(ws); ++k) {
        const double thickness = ws.Schichtdicke[k];
        if (outside(inputRanges::layerThickness, thickness) && !(searched && thickness == 0))
            return k;
    }
    return 0;
}

// The outer diameter of the pipe with all its layers, where the sand bed or the soil begins.
double insulatedDiameter(const WorkingSet &ws)
{
    DiameterArray faces{};
    faceDiameters(ws.dRohr, layerCount(ws), ws.Schichtdicke, faces);
    return faces[layerCount(ws)];
}

// A numeric input as the store reads it: every text that is not a number, and an empty
// one, reads as 0. Where 0 is a value the rules below accept (0 °C, a price of 0), such a
// text would be calculated without a word, so the field is refused by its name.
struct NumericInput {
    const QLineEdit *field;
    bool read;         // the store reads the field for this geometry
    int nameMessage;   // the message that names the field; 0: its caption in the window
    bool emptyRefused; // empty means nothing here; otherwise the rules below refuse the 0, or
                       // the store computes the value, or "none" is a valid choice
};

// The caption the window shows beside `field`.
std::string captionOf(const QWidget &window, const QWidget *field)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy() == field)
            return label->text().toStdString();
    }
    return {};
}

} // namespace

std::string TForm1::unreadableInput() const
{
    const std::int32_t geometrie = ws.Datengeometrie;
    const bool pipe = geometrie == GeoRohr;
    const bool duct = geometrie == GeoKanal;
    const bool volumeFlow = RadioGroup2->itemIndex() == 1;
    const NumericInput inputs[] = {
        {Edit14, true, 219, true},                     // medium or inner temperature
        {Edit15, true, 222, true},                     // ambient temperature
        {Edit51, pipe, 187, true},                     // ground-surface temperature
        {Edit13, true, 0, false},                      // surface-temperature limit; empty: none
        {Edit23, true, 178, false},                    // wind speed
        {Edit24, pipe, 204, false},                    // outer coefficient
        {Edit46, !pipe, 213, false},                   // outer coefficient
        {Edit25, pipe, 206, false},                    // inner coefficient
        {Edit47, !pipe, 214, false},                   // inner coefficient
        {Edit31, pipe, 203, false},                    // pipe diameter
        {Edit34, pipe, 200, false},                    // pipe length
        {Edit33, pipe, volumeFlow ? 202 : 201, false}, // pipe flow
        {Edit10, !pipe, 268, false},                   // length
        {Edit57, !pipe, 269, false},                   // width
        {Edit56, !pipe, 270, false},                   // height
        {Edit62, !pipe, 271, false},                   // diameter
        {Edit39, !pipe, 211, false},                   // area; empty: computed
        {Edit9, duct, 201, true},                      // duct flow
        {Edit37, !pipe, 210, true},                    // mass of the content
        {Edit38, true, 208, false},                    // hydraulic diameter; empty: none
        {Edit35, true, 209, false},                    // characteristic length; empty: computed
        {Edit30, true, 176, false},                    // conductivity of the medium
        {Edit22, true, 177, false},                    // medium velocity; empty: computed
        {Edit26, true, 179, false},                    // heat capacity
        {Edit27, true, 180, false},                    // density
        {Edit28, true, 181, false},                    // standstill time
        {Edit41, true, 183, false},                    // maximum heat flux; empty: none
        {Edit21, true, 217, false},                    // humidity inside
        {Edit20, true, 218, false},                    // humidity outside
        {Edit42, true, 182, false},                    // operating hours
        {Edit48, true, 184, true},                     // energy price
        {Edit49, true, 185, true},                     // investment
        {Edit67, true, 194, true},                     // plant expenditure factor
        {Edit50, pipe, 186, false},                    // ice build-up
        {Edit52, pipe, 188, false},                    // depth
        {Edit53, pipe, 189, true},                     // soil conductivity
        {Edit54, pipe, 190, false},                    // sand bed; empty: none
        {Edit64, !Edit64->isHidden(), 354, true},      // emissivity, beside a cladding
    };
    for (const NumericInput &input : inputs) {
        const QLineEdit &field = *input.field;
        // Only a field the user can type into holds a text that nobody checked: the others
        // show what a source window or a computation wrote.
        if (!input.read || !field.isEnabled() || !isInputActive(field))
            continue;
        const bool empty = field.text().trimmed().isEmpty();
        if ((empty && !input.emptyRefused) || (!empty && typedNumber(field, 0)))
            continue;
        return input.nameMessage != 0 ? refusalText(input.nameMessage)
                                      : refusalText(captionOf(*this, &field));
    }
    return {};
}

void TForm1::Eingabepruefung()
{
    // Every check follows a change of the inputs; only a run that follows it makes its
    // results current again.
    ws.ErgebnisseAktuell = false;
    ws.Hinweis.clear();
    bool messageStands = false;
    const std::int32_t geometrie = ws.Datengeometrie;
    const std::int32_t type = ws.Datenberechnung;
    const bool pipe = geometrie == GeoRohr;
    const bool duct = geometrie == GeoKanal;
    const bool wallFamily = !pipe && !duct;
    const std::optional<Rechenart> art = rechenart(geometrie, type);
    const auto is = [&](Rechenart kind) { return art == kind; };

    const auto notice = [&](const std::string &text, Effect effect, bool layerNotice) {
        ws.Hinweis = text;
        if (layerNotice)
            Schichterror(ws.Hinweis);
        else
            Eingabehinweis(ws.Hinweis);
        if (effect == Effect::Stop || effect == Effect::Block)
            ws.Eingabefehler = true;
        if (effect == Effect::Stop || effect == Effect::Keep)
            messageStands = true;
    };
    const auto report = [&](int message, Effect effect, bool layerNotice = false) {
        notice(textstr[message], effect, layerNotice);
    };
    // A guarded rule is checked only while no message stands.
    const auto guarded = [&](bool applies, bool fails, int message, Effect effect) {
        if (!messageStands && applies && fails)
            report(message, effect);
    };
    // A guarded range rule: the value outside its range is refused by the range's message,
    // which names the limits the rule compares with.
    const auto inRange = [&](bool applies, const InputRange &limits, double value) {
        if (!messageStands && applies && outside(limits, value))
            notice(refusalOf(limits), Effect::Stop, false);
    };
    const auto enabled = [](const QWidget *field) { return field->isEnabled(); };
    namespace range = inputRanges;

    const std::string unreadable = unreadableInput();
    if (!unreadable.empty())
        notice(unreadable, Effect::Stop, false);
    inRange(true, range::insideTemperature, ws.TInnen);
    inRange(pipe && (type == 5 || type == 6), range::pipeMoistureInsideTemperature, ws.TInnen);
    inRange(geometrie == GeoWand && (type == 4 || type == 5), range::wallMoistureInsideTemperature,
            ws.TInnen);
    inRange(enabled(Edit15), range::ambientTemperature, ws.TAussen);
    inRange(enabled(Edit23), range::windSpeed, ws.vWind);
    inRange(enabled(Edit24) || enabled(Edit46), range::outerCoefficient, ws.AlphaAussen);
    inRange(enabled(Edit42), range::operatingHours, ws.Betriebsstunden);
    inRange(enabled(Edit25) || enabled(Edit47), range::innerCoefficient, ws.AlphaInnen);
    inRange(enabled(Edit27), range::density, ws.Dichte);
    inRange(pipe && enabled(Edit31), range::pipeDiameter, ws.dRohr);
    guarded(pipe && enabled(Edit31), ws.dRohr > 1.25, 29, Effect::Hint);
    inRange(enabled(Edit21), range::insideHumidity, ws.RelFeuchteInnen);
    inRange(enabled(Edit20), range::outsideHumidity, ws.RelFeuchteAussen);
    inRange(pipe && enabled(Edit34), range::pipeLength, ws.Laenge);
    const TDatensatz &d = ws.Datensatz;
    inRange(!pipe && enabled(Edit10), range::length, d.LaengeW);
    inRange(!pipe && enabled(Edit56), range::height, d.HoeheW);
    inRange(!pipe && enabled(Edit57), range::width, d.BreiteW);
    inRange(geometrie == GeoKugel && enabled(Edit62), range::sphereDiameter, d.DurchmesserW);
    const std::int32_t laying = ws.Datenverlegung;
    inRange((laying == 3 || laying == 6 || laying == 7) && enabled(Edit23), range::outdoorWindSpeed,
            ws.vWind);
    inRange(d.geometrieitem == 0 && d.berechnungsitem == 1, range::massFlow, ws.Massenstrom);
    inRange(enabled(Edit30), range::mediumConductivity, ws.MediumWaermeleit);
    inRange(enabled(Edit22), range::mediumVelocity, ws.vMedium);
    inRange(enabled(Edit26), range::heatCapacity, ws.WaermeKap);
    inRange(enabled(Edit28), range::standstillTime, ws.Zeit);
    inRange(enabled(Edit35), range::characteristicLength, ws.CharaktLaenge);
    // A pipe's area is derived from its diameter and length, which have rules of their own;
    // a short thin pipe (1 m of DN 15 has 0.07 m²) is valid input.
    inRange(!pipe, range::area, ws.Flaeche);
    inRange(ws.HydraulDurchmesser != 0, range::hydraulicDiameter, ws.HydraulDurchmesser);
    if (!messageStands) {
        const int layer = firstLayerRefused(ws, geometrie, type);
        if (layer > 0)
            notice(refusalOf(range::layerThickness) + " " + std::to_string(layer), Effect::Stop,
                   false);
    }

    const bool cold = ws.TInnen < ws.TAussen;
    const bool hot = ws.TAussen < ws.TInnen;
    if (!messageStands && cold && ws.RelFeuchteAussen == 0) {
        report(43, Effect::Block);
        setInputActive(*Edit20, true);
    }
    if (!messageStands && cold && ws.RelFeuchteAussen >= 65) {
        report(44, Effect::Keep);
        setInputActive(*Edit20, true);
    }
    if (!messageStands && hot && ws.RelFeuchteAussen != 0) {
        // A hot object is calculated without an outside humidity. The humidities typed stay
        // in their fields and the component: wiped, they would read as 0 % and refuse the
        // run once the object is cold again.
        ws.RelFeuchteAussen = 0;
        setInputActive(*Edit20, false);
    }
    if (!messageStands && cold) {
        std::int32_t facing = 0;
        if (pipe)
            AeussersteKaschierung_R(ws.Schichtanzahl, ws.Schicht, facing);
        else if (duct)
            AeussersteKaschierung_K(ws.Schichtanzahl, ws.Schicht, facing);
        else if (geometrie == GeoKugel)
            AeussersteKaschierung_S(ws.Schichtanzahl, ws.Schicht, facing);
        else
            AeussersteKaschierung_W(ws.Schichtanzahl, ws.Schicht, facing);
        if (facing == 0)
            report(45, Effect::Hint);
    }
    guarded(hot, ((pipe || duct) && type == 6) || (wallFamily && type == 5), 46, Effect::Stop);
    guarded(cold, ((pipe || duct) && (type == 2 || type == 3)) || (wallFamily && type == 2), 60,
            Effect::Stop);
    inRange(pipe && is(Rechenart::Einfrierzeit), range::freezingAmbientTemperature, ws.TAussen);
    guarded(pipe && is(Rechenart::Erdverlegt) && ws.Sandflaeche > 0,
            1.073 * ws.Sandflaeche > 2 * ws.Tiefe, 48, Effect::Stop);
    guarded(pipe && is(Rechenart::Erdverlegt) && ws.Sandflaeche > 0,
            ws.Sandflaeche < insulatedDiameter(ws), sandBedMessage, Effect::Stop);
    guarded(pipe && is(Rechenart::Erdverlegt) && ws.Sandflaeche == 0, 2 * ws.Tiefe < ws.dRohr, 48,
            Effect::Stop);

    // The remaining rules run always and overwrite an earlier message.
    const std::u16string key = readText(d.Komponente);
    // An ice build-up typed with letters stands refused by its name already.
    if (enabled(Edit50) && ws.Eisansatz == 0 && unreadable.empty())
        report(186, Effect::Stop);
    if (ws.Medium == 2 && key != u"Pipe" && key != u"Duct")
        report(349, Effect::Hint, true);
    if (ComboBox2->count() > 5 && ComboBox2->currentText() == ComboBox2->itemText(5) &&
        key == u"Wall")
        report(381, Effect::Stop, true);
    if (Edit61->text().isEmpty())
        report(353, Effect::Stop, true);
    if (Edit60->text().isEmpty() || ws.Medium == -1)
        report(352, Effect::Stop, true);
    if (!enabled(Edit46) && !enabled(Edit24) && Edit59->text().isEmpty())
        report(351, Effect::Stop, true);

    if (ws.Eingabefehler)
        restoreCursor();
    if (!messageStands) {
        ws.Hinweis.clear();
        Schichterror(ws.Hinweis);
    }
}

} // namespace quilora
