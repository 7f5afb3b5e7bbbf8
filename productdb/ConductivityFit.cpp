#include "ConductivityFit.h"

#include "CoefficientText.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quilora {

namespace {

enum : int {
    MsgNichtAufsteigend = 86,
    MsgErsteTemperaturNull = 87,
    MsgFaelltPolynom = 88,
    MsgNichtDefiniert = 89,
    MsgZweiWertepaare = 90,
    MsgKoeffizientenFehler = 91,
    MsgFaelltExponentiell = 92,
    MsgGenauereWerte = 98,
    MsgInnentemperaturGrenzen = 18,
};

// The input check limits every temperature a calculation meets to -200..1500 °C; the
// rising check need not look below, however low the first support point lies.
constexpr double LowestCheckedTemperature = -200;

// λ(t) + tolerance must exceed the value one kelvin below, for every integer t from `from`
// to `to`, starting against 0. Both ends are rounded half to even.
template <typename Lambda> bool rises(Lambda lambdaAt, double from, double to, double tolerance)
{
    double previous = 0;
    const double last = std::nearbyint(to);
    for (double t = std::nearbyint(from); t <= last; ++t) {
        const double lambda = lambdaAt(t);
        if (!(lambda + tolerance > previous))
            return false;
        previous = lambda;
    }
    return true;
}

bool cubicRises(const std::array<double, 4> &K, double from, double to, double tolerance)
{
    return rises([&K](double t) { return cubicAt(K, t); }, from, to, tolerance);
}

// A type-2 row is sound only with a > 0 and b > 0, whatever maxtempinnen says.
bool exponentialRises(double a, double b, double maxtempinnen)
{
    if (!(a > 0 && b > 0))
        return false;
    return rises([a, b](double t) { return a * std::pow(10.0, b * t); }, 0, maxtempinnen, 0);
}

FitOutcome refused(FitStatus status, Notice notice, const FitInput &input)
{
    FitOutcome outcome;
    outcome.status = status;
    outcome.coefficientFields = input.coefficientFields;
    outcome.notices.push_back(std::move(notice));
    return outcome;
}

FitOutcome zeroed(std::vector<Notice> notices, bool clearSupportPoints)
{
    FitOutcome outcome;
    outcome.status = FitStatus::NotRising;
    outcome.K = std::array<double, 4>{};
    outcome.coefficientFields = {"0", "0", "0", "0"};
    outcome.clearSupportPoints = clearSupportPoints;
    outcome.notices = std::move(notices);
    return outcome;
}

const std::vector<Notice> CubicFalls = {{MsgFaelltPolynom}, {MsgNichtDefiniert}};
const std::vector<Notice> ExponentialFalls = {{MsgFaelltExponentiell}};

std::array<double, 4> readFields(const std::array<std::string, 4> &fields)
{
    std::array<double, 4> K{};
    for (int i = 0; i < 4; ++i)
        K[i] = readNumber(fields[i]);
    return K;
}

// Coefficients a function type uses: K1 of the constant, K1..K4 of the cubic, a and b of
// the exponential; all four of any other type.
int usedCoefficients(std::int32_t funktion)
{
    return funktion == 0 ? 1 : funktion == 2 ? 2 : 4;
}

// The fields of the unused coefficients read "0"; the row stores what the fields show, so
// row and fields agree exactly (computed values with their 15 significant digits).
FitOutcome storedOutcome(std::array<std::string, 4> fields, std::int32_t funktion)
{
    FitOutcome outcome;
    for (int i = usedCoefficients(funktion); i < 4; ++i)
        fields[i].assign(1, '0');
    outcome.K = readFields(fields);
    outcome.coefficientFields = std::move(fields);
    return outcome;
}

// Computed coefficients go into the fields in the coefficient format.
FitOutcome computedOutcome(const std::array<double, 4> &values, std::int32_t funktion)
{
    std::array<std::string, 4> fields;
    for (int i = 0; i < usedCoefficients(funktion); ++i)
        fields[i] = coefficientText(values[i]);
    return storedOutcome(std::move(fields), funktion);
}

FitOutcome fitConstant(const FitInput &input)
{
    return computedOutcome({input.Wltf[0], 0, 0, 0}, 0);
}

FitOutcome fitCubic(const FitInput &input)
{
    const CubicFit fit = PolynomInterpolationPD(input.Mitteltemp, input.Wltf);
    if (fit.status != 0)
        return refused(FitStatus::FitFailed, {MsgKoeffizientenFehler}, input);
    FitOutcome outcome = computedOutcome(fit.K, 1);
    const double from = std::max(input.Mitteltemp[0], LowestCheckedTemperature);
    if (!cubicRises(*outcome.K, from, input.maxtempinnen, 0.0001))
        return zeroed(CubicFalls, false);
    return outcome;
}

FitOutcome fitExponential(const FitInput &input)
{
    // Valid pairs from the front: the first above -100 °C, the later ones above 0 °C, each
    // with a positive λ.
    std::size_t valid = 0;
    while (valid < 4 && input.Mitteltemp[valid] > (valid == 0 ? -100.0 : 0.0) &&
           input.Wltf[valid] > 0)
        ++valid;
    if (valid < 2)
        return refused(FitStatus::TooFewPairs, {MsgZweiWertepaare}, input);
    const ExponentialFit fit = ExponentialKoeffPD(std::span(input.Mitteltemp).first(valid),
                                                  std::span(input.Wltf).first(valid));
    if (fit.status != 0)
        return refused(FitStatus::FitFailed, {MsgKoeffizientenFehler, fit.message}, input);
    FitOutcome outcome = computedOutcome({fit.a, fit.b, 0, 0}, 2);
    if (!exponentialRises((*outcome.K)[0], (*outcome.K)[1], input.maxtempinnen))
        return zeroed(ExponentialFalls, false);
    return outcome;
}

// Coefficients typed into the fields: stored as typed, checked without tolerance from 0 °C.
FitOutcome directInput(const FitInput &input)
{
    const std::array<double, 4> K = readFields(input.coefficientFields);
    if (input.Funktion == 1 && !cubicRises(K, 0, input.maxtempinnen, 0))
        return zeroed(CubicFalls, true);
    if (input.Funktion == 2 && !exponentialRises(K[0], K[1], input.maxtempinnen))
        return zeroed(ExponentialFalls, true);
    FitOutcome outcome = storedOutcome(input.coefficientFields, input.Funktion);
    outcome.clearSupportPoints = true;
    if (input.Funktion == 0)
        outcome.Wltf1 = K[0];
    return outcome;
}

bool allFinite(const FitInput &input)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    return std::all_of(input.Mitteltemp.begin(), input.Mitteltemp.end(), finite) &&
           std::all_of(input.Wltf.begin(), input.Wltf.end(), finite);
}

} // namespace

