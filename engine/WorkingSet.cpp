#include "WorkingSet.h"

#include "LayerEditing.h"
#include "RecordReset.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace quilora {

static_assert(std::is_trivially_copyable_v<WorkingValues>);

WorkingSet::WorkingSet() : Datavariantsdataset(emptyProjectArray())
{
    resetWorkingRecord(Datensatz, -1);
}

const TDatensatz &WorkingSet::aktuellerSlot() const
{
    return (*Datavariantsdataset)[Variante][Componente];
}

TDatensatz &WorkingSet::aktuellerSlot()
{
    return slotForWriting(Variante, Componente);
}

TDatensatz &WorkingSet::slotForWriting(std::int32_t variante, std::int32_t komponente)
{
    TDatensatz &slot = (*Datavariantsdataset)[variante][komponente];
    if (awaitProjectRead) {
        awaitProjectRead(static_cast<std::size_t>(
            reinterpret_cast<const std::byte *>(&slot + 1) -
            reinterpret_cast<const std::byte *>(Datavariantsdataset.get())));
    }
    return slot;
}

TDatavariants &WorkingSet::projectForWriting()
{
    if (awaitProjectRead)
        awaitProjectRead(sizeof(TDatavariants));
    return *Datavariantsdataset;
}

namespace {

template <class Record> void appendBytes(std::string &to, const Record &record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    to.append(reinterpret_cast<const char *>(&record), sizeof(Record));
}

} // namespace

void WorkingSet::projektGeaendert()
{
    ++Projektaenderungen;
    eingabeGeaendert();
}

void WorkingSet::eingabeGeaendert() const
{
    if (eingabenGeaendert)
        eingabenGeaendert();
}

std::string WorkingSet::eingabenJetzt() const
{
    // A correction factor of 0 is the neutral 1 that opening a layer's window writes; both
    // are the same input.
    auto record = std::make_unique<TDatensatz>(Datensatz);
    for (Daemmstoff &layer : record->Schicht)
        neutralCorrections(layer);
    std::string inputs;
    appendBytes(inputs, *record);
    appendBytes(inputs, Datenmantel);
    appendBytes(inputs, Datenstuetze);
    // The energy carrier's CO2 factor is no field of the record: the default values set it.
    appendBytes(inputs, faktorCO2);
    if (gezeigteEingaben)
        inputs += gezeigteEingaben();
    return inputs;
}

void WorkingSet::ergebnisseFesthalten()
{
    ErgebnisseAktuell = true;
    berechneteEingaben = eingabenJetzt();
}

bool WorkingSet::ergebnisseAktuell() const
{
    return ErgebnisseAktuell && (!berechneteEingaben || *berechneteEingaben == eingabenJetzt());
}

void WorkingSet::resetForNewProject(ProjectArray project)
{
    // What a project reset keeps; everything else returns to its start value.
    const auto keptLayers = Schicht;
    const auto keptThicknesses = Schichtdicke;
    const Ummantelung keptMantel = Mantel;
    const Stuetzkonstruktion keptStuetze = Stuetze;
    const std::int32_t keptBerechnung = Datenberechnung;
    const std::int32_t keptVerlegung = Datenverlegung;
    const std::int32_t keptVariante = Variante;
    const std::int32_t keptComponente = Componente;
    // The energy carrier belongs to the default values, which outlive a project.
    const double keptFaktorCO2 = faktorCO2;

    static const WorkingValues startValues{};
    static_cast<WorkingValues &>(*this) = startValues;
    for (std::u16string *text :
         {&Objektbezeichnung, &Auftragsnummer, &Datum, &Bearbeiter, &Firma, &Ansprechpartner,
          &Strasse, &Ort, &Tel, &Fax, &email, &Staat, &Berichtsdatum})
        text->clear();
    Fehlerstring1.clear();
    Fehlerstring2.clear();
    Hinweis.clear();

    Schicht = keptLayers;
    Schichtdicke = keptThicknesses;
    Mantel = keptMantel;
    Stuetze = keptStuetze;
    Datenberechnung = keptBerechnung;
    Datenverlegung = keptVerlegung;
    Variante = keptVariante;
    Componente = keptComponente;
    faktorCO2 = keptFaktorCO2;

    ++Projektwechsel;
    berechneteEingaben.reset();
    Datenmantel = Mantel;
    Geometrie = -1;
    Berechnung = -1;
    Medium = -1;
    Verlegung = -1;
    Ergebnis = -1;
    geaendert = -1;
    resetWorkingRecord(Datensatz, -1);
    if (awaitProjectRead)
        awaitProjectRead(sizeof(TDatavariants));
    // A fresh array of free slots rather than 63 MB written over: the slots an empty
    // project never touches cost neither time nor resident memory.
    Datavariantsdataset = project ? std::move(project) : emptyProjectArray();
}

void WorkingSet::inputsFromDatensatz()
{
    const TDatensatz &d = Datensatz;
    Schichtanzahl = d.Schichtanzahl;
    Schicht = d.Schicht;
    Schichtdicke = d.Schichtdicke;
    dRohr = d.dRohr;
    Mantel = d.Mantel;
    Stuetze = d.Stuetze;
    Geometrie = d.Geometrie;
    Berechnung = d.Berechnung;
    Medium = d.Medium;
    Verlegung = d.Verlegung;
    TInnen = d.TInnen;
    TAussen = d.TAussen;
    Praxisfaktor = d.Praxisfaktor;
    Aufhaengung = d.Aufhaengung;
    vWind = d.vWind;
    AlphaAussen = d.AlphaAussen;
    AlphaInnen = d.AlphaInnen;
    Flaeche = d.Flaeche;
    Laenge = d.Laenge;
    LaengeW = d.LaengeW;
    KanalPe = d.KanalPe;
    KanalPi = d.KanalPi;
    CharaktLaenge = d.CharaktLaenge;
    HydraulDurchmesser = d.HydraulDurchmesser;
    Masse = d.Masse;
    Massenstrom = d.Massenstrom;
    Waermeverlust = d.Waermeverlust;
    Waermestrom = d.Waermestrom;
    Waermekosten = d.Waermekosten;
    WaermeKap = d.WaermeKap;
    Dichte = d.Dichte;
    MediumWaermeleit = d.MediumWaermeleit;
    vMedium = d.vMedium;
    Zeit = d.Zeit;
    MaxWaermestrom = d.MaxWaermestrom;
    RelFeuchteInnen = d.RelFeuchteInnen;
    RelFeuchteAussen = d.RelFeuchteAussen;
    Temperde = d.Temperde;
    Tiefe = d.Tiefe;
    Leitferde = d.Leitferde;
    Sandflaeche = d.Sandflaeche;
    Eisansatz = d.Eisansatz;
    waermepreiskWh = d.waermepreiskWh;
    Betriebsstunden = d.Betriebsstunden;
    Daemmstoffkosten = d.Daemmstoffkosten;
    ZSumme = d.ZSumme;
    ZSternSumme = d.ZSternSumme;
    ZSternSummeohneU = d.ZSternSummeohneU;
}

void WorkingSet::storeCurrent()
{
    std::memcpy(&aktuellerSlot(), &Datensatz, sizeof(TDatensatz));
}

void WorkingSet::loadCurrent()
{
    std::memcpy(&Datensatz, &std::as_const(*this).aktuellerSlot(), sizeof(TDatensatz));
    inputsFromDatensatz();
    DiffStromVDI = Datensatz.DiffStromVDI;
    DiffStromAGI = Datensatz.DiffStromAGI;
    Datenmantel = Datensatz.Mantel;
    Datenstuetze = Datensatz.Stuetze;
}

} // namespace quilora
