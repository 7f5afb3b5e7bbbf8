#include "FittingSurfaces.h"

#include "LayerArrays.h"

namespace quilora {

namespace {

constexpr FittingSize sizes[] = {
    {"DN 15", 21.3, 95, 16, 130},    {"DN 20", 26.9, 105, 18, 150},
    {"DN 25", 33.7, 115, 18, 160},   {"DN 32", 42.4, 140, 18, 180},
    {"DN 40", 48.3, 150, 18, 200},   {"DN 50", 60.3, 165, 18, 230},
    {"DN 65", 76.1, 185, 18, 290},   {"DN 80", 88.9, 200, 20, 310},
    {"DN 100", 114.3, 220, 20, 350}, {"DN 125", 139.7, 250, 22, 400},
    {"DN 150", 168.3, 285, 22, 480}, {"DN 200", 219.1, 340, 24, 600},
    {"DN 250", 273.0, 405, 26, 730}, {"DN 300", 323.9, 460, 28, 850},
};

constexpr double metres(double mm)
{
    return mm / 1000;
}

} // namespace

std::span<const FittingSize> fittingSizes()
{
    return sizes;
}

double flangePairSurface(const FittingSize &size)
{
    const double d = metres(size.pipeDiameterMm);
    const double D = metres(size.flangeDiameterMm);
    const double C = metres(size.flangeThicknessMm);
    return 2 * pi * D * C + 2 * pi / 4 * (D * D - d * d);
}

double valveSurface(const FittingSize &size)
{
    const double D = metres(size.flangeDiameterMm);
    const double body = metres(size.faceToFaceMm) - 2 * metres(size.flangeThicknessMm);
    return 2 * flangePairSurface(size) + pi * D * body;
}

double bareEquivalentLength(double surface, const FittingSize &size)
{
    return surface / (pi * metres(size.pipeDiameterMm));
}

} // namespace quilora
