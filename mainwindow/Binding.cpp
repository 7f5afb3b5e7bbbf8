// Moving the inputs of the current component between the main window and the working
// record, its project slot and the calculation inputs.

#include "SelectionCodes.h"
#include "TForm1.h"
#include "engine/windows/TForm10.h"
#include "platform/RadioGroup.h"

#include "engine/ApproximationConstant.h"
#include "engine/FaceDimensions.h"
#include "engine/NumberText.h"
#include "engine/WorkingSet.h"
#include "engine/windows/CorrectionParts.h"
#include "messages/LanguageCodes.h"
#include "messages/TVersionSprache.h"
#include "platform/FieldNumbers.h"
#include "platform/InputState.h"
#include "platform/ProgramNameTexts.h"
#include "reports/ReportDate.h"

#include <QComboBox>
#include <QDate>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSignalBlocker>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace quilora {

namespace {

// The window derives its areas with pi to full precision, unlike the engine.
constexpr double fullPi = std::numbers::pi;

double number(const QLineEdit *edit)
{
    return readNumber(edit->text().toStdString());
}

// A value without a number (an area of dimensions that the check refuses) shows no text.
QString formatted(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return {};
    return QString::fromStdString(fixed(value, width, decimals));
}

bool active(const QLineEdit *edit)
{
    return isInputActive(*edit);
}

// A field that shows what the store derives (characteristic length, hydraulic diameter) or
// a run's result is read while active; inactive it is emptied, so that the next store
// derives it afresh, and in a new project its record value returns to its default.
void storeDerived(const QLineEdit *edit, double &field, double inactiveValue, bool newProject)
{
    if (active(edit)) {
        field = number(edit);
        return;
    }
    const_cast<QLineEdit *>(edit)->clear();
    if (newProject)
        field = inactiveValue;
}

// The area that the dimensions of a cylinder, cuboid or sphere give; none for the other
// geometries, whose area is typed or worked out otherwise.
std::optional<double> bodyAreaOf(std::int32_t geometrie, const TDatensatz &d)
{
    const double D = d.DurchmesserW;
    const double H = d.HoeheW;
    const double B = d.BreiteW;
    const double L = d.LaengeW;
    switch (geometrie) {
    case GeoZylinder:
        return fullPi * D * (D / 2.0 + H);
    case GeoQuader:
        return 2.0 * (H * B + H * L + B * L);
    case GeoKugel:
        return fullPi * D * D;
    default:
        return std::nullopt;
    }
}

// Whether a stored value is the one its dimensions give, as the store writes it: then it
// was computed, not typed, and the text the load shows stands for the dimensions.
QString computedText(const std::optional<double> &derived, double stored)
{
    const QString text = formatted(stored, 3, 2);
    return derived && stored > 0 && formatted(*derived, 3, 2) == text ? text : QString();
}

// Whether a field shows the value the store computed last (`computed`, in the store's
// format), whatever decimals the load wrote it with: then it is no typed input.
bool showsComputed(const QLineEdit *field, const QString &computed)
{
    return !computed.isEmpty() && formatted(number(field), 3, 2) == computed;
}

// The characteristic length that the dimensions of a component give; `outer` is the outer
// dimension of its last layer face (a pipe's diameter, a duct's equivalent diameter).
std::optional<double> derivedCharacteristicLength(std::int32_t geometrie, const TDatensatz &d,
                                                  double outer)
{
    const double H = d.HoeheW;
    const double B = d.BreiteW;
    const double L = d.LaengeW;
    const double D = d.DurchmesserW;
    const double largestHBL = std::max(std::max(H, B), L);
    switch (geometrie) {
    case GeoRohr:
        return outer;
    case GeoWand:
        return H > L ? H : L;
    case GeoZylinder:
        return D > H ? D : H;
    case GeoQuader:
        return largestHBL;
    case GeoKanal:
        return outer < 0.25 ? outer : largestHBL;
    case GeoKugel:
        return D;
    default:
        return std::nullopt;
    }
}

// The calculation inputs of the fields the guidance greys, and the value each takes while
// its field is grey.
struct IdleInput {
    double *input;
    double value;
};

void storeIfActive(const QLineEdit *edit, double &field)
{
    if (active(edit))
        field = number(edit);
}

// The emissivity field as a record loads it.
QString shownEmissivity(double emissivity)
{
    return formatted(emissivity, 4, 3);
}

// Load formats: the value in w.d, or `otherwise` when the value is not above 0.
QString positiveOr(double value, int width, int decimals, const QString &otherwise = {})
{
    return value > 0 ? formatted(value, width, decimals) : otherwise;
}

void showEntry(QComboBox *list, std::int32_t item)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
}