CubicFit PolynomInterpolationPD(const std::array<double, 4> &T, const std::array<double, 4> &lambda)
{
    return cubicThroughPoints(T, lambda);
}

ExponentialFit ExponentialKoeffPD(std::span<const double> T, std::span<const double> lambda)
{
    ExponentialFit fit;
    const std::size_t n = std::min(T.size(), lambda.size()) - 1;
    if (std::fabs(T[0]) > 0.000001) {
        fit.status = 1;
        fit.message = MsgErsteTemperaturNull;
        return fit;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        if (!(T[i] > T[i - 1])) {
            fit.status = 2;
            fit.message = MsgNichtAufsteigend;
            return fit;
        }
    }
    fit.a = lambda[0];
    double bmin = 999999;
    double bmax = -999999;
    for (std::size_t i = 1; i <= n; ++i) {
        const double b = std::log10(lambda[i] / fit.a) / T[i];
        if (!std::isfinite(b)) {
            fit.status = 3;
            fit.message = MsgGenauereWerte;
            return fit;
        }
        bmin = std::min(bmin, b);
        bmax = std::max(bmax, b);
    }
    const double spread = bmax - bmin;
    if (spread < 0.00001) {
        fit.b = bmin;
        return fit;
    }
    const int steps = spread < 0.0001 ? 100 : spread < 0.001 ? 1000 : 10000;
    const double delta = spread / steps;
    double bestError = 999999;
    int accepted = 0;
    // The count bounds the scan where β is so large that adding δ would not move it.
    double beta = bmin;
    for (int k = 0; k <= steps + 1 && !(beta > bmax); ++k, beta += delta) {
        double error = 0;
        for (std::size_t i = 1; i <= n; ++i)
            error += std::fabs(fit.a * std::pow(10.0, beta * T[i]) - lambda[i]) / lambda[i];
        if (error < bestError) {
            bestError = error;
            fit.b = beta;
        }
        if (error <= 0.05)
            ++accepted;
    }
    if (accepted == 0) {
        fit.status = 3;
        fit.message = MsgGenauereWerte;
    }
    return fit;
}

std::optional<EngineExponential> exponentialForEngine(double a, double b)
{
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return EngineExponential{std::log(a), b * std::numbers::ln10};
}

std::string noticeText(const Notice &notice, const MessageTexts &texts)
{
    std::string text;
    for (int number : notice)
        text += texts.text(number);
    return text;
}

FitOutcome KoeffizientenPD(const FitInput &input)
{
    if (input.Funktion < 0 || input.Funktion > 2) {
        FitOutcome outcome = storedOutcome(input.coefficientFields, input.Funktion);
        outcome.status = FitStatus::UnknownFunction;
        return outcome;
    }
    // Bounds the per-kelvin rising check; NaN is refused as well.
    if (!(input.maxtempinnen <= MaxTempInnenLimit))
        return refused(FitStatus::MaxTempTooHigh, {MsgInnentemperaturGrenzen}, input);
    if (input.Direkteingabe)
        return directInput(input);
    if (!allFinite(input))
        return refused(FitStatus::FitFailed, {MsgKoeffizientenFehler}, input);
    switch (input.Funktion) {
    case 0:
        return fitConstant(input);
    case 1:
        return fitCubic(input);
    default:
        return fitExponential(input);
    }
}

} // namespace quilora
