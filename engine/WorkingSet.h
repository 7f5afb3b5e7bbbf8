#pragma once

#include "ProjectArray.h"
#include "TDatensatz.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quilora {

// The plain values of the working set: numbers, flags and records, all trivially copyable,
// so that a reset is one assignment from the start values.
struct WorkingValues {
    // --- project and current component ---
    std::int32_t Variante = 0;
    std::int32_t Componente = 0;
    TDatensatz Datensatz{};
    std::int32_t Datengeometrie = 0;
    // The layer code of the last construction sketch: the layer classes as base-4 digits.
    double Grafikkennung = 0;
    std::int32_t Geometrie = 0;  // the stored component's geometry code
    std::int32_t Berechnung = 0; // the stored component's calculation type
    std::int32_t Datenberechnung = 0;
    std::int32_t Datenverlegung = 0;
    Ummantelung Datenmantel{};
    Stuetzkonstruktion Datenstuetze{};
    // The kind of thermal bridge the catalogue serves: 0 regular (the surcharge dialog),
    // 1 plant (the plant thermal-bridge dialog).
    std::int32_t WBAuswahlnummer = 0;
    // The entry, from 1, of the plant thermal bridges that an input step or the catalogue
    // fills.
    std::int32_t WB2Platz = 0;
    bool Eingabefehler = false;
    // The 0-based row of the layer table whose layer, Schicht[SPlatz + 1], the database
    // window, the correction windows and the thickness dialog work on.
    std::int32_t SPlatz = 0;
    // The 0-based row of the surcharge window's list of regular thermal bridges that a
    // direct entry or the thermal-bridge catalogue fills; its entry is RegelWB[WBPlatz + 1].
    std::int32_t WBPlatz = 0;

    // --- inputs of a calculation ---
    std::int32_t Schichtanzahl = 0;
    IndexedArray<Daemmstoff, 1, 13> Schicht{};
    IndexedArray<double, 1, 13> Schichtdicke{};
    double dRohr = 0;
    Ummantelung Mantel{};
    Stuetzkonstruktion Stuetze{};
    std::int32_t Medium = 0;
    std::int32_t Verlegung = 0;
    double TInnen = 0;
    double TAussen = 0;
    double Praxisfaktor = 0;
    std::int32_t Aufhaengung = 0;
    double vWind = 0;
    double AlphaAussen = 0;
    double AlphaInnen = 0;
    double Flaeche = 0;
    double Laenge = 0;
    double LaengeW = 0;
    double KanalPe = 0;
    double KanalPi = 0;
    double CharaktLaenge = 0;
    double HydraulDurchmesser = 0;
    double Masse = 0;
    double Massenstrom = 0;
    double WaermeKap = 0;
    double Dichte = 0;
    double MediumWaermeleit = 0;
    double vMedium = 0;
    double Zeit = 0;
    double MaxWaermestrom = 0;
    double RelFeuchteInnen = 0;
    double RelFeuchteAussen = 0;
    double Temperde = 0;
    double Tiefe = 0;
    double Leitferde = 0;
    double Sandflaeche = 0;
    double Eisansatz = 0;
    double waermepreiskWh = 0;
    double Betriebsstunden = 0;
    double Daemmstoffkosten = 0;
    double faktorCO2 = 0;
    double egwert = 0;
    double ZSumme = 0;
    double ZSternSumme = 0;
    double ZSternSummeohneU = 0;
    std::uint8_t intern = 0; // 1 would make an exceeded layer limit a warning; stays 0

    // --- results ---
    IndexedArray<double, 0, 14> Temp{};
    double Waermestrom = 0;
    double Waermeverlust = 0;
    double UWert = 0;
    double RWert = 0;
    double RSummeOWU = 0;
    double Rsi = 0;
    double Rse = 0;
    double AxialDeltaTemp = 0;
    double ZeitlDeltaTemp = 0;
    double DiffStromVDI = 0;
    double DiffStromAGI = 0;
    double DiffAGI10Jahre = 0;
    double Taupunkttemp = 0;
    double InnenTaupunkttemp = 0;
    bool OTauwasser = false;
    bool ITauwasser = false;
    double Waermekosten = 0;
    double Waermekosten2 = 0;
    double AltWaermekosten = 0;
    double Amortisation = 0;
    double Einfrierzeit = 0;
    double Emission = 0;
    double Emissionalt = 0;
    double Emissionneu = 0;
    double Emissioneinsparung = 0;
    double Bedarf = 0;
    double Bedarfalt = 0;
    double Bedarfneu = 0;
    double Bedarfeinsparung = 0;
    IndexedArray<double, 0, letzteVariante> Gesamtwaermestrom{};
    IndexedArray<double, 0, letzteVariante> Gesamtwaermeverlust{};
    double Vergleichwaermestrom = 0;
    double Vergleichwaermeverlust = 0;
    IndexedArray<warntyp, 0, 10> warning{}; // entries in slots 1..10
    std::int32_t warncount = 0;
    std::int32_t retcode = 0;
    IndexedArray<std::int32_t, 0, 50> RetComment{}; // one detail per error code
    // Set by a calculation without error; a refused input check, a failed run, a typed
    // change and a component switch clear it. Whether the results are still those of the
    // inputs now shown says WorkingSet::ergebnisseAktuell, which the reports ask.
    bool ErgebnisseAktuell = false;