void writeRecordText(Text256 &field, const QString &text)
{
    writeText(field, text.toStdU16String());
}

QString recordText(const Text256 &field)
{
    return QString::fromStdU16String(readText(field));
}

// The project date as the store writes it: the user's short date. Where that gives the
// year in two digits, Qt reads it as 19xx; a project date lies within the 100 years
// around today (80 back, 19 ahead).
QDate projectDate(const QString &text)
{
    QDate date = QLocale().toDate(text, QLocale::ShortFormat);
    const int earliestYear = QDate::currentDate().year() - 80;
    while (date.isValid() && date.year() < earliestYear)
        date = date.addYears(100);
    return date;
}

} // namespace

bool TForm1::showsComputedBodyArea() const
{
    return showsComputed(Edit39, computedBodyArea);
}

void TForm1::Datensatzablegen()
{
    const bool savedInputError = ws.Eingabefehler;
    ws.Eingabefehler = false;
    Punkt_Komma_Pruefung();

    TDatensatz &d = ws.Datensatz;
    const std::int32_t geometrie = ws.Datengeometrie;
    const bool pipe = geometrie == GeoRohr;
    const bool duct = geometrie == GeoKanal;
    d.DiffStromVDI = ws.DiffStromVDI;
    d.DiffStromAGI = ws.DiffStromAGI;
    // The annual heat cost is the run's result, which the record carries and hands back
    // below; the report reads it after the run has stored the record.
    d.Waermekosten = ws.Waermekosten;
    d.Schichtanzahl = ws.Schichtanzahl;
    d.geometrieitem = geometrie - 1;

    const int laying = listPosition(ComboBox2, 6);
    d.verlegungitem = laying;
    ws.Datenverlegung = verlegungscode(laying, geometrie, ComboBox12->currentIndex() == 1);

    QComboBox *calculationList = pipe ? Combobox1 : duct ? ComboBox17 : ComboBox14;
    const int lastCalculation = pipe || duct ? 11 : 7;
    const int calculation = listPosition(calculationList, lastCalculation);
    d.berechnungsitem = calculation;
    if (calculation < calculationList->count())
        ws.Datenberechnung = calculation + 1;

    // The layer rows first: the diameters and areas below are those of the thicknesses
    // shown, also where a thickness search has just listed new ones.
    const int n = std::clamp(ws.Schichtanzahl, 0, maxSchichten);
    if (ws.Schichtanzahl > 0 && ListBox1->count() > 0) {
        for (int k = n; k >= 1; --k) {
            if (QListWidgetItem *name = ListBox1->item(k - 1))
                writeRecordText(d.Schicht[k].nam, keptNameText(NameField::Layer, name->text(),
                                                               recordText(d.Schicht[k].nam)));
            if (QListWidgetItem *thickness = ListBox2->item(k - 1))
                d.Schichtdicke[k] = fieldNumber(thickness->text()) / 1000.0;
        }
    }

    // An input the guidance greys keeps its text and its record value, so that it is there
    // again when a calculation type, laying or medium needs it once more; the calculation
    // meanwhile works with the value of an input not given.
    std::vector<IdleInput> idle;
    const auto storeInput = [&](const QLineEdit *edit, double &field, double *input,
                                double idleValue) {
        if (active(edit))
            field = number(edit);
        else if (input)
            idle.push_back({input, idleValue});
    };
    double rohrMm = d.dRohr * 1000.0;
    storeInput(Edit31, rohrMm, &ws.dRohr, 0.1);
    d.dRohr = rohrMm / 1000.0;
    // While the freezing time has taken the medium temperature, the field shows the water at
    // 0 °C that run starts from; the temperature typed stays for the other types.
    if (mediumEnabledBySource)
        idle.push_back({&ws.TInnen, 0});
    else
        storeInput(Edit14, d.TInnen, &ws.TInnen, 0);
    storeInput(Edit15, d.TAussen, &ws.TAussen, 0);
    storeInput(Edit23, d.vWind, &ws.vWind, 0);
    storeInput(Edit48, d.waermepreiskWh, &ws.waermepreiskWh, 0);
    storeInput(Edit49, d.Daemmstoffkosten, &ws.Daemmstoffkosten, 0);
    // The plant expenditure factor is an input of the component's cost calculations, so it
    // travels with the component in a record field the product never filled.
    storeInput(Edit67, d.Abschreibungsdauer, nullptr, 1.0);
    ws.egwert = d.Abschreibungsdauer;
    storeInput(Edit50, d.Eisansatz, &ws.Eisansatz, 0);
    storeInput(Edit51, d.Temperde, &ws.Temperde, 0);
    storeInput(Edit52, d.Tiefe, &ws.Tiefe, 0);
    storeInput(Edit53, d.Leitferde, &ws.Leitferde, 0);
    storeInput(Edit54, d.Sandflaeche, &ws.Sandflaeche, 0);
    // The outer coefficient is an input only where the laying has it given: otherwise its
    // field shows the one a run computed, and for a buried pipe the soil resistance, while
    // the coefficient given stays with the component for the laying that takes it again.
    // Meanwhile the calculation holds the coefficient the field shows, as a run computed it.
    const QLineEdit *outerCoefficient = pipe ? Edit24 : Edit46;
    const bool buried = pipe && Label14->isHidden();
    if (outerCoefficient->isEnabled() && !buried)
        d.AlphaAussen = number(outerCoefficient);
    else if (!buried)
        idle.push_back({&ws.AlphaAussen, number(outerCoefficient)});
    storeInput(Edit10, d.LaengeW, &ws.LaengeW, 1.0);
    // Width, height and diameter reach the calculation only through the areas and lengths
    // below, none of which uses a dimension the geometry greys.
    storeInput(Edit57, d.BreiteW, nullptr, 1.0);
    storeInput(Edit56, d.HoeheW, nullptr, 1.0);
    storeInput(Edit62, d.DurchmesserW, nullptr, 1.0);
    storeInput(Edit37, d.Masse, &ws.Masse, 0);
    if (pipe)
        storeInput(Edit34, d.Laenge, &ws.Laenge, 1.0);

    const double D = d.DurchmesserW;
    const double H = d.HoeheW;
    const double B = d.BreiteW;
    const double L = d.LaengeW;

    const std::optional<double> bodyArea = bodyAreaOf(geometrie, d);
    // The field shows the computed area rounded; reading that text back would make the next
    // calculation of the same body use 3,14 m² where the first used π m².
    const bool showsBodyArea = bodyArea && (Edit39->text() == formatted(*bodyArea, 3, 2) ||
                                            Edit39->text() == formatted(*bodyArea, 4, 3));
    // The area computed at the last store stands for the body's dimensions, not for an area
    // typed: once they change, it is computed anew.
    const bool showsComputedArea = showsComputedBodyArea();
    if (Edit39->text().isEmpty() || showsBodyArea || showsComputedArea) {
        if (bodyArea)
            d.Flaeche = *bodyArea;
        Edit39->setText(formatted(d.Flaeche, 3, 2));
        computedBodyArea = bodyArea ? Edit39->text() : QString();
    } else {
        d.Flaeche = number(Edit39);
    }

    // Outer dimension of every layer face: pipe diameters, or the duct's equivalent
    // diameters over its hydraulic diameter.
    DiameterArray faces{};
    if (pipe) {
        DiameterArray effective{};
        Dicken_R(d.dRohr, d.Schicht, ws.Schichtanzahl, d.Schichtdicke, d.Daemmdicke, faces,
                 effective, ws.retcode, ws.RetComment, ws.warncount, ws.warning, d.ExistDicke,
                 ws.Ergebnis);
    } else if (duct) {
        Dicken_K(d.HydraulDurchmesser, d.Schicht, ws.Schichtanzahl, d.Schichtdicke, d.Daemmdicke,
                 faces, ws.retcode, ws.RetComment, ws.warncount, ws.warning);
    }
    const double outer = faces[n];

    // A length the store computed stands for the dimensions, not for one typed: it follows
    // them. The load writes it with more decimals than the store.
    const bool showsComputedLength = showsComputed(Edit35, computedCharacteristicLength);
    if (Edit35->text().isEmpty() || showsComputedLength) {
        if (const std::optional<double> derived = derivedCharacteristicLength(geometrie, d, outer))
            d.CharaktLaenge = *derived;
        Edit35->setText(formatted(d.CharaktLaenge, 3, 2));
        computedCharacteristicLength = Edit35->text();
    } else {
        d.CharaktLaenge = number(Edit35);
        computedCharacteristicLength.clear();
    }

    if (pipe)
        d.Flaeche = fullPi * d.Laenge * d.dRohr;
    else if (geometrie == GeoWand)
        d.Flaeche = H * L;
    else if (duct)
        d.Flaeche = 2.0 * L * (H + B);
    // An area typed with letters keeps its text, so that the check refuses it by its name
    // rather than as an area of 0 (or 12 for "12abc").
    if (pipe || typedNumber(*Edit39, 0))
        (pipe ? Edit58 : Edit39)->setText(formatted(d.Flaeche, 3, 2));

    double insulation = 0;
    bool calculable = true;
    for (int k = 1; k <= n; ++k) {
        insulation += d.Schichtdicke[k];
        calculable = calculable && !(d.Schichtdicke[k] > largestDimension);
    }
    d.Daemmdicke = insulation;
    const double t = 2.0 * insulation;
    switch (geometrie) {
    case GeoRohr:
        insulationarea = fullPi * d.Laenge * outer;
        break;
    case GeoWand:
        insulationarea = d.Flaeche;
        break;
    case GeoKanal:
        insulationarea = 2.0 * L * (H + t) + 2.0 * L * (B + t);
        break;
    case GeoZylinder:
        insulationarea = fullPi * (D + t) * ((D + t) / 2.0 + H + t);
        break;
    case GeoQuader:
        insulationarea = 2.0 * ((H + t) * (B + t) + (H + t) * (L + t) + (B + t) * (L + t));
        break;
    case GeoKugel:
        insulationarea = fullPi * (D + t) * (D + t);
        break;
    default:
        insulationarea = 0;
        break;
    }
    // A layer beyond the largest thickness, which the check refuses, leaves no area to show.
    (pipe ? Edit69 : Edit68)
        ->setText(calculable ? withDecimalComma(formatted(insulationarea, 3, 2)) : QString());
    (pipe ? Edit68 : Edit69)->clear();

    if (duct)
        d.KanalPe = 2.0 * H + 2.0 * B;
    d.KanalPi = d.KanalPe;

    if (duct && 2.0 * (H + B) > 0) {
        d.HydraulDurchmesser = 4.0 * H * B / (2.0 * (H + B));
        Edit38->setText(formatted(d.HydraulDurchmesser, 3, 2));
        Edit38->setEnabled(false);
    }
    // Outside a duct the hydraulic diameter is typed for a gas: greyed for another medium,
    // it keeps its text and record value while the calculation works without one.
    if (active(Edit38))
        d.HydraulDurchmesser = number(Edit38);
    else if (!duct)
        idle.push_back({&ws.HydraulDurchmesser, 0});

    storeIfActive(Edit27, d.Dichte);
    storeIfActive(Edit22, d.vMedium);

    // Flows: a mass flow in kg/h is stored; a volume flow in m³/h is turned into one.
    const auto storeFlow = [&](RadioGroup *kind, QLineEdit *flow, double crossSection) {
        if (kind->itemIndex() == 1) {
            d.Dichte = number(Edit27);
            d.Massenstrom = d.Dichte * d.vMedium * crossSection * 3600.0;
            flow->setText(formatted(crossSection * d.vMedium * 3600.0, 4, 2));
            setInputActive(*flow, true);
            flow->setEnabled(false);
            d.Volumenstrom = 1;
            return;
        }
        d.Massenstrom = number(flow);
        // A velocity not given is the mass flow's; a grey velocity field shows it.
        if (d.Dichte > 0 && crossSection > 0 && (Edit22->text().isEmpty() || !active(Edit22))) {
            d.vMedium = d.Massenstrom / (d.Dichte * crossSection * 3600.0);
            Edit22->setText(formatted(d.vMedium, 4, 4));
        }
        if (ws.Medium == 2 && d.Dichte > 0 && crossSection > 0) {
            d.Massenstrom = d.Dichte * d.vMedium * crossSection * 3600.0;
            flow->setText(formatted(d.Massenstrom, 4, 2));
            setInputActive(*flow, true);
            flow->setEnabled(false);
        }
        d.Volumenstrom = 0;
    };
    if (pipe)
        storeFlow(RadioGroup2, Edit33, fullPi * (d.dRohr / 2.0) * (d.dRohr / 2.0));
    else if (duct)
        storeFlow(RadioGroup4, Edit9, B * H);

    storeIfActive(Edit26, d.WaermeKap);
    d.Waermeverlust = fieldNumber((pipe ? Edit17 : Edit18)->text());
    d.Waermestrom = fieldNumber((pipe ? Edit16 : Edit19)->text());
    storeInput(Edit41, d.MaxWaermestrom, &ws.MaxWaermestrom, 0);

    // The surface-temperature limit of a thickness search is an input of the component, kept
    // as the highest temperature of the outer face (0 for none), the only one the record
    // holds. A temperature a run computed is no limit: while the field shows one, the limit
    // typed before stays for the next search.
    double surfaceLimit = 0;
    for (double &limit : d.MaxTemp) {
        if (limit != 0)
            surfaceLimit = limit;
        limit = 0;
    }
    if (!oberflaechentemperaturBerechnet)
        surfaceLimit = number(Edit13);
    d.MaxTemp[n + 1] = surfaceLimit;

    if (active(Edit64)) {
        // An emissivity typed over the one shown makes the cladding a typed one, whose
        // constant C follows its emissivity as in the cladding dialog's "Direkt". A cladding
        // from the database leaves the field disabled and keeps its own C.
        if (Edit64->isEnabled() && !Edit64->text().isEmpty() &&
            Edit64->text() != shownEmissivity(ws.Datenmantel.Strahlungskoeff))
            ws.Datenmantel.CStrahlung = approximationConstant(number(Edit64));
        ws.Datenmantel.Strahlungskoeff = number(Edit64);
        d.Mantel.Strahlungskoeff = ws.Datenmantel.Strahlungskoeff;
    }
    d.Mantel = ws.Datenmantel;

    storeInput(Edit42, d.Betriebsstunden, &ws.Betriebsstunden, 0);
    // Greyed by the laying, a characteristic length keeps its text and record value: the
    // laying that takes it again finds the one typed, or one computed afresh.
    storeIfActive(Edit35, d.CharaktLaenge);
    storeInput(Edit28, d.Zeit, &ws.Zeit, 0);
    storeIfActive(Edit30, d.MediumWaermeleit);
    storeInput(Edit22, d.vMedium, &ws.vMedium, 0);
    // The inner coefficient is an input only for a medium whose coefficient is given; a
    // liquid's is infinite and a gas's computed, and the one given stays with the component.
    const QLineEdit *innerCoefficient = pipe ? Edit25 : Edit47;
    if (innerCoefficient->isEnabled())
        d.AlphaInnen = number(innerCoefficient);
    storeDerived(Edit29, d.ZeitlDeltaTemp, 0, Neueingabe);
    storeInput(Edit21, d.RelFeuchteInnen, &ws.RelFeuchteInnen, 0);
    storeInput(Edit20, d.RelFeuchteAussen, &ws.RelFeuchteAussen, 0);

    d.Verlegung = ws.Datenverlegung;
    d.Geometrie = ws.Datengeometrie;
    d.Berechnung = ws.Datenberechnung;
    // A name the program wrote keeps the language it was saved in.
    const auto storeDesignation = [](Text256 &field, NameField kind, const QLineEdit &shown) {
        writeRecordText(field, keptNameText(kind, shown.text(), recordText(field)));
    };
    storeDesignation(d.Mediumstr, NameField::Medium, *Edit60);
    storeDesignation(d.Mantelstr, NameField::Cladding, *Edit59);
    storeDesignation(d.Klimastr, NameField::Climate, *Edit61);
    const QString date = QLocale().toString(DateTimePicker1->date(), QLocale::ShortFormat);
    const std::pair<std::u16string *, const QLineEdit *> header[] = {
        {&ws.Objektbezeichnung, Edit1},
        {&ws.Auftragsnummer, Edit2},
        {&ws.Bearbeiter, Edit4},
        {&ws.Firma, Edit7},
        {&ws.Ansprechpartner, Edit6},
        {&ws.Strasse, Edit5},
        {&ws.Ort, Edit8},
        {&ws.Tel, Edit3},
        {&ws.Fax, Edit36},
        {&ws.email, Edit40},
        {&ws.Staat, Edit66},
    };
    for (const auto &[text, edit] : header)
        *text = edit->text().toStdU16String();
    ws.Datum = date.toStdU16String();
    writeRecordText(d.Datum, date);
    ws.Berichtsdatum =
        reportDate(DateTimePicker1->date(),
                   reportLanguage(VersionSprache.Sprache, VersionSprache.AusgabeSprache))
            .toStdU16String();

    ws.inputsFromDatensatz();
    for (const IdleInput &grey : idle)
        *grey.input = grey.value;
    Punkt_Komma_retour();
    ws.storeCurrent();

    TDatensatz &first = ws.slotForWriting(0, 0);
    const std::pair<Text256 *, const std::u16string *> slotHeader[] = {
        {&first.Objektbezeichnung, &ws.Objektbezeichnung},
        {&first.Auftragsnummer, &ws.Auftragsnummer},
        {&first.Datum, &ws.Datum},
        {&first.Bearbeiter, &ws.Bearbeiter},
        {&first.Firma, &ws.Firma},
        {&first.Ansprechpartner, &ws.Ansprechpartner},
        {&first.Strasse, &ws.Strasse},
        {&first.Ort, &ws.Ort},
        {&first.Tel, &ws.Tel},
        {&first.Fax, &ws.Fax},
        {&first.email, &ws.email},
        {&first.Staat, &ws.Staat},
    };
    for (const auto &[field, text] : slotHeader)
        writeText(*field, *text);
    ws.Eingabefehler = savedInputError;
}

