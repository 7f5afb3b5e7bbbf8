#include "DewPoint.h"

#include "VapourPressure.h"
#include "WarningList.h"

namespace quilora {

namespace {
constexpr int scanLow = -50;
constexpr int scanHigh = 5000;
} // namespace

void dewPoint(double t, double relFeuchte, DewPointScan scan, double &taupunkt, CalcStatus status)
{
    status.clear();
    const double partialPressure = Dampfdruck(t) * relFeuchte / 100;
    if (scan == DewPointScan::Aufwaerts) {
        for (int step = scanLow; step <= scanHigh; ++step) {
            if (Dampfdruck(step) > partialPressure) {
                taupunkt = step;
                return;
            }
        }
    } else {
        for (int step = scanHigh; step >= scanLow; --step) {
            if (Dampfdruck(step) < partialPressure) {
                taupunkt = step;
                return;
            }
        }
    }
    status.fail(FehlerTauwasser, 0);
}

void ErmittlungTaupunkttemperatur_R(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning)
{
    dewPoint(TAussen, RelFeuchteAussen, DewPointScan::Aufwaerts, TaupunktTemp,
             {retcode, RetComment, warncount, warning});
}
void ErmittlungTaupunkttemperatur_W(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning)
{
    dewPoint(TAussen, RelFeuchteAussen, DewPointScan::Aufwaerts, TaupunktTemp,
             {retcode, RetComment, warncount, warning});
}
void ErmittlungTaupunkttemperatur_K(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning)
{
    dewPoint(TAussen, RelFeuchteAussen, DewPointScan::Aufwaerts, TaupunktTemp,
             {retcode, RetComment, warncount, warning});
}
void ErmittlungTaupunkttemperatur_S(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning)
{
    dewPoint(TAussen, RelFeuchteAussen, DewPointScan::Aufwaerts, TaupunktTemp,
             {retcode, RetComment, warncount, warning});
}

void ErmittlungTaupunkttemperaturinnen_R(double Tinnen, double RelFeuchteinnen,
                                         double &InnenTaupunktTemp, std::int32_t &retcode,
                                         RetCommentArray &RetComment, std::int32_t &warncount,
                                         WarningArray &warning)
{
    dewPoint(Tinnen, RelFeuchteinnen, DewPointScan::Aufwaerts, InnenTaupunktTemp,
             {retcode, RetComment, warncount, warning});
}
void ErmittlungTaupunkttemperaturinnen_K(double Tinnen, double RelFeuchteinnen,
                                         double &InnenTaupunktTemp, std::int32_t &retcode,
                                         RetCommentArray &RetComment, std::int32_t &warncount,
                                         WarningArray &warning)
{
    dewPoint(Tinnen, RelFeuchteinnen, DewPointScan::Abwaerts, InnenTaupunktTemp,
             {retcode, RetComment, warncount, warning});
}

} // namespace quilora
