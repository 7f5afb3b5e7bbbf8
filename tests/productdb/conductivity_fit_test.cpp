#include "engine/Conductivity.h"
#include "engine/NumberText.h"
#include "productdb/CoefficientText.h"
#include "productdb/ConductivityFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quilora {
namespace {

using Coefficients = std::array<double, 4>;

FitInput pointsInput(std::int32_t funktion, Coefficients T, Coefficients lambda,
                     double maxtempinnen)
{
    FitInput input;
    input.Funktion = funktion;
    input.Mitteltemp = T;
    input.Wltf = lambda;
    input.maxtempinnen = maxtempinnen;
    // What the fields showed before the fit; a refused fit must leave them so.
    input.coefficientFields = {"1.1", "2.2", "3.3", "4.4"};
    return input;
}

FitInput typedInput(std::int32_t funktion, std::array<std::string, 4> fields, double maxtempinnen)
{
    FitInput input;
    input.Funktion = funktion;
    input.Mitteltemp = {0, 50, 100, 150};
    input.Wltf = {0.03, 0.035, 0.04, 0.045};
    input.maxtempinnen = maxtempinnen;
    input.Direkteingabe = true;
    input.coefficientFields = std::move(fields);
    return input;
}

double cubic(const Coefficients &K, double t)
{
    return K[0] + t * (K[1] + t * (K[2] + t * K[3]));
}

const std::array<std::string, 4> ZeroFields = {"0", "0", "0", "0"};
const std::array<std::string, 4> FormerFields = {"1.1", "2.2", "3.3", "4.4"};

// --- coefficient text ----------------------------------------------------------------------

TEST(CoefficientTextTest, TwentyThreeCharactersWithFourExponentDigits)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0315, " 3.15000000000000E-0002"},
        {0.03, " 3.00000000000000E-0002"},
        {-1.5e-7, "-1.50000000000000E-0007"},
        {1234.5, " 1.23450000000000E+0003"},
        {1, " 1.00000000000000E+0000"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {2.5e-300, " 2.50000000000000E-0300"},
        {1.0 / 3, " 3.33333333333333E-0001"},
        {2.0 / 3, " 6.66666666666667E-0001"}, // rounded, not cut
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(coefficientText(c.value), c.text);
        EXPECT_EQ(coefficientText(c.value).size(), 23u);
    }
}

// --- the cubic -----------------------------------------------------------------------------

TEST(PolynomInterpolationPDTest, PassesThroughItsPointsAndRefusesDisorder)
{
    const Coefficients T = {0, 50, 100, 200};
    const Coefficients lambda = {0.030, 0.034, 0.040, 0.060};
    const CubicFit fit = PolynomInterpolationPD(T, lambda);
    ASSERT_EQ(fit.status, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(cubic(fit.K, T[i]), lambda[i], 1e-15) << T[i];
    // Divided differences of these points: c3 = 2/3·10⁻⁹ is the cubic's leading coefficient.
    EXPECT_NEAR(fit.K[3], 2.0 / 3 * 1e-9, 1e-22);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Coefficients &bad : {Coefficients{0, 50, 50, 100}, Coefficients{0, 100, 50, 200},
                                    Coefficients{nan, 50, 100, 200}}) {
        EXPECT_EQ(PolynomInterpolationPD(bad, lambda).status, 1);
    }
}

// --- the whole fit: status, notices and what the row keeps --------------------------------

struct FitCase {
    const char *name;
    FitInput input;
    FitStatus status;
    std::vector<Notice> notices;
    bool rowKeepsFormerValues;
};

