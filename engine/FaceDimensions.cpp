#include "FaceDimensions.h"

#include "WarningList.h"

namespace quilora {

namespace {
constexpr double tolerance = 1e-6;

bool isPipeSection(const Daemmstoff &layer)
{
    return layer.Preistyp == 1;
}
double sectionBore(const Daemmstoff &layer)
{
    return layer.dInnen / 1000;
}
} // namespace

double faceDiameters(double inner, std::int32_t Schichtanzahl, const ThicknessArray &Schichtdicke,
                     DiameterArray &faces)
{
    faces[0] = inner;
    double total = 0;
    for (int k = 1; k <= Schichtanzahl; ++k) {
        total += Schichtdicke[k];
        faces[k] = inner + 2 * total;
    }
    return total;
}

bool calculableThickness(double s)
{
    return s > 0 && s <= largestDimension;
}

bool thicknessesGiven(std::int32_t Schichtanzahl, const ThicknessArray &Schichtdicke,
                      CalcStatus status)
{
    const auto layers = [&](auto test) {
        for (int k = 1; k <= Schichtanzahl; ++k) {
            if (test(Schichtdicke[k]))
                return k;
        }
        return 0;
    };
    if (Schichtanzahl > 0 && layers([](double s) { return s != 0; }) == 0) {
        status.fail(FehlerDickenFehlen);
        return false;
    }
    // Also a thickness that is no number at all.
    if (const int k = layers([](double s) { return !calculableThickness(s); }); k > 0) {
        status.fail(FehlerSchichtdicke, k);
        return false;
    }
    return true;
}

void Dicken_R(double dRohr, const LayerArray &Schicht, std::int32_t Schichtanzahl,
              const ThicknessArray &Schichtdicke, double &Daemmdicke, DiameterArray &dicke,
              DiameterArray &effDicke, std::int32_t &retcode, RetCommentArray &RetComment,
              std::int32_t &warncount, WarningArray &warning, const ExistDickeArray &ExistDicke,
              std::int32_t &Ergebnis)
{
    CalcStatus status{retcode, RetComment, warncount, warning};
    Daemmdicke = faceDiameters(dRohr, Schichtanzahl, Schichtdicke, dicke);

    effDicke[0] = dRohr;
    for (int k = 1; k <= Schichtanzahl; ++k) {
        if (isPipeSection(Schicht[k])) {
            // A section much wider than its base leaves an air gap the formulas ignore.
            if (sectionBore(Schicht[k]) > 1.1 * effDicke[k - 1]) {
                if (addWarning(status, WarnLuftanteil, k))
                    return;
            }
            effDicke[k] = 2 * Schichtdicke[k] + sectionBore(Schicht[k]);
        } else {
            effDicke[k] = effDicke[k - 1] + 2 * Schichtdicke[k];
        }
    }

    Innendurchmesser_R(Schicht, dRohr, Schichtanzahl, Schichtdicke, ExistDicke, Ergebnis, retcode,
                       RetComment, warncount, warning);
    if (Ergebnis != 0)
        status.fail(FehlerRohrschale, Ergebnis);
}

void Innendurchmesser_R(const LayerArray &Schicht, double dRohr, std::int32_t Schichtanzahl,
                        const ThicknessArray &Schichtdicke, const ExistDickeArray & /*ExistDicke*/,
                        std::int32_t &Ergebnis, std::int32_t &, RetCommentArray &, std::int32_t &,
                        WarningArray &)
{
    Ergebnis = 0;
    if (Schichtanzahl >= 1 && isPipeSection(Schicht[1]) &&
        dRohr - tolerance > sectionBore(Schicht[1])) {
        Ergebnis = 1;
        return;
    }
    double base = dRohr;
    for (int k = 1; k <= Schichtanzahl - 1; ++k) {
        base = isPipeSection(Schicht[k]) ? 2 * Schichtdicke[k] + sectionBore(Schicht[k])
                                         : base + 2 * Schichtdicke[k];
        if (isPipeSection(Schicht[k + 1]) && sectionBore(Schicht[k + 1]) + tolerance < base) {
            Ergebnis = k + 1;
            return;
        }
    }
}

void Dicken_K(double Hydrauldurchmesser, const LayerArray &, std::int32_t Schichtanzahl,
              const ThicknessArray &Schichtdicke, double &Daemmdicke, DiameterArray &dicke,
              std::int32_t &, RetCommentArray &, std::int32_t &, WarningArray &)
{
    Daemmdicke = faceDiameters(Hydrauldurchmesser, Schichtanzahl, Schichtdicke, dicke);
}

} // namespace quilora
