#pragma once

namespace quilora {

// Saturation vapour pressure in Pa at t in °C: a cubic from 30 °C up, a power law between
// 0 and 30 °C (the two do not meet at 30 °C), the ice formula at and below 0 °C.
double Dampfdruck(double t);

void Dampfdruck_R(double t, double &Saettigungsdampfdruck);
void Dampfdruck_W(double t, double &Saettigungsdampfdruck);
void Dampfdruck_K(double t, double &Saettigungsdampfdruck);
void Dampfdruck_S(double t, double &Saettigungsdampfdruck);

} // namespace quilora
