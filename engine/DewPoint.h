#pragma once

#include "CalcStatus.h"

namespace quilora {

// Dew point on the whole-degree grid -50, -49, ... 5000 °C. Scanning up gives the first
// grid step whose saturation pressure exceeds the partial pressure (the dew point rounded
// up); scanning down gives the first step below it (rounded down). Error 27 when the scan
// finds none.
enum class DewPointScan { Aufwaerts, Abwaerts };
void dewPoint(double t, double relFeuchte, DewPointScan scan, double &taupunkt, CalcStatus status);

// Dew point of the ambient air.
void ErmittlungTaupunkttemperatur_R(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning);
void ErmittlungTaupunkttemperatur_W(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning);
void ErmittlungTaupunkttemperatur_K(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning);
void ErmittlungTaupunkttemperatur_S(double TAussen, double RelFeuchteAussen, double &TaupunktTemp,
                                    std::int32_t &retcode, RetCommentArray &RetComment,
                                    std::int32_t &warncount, WarningArray &warning);

// Dew point of the medium: the pipe scans up, the duct scans down.
void ErmittlungTaupunkttemperaturinnen_R(double Tinnen, double RelFeuchteinnen,
                                         double &InnenTaupunktTemp, std::int32_t &retcode,
                                         RetCommentArray &RetComment, std::int32_t &warncount,
                                         WarningArray &warning);
void ErmittlungTaupunkttemperaturinnen_K(double Tinnen, double RelFeuchteinnen,
                                         double &InnenTaupunktTemp, std::int32_t &retcode,
                                         RetCommentArray &RetComment, std::int32_t &warncount,
                                         WarningArray &warning);

} // namespace quilora
