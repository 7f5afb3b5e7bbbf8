#include "ApproximationConstant.h"

#include <array>
#include <cmath>

namespace quilora {

namespace {

struct ListedSurface {
    double emissivity;
    double horizontal; // C_A, W/(m²K)
    double vertical;   // C_B, W/(m²K)
};

// EN ISO 12241, table of the constant C for the approximation formulas, by emissivity.
constexpr std::array<ListedSurface, 7> listedSurfaces{{
    {0.05, 2.5, 2.7}, // aluminium, bright rolled
    {0.13, 3.1, 3.3}, // aluminium, oxidised
    {0.15, 3.2, 3.4}, // austenitic steel
    {0.16, 3.4, 3.6}, // aluminium-zinc sheet
    {0.26, 4.0, 4.2}, // galvanised sheet, blank
    {0.44, 5.3, 5.5}, // galvanised sheet, dusty
    {0.94, 8.5, 8.7}, // non-metallic surfaces
}};

double meanConstant(const ListedSurface &surface)
{
    return (surface.horizontal + surface.vertical) / 2;
}

} // namespace

double approximationConstant(double emissivity)
{
    if (!(emissivity > listedSurfaces.front().emissivity))
        return meanConstant(listedSurfaces.front());
    for (std::size_t k = 1; k < listedSurfaces.size(); ++k) {
        const ListedSurface &low = listedSurfaces[k - 1];
        const ListedSurface &high = listedSurfaces[k];
        if (emissivity <= high.emissivity) {
            const double share = (emissivity - low.emissivity) / (high.emissivity - low.emissivity);
            return meanConstant(low) + share * (meanConstant(high) - meanConstant(low));
        }
    }
    return meanConstant(listedSurfaces.back());
}

} // namespace quilora
