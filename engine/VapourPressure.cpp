#include "VapourPressure.h"

#include <cmath>

namespace quilora {

double Dampfdruck(double t)
{
    if (t >= 30)
        return 0.17479 * t * t * t - 12.726 * t * t + 567.67 * t - 6120.9;
    if (t > 0)
        return 288.68 * std::pow(1.098 + t / 100, 8.02);
    // Below -148.6 °C the base of the ice formula turns negative; no vapour is left there.
    const double base = 1.486 + t / 100;
    if (base <= 0)
        return 0;
    return 4.689 * std::pow(base, 12.3);
}

void Dampfdruck_R(double t, double &Saettigungsdampfdruck)
{
    Saettigungsdampfdruck = Dampfdruck(t);
}
void Dampfdruck_W(double t, double &Saettigungsdampfdruck)
{
    Saettigungsdampfdruck = Dampfdruck(t);
}
void Dampfdruck_K(double t, double &Saettigungsdampfdruck)
{
    Saettigungsdampfdruck = Dampfdruck(t);
}
void Dampfdruck_S(double t, double &Saettigungsdampfdruck)
{
    Saettigungsdampfdruck = Dampfdruck(t);
}

} // namespace quilora
