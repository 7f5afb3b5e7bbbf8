#include "OperatingFactor.h"

#include <cmath>

namespace quilora {

double fugenFaktor(std::int32_t fugenwahl)
{
    switch (fugenwahl) {
    case 0:
        return 1.1;
    case 1:
        return 1.05;
    default:
        return 1.0;
    }
}

double totalFactor(const PartialFactors &f)
{
    return f.fnichtlinear * f.fFugen * f.fRohdichte * f.fKompression * f.fFeuchte * f.fAlterung *
           f.fStrahlung;
}

bool acceptableFactor(double factor)
{
    return std::isfinite(factor) && factor > 0;
}

void storePartialFactors(Tfges &record, const PartialFactors &f)
{
    record.fnichtlinear = f.fnichtlinear;
    record.fFugen = f.fFugen;
    record.fRohdichte = f.fRohdichte;
    record.fKompression = f.fKompression;
    record.fFeuchte = f.fFeuchte;
    record.fAlterung = f.fAlterung;
    record.fStrahlung = f.fStrahlung;
}

} // namespace quilora
