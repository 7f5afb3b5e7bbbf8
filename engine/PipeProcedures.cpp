#include "PipeProcedures.h"

#include "BuriedPipe.h"
#include "Daemmdicken.h"
#include "DewPoint.h"
#include "Radial.h"
#include "TemperatureDrop.h"
#include "VapourDiffusion.h"

namespace quilora {

void radialR(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Radial_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen,
             w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium,
             w.vWind, w.Dichte, w.vMedium, w.WaermeKap, w.MediumWaermeleit, w.Laenge, w.AlphaAussen,
             w.AlphaInnen, w.RSummeOWU, w.Rsi, w.Rse, w.Temp, w.Waermestrom, w.Waermeverlust,
             w.waermeleit, w.retcode, w.RetComment, w.warncount, w.warning, c);
    run.noteError();
}

void axialR(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Axial_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen,
            w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium,
            w.vWind, w.Laenge, w.Massenstrom, w.Dichte, w.vMedium, w.WaermeKap, w.MediumWaermeleit,
            w.AlphaAussen, w.AlphaInnen, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit,
            w.AxialDeltaTemp, w.intern, w.retcode, w.RetComment, w.warncount, w.warning, c);
    run.noteError();
}

void zeitlicherAbfallR(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    ZeitlicherTemperaturAbfall_R(
        w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke, w.TInnen,
        w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor, w.Medium,
        w.vWind, w.WaermeKap, w.Zeit, w.Dichte, w.vMedium, w.MediumWaermeleit, w.Laenge, w.intern,
        w.AlphaAussen, w.AlphaInnen, w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit,
        w.ZeitlDeltaTemp, w.retcode, w.RetComment, w.warncount, w.warning, c);
    run.noteError();
}

ThicknessResult daemmdickenR(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    const ThicknessResult result = Daemmdicken_R(
        w.Art, w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
        w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung, w.Praxisfaktor,
        w.Medium, w.vWind, w.Dichte, w.vMedium, w.WaermeKap, w.MediumWaermeleit, w.RelFeuchteAussen,
        w.RelFeuchteInnen, w.Laenge, w.AlphaAussen, w.AlphaInnen, w.MaxTemp, w.MaxWaermestrom,
        w.Temp, w.Waermestrom, w.Waermeverlust, w.waermeleit, w.intern, w.Tempbegrenzung, w.retcode,
        w.RetComment, w.warncount, w.warning, c);
    run.noteError();
    return result;
}

void diffusionR(RunContext &run)
{
    WorkingSet &w = run.ws;
    Diffusionsstrom_R(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.temp1, w.TAussen,
                      w.RelFeuchteInnen, w.RelFeuchteAussen, w.Betriebsstunden, w.DiffStromVDI,
                      w.DiffStromAGI, w.retcode, w.RetComment, w.warncount, w.warning);
    run.noteError();
}

void erdreichR(RunContext &run)
{
    WorkingSet &w = run.ws;
    RadialContext c = run.radial();
    Radial_R_Erdreich(w.dRohr, w.Schichtanzahl, w.Schicht, w.Schichtdicke, w.Datensatz.ExistDicke,
                      w.TInnen, w.TAussen, w.Mantel, w.Verlegung, w.Stuetze, w.Aufhaengung,
                      w.Praxisfaktor, w.Medium, w.vWind, w.Dichte, w.vMedium, w.WaermeKap,
                      w.MediumWaermeleit, w.Laenge, w.AlphaAussen, w.AlphaInnen, w.Temp,
                      w.Waermestrom, w.Waermeverlust, w.waermeleit, w.retcode, w.RetComment,
                      w.warncount, w.warning, w.Temperde, w.Leitferde, w.Tiefe, w.Sandflaeche, c);
    run.noteError();
}

void taupunktAussenR(RunContext &run)
{
    WorkingSet &w = run.ws;
    ErmittlungTaupunkttemperatur_R(w.TAussen, w.RelFeuchteAussen, w.Taupunkttemp, w.retcode,
                                   w.RetComment, w.warncount, w.warning);
    run.noteError();
}

void taupunktInnenR(RunContext &run)
{
    WorkingSet &w = run.ws;
    ErmittlungTaupunkttemperaturinnen_R(w.TInnen, w.RelFeuchteInnen, w.InnenTaupunkttemp, w.retcode,
                                        w.RetComment, w.warncount, w.warning);
    run.noteError();
}

} // namespace quilora
