#include "WorkingSet.h"

#include "RecordReset.h"

#include <cstring>
#include <type_traits>

namespace quilora {

static_assert(std::is_trivially_copyable_v<WorkingValues>);

WorkingSet::WorkingSet() : Datavariantsdataset(std::make_unique<TDatavariants>())
{
    resetAll();
}

TDatensatz &WorkingSet::aktuellerSlot()
{
    return (*Datavariantsdataset)[Variante][Componente];
}

void WorkingSet::resetAll()
{
    static const WorkingValues startValues{};
    static_cast<WorkingValues &>(*this) = startValues;
    resetRecord(Datensatz);
    resetProject(*Datavariantsdataset);
    Fehlerstring1.clear();
    Fehlerstring2.clear();
    Hinweis.clear();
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
    Datensatz.ExistDicke = ExistDicke;
    std::memcpy(&aktuellerSlot(), &Datensatz, sizeof(TDatensatz));
}

void WorkingSet::loadCurrent()
{
    std::memcpy(&Datensatz, &aktuellerSlot(), sizeof(TDatensatz));
    inputsFromDatensatz();
    Datenmantel = Datensatz.Mantel;
    Datenstuetze = Datensatz.Stuetze;
    ExistDicke = Datensatz.ExistDicke;
}

} // namespace quilora