    // --- scratch of the run and the procedures ---
    IndexedArray<double, 0, 13> dicke{};
    IndexedArray<double, 0, 13> waermeleit{};
    IndexedArray<double, 0, 14> MaxTemp{};
    std::int32_t Art = 0;
    std::int32_t Tempbegrenzung = 0;
    double temp1 = 0;
    IndexedArray<double, 1, 13> Altschichtdicke{};
    std::int32_t Altschichtanzahl = 0;
    double Waermestromiteration = 0;
    double Daemmdicke = 0;
    std::int32_t Ergebnis = 0;
    std::int32_t geaendert = 0;
};

// The plant factor a run works with: none given (0) counts as 1.
inline double plantFactorInUse(double egwert)
{
    return egwert == 0 ? 1.0 : egwert;
}

// The state of one calculation and of the open project: the project array, the working
// copy of the current component, the inputs handed to the calculation procedures, their
// results and scratch values. Numbering: layers 1..13 (1 innermost), faces 0..14 (0 the
// medium, 1 the inner surface, k+1 the outer face of layer k), warnings in slots 1..10.
// The object is large (about 0.4 MB plus the 63 MB project), so create it on the heap.
struct WorkingSet : WorkingValues {
    WorkingSet();
    WorkingSet(const WorkingSet &) = delete;
    WorkingSet &operator=(const WorkingSet &) = delete;

    ProjectArray Datavariantsdataset;
    // Set while another thread still reads the project array from its first byte on (the
    // work file of an opened project, written while the window fills in): called with the
    // end of the bytes about to change, it returns once that thread has read them.
    std::function<void(std::size_t end)> awaitProjectRead;
    // The project header; the project file keeps it in slot [0][0].
    std::u16string Objektbezeichnung;
    std::u16string Auftragsnummer;
    std::u16string Datum;
    std::u16string Bearbeiter;
    std::u16string Firma;
    std::u16string Ansprechpartner;
    std::u16string Strasse;
    std::u16string Ort;
    std::u16string Tel;
    std::u16string Fax;
    std::u16string email;
    std::u16string Staat;
    // The project date as the reports and the drawing write it, in their language; the
    // store of the main window sets it from the project date.
    std::u16string Berichtsdatum;

    std::string Fehlerstring1; // warning notice (UTF-8)
    std::string Fehlerstring2; // error notice (UTF-8)
    std::string Hinweis;       // notice shown after a step (UTF-8)

    // Counts the project resets (a new or an opened project): a window filled for a
    // component of an earlier project writes nothing into the slot of the same number now.
    std::uint32_t Projektwechsel = 0;

    // Counts the changes the user made to the project (inputs, header, components, layers,
    // corrections, a run that stored other results). Whether a project changed since it was
    // saved, opened or begun is this count against its value then: nothing of the 63 MB is
    // read, and deciding it writes nothing into the project.
    std::uint64_t Projektaenderungen = 0;
    // Counts one change of the project by the user; the results may no longer be current.
    void projektGeaendert();
    // An input of the results changed that the project does not keep (the energy carrier of
    // the default values): the results may no longer be current.
    void eingabeGeaendert() const;
    // Told after every such change; the main window shows whether its results are current.
    std::function<void()> eingabenGeaendert;

    // The project slot of the current component; to be changed, as slotForWriting.
    const TDatensatz &aktuellerSlot() const;
    TDatensatz &aktuellerSlot();
    // A slot of the project, to be changed (see awaitProjectRead).
    TDatensatz &slotForWriting(std::int32_t variante, std::int32_t komponente);
    // The whole project array, to be changed (see awaitProjectRead).
    TDatavariants &projectForWriting();

    // The inputs of the current component that the working record does not hold yet, as the
    // main window describes the fields it shows; unset without a main window.
    std::function<std::string()> gezeigteEingaben;
    // Marks the results of a run as those of the inputs as they stand now.
    void ergebnisseFesthalten();
    // True while the results belong to exactly the inputs now shown: a run made them current,
    // nothing cleared that since, and no input changed since, whichever window changed it
    // (the working record, the cladding and support taken over, the fields shown).
    bool ergebnisseAktuell() const;
    // True while the results may go out in a report or a picture: current, and of a run
    // without error.
    bool ergebnisseVorzeigbar() const { return ergebnisseAktuell() && retcode == 0; }

    // The data part of a project reset: every slot becomes free, the working record gets
    // the defaults of a fresh component, and the calculation values return to their empty
    // state (the selection codes Medium, Verlegung, Ergebnis, geaendert to -1). The layer
    // arrays, Mantel, Stuetze, Datenberechnung, Datenverlegung and the energy carrier's
    // faktorCO2 (a default value, not the project's) are kept; Datenmantel
    // takes a copy of Mantel. A project given takes the place of the free slots (an opened
    // one), so no array of free slots is made only to be thrown away.
    void resetForNewProject(ProjectArray project = {});

    // Copies the values that share a name with a record field from Datensatz, the layers,
    // thicknesses, cladding and support as blocks.
    void inputsFromDatensatz();

    // Stores the working record into the current slot. The per-layer thickness limits of
    // the products (Datensatz.ExistDicke) travel inside the record, so they always belong
    // to their component.
    void storeCurrent();

    // Loads the current slot into the working record and fills the inputs and the
    // taken-over cladding and support from it.
    void loadCurrent();

private:
    std::string eingabenJetzt() const;
    // The inputs as they stood when a run last made its results current; none while the
    // flag was set without a run (a report made from records alone).
    std::optional<std::string> berechneteEingaben;
};

} // namespace quilora