void TForm1::Datensatzeinlesen()
{
    Punkt_Komma_Pruefung();
    ws.loadCurrent();
    const TDatensatz &d = ws.Datensatz;
    // A record loaded outside the switch (after Open, Delete or a copy) arranges the page for
    // its own geometry, so the next store reads the fields this load fills. An empty slot
    // keeps the geometry its tree node gave.
    if (d.Geometrie >= GeoRohr && d.Geometrie <= GeoKugel && d.Geometrie != ws.Datengeometrie)
        arrangeFor(d.Geometrie);
    const bool pipe = ws.Datengeometrie == GeoRohr;
    const bool duct = ws.Datengeometrie == GeoKanal;

    showEntry(ComboBox2, d.verlegungitem);
    showEntry(ComboBox13, d.geometrieitem);
    for (QComboBox *list : {ComboBox14, Combobox1, ComboBox17})
        showEntry(list, d.berechnungsitem);

    const TDatensatz &first = (*ws.Datavariantsdataset)[0][0];
    const std::pair<QLineEdit *, const Text256 *> header[] = {
        {Edit1, &first.Objektbezeichnung},
        {Edit2, &first.Auftragsnummer},
        {Edit4, &first.Bearbeiter},
        {Edit7, &first.Firma},
        {Edit6, &first.Ansprechpartner},
        {Edit5, &first.Strasse},
        {Edit8, &first.Ort},
        {Edit3, &first.Tel},
        {Edit36, &first.Fax},
        {Edit40, &first.email},
        {Edit66, &first.Staat},
    };
    for (const auto &[edit, field] : header)
        edit->setText(recordText(*field));
    // The project keeps its own date, so saving an opened project does not replace it.
    const QDate date = projectDate(recordText(first.Datum));
    if (date.isValid()) {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(date);
    }

    drohranzeige = d.dRohr * 1000.0;
    Edit31->setText(drohranzeige == 0 ? QStringLiteral("100") : formatted(drohranzeige, 4, 3));
    Edit14->setText(formatted(d.TInnen, 4, 1));
    Edit15->setText(formatted(d.TAussen, 4, 1));

    Edit23->setText(positiveOr(d.vWind, 4, 3));
    (pipe ? Edit24 : Edit46)->setText(formatted(d.AlphaAussen, 4, 3));
    Edit10->setText(positiveOr(d.LaengeW, 4, 3, QStringLiteral("1")));
    Edit57->setText(positiveOr(d.BreiteW, 4, 3, QStringLiteral("1")));
    Edit56->setText(positiveOr(d.HoeheW, 4, 3, QStringLiteral("1")));
    Edit62->setText(positiveOr(d.DurchmesserW, 4, 3, QStringLiteral("1")));
    Edit39->setText(!pipe ? positiveOr(d.Flaeche, 4, 3) : QString());
    // An area the dimensions gave follows them when they change after the load; one typed stays.
    computedBodyArea = computedText(bodyAreaOf(ws.Datengeometrie, d), d.Flaeche);
    Edit58->setText(pipe ? positiveOr(d.Flaeche, 4, 3) : QString());
    Edit37->setText(positiveOr(d.Masse, 4, 3));
    Edit34->setText(positiveOr(d.Laenge, 4, 3, QStringLiteral("1")));
    Edit33->setText(pipe ? positiveOr(d.Massenstrom, 4, 3) : QString());
    Edit9->setText(duct ? positiveOr(d.Massenstrom, 4, 3) : QString());
    Edit26->setText(positiveOr(d.WaermeKap, 3, 4));
    (pipe ? Edit17 : Edit18)->setText(withDecimalComma(formatted(d.Waermeverlust, 3, 2)));
    (pipe ? Edit16 : Edit19)->setText(withDecimalComma(formatted(d.Waermestrom, 4, 3)));
    // A price per kWh often has four decimals; the shown text is what the next store reads.
    Edit48->setText(QString::fromStdString(fixedExact(d.waermepreiskWh, 4, 3)));
    Edit49->setText(formatted(d.Daemmstoffkosten, 4, 3));
    // A component that has no factor of its own shows the last one entered.
    if (d.Abschreibungsdauer > 0)
        ws.egwert = d.Abschreibungsdauer;
    // The field shows the factor a run works with, also where none is given.
    Edit67->setText(formatted(plantFactorInUse(ws.egwert), 4, 3));
    Edit50->setText(formatted(d.Eisansatz, 4, 3));
    Edit51->setText(formatted(d.Temperde, 4, 3));
    Edit52->setText(formatted(d.Tiefe, 4, 3));
    Edit53->setText(formatted(d.Leitferde, 4, 3));
    Edit54->setText(formatted(d.Sandflaeche, 4, 3));
    Edit41->setText(positiveOr(d.MaxWaermestrom, 4, 3));

    for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        list->clear();
        list->setCurrentRow(-1);
    }
    const int n = std::clamp(d.Schichtanzahl, 0, maxSchichten);
    QStringList names, thicknesses, bridgeSums, bridgeFactors;
    for (int k = 1; k <= n; ++k) {
        const Daemmstoff &layer = d.Schicht[k];
        names << shownNameText(NameField::Layer, recordText(layer.nam));
        thicknesses << withDecimalComma(formatted(d.Schichtdicke[k] * 1000.0, 4, 2));
        bridgeSums << withDecimalComma(formatted(layer.RegelWBSumme, 3, 5));
        bridgeFactors << withDecimalComma(formatted(layer.fgesWB.fges, 4, 3));
    }
    ListBox1->addItems(names);
    ListBox2->addItems(thicknesses);
    ListBox3->addItems(bridgeSums);
    ListBox4->addItems(bridgeFactors);
    for (QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4})
        list->setCurrentRow(list->count() - 1);

    Edit42->setText(positiveOr(d.Betriebsstunden, 4, 3));
    Edit35->setText(positiveOr(d.CharaktLaenge, 4, 3));
    // A length the dimensions gave is one the store computed, which follows them.
    DiameterArray faces{};
    faceDiameters(pipe ? d.dRohr : d.HydraulDurchmesser, n, d.Schichtdicke, faces);
    computedCharacteristicLength =
        computedText(derivedCharacteristicLength(ws.Datengeometrie, d, faces[n]), d.CharaktLaenge);
    Edit28->setText(positiveOr(d.Zeit, 4, 3));
    Edit27->setText(positiveOr(d.Dichte, 3, 4));
    Edit38->setText(positiveOr(d.HydraulDurchmesser, 4, 3));
    Edit30->setText(positiveOr(d.MediumWaermeleit, 3, 4));
    Edit22->setText(positiveOr(d.vMedium, 4, 3));
    (pipe ? Edit25 : Edit47)->setText(formatted(d.AlphaInnen, 4, 3));
    Edit29->setText(positiveOr(d.ZeitlDeltaTemp, 4, 3));
    Edit21->setText(positiveOr(d.RelFeuchteInnen, 4, 3));
    Edit20->setText(positiveOr(d.RelFeuchteAussen, 4, 3));
    if (pipe)
        RadioGroup2->setItemIndex(d.Volumenstrom ? 1 : 0);
    else if (duct)
        RadioGroup4->setItemIndex(d.Volumenstrom ? 1 : 0);
    // A mass flow kept aside belonged to the component shown before.
    pipeFlowKind = {RadioGroup2->itemIndex(), QString()};
    ductFlowKind = {RadioGroup4->itemIndex(), QString()};
    const double surfaceLimit = d.MaxTemp[n + 1];
    Edit13->setText(surfaceLimit != 0 ? QString::fromStdString(fixedExact(surfaceLimit, 4, 1))
                                      : QString());
    oberflaechentemperaturBerechnet = false;
    Edit60->setText(shownNameText(NameField::Medium, recordText(d.Mediumstr)));
    Edit59->setText(shownNameText(NameField::Cladding, recordText(d.Mantelstr)));
    Edit61->setText(shownNameText(NameField::Climate, recordText(d.Klimastr)));
    Edit64->setText(shownEmissivity(d.Mantel.Strahlungskoeff));
    // The plant thermal bridges: their rows, and the record's sums from them, which the
    // calculation inputs take over.
    if (Form10)
        Form10->laden();
    ws.ZSternSumme = d.ZSternSumme;
    ws.ZSternSummeohneU = d.ZSternSummeohneU;
    Punkt_Komma_retour();
}

} // namespace quilora
