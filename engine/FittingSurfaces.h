#pragma once

#include <span>

namespace quilora {

// Bare surfaces of flanged joints and flanged valves of steel pipes, derived from their
// standard dimensions, and the length of bare pipe with the same surface. Multiplied by
// the ratio of the bare to the insulated pipe's heat loss per metre, that length is the
// equivalent length of an uninsulated fitting on an insulated pipe.
struct FittingSize {
    const char *size;         // "DN 100"
    double pipeDiameterMm;    // d, outside diameter of the pipe, EN 10220 series 1
    double flangeDiameterMm;  // D, outside diameter of the flange, EN 1092-1 PN 16
    double flangeThicknessMm; // C, flange thickness, EN 1092-1 PN 16 weld-neck flange (type 11)
    double faceToFaceMm;      // face-to-face length of a flanged globe valve, EN 558 basic series 1
};

// DN 15 to DN 300.
std::span<const FittingSize> fittingSizes();

// A pair of flanges bolted together: both rims and both back faces,
// 2·π·D·C + 2·π/4·(D² − d²), in m²; bolts and weld necks left out.
double flangePairSurface(const FittingSize &size);

// A flanged valve with its two counter-flanges: the two flange pairs and the body between
// them taken as a cylinder of the flange diameter, 2·A_flange pair + π·D·(FTF − 2·C), in m².
// The body is rarely that wide, so this errs on the side of more loss.
double valveSurface(const FittingSize &size);

// The length of bare pipe with the same surface, A / (π·d), in m.
double bareEquivalentLength(double surface, const FittingSize &size);

} // namespace quilora
