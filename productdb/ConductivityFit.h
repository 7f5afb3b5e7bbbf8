#pragma once

#include "CubicInterpolation.h"
#include "engine/MessageTexts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quilora {

// Conductivity functions of a material's value row, numbered as the layer field Fkt:
// 0 constant λ = K1; 1 cubic λ = K1 + K2·T + K3·T² + K4·T³; 2 exponential λ = a·10^(b·T)
// with a in K1 and b in K2 (T in °C, λ in W/(m·K)).

// The cubic through four support points (status 1: temperatures not strictly ascending).
CubicFit PolynomInterpolationPD(const std::array<double, 4> &T,
                                const std::array<double, 4> &lambda);

// λ = a·10^(b·T) through the pairs T[0..n], λ[0..n] (n >= 1, the first pair at 0 °C).
struct ExponentialFit {
    double a = 0;
    double b = 0;
    // 0 success, 1 first temperature not 0 °C, 2 temperatures not ascending, 3 no b whose
    // summed relative error over the pairs is at most 0.05.
    std::int32_t status = 0;
    int message = 0; // message number of the status: 87, 86, 98; 0 on success
};
ExponentialFit ExponentialKoeffPD(std::span<const double> T, std::span<const double> lambda);

// The engine evaluates the exponential as λ = e^(koeff1 + koeff2·T); the database keeps a
// and b of λ = a·10^(b·T). Converts for the transfer into a layer: koeff1 = ln a,
// koeff2 = b·ln 10. Empty when a is not positive (a row zeroed by a failed check has no
// exponential to transfer) or a value is not finite.
struct EngineExponential {
    double koeff1 = 0;
    double koeff2 = 0;
};
std::optional<EngineExponential> exponentialForEngine(double a, double b);

// What the material writer hands the fit: the value row's function, support points and
// highest inner temperature, and the material panel's direct-input box with the texts of
// the coefficient fields K1..K4 (decimal point).
struct FitInput {
    std::int32_t Funktion = 0;
    std::array<double, 4> Mitteltemp{}; // °C
    std::array<double, 4> Wltf{};       // W/(m·K)
    double maxtempinnen = 0;            // °C, upper end of the rising check
    bool Direkteingabe = false;
    std::array<std::string, 4> coefficientFields;
};

enum class FitStatus {
    Stored,          // K holds the new coefficients
    UnknownFunction, // no type 0, 1, 2: K is what the coefficient fields show
    MaxTempTooHigh,  // maxtempinnen above 1500 °C: nothing stored (message 18)
    TooFewPairs,     // exponential with fewer than two valid pairs: nothing stored (90)
    FitFailed,       // cubic or exponential not computable: nothing stored (91, 91+86/87/98)
    NotRising,       // λ does not rise up to maxtempinnen: K all 0 (88 then 89, or 92)
};

// One notice of the main window: the texts of its message numbers joined directly.
using Notice = std::vector<int>;
std::string noticeText(const Notice &notice, const MessageTexts &texts);

// Highest inner temperature the fit accepts (°C): the input check's upper limit.
inline constexpr double MaxTempInnenLimit = 1500;

struct FitOutcome {
    FitStatus status = FitStatus::Stored;
    // K1..K4 the row stores; empty: the row keeps its former function, support points and
    // coefficients, and the caller shows those again.
    std::optional<std::array<double, 4>> K;
    std::array<std::string, 4> coefficientFields; // texts with the decimal point
    std::optional<double> Wltf1;                  // direct input of a constant
    bool clearSupportPoints = false;              // direct input empties the point fields
    std::vector<Notice> notices;                  // shown in this order, each replacing the last
};

// Derives K1..K4 of a value row from its support points, or takes them as typed with direct
// input, and checks that λ rises up to maxtempinnen. Computed coefficients are written into
// the fields in the coefficient format and K holds exactly what the fields show. Pure: it
// writes no shared state.
FitOutcome KoeffizientenPD(const FitInput &input);

} // namespace quilora