TEST(KoeffizientenPDTest, StatusNoticesAndWhatTheRowKeeps)
{
    const Coefficients rising = {0.030, 0.034, 0.040, 0.060};
    const Coefficients upAndDown = {0.030, 0.040, 0.045, 0.040}; // falls from about 127 °C
    const FitCase cases[] = {
        {"cubic rises to 250",
         pointsInput(1, {0, 50, 100, 200}, rising, 250),
         FitStatus::Stored,
         {},
         false},
        {"cubic with duplicate temperature",
         pointsInput(1, {0, 50, 50, 100}, rising, 250),
         FitStatus::FitFailed,
         {{91}},
         true},
        {"cubic checked below its fall",
         pointsInput(1, {0, 50, 100, 150}, upAndDown, 110),
         FitStatus::Stored,
         {},
         false},
        {"cubic falls",
         pointsInput(1, {0, 50, 100, 150}, upAndDown, 150),
         FitStatus::NotRising,
         {{88}, {89}},
         false},
        {"exponential through two pairs",
         pointsInput(2, {0, 100, 0, 0}, {0.03, 0.045, 0, 0}, 250),
         FitStatus::Stored,
         {},
         false},
        {"exponential first temperature 10",
         pointsInput(2, {10, 100, 200, 300}, {0.03, 0.04, 0.05, 0.06}, 250),
         FitStatus::FitFailed,
         {{91, 87}},
         true},
        {"exponential temperatures not ascending",
         pointsInput(2, {0, 100, 50, 200}, {0.03, 0.04, 0.05, 0.06}, 250),
         FitStatus::FitFailed,
         {{91, 86}},
         true},
        {"exponential spread 0.0005 no b near enough",
         pointsInput(2, {0, 100, 200, 0},
                     {0.03, 0.03 * std::pow(10, 0.15), 0.03 * std::pow(10, 0.4), 0}, 250),
         FitStatus::FitFailed,
         {{91, 98}},
         true},
        {"exponential falling",
         pointsInput(2, {0, 100, 0, 0}, {0.040, 0.035, 0, 0}, 200),
         FitStatus::NotRising,
         {{92}},
         false},
        {"exponential falling, maxtempinnen 0",
         pointsInput(2, {0, 100, 0, 0}, {0.040, 0.035, 0, 0}, 0),
         FitStatus::NotRising,
         {{92}},
         false},
        {"exponential constant",
         pointsInput(2, {0, 100, 0, 0}, {0.04, 0.04, 0, 0}, -10),
         FitStatus::NotRising,
         {{92}},
         false},
        {"exponential second temperature not above 0",
         pointsInput(2, {0, -5, 100, 200}, {0.03, 0.04, 0.05, 0.06}, 250),
         FitStatus::TooFewPairs,
         {{90}},
         true},
        {"exponential second conductivity 0",
         pointsInput(2, {0, 50, 100, 200}, {0.03, 0, 0.05, 0.06}, 250),
         FitStatus::TooFewPairs,
         {{90}},
         true},
        {"exponential first temperature -100",
         pointsInput(2, {-100, 50, 100, 200}, {0.03, 0.04, 0.05, 0.06}, 250),
         FitStatus::TooFewPairs,
         {{90}},
         true},
        {"constant",
         pointsInput(0, {10, 0, 0, 0}, {0.035, 0, 0, 0}, 250),
         FitStatus::Stored,
         {},
         false},
        {"function 3",
         pointsInput(3, {0, 0, 0, 0}, {0, 0, 0, 0}, 250),
         FitStatus::UnknownFunction,
         {},
         false},
        {"maxtempinnen 1500 is the limit",
         pointsInput(1, {0, 50, 100, 200}, rising, 1500),
         FitStatus::Stored,
         {},
         false},
        {"maxtempinnen 1500.5 cubic",
         pointsInput(1, {0, 50, 100, 200}, rising, 1500.5),
         FitStatus::MaxTempTooHigh,
         {{18}},
         true},
        {"maxtempinnen 1e9 exponential",
         pointsInput(2, {0, 100, 0, 0}, {0.03, 0.045, 0, 0}, 1e9),
         FitStatus::MaxTempTooHigh,
         {{18}},
         true},
        {"maxtempinnen 1e9 constant",
         pointsInput(0, {10, 0, 0, 0}, {0.035, 0, 0, 0}, 1e9),
         FitStatus::MaxTempTooHigh,
         {{18}},
         true},
        {"maxtempinnen 1e9 direct",
         typedInput(1, {"0.03", "0.0001", "0", "0"}, 1e9),
         FitStatus::MaxTempTooHigh,
         {{18}},
         true},
        {"maxtempinnen NaN",
         pointsInput(1, {0, 50, 100, 200}, rising, std::numeric_limits<double>::quiet_NaN()),
         FitStatus::MaxTempTooHigh,
         {{18}},
         true},
        {"direct cubic, maxtempinnen -1, no check",
         typedInput(1, {"0.05", "-0.01", "0", "0"}, -1),
         FitStatus::Stored,
         {},
         false},
        {"direct cubic falling",
         typedInput(1, {"0.05", "-0.0001", "0", "0"}, 10),
         FitStatus::NotRising,
         {{88}, {89}},
         false},
        {"direct exponential",
         typedInput(2, {"0.03", "0.002", "7", "7"}, 250),
         FitStatus::Stored,
         {},
         false},
        {"direct exponential b negative",
         typedInput(2, {"0.03", "-0.002", "0", "0"}, 250),
         FitStatus::NotRising,
         {{92}},
         false},
        {"direct exponential a 0, maxtempinnen -1",
         typedInput(2, {"0", "0.002", "0", "0"}, -1),
         FitStatus::NotRising,
         {{92}},
         false},
        {"direct constant",
         typedInput(0, {"0.035", "9", "9", "9"}, 250),
         FitStatus::Stored,
         {},
         false},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const FitOutcome outcome = KoeffizientenPD(c.input);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.notices, c.notices);
        EXPECT_EQ(!outcome.K.has_value(), c.rowKeepsFormerValues);
        if (c.rowKeepsFormerValues) {
            EXPECT_EQ(outcome.coefficientFields, c.input.coefficientFields);
        }
        if (c.status == FitStatus::NotRising) {
            EXPECT_EQ(*outcome.K, Coefficients{});
            EXPECT_EQ(outcome.coefficientFields, ZeroFields);
        }
        EXPECT_EQ(outcome.clearSupportPoints, c.input.Direkteingabe && !c.rowKeepsFormerValues);
    }
}

