#include "FamilyProcedures.h"

#include "Daemmdicken.h"
#include "DewPoint.h"
#include "Radial.h"
#include "TemperatureDrop.h"
#include "VapourDiffusion.h"

namespace quilora {

namespace {

// The families share the parameter lists of these procedures.
template <auto Drop> void zeitlicherAbfall(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Drop(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
         w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung, w.Praxisfaktor, w.Medium,
         w.vWind, w.Flaeche, w.Masse, w.WaermeKap, w.Zeit, w.AlphaInnen, w.AlphaAussen, w.Temp,
         w.Waermestrom, w.Waermeverlust, w.waermeleit, w.ZeitlDeltaTemp, w.retcode, w.RetComment,
         w.warncount, w.warning, c);
    run.noteError();
}

template <auto Search> ThicknessResult daemmdicken(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    const ThicknessResult result =
        Search(w.Art, w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke,
               w.Datensatz.ExistDicke, w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung,
               w.Praxisfaktor, w.Medium, w.vWind, w.AlphaInnen, w.AlphaAussen, w.Flaeche, w.Dichte,
               w.vMedium, w.HydraulDurchmesser, w.WaermeKap, w.MediumWaermeleit, w.RelFeuchteAussen,
               w.MaxTemp, w.MaxWaermestrom, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit,
               w.intern, w.Tempbegrenzung, w.retcode, w.RetComment, w.warncount, w.warning, c);
    run.noteError();
    return result;
}

template <auto Diffusion> void diffusion(RunContext &run)
{
    WorkingSet &w = run.ws;
    w.temp1 = w.TInnen;
    Diffusion(w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.temp1, w.TAussen, w.RelFeuchteInnen,
              w.RelFeuchteAussen, w.Betriebsstunden, w.DiffStromVDI, w.retcode, w.RetComment,
              w.warncount, w.warning);
    run.noteError();
}

template <auto DewPoint> void taupunktAussen(RunContext &run)
{
    WorkingSet &w = run.ws;
    DewPoint(w.TAussen, w.RelFeuchteAussen, w.Taupunkttemp, w.retcode, w.RetComment, w.warncount,
             w.warning);
    run.noteError();
}

} // namespace

void radialW(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Radial_W(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
             w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung, w.Praxisfaktor, w.Medium,
             w.vWind, w.AlphaInnen, w.RSummeOWU, w.AlphaAussen, w.Flaeche, w.Dichte, w.vMedium,
             w.HydraulDurchmesser, w.WaermeKap, w.MediumWaermeleit, w.Temp, w.Waermestrom,
             w.Waermeverlust, w.waermeleit, w.intern, w.retcode, w.RetComment, w.warncount,
             w.warning, c);
    run.noteError();
}

void radialK(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Radial_K(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
             w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung, w.Praxisfaktor, w.Medium,
             w.vWind, w.AlphaInnen, w.RSummeOWU, w.AlphaAussen, w.Flaeche, w.Dichte, w.vMedium,
             w.HydraulDurchmesser, w.WaermeKap, w.MediumWaermeleit, w.Temp, w.KanalPe, w.KanalPi,
             w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern, w.retcode, w.RetComment,
             w.warncount, w.warning, c);
    run.noteError();
}

void radialS(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Radial_S(w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
             w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung, w.Praxisfaktor, w.Medium,
             w.vWind, w.AlphaInnen, w.RSummeOWU, w.Rsi, w.Rse, w.AlphaAussen, w.Flaeche, w.Dichte,
             w.vMedium, w.HydraulDurchmesser, w.WaermeKap, w.MediumWaermeleit, w.Temp,
             w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern, w.retcode, w.RetComment,
             w.warncount, w.warning, c);
    run.noteError();
}

void axialK(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Axial_K(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen,
            w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium,
            w.vWind, w.LaengeW, w.Massenstrom, w.Dichte, w.vMedium, w.WaermeKap, w.MediumWaermeleit,
            w.AlphaAussen, w.AlphaInnen, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit,
            w.AxialDeltaTemp, w.intern, w.retcode, w.RetComment, w.warncount, w.warning, c);
    run.noteError();
}

void zeitlicherAbfallW(RunContext &run)
{
    zeitlicherAbfall<ZeitlicherTemperaturabfall_W>(run);
}
void zeitlicherAbfallK(RunContext &run)
{
    zeitlicherAbfall<ZeitlicherTemperaturabfall_K>(run);
}
void zeitlicherAbfallS(RunContext &run)
{
    zeitlicherAbfall<ZeitlicherTemperaturabfall_S>(run);
}

ThicknessResult daemmdickenW(RunContext &run)
{
    return daemmdicken<Daemmdicken_W>(run);
}
ThicknessResult daemmdickenS(RunContext &run)
{
    return daemmdicken<Daemmdicken_S>(run);
}

ThicknessResult daemmdickenK(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    const ThicknessResult result = Daemmdicken_K(
        w.Art, w.CharaktLaenge, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
        w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Aufhaengung, w.Praxisfaktor, w.Medium,
        w.vWind, w.AlphaInnen, w.AlphaAussen, w.Flaeche, w.Dichte, w.vMedium, w.HydraulDurchmesser,
        w.WaermeKap, w.MediumWaermeleit, w.RelFeuchteAussen, w.RelFeuchteInnen, w.MaxTemp,
        w.MaxWaermestrom, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern,
        w.Tempbegrenzung, w.retcode, w.RetComment, w.warncount, w.warning, c);
    run.noteError();
    return result;
}

void diffusionW(RunContext &run)
{
    diffusion<Diffusionsstrom_W>(run);
}
void diffusionK(RunContext &run)
{
    diffusion<Diffusionsstrom_K>(run);
}
void diffusionS(RunContext &run)
{
    diffusion<Diffusionsstrom_S>(run);
}

void taupunktAussenW(RunContext &run)
{
    taupunktAussen<ErmittlungTaupunkttemperatur_W>(run);
}
void taupunktAussenK(RunContext &run)
{
    taupunktAussen<ErmittlungTaupunkttemperatur_K>(run);
}
void taupunktAussenS(RunContext &run)
{
    taupunktAussen<ErmittlungTaupunkttemperatur_S>(run);
}

void taupunktInnenK(RunContext &run)
{
    WorkingSet &w = run.ws;
    ErmittlungTaupunkttemperaturinnen_K(w.TInnen, w.RelFeuchteInnen, w.InnenTaupunkttemp, w.retcode,
                                        w.RetComment, w.warncount, w.warning);
    run.noteError();
}

} // namespace quilora
