#include "Radial.h"

#include "RadialSolver.h"

namespace quilora {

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
    const RadialInput in{.geometry = Geometry::Wand,
                         .flowDiameter = HydraulDurchmesser,
                         .CharaktLaenge = CharaktLaenge,
                         .extent = Flaeche,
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
    const RadialInput in{.geometry = Geometry::Kanal,
                         .innerDimension = KanalPi,
                         .bareOuterPerimeter = KanalPE,
                         .flowDiameter = HydraulDurchmesser,
                         .CharaktLaenge = CharaktLaenge,
                         .extent = context.LaengeW,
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
    const RadialInput in{.geometry = Geometry::Sphaere,
                         .innerDimension = context.DurchmesserW,
                         .flowDiameter = HydraulDurchmesser,
                         .CharaktLaenge = CharaktLaenge,
                         .extent = 1.0,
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
    radialSolve(in,
                {AlphaAussen, AlphaInnen, RSummeOWU, &Rsi, &Rse, Temp, Waermestrom, Waermeverlust,
                 waermeleit},
                {retcode, RetComment, warncount, warning}, context);
}

} // namespace quilora