// --- the numbers of a fit ----------------------------------------------------------------

TEST(KoeffizientenPDTest, CubicReproducesItsFourPointsFromWhatTheFieldsShow)
{
    const Coefficients T = {0, 50, 100, 200};
    const Coefficients lambda = {0.030, 0.034, 0.040, 0.060};
    const FitOutcome outcome = KoeffizientenPD(pointsInput(1, T, lambda, 250));
    ASSERT_TRUE(outcome.K);
    EXPECT_EQ((*outcome.K)[0], 0.03);
    EXPECT_EQ(outcome.coefficientFields[0], " 3.00000000000000E-0002");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outcome.coefficientFields[i].size(), 23u);
        // The row stores what the field shows.
        EXPECT_EQ((*outcome.K)[i], readNumber(outcome.coefficientFields[i]));
        EXPECT_NEAR(cubic(*outcome.K, T[i]), lambda[i], 1e-13) << T[i];
    }
    EXPECT_FALSE(outcome.Wltf1);
}

TEST(KoeffizientenPDTest, ToleranceOfTheCheckAppliesOnlyToFittedCubics)
{
    // λ = 0.030 - 0.000051·T + 0.000001·T² falls by 0.00005 from 0 °C to 1 °C, then rises.
    const auto lambdaAt = [](double t) { return 0.030 - 0.000051 * t + 0.000001 * t * t; };
    const Coefficients T = {0, 50, 100, 150};
    const Coefficients lambda = {lambdaAt(0), lambdaAt(50), lambdaAt(100), lambdaAt(150)};
    const FitOutcome fitted = KoeffizientenPD(pointsInput(1, T, lambda, 200));
    EXPECT_EQ(fitted.status, FitStatus::Stored);
    ASSERT_TRUE(fitted.K);
    EXPECT_NEAR((*fitted.K)[1], -0.000051, 1e-15);
    EXPECT_NEAR((*fitted.K)[2], 0.000001, 1e-15);

    const FitOutcome typed =
        KoeffizientenPD(typedInput(1, {"0.030", "-0.000051", "0.000001", "0"}, 200));
    EXPECT_EQ(typed.status, FitStatus::NotRising);
    EXPECT_EQ(typed.notices, (std::vector<Notice>{{88}, {89}}));
}

TEST(KoeffizientenPDTest, DirectInputIsStoredAsTyped)
{
    const FitOutcome cubicTyped =
        KoeffizientenPD(typedInput(1, {"0.05", "-0.01", "1E-5", "2.5e-9"}, -1));
    EXPECT_EQ(*cubicTyped.K, (Coefficients{0.05, -0.01, 1e-5, 2.5e-9}));
    EXPECT_EQ(cubicTyped.coefficientFields,
              (std::array<std::string, 4>{"0.05", "-0.01", "1E-5", "2.5e-9"}));
    EXPECT_TRUE(cubicTyped.clearSupportPoints);
    EXPECT_FALSE(cubicTyped.Wltf1);

    const FitOutcome constant = KoeffizientenPD(typedInput(0, {"0.035", "9", "9", "9"}, 250));
    EXPECT_EQ(*constant.K, (Coefficients{0.035, 0, 0, 0}));
    EXPECT_EQ(constant.Wltf1, 0.035);
    EXPECT_EQ(constant.coefficientFields, (std::array<std::string, 4>{"0.035", "0", "0", "0"}));

    const FitOutcome exponential = KoeffizientenPD(typedInput(2, {"0.03", "0.002", "7", "7"}, 250));
    EXPECT_EQ(*exponential.K, (Coefficients{0.03, 0.002, 0, 0}));
    EXPECT_EQ(exponential.coefficientFields,
              (std::array<std::string, 4>{"0.03", "0.002", "0", "0"}));
}

