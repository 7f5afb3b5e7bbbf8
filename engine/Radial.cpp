#include "Radial.h"

#include "RadialSolver.h"

namespace quilora {

namespace {

// The inputs that wall, duct and sphere hand over the same way; each adds its own
// dimensions and extent.
RadialInput familyInput(Geometry geometry, double CharaktLaenge, std::int32_t Schichtanzahl,
                        const LayerArray &Schicht, const ThicknessArray &Schichtdicke,
                        const ExistDickeArray &ExistDicke, double TInnen, double TAussen,
                        const Ummantelung &Mantel, std::int32_t Verlegung, std::int32_t Medium,
                        double vWind, double Dichte, double vMedium, double HydraulDurchmesser,
                        double Waermekap, double MediumWaermeleit, std::uint8_t intern)
{
    return {.geometry = geometry,
            .flowDiameter = HydraulDurchmesser,
            .CharaktLaenge = CharaktLaenge,
            .Schichtanzahl = Schichtanzahl,
            .Schicht = Schicht,
            .Schichtdicke = Schichtdicke,
            .ExistDicke = ExistDicke,
            .TInnen = TInnen,
            .TAussen = TAussen,
            .Mantel = Mantel,
            .Verlegung = Verlegung,
            .Medium = Medium,
            .vWind = vWind,
            .Dichte = Dichte,
            .vMedium = vMedium,
            .Waermekap = Waermekap,
            .MediumWaermeleit = MediumWaermeleit,
            .intern = intern};
}

} // namespace

void Radial_R(double dRohr, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              const Stuetzkonstruktion & /*Stuetze*/, std::int32_t /*Aufhaengung*/,
              double /*Praxisfaktor*/, std::int32_t Medium, double vWind, double Dichte,
              double vMedium, double Waermekap, double MediumWaermeleit, double Laenge,
              double &AlphaAussen, double &AlphaInnen, double &RSummeOWU, double &RSi, double &RSe,
              TempArray &Temp, double &Waermestrom, double &Waermeverlust,
              ConductivityArray &waermeleit, std::int32_t &retcode, RetCommentArray &RetComment,
              std::int32_t &warncount, WarningArray &warning, RadialContext &context)
{
    const RadialInput in{.geometry = Geometry::Rohr,
                         .innerDimension = dRohr,
                         .flowDiameter = dRohr,
                         .extent = Laenge,
                         .Schichtanzahl = Schichtanzahl,
                         .Schicht = Schicht,
                         .Schichtdicke = Schichtdicke,
                         .ExistDicke = ExistDicke,
                         .TInnen = TInnen,
                         .TAussen = TAussen,
                         .Mantel = Mantel,
                         .Verlegung = Verlegung,
                         .Medium = Medium,
                         .vWind = vWind,
                         .Dichte = Dichte,
                         .vMedium = vMedium,
                         .Waermekap = Waermekap,
                         .MediumWaermeleit = MediumWaermeleit,
                         .intern = context.intern};
    radialSolve(in,
                {AlphaAussen, AlphaInnen, RSummeOWU, &RSi, &RSe, Temp, Waermestrom, Waermeverlust,
                 waermeleit},
                {retcode, RetComment, warncount, warning}, context);
}

void Radial_W(double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              std::int32_t /*Aufhaengung*/, double /*Praxisfaktor*/, std::int32_t Medium,
              double vWind, double &AlphaInnen, double &RSummeOWU, double &AlphaAussen,
              double Flaeche, double Dichte, double vMedium, double HydraulDurchmesser,
              double Waermekap, double MediumWaermeleit, TempArray &Temp, double &Waermestrom,
              double &Waermeverlust, ConductivityArray &waermeleit, std::uint8_t intern,
              std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
              WarningArray &warning, RadialContext &context)
{
    RadialInput in =
        familyInput(Geometry::Wand, CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke, ExistDicke,
                    TInnen, TAussen, Mantel, Verlegung, Medium, vWind, Dichte, vMedium,
                    HydraulDurchmesser, Waermekap, MediumWaermeleit, intern);
    in.extent = Flaeche;
    radialSolve(in,
                {AlphaAussen, AlphaInnen, RSummeOWU, &context.Rsi, &context.Rse, Temp, Waermestrom,
                 Waermeverlust, waermeleit},
                {retcode, RetComment, warncount, warning}, context);
}

void Radial_K(double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              std::int32_t /*Aufhaengung*/, double /*Praxisfaktor*/, std::int32_t Medium,
              double vWind, double &AlphaInnen, double &RSummeOWU, double &AlphaAussen,
              double /*Flaeche*/, double Dichte, double vMedium, double HydraulDurchmesser,
              double Waermekap, double MediumWaermeleit, TempArray &Temp, double KanalPE,
              double KanalPi, double &Waermestrom, double &Waermeverlust,
              ConductivityArray &waermeleit, std::uint8_t intern, std::int32_t &retcode,
              RetCommentArray &RetComment, std::int32_t &warncount, WarningArray &warning,
              RadialContext &context)
{
    RadialInput in =
        familyInput(Geometry::Kanal, CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke,
                    ExistDicke, TInnen, TAussen, Mantel, Verlegung, Medium, vWind, Dichte, vMedium,
                    HydraulDurchmesser, Waermekap, MediumWaermeleit, intern);
    in.innerDimension = KanalPi;
    in.bareOuterPerimeter = KanalPE;
    in.extent = context.LaengeW;
    radialSolve(in,
                {AlphaAussen, AlphaInnen, RSummeOWU, &context.Rsi, &context.Rse, Temp, Waermestrom,
                 Waermeverlust, waermeleit},
                {retcode, RetComment, warncount, warning}, context);
}

void Radial_S(double CharaktLaenge, std::int32_t Schichtanzahl, const LayerArray &Schicht,
              const ThicknessArray &Schichtdicke, const ExistDickeArray &ExistDicke, double TInnen,
              double TAussen, const Ummantelung &Mantel, std::int32_t Verlegung,
              std::int32_t /*Aufhaengung*/, double /*Praxisfaktor*/, std::int32_t Medium,
              double vWind, double &AlphaInnen, double &RSummeOWU, double &Rsi, double &Rse,
              double &AlphaAussen, double /*Flaeche*/, double Dichte, double vMedium,
              double HydraulDurchmesser, double Waermekap, double MediumWaermeleit, TempArray &Temp,
              double &Waermestrom, double &Waermeverlust, ConductivityArray &waermeleit,
              std::uint8_t intern, std::int32_t &retcode, RetCommentArray &RetComment,
              std::int32_t &warncount, WarningArray &warning, RadialContext &context)
{
    RadialInput in =
        familyInput(Geometry::Sphaere, CharaktLaenge, Schichtanzahl, Schicht, Schichtdicke,
                    ExistDicke, TInnen, TAussen, Mantel, Verlegung, Medium, vWind, Dichte, vMedium,
                    HydraulDurchmesser, Waermekap, MediumWaermeleit, intern);
    in.innerDimension = context.DurchmesserW;
    in.extent = 1.0;
    radialSolve(in,
                {AlphaAussen, AlphaInnen, RSummeOWU, &Rsi, &Rse, Temp, Waermestrom, Waermeverlust,
                 waermeleit},
                {retcode, RetComment, warncount, warning}, context);
}

} // namespace quilora
