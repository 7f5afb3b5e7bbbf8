#include "Daemmdicken.h"

#include "Radial.h"

namespace quilora {

namespace {

ThicknessSearchState stateOf(TempArray &Temp, double &Waermestrom, double &Waermeverlust,
                             ConductivityArray &waermeleit, RadialContext &context)
{
    return {
        Temp, Waermestrom, Waermeverlust, waermeleit, context.DatensatzSchicht, context.Ergebnis};
}

// The inputs of a search that every family hands over the same way; the pipe adds its
// carrier diameter.
ThicknessSearchInput searchInput(Geometry geometry, std::int32_t Art, std::int32_t Schichtanzahl,
                                 const LayerArray &Schicht, const ThicknessArray &Schichtdicke,
                                 const ExistDickeArray &ExistDicke, double TInnen, double TAussen,
                                 const TempArray &MaxTemp, std::int32_t TempBegrenzung,
                                 double MaxWaermestrom, double RelFeuchteAussen,
                                 double RelFeuchteInnen)
{
    return {.geometry = geometry,
            .Art = Art,
            .Schichtanzahl = Schichtanzahl,
            .Schicht = Schicht,
            .Schichtdicke = Schichtdicke,
            .ExistDicke = ExistDicke,
            .TInnen = TInnen,
            .TAussen = TAussen,
            .MaxTemp = MaxTemp,
            .TempBegrenzung = TempBegrenzung,
            .MaxWaermestrom = MaxWaermestrom,
            .RelFeuchteAussen = RelFeuchteAussen,
            .RelFeuchteInnen = RelFeuchteInnen};
}

} // namespace

ThicknessResult
Daemmdicken_R(std::int32_t Art, double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              const Stuetzkonstruktion &Stuetze, std::int32_t Aufhaengung, double Praxisfaktor,
              std::int32_t Medium, double vWind, double Dichte, double vMedium, double Waermekap,
              double MediumWaermeleit, double RelFeuchteAussen, double RelFeuchteInnen,
              double Laenge, double &AlphaAussen, double &AlphaInnen, const TempArray &MaxTemp,
              double MaxWaermestrom, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
              ConductivityArray &waermeleit, std::uint8_t /*Intern*/, std::int32_t TempBegrenzung,
              std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
              WarningArray &warning, RadialContext &context)
{
    ThicknessSearchInput in = searchInput(Geometry::Rohr, Art, Schichtanzahl, Schicht, Schichtdicke,
                                          ExistDicke, TInnen, TAussen, MaxTemp, TempBegrenzung,
                                          MaxWaermestrom, RelFeuchteAussen, RelFeuchteInnen);
    in.innerDimension = dRohr;
    const auto solve = [&](std::int32_t count, const ThicknessArray &s, CalcStatus status) {
        Radial_R(dRohr, count, Schicht, s, ExistDicke, TInnen, TAussen, Mantel, Verlegung, Stuetze,
                 Aufhaengung, Praxisfaktor, Medium, vWind, Dichte, vMedium, Waermekap,
                 MediumWaermeleit, Laenge, AlphaAussen, AlphaInnen, context.RSummeOWU, context.Rsi,
                 context.Rse, Temp, Waermestrom, Waermeverlust, waermeleit, status.retcode,
                 status.RetComment, status.warncount, status.warning, context);
    };
    return searchThickness(in, solve,
                           stateOf(Temp, Waermestrom, Waermeverlust, waermeleit, context),
                           {retcode, RetComment, warncount, warning});
}

ThicknessResult Daemmdicken_W(
    std::int32_t Art, double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double &AlphaInnen, double &AlphaAussen,
    double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
    double MediumWaermeleit, double RelFeuchteAussen, const TempArray &MaxTemp,
    double MaxWaermestrom, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
    ConductivityArray &waermeleit, std::uint8_t Intern, std::int32_t TempBegrenzung,
    std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
    WarningArray &warning, RadialContext &context)
{
    const ThicknessSearchInput in =
        searchInput(Geometry::Wand, Art, Schichtanzahl, Schicht, Schichtdicke, ExistDicke, TInnen,
                    TAussen, MaxTemp, TempBegrenzung, MaxWaermestrom, RelFeuchteAussen, 0);
    const auto solve = [&](std::int32_t count, const ThicknessArray &s, CalcStatus status) {
        Radial_W(CharaktLaenge, count, Schicht, s, ExistDicke, TInnen, TAussen, Mantel, Verlegung,
                 Aufhaengung, Praxisfaktor, Medium, vWind, AlphaInnen, context.RSummeOWU,
                 AlphaAussen, Flaeche, Dichte, vMedium, HydraulDurchmesser, Waermekap,
                 MediumWaermeleit, Temp, Waermestrom, Waermeverlust, waermeleit, Intern,
                 status.retcode, status.RetComment, status.warncount, status.warning, context);
    };
    return searchThickness(in, solve,
                           stateOf(Temp, Waermestrom, Waermeverlust, waermeleit, context),
                           {retcode, RetComment, warncount, warning});
}

ThicknessResult Daemmdicken_K(
    std::int32_t Art, double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double &AlphaInnen, double &AlphaAussen,
    double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
    double MediumWaermeleit, double RelFeuchteAussen, double RelFeuchteInnen,
    const TempArray &MaxTemp, double MaxWaermestrom, TempArray &Temp, double &Waermestrom,
    double &Waermeverlust, ConductivityArray &waermeleit, std::uint8_t Intern,
    std::int32_t TempBegrenzung, std::int32_t &retcode, RetCommentArray &RetComment,
    std::int32_t &warncount, WarningArray &warning, RadialContext &context)
{
    ThicknessSearchInput in = searchInput(
        Geometry::Kanal, Art, Schichtanzahl, Schicht, Schichtdicke, ExistDicke, TInnen, TAussen,
        MaxTemp, TempBegrenzung, MaxWaermestrom, RelFeuchteAussen, RelFeuchteInnen);
    in.innerDimension = context.KanalPi;
    const auto solve = [&](std::int32_t count, const ThicknessArray &s, CalcStatus status) {
        Radial_K(CharaktLaenge, count, Schicht, s, ExistDicke, TInnen, TAussen, Mantel, Verlegung,
                 Aufhaengung, Praxisfaktor, Medium, vWind, AlphaInnen, context.RSummeOWU,
                 AlphaAussen, Flaeche, Dichte, vMedium, HydraulDurchmesser, Waermekap,
                 MediumWaermeleit, Temp, context.KanalPE, context.KanalPi, Waermestrom,
                 Waermeverlust, waermeleit, Intern, status.retcode, status.RetComment,
                 status.warncount, status.warning, context);
    };
    return searchThickness(in, solve,
                           stateOf(Temp, Waermestrom, Waermeverlust, waermeleit, context),
                           {retcode, RetComment, warncount, warning});
}

ThicknessResult Daemmdicken_S(
    std::int32_t Art, double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
    const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
    double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Aufhaengung,
    double Praxisfaktor, std::int32_t Medium, double vWind, double &AlphaInnen, double &AlphaAussen,
    double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser, double Waermekap,
    double MediumWaermeleit, double RelFeuchteAussen, const TempArray &MaxTemp,
    double MaxWaermestrom, TempArray &Temp, double &Waermestrom, double &Waermeverlust,
    ConductivityArray &waermeleit, std::uint8_t Intern, std::int32_t TempBegrenzung,
    std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
    WarningArray &warning, RadialContext &context)
{
    ThicknessSearchInput in =
        searchInput(Geometry::Sphaere, Art, Schichtanzahl, Schicht, Schichtdicke, ExistDicke,
                    TInnen, TAussen, MaxTemp, TempBegrenzung, MaxWaermestrom, RelFeuchteAussen, 0);
    in.innerDimension = context.DurchmesserW;
    const auto solve = [&](std::int32_t count, const ThicknessArray &s, CalcStatus status) {
        Radial_S(CharaktLaenge, count, Schicht, s, ExistDicke, TInnen, TAussen, Mantel, Verlegung,
                 Aufhaengung, Praxisfaktor, Medium, vWind, AlphaInnen, context.RSummeOWU,
                 context.Rsi, context.Rse, AlphaAussen, Flaeche, Dichte, vMedium,
                 HydraulDurchmesser, Waermekap, MediumWaermeleit, Temp, Waermestrom, Waermeverlust,
                 waermeleit, Intern, status.retcode, status.RetComment, status.warncount,
                 status.warning, context);
    };
    return searchThickness(in, solve,
                           stateOf(Temp, Waermestrom, Waermeverlust, waermeleit, context),
                           {retcode, RetComment, warncount, warning});
}

} // namespace quilora