TEST(KoeffizientenPDTest, ConstantFromTheFirstPoint)
{
    const FitOutcome outcome =
        KoeffizientenPD(pointsInput(0, {10, 20, 30, 40}, {0.035, 0.5, 0.6, 0.7}, 250));
    EXPECT_EQ(*outcome.K, (Coefficients{0.035, 0, 0, 0}));
    EXPECT_EQ(outcome.coefficientFields,
              (std::array<std::string, 4>{" 3.50000000000000E-0002", "0", "0", "0"}));
    EXPECT_FALSE(outcome.clearSupportPoints);
    EXPECT_FALSE(outcome.Wltf1);
}

TEST(KoeffizientenPDTest, UnknownFunctionStoresTheFieldsAsTheyStand)
{
    const FitOutcome outcome =
        KoeffizientenPD(pointsInput(3, {0, 50, 100, 200}, {0.03, 0.034, 0.04, 0.06}, 250));
    EXPECT_EQ(outcome.coefficientFields, FormerFields);
    EXPECT_EQ(*outcome.K, (Coefficients{1.1, 2.2, 3.3, 4.4}));
    EXPECT_TRUE(outcome.notices.empty());
}

TEST(KoeffizientenPDTest, ExponentialThroughTwoPairsIsExact)
{
    const FitOutcome outcome =
        KoeffizientenPD(pointsInput(2, {0, 100, 0, 0}, {0.030, 0.045, 0, 0}, 250));
    ASSERT_TRUE(outcome.K);
    const auto [a, b, K3, K4] = *outcome.K;
    EXPECT_EQ(a, 0.03);
    // 0.030·10^(100·b) = 0.045.
    EXPECT_NEAR(b, std::log10(1.5) / 100, 1e-17);
    EXPECT_NEAR(a * std::pow(10, 100 * b), 0.045, 1e-15);
    EXPECT_EQ(K3, 0);
    EXPECT_EQ(K4, 0);
    EXPECT_EQ(outcome.coefficientFields[0], " 3.00000000000000E-0002");
    EXPECT_EQ(outcome.coefficientFields[2], "0");
    EXPECT_EQ(outcome.coefficientFields[3], "0");
}

TEST(ExponentialKoeffPDTest, PairsOnOneCurveNeedNoScan)
{
    const double T[] = {0, 50, 100};
    const double lambda[] = {0.03, 0.03 * std::pow(10, 0.1), 0.03 * std::pow(10, 0.2)};
    const ExponentialFit fit = ExponentialKoeffPD(T, lambda);
    EXPECT_EQ(fit.status, 0);
    EXPECT_EQ(fit.message, 0);
    EXPECT_EQ(fit.a, 0.03);
    // Without a scan b is the smaller of the two estimates, not a grid point above it.
    const double b1 = std::log10(lambda[1] / 0.03) / 50;
    const double b2 = std::log10(lambda[2] / 0.03) / 100;
    EXPECT_EQ(fit.b, std::min(b1, b2));
    EXPECT_NEAR(fit.b, 0.002, 1e-15);
}

