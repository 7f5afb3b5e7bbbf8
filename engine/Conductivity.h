#pragma once

#include "CalcStatus.h"
#include "Geometry.h"
#include "LayerArrays.h"

namespace quilora {

// Exact mean of the cubic koeff1 + koeff2·T + koeff3·T² + koeff4·T³ between the two face
// temperatures of layer SchichtNr.
double polynom2(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
// Exact mean of e^(koeff1 + koeff2·T) between the faces; e^koeff1 when koeff2 is 0.
double exponential(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);

double polynom2_R(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double polynom2_W(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double polynom2_K(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double polynom2_S(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double exponential_R(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double exponential_W(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double exponential_K(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);
double exponential_S(const LayerArray &Schicht, std::int32_t SchichtNr, double Temp1, double Temp2);

// Effective conductivity of layer SchichtNr between its face temperatures Temp1 (inner)
// and Temp2 (outer): the mean of its function, times the operating factor fges, plus the
// surcharge RegelWBSumme. Function type and coefficients come from Schicht; fges and the
// surcharge come from the component record's layers DatensatzSchicht, whose fges 0 is
// written back as 1.0. Faces closer than 5e-5 K are error 20 (the pipe: only for a
// temperature-dependent function); a function type other than 0, 1, 2 is error 3, and so
// is a mean or an effective conductivity not above 0; a mean below 0.01 is warning 2.
void conductivity(Geometry geometry, const LayerArray &Schicht, std::int32_t SchichtNr,
                  double Temp1, double Temp2, double &waermeleit, CalcStatus status,
                  LayerArray &DatensatzSchicht);

void ErmittlungWaermeleitfaehigkeit_R(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double Praxisfaktor,
                                      const Stuetzkonstruktion &Stuetze, std::int32_t Schichtanzahl,
                                      double &waermeleit, std::int32_t &retcode,
                                      RetCommentArray &RetComment, std::int32_t &warncount,
                                      WarningArray &warning, LayerArray &DatensatzSchicht);
void ErmittlungWaermeleitfaehigkeit_W(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double Praxisfaktor,
                                      std::int32_t Schichtanzahl, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht);
void ErmittlungWaermeleitfaehigkeit_K(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double Praxisfaktor,
                                      std::int32_t Schichtanzahl, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht);
void ErmittlungWaermeleitfaehigkeit_S(const LayerArray &Schicht, std::int32_t SchichtNr,
                                      double Temp1, double Temp2, double Praxisfaktor,
                                      std::int32_t Schichtanzahl, double &waermeleit,
                                      std::int32_t &retcode, RetCommentArray &RetComment,
                                      std::int32_t &warncount, WarningArray &warning,
                                      LayerArray &DatensatzSchicht);

} // namespace quilora
