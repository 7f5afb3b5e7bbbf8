#include "Conductivity.h"

#include "Powers.h"
#include "WarningList.h"

#include <cmath>

namespace quilora {

double polynom2(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    const Daemmstoff &layer = Schicht[SchichtNr];
    const double span = Temp1 - Temp2;
    return layer.koeff1 + layer.koeff2 * (Temp1 + Temp2) / 2 +
           layer.koeff3 * (Temp1 * Temp1 * Temp1 - Temp2 * Temp2 * Temp2) / (3 * span) +
           layer.koeff4 * (fourthPower(Temp1) - fourthPower(Temp2)) / (4 * span);
}

double exponential(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    const Daemmstoff &layer = Schicht[SchichtNr];
    // Without a temperature term the function is the constant e^koeff1.
    if (layer.koeff2 == 0)
        return std::exp(layer.koeff1);
    return (std::exp(layer.koeff1 + layer.koeff2 * Temp2) -
            std::exp(layer.koeff1 + layer.koeff2 * Temp1)) /
           ((Temp2 - Temp1) * layer.koeff2);
}

double polynom2_R(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return polynom2(Schicht, SchichtNr, Temp1, Temp2);
}
double polynom2_W(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return polynom2(Schicht, SchichtNr, Temp1, Temp2);
}
double polynom2_K(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return polynom2(Schicht, SchichtNr, Temp1, Temp2);
}
double polynom2_S(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return polynom2(Schicht, SchichtNr, Temp1, Temp2);
}
double exponential_R(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return exponential(Schicht, SchichtNr, Temp1, Temp2);
}
double exponential_W(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return exponential(Schicht, SchichtNr, Temp1, Temp2);
}
double exponential_K(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return exponential(Schicht, SchichtNr, Temp1, Temp2);
}
double exponential_S(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2)
{
    return exponential(Schicht, SchichtNr, Temp1, Temp2);
}

void conductivity(Geometry geometry, const LayerArray &Schicht, std::int32_t SchichtNr,
                  double Temp1, double Temp2, double &waermeleit, CalcStatus status,
                  LayerArray &DatensatzSchicht)
{
    status.clear();
    const Daemmstoff &layer = Schicht[SchichtNr];
    // A mean over no span is undefined; the pipe lets a constant function through.
    const bool needsSpan = geometry != Geometry::Rohr || layer.Fkt > FktKonstant;
    if (needsSpan && std::fabs(Temp1 - Temp2) < 5e-5) {
        status.fail(FehlerTemperaturdifferenz, SchichtNr);
        return;
    }
    double lambda;
    switch (layer.Fkt) {
    case FktKonstant:
        lambda = layer.koeff1;
        break;
    case FktPolynom:
        lambda = polynom2(Schicht, SchichtNr, Temp1, Temp2);
        break;
    case FktExponentiell:
        lambda = exponential(Schicht, SchichtNr, Temp1, Temp2);
        break;
    default:
        status.fail(FehlerFunktion, SchichtNr);
        return;
    }
    // A layer that does not conduct at all, or by a value that is no number, has no
    // resistance the formulas can take: its product data are wrong.
    if (!(lambda > 0)) {
        status.fail(FehlerFunktion, SchichtNr);
        return;
    }
    if (lambda < 0.01) {
        if (addWarning(status, WarnLambdaKlein, SchichtNr))
            return;
    }
    Daemmstoff &record = DatensatzSchicht[SchichtNr];
    if (record.fgesWB.fges == 0)
        record.fgesWB.fges = 1.0;
    const double effective = lambda * record.fgesWB.fges + record.RegelWBSumme;
    if (!(effective > 0)) {
        status.fail(FehlerFunktion, SchichtNr);
        return;
    }
    waermeleit = effective;
}

void ErmittlungWaermeleitfaehigkeit_R(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double /*Praxisfaktor*/,
                                      const Stuetzkonstruktion & /*Stuetze*/,
                                      std::int32_t /*Schichtanzahl*/, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht)
{
    conductivity(Geometry::Rohr, Schicht, SchichtNr, Temp1, Temp2, waermeleit,
                 {retcode, RetComment, warncount, warning}, DatensatzSchicht);
}
void ErmittlungWaermeleitfaehigkeit_W(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double /*Praxisfaktor*/,
                                      std::int32_t /*Schichtanzahl*/, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht)
{
    conductivity(Geometry::Wand, Schicht, SchichtNr, Temp1, Temp2, waermeleit,
                 {retcode, RetComment, warncount, warning}, DatensatzSchicht);
}
void ErmittlungWaermeleitfaehigkeit_K(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double /*Praxisfaktor*/,
                                      std::int32_t /*Schichtanzahl*/, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht)
{
    conductivity(Geometry::Kanal, Schicht, SchichtNr, Temp1, Temp2, waermeleit,
                 {retcode, RetComment, warncount, warning}, DatensatzSchicht);
}
void ErmittlungWaermeleitfaehigkeit_S(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double /*Praxisfaktor*/,
                                      std::int32_t /*Schichtanzahl*/, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht)
{
    conductivity(Geometry::Sphaere, Schicht, SchichtNr, Temp1, Temp2, waermeleit,
                 {retcode, RetComment, warncount, warning}, DatensatzSchicht);
}

} // namespace quilora