TEST(ExponentialKoeffPDTest, ScanFindsTheBestBetweenSpreadEstimates)
{
    // Estimates b1 = 0.0020 and b2 = 0.0025 spread by 0.0005: a scan in 1000 steps.
    const double T[] = {0, 10, 20};
    const double lambda[] = {0.03, 0.03 * std::pow(10, 10 * 0.002),
                             0.03 * std::pow(10, 20 * 0.0025)};
    const ExponentialFit fit = ExponentialKoeffPD(T, lambda);
    ASSERT_EQ(fit.status, 0);
    const auto error = [&](double b) {
        return std::fabs(std::pow(10, 10 * (b - 0.002)) - 1) +
               std::fabs(std::pow(10, 20 * (b - 0.0025)) - 1);
    };
    EXPECT_LE(error(fit.b), 0.05);
    // The summed relative error falls all the way to b2, so the best grid point lies
    // within one step of it; a finer search finds nothing better by more than a step's worth.
    EXPECT_NEAR(fit.b, 0.0025, 0.0005 / 1000 + 1e-12);
    double best = 1;
    for (int i = 0; i <= 100000; ++i)
        best = std::min(best, error(0.002 + 0.0005 * i / 100000));
    EXPECT_LE(error(fit.b) - best, 1e-4);
}

TEST(ExponentialKoeffPDTest, StatusAndMessageOfEachFailure)
{
    const struct {
        std::vector<double> T, lambda;
        std::int32_t status;
        int message;
    } cases[] = {
        {{1e-5, 50}, {0.03, 0.04}, 1, 87},
        {{0, 50, 50}, {0.03, 0.04, 0.05}, 2, 86},
        {{0, 100, 200}, {0.03, 0.03 * std::pow(10, 0.15), 0.03 * std::pow(10, 0.4)}, 3, 98},
        {{0, 50}, {0.03, 0.0}, 3, 98}, // no finite estimate of b
    };
    for (const auto &c : cases) {
        const ExponentialFit fit = ExponentialKoeffPD(c.T, c.lambda);
        EXPECT_EQ(fit.status, c.status);
        EXPECT_EQ(fit.message, c.message);
    }
    // Within a millionth of a kelvin the first temperature counts as 0 °C.
    EXPECT_EQ(
        ExponentialKoeffPD(std::vector<double>{1e-7, 50}, std::vector<double>{0.03, 0.04}).status,
        0);
}

// --- the exponential in the engine's form --------------------------------------------------

TEST(ExponentialForEngineTest, EngineEvaluatesTheStoredDecimalForm)
{
    const double a = 0.03;
    const double b = 0.002;
    const std::optional<EngineExponential> converted = exponentialForEngine(a, b);
    ASSERT_TRUE(converted);

    LayerArray layers{};
    LayerArray record{};
    layers[1].Fkt = FktExponentiell;
    layers[1].koeff1 = converted->koeff1;
    layers[1].koeff2 = converted->koeff2;
    record[1].fgesWB.fges = 1;
    std::int32_t retcode = 0;
    RetCommentArray RetComment{};
    std::int32_t warncount = 0;
    WarningArray warning{};
    const auto engineMean = [&](double t1, double t2) {
        double lambda = -1;
        conductivity(Geometry::Wand, layers, 1, t1, t2, lambda,
                     {retcode, RetComment, warncount, warning}, record);
        EXPECT_EQ(retcode, 0);
        return lambda;
    };
    // Integral mean of a·10^(b·T) between t1 and t2, in closed form.
    const auto integralMean = [&](double t1, double t2) {
        return a * (std::pow(10, b * t2) - std::pow(10, b * t1)) / (b * std::log(10) * (t2 - t1));
    };
    EXPECT_NEAR(engineMean(200, 50), integralMean(50, 200), 1e-14);
    EXPECT_NEAR(engineMean(-50, 400), integralMean(-50, 400), 1e-14);
    // Over a narrow interval the mean is λ at its middle.
    EXPECT_NEAR(engineMean(100.0005, 99.9995), a * std::pow(10, b * 100), 1e-9);

    // A row zeroed by a failed check has no exponential to transfer.
    EXPECT_FALSE(exponentialForEngine(0, 0));
    EXPECT_FALSE(exponentialForEngine(-0.03, 0.002));
}

// --- notice texts -------------------------------------------------------------------------

struct TableTexts : MessageTexts {
    std::string text(int number) const override
    {
        switch (number) {
        case 91:
            return "Fehler bei Koeffizienten-Berechnung! ";
        case 87:
            return "Die erste Temperatur muß 0°C sein!";
        default:
            return "?";
        }
    }
};

TEST(NoticeTextTest, MessagesOfOneNoticeAreJoinedDirectly)
{
    EXPECT_EQ(noticeText({91, 87}, TableTexts{}),
              "Fehler bei Koeffizienten-Berechnung! Die erste Temperatur muß 0°C sein!");
    EXPECT_EQ(noticeText({}, TableTexts{}), "");
}

} // namespace
} // namespace quilora
