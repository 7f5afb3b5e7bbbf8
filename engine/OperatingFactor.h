#pragma once

#include "LayerParts.h"

namespace quilora {

// The operating-conductivity factor F of a layer (EN ISO 23993, VDI 2055): the laboratory
// conductivity times F gives the operating conductivity. F is typed directly or is the
// product of seven partial factors.

// Items of the mode selector kept in fgesAuswahl.
enum : std::int32_t { FgesKeineWahl = -1, FgesDirekt = 0, FgesDetailliert = 1 };

// The joints factor of an item of the joints selector (fFugenwahl): one layer 1.1, two
// layers 1.05, three and more 1.0; no item 1.0.
double fugenFaktor(std::int32_t fugenwahl);

// The seven partial factors, in the order of the product.
struct PartialFactors {
    double fnichtlinear = 1; // non-linear dependence on temperature
    double fFugen = 1;       // open joints
    double fRohdichte = 1;   // convection in vertical insulation
    double fKompression = 1;
    double fFeuchte = 1;
    double fAlterung = 1;
    double fStrahlung = 1; // infrared radiation
};

// F = fnichtlinear × fFugen × fRohdichte × fKompression × fFeuchte × fAlterung × fStrahlung,
// multiplied in this order.
double totalFactor(const PartialFactors &factors);

// A factor a layer may carry: a finite number above 0. F below 1 is allowed (a material
// better in operation than tested) but worth a notice.
bool acceptableFactor(double factor);

// Writes the partial factors into a layer's f_ges record.
void storePartialFactors(Tfges &record, const PartialFactors &factors);

} // namespace quilora
