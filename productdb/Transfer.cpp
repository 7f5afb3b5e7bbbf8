#include "Transfer.h"

#include "ConductivityFit.h"

#include "engine/LayerEditing.h"
#include "engine/RecordText.h"

#include <algorithm>
#include <cmath>

namespace quilora::productdb {

namespace {

constexpr int wandungMessage = 104;
constexpr int innenMessage = 105;
constexpr int schichtfehlerMessage = 106;
constexpr int noConductivityMessage = 89;
constexpr int geometryMessage = 350;
constexpr int lastOuterPosition = 12; // 0-based positions behind it take no class

void writeName(Text256 &field, const QString &text)
{
    writeText(field, text.toStdU16String());
}

// The conductivity function of a value row as the engine evaluates it, or nothing when the
// row defines none: coefficients that a failed fit zeroed, or an exponential that does not
// convert. Such a layer would be computed with λ = 0.
struct EngineFunction {
    std::int32_t Fkt = 0;
    std::array<double, 9> koeff{};
};

std::optional<EngineFunction> engineFunction(const Row &values)
{
    EngineFunction function;
    function.Fkt = values.integer("Funktion");
    static constexpr std::string_view columns[] = {"K1", "K2", "K3", "K4", "K5",
                                                   "K6", "K7", "K8", "K9"};
    for (std::size_t k = 0; k < function.koeff.size(); ++k)
        function.koeff[k] = values.number(columns[k]);
    const bool zeroed = std::all_of(function.koeff.begin(), function.koeff.begin() + 4,
                                    [](double value) { return value == 0; });
    if (zeroed)
        return std::nullopt;
    if (function.Fkt == FktExponentiell) {
        const auto converted = exponentialForEngine(function.koeff[0], function.koeff[1]);
        if (!converted)
            return std::nullopt;
        function.koeff[0] = converted->koeff1;
        function.koeff[1] = converted->koeff2;
    }
    return function;
}

void writeProduct(Daemmstoff &layer, const QString &name, int produktId, const Row &values,
                  const EngineFunction &function)
{
    writeName(layer.nam, name);
    layer.Fkt = function.Fkt;
    double *koeff[] = {&layer.koeff1, &layer.koeff2, &layer.koeff3, &layer.koeff4, &layer.koeff5,
                       &layer.koeff6, &layer.koeff7, &layer.koeff8, &layer.koeff9};
    for (std::size_t k = 0; k < function.koeff.size(); ++k)
        *koeff[k] = function.koeff[k];
    layer.sdWert = values.number("sd");
    layer.maxTempInnen = values.number("maxtempinnen");
    layer.maxTempAussen = values.number("maxtempaussen");
    layer.Preistyp = values.integer("Preistyp");
    layer.dInnen = values.number("dinnen");
    if (layer.dInnen > 0)
        layer.Preistyp = 1;
    layer.Rohrgeometrie = values.boolean("Rohrgeometrie");
    layer.Wandgeometrie = values.boolean("Wandgeometrie");
    layer.Hersteller = values.boolean("Hersteller");
    layer.Mitteltemperatur1 = values.number("Mitteltemp1");
    layer.Mitteltemperatur2 = values.number("Mitteltemp2");
    layer.Mitteltemperatur3 = values.number("Mitteltemp3");
    layer.Mitteltemperatur4 = values.number("Mitteltemp4");
    layer.Waermeleitfaehigkeit1 = values.number("Wltf1");
    layer.Waermeleitfaehigkeit2 = values.number("Wltf2");
    layer.Waermeleitfaehigkeit3 = values.number("Wltf3");
    layer.Waermeleitfaehigkeit4 = values.number("Wltf4");
    Text256 *memo[] = {&layer.MemoLine1, &layer.MemoLine2, &layer.MemoLine3,
                       &layer.MemoLine4, &layer.MemoLine5, &layer.MemoLine6};
    static constexpr std::string_view memoColumns[] = {"Memo1", "Memo2", "Memo3",
                                                       "Memo4", "Memo5", "Memo6"};
    for (std::size_t k = 0; k < 6; ++k)
        writeName(*memo[k], values.text(memoColumns[k]));
    layer.Dickenanzahl = values.integer("Dickenanzahl");
    layer.Memolineanzahl = values.integer("Memoanzahl");
    layer.Eintragungsplatz = produktId;
    layer.Direkteingabe = values.integer("Direkteingabe");
}

// The product's thickness range: its largest thickness (m) and the number of thicknesses.
void writeThicknessRange(ExistTyp &entry, int produktId, const QList<Row> &thicknessRows)
{
    double largest = 0;
    int count = 0;
    for (const Row &row : thicknessRows) {
        if (row.integer("Produkt_ID") != produktId)
            continue;
        ++count;
        largest = std::max(largest, row.number("Dicke"));
    }
    entry.d = largest / 1000.0;
    entry.p1 = count;
}

bool releasedFor(const TDatensatz &record, const Daemmstoff &layer)
{
    const bool pipe = readText(record.Komponente) == komponentenSchluessel(GeoRohr);
    return pipe ? layer.Rohrgeometrie != 0 : layer.Wandgeometrie != 0;
}

} // namespace

Placement placeNewLayer(const TDatensatz &record, int slot, int item)
{
    const int p = slot - 1;
    const LayerClassCounts counts = countLayerClasses(record);
    const int i = counts.inner;
    const int j = counts.carrier;
    switch (item) {
    case PositionWandung:
        if (j == 0 && p == i)
            return {LageTraeger, 0};
        return {LageKeine, wandungMessage};
    case PositionAussen:
        if (p > lastOuterPosition || p < i + j)
            return {};
        if (i == 0 || j == 1)
            return {LageAussen, 0};
        return {LageKeine, schichtfehlerMessage};
    case PositionInnen:
        if ((i == 0 && p == 0) || (i == 1 && p < 2))
            return {LageInnen, 0};
        return {LageKeine, innenMessage};
    default:
        return {};
    }
}

MaterialTransfer transferMaterial(WorkingValues &ws, int slot, const MaterialChoice &choice)
{
    TDatensatz &record = ws.Datensatz;
    MaterialTransfer outcome;
    if (slot < 1 || slot > std::min(record.Schichtanzahl, maxSchichten))
        return outcome;
    const Row *values = nullptr;
    for (const Row &row : choice.valueRows) {
        if (row.integer("Produkt_ID") == choice.produktId)
            values = &row;
    }
    const std::optional<EngineFunction> function = values ? engineFunction(*values) : std::nullopt;
    if (!function) {
        outcome.refusal = noConductivityMessage;
        return outcome;
    }
    refreshLageSchichten(record);
    Daemmstoff &layer = record.Schicht[slot];
    if (choice.newLayer && layer.LageSchicht == LageKeine) {
        const Placement placement = placeNewLayer(record, slot, choice.positionItem);
        if (placement.refusal != 0) {
            outcome.refusal = placement.refusal;
            return outcome;
        }
        layer.LageSchicht = placement.lage;
        record.LageSchichten[slot] = placement.lage;
    }

    writeProduct(layer, choice.name, choice.produktId, *values, *function);
    record.Schichtdicke[slot] = choice.chosenThicknessMm.value_or(0) / 1000.0;
    writeThicknessRange(record.ExistDicke[slot][0], choice.produktId, choice.thicknessRows);
    if (!releasedFor(record, layer))
        outcome.geometryNotice = geometryMessage;
    if (choice.Dickenanzeige)
        outcome.thicknessMm = choice.chosenThicknessMm.value_or(0);
    else
        record.Schichtdicke[slot] = 0;

    ws.Schichtanzahl = record.Schichtanzahl;
    ws.Schicht = record.Schicht;
    ws.Schichtdicke = record.Schichtdicke;
    outcome.taken = true;
    return outcome;
}

void transferMedium(WorkingValues &ws, const Row &values)
{
    TDatensatz &record = ws.Datensatz;
    record.Dichte = ws.Dichte = values.number("Rohdichte");
    record.WaermeKap = ws.WaermeKap = values.number("Waermekapazitaet");
    record.MediumWaermeleit = ws.MediumWaermeleit = values.number("lambda");
    record.TInnen = ws.TInnen = values.number("Temperatur");
    switch (values.integer("Auswahl")) {
    case 0:
        ws.Medium = 1;
        break;
    case 1:
        ws.Medium = 2;
        break;
    default:
        break;
    }
    record.Medium = ws.Medium;
}

void transferClimate(WorkingValues &ws, const Row &values)
{
    TDatensatz &record = ws.Datensatz;
    record.TAussen = ws.TAussen = values.number("Temperatur");
    record.vWind = ws.vWind = values.number("Wind");
    record.RelFeuchteAussen = ws.RelFeuchteAussen = values.number("relFeuchte");
}

void transferCladding(WorkingValues &ws, const QString &name, const Row &values)
{
    Ummantelung cladding = ws.Mantel;
    writeName(cladding.nam, name);
    cladding.Strahlungskoeff = values.number("Emissionsgrad");
    cladding.CStrahlung =
        (values.number("Strahlungskoeffizient CH") + values.number("Strahlungskoeffizient CV")) /
        2.0;
    ws.Mantel = cladding;
    ws.Datenmantel = cladding;
    ws.Datensatz.Mantel = cladding;
}

} // namespace quilora::productdb
