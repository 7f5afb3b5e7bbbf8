#include "EngineFakes.h"
#include "engine/Conductivity.h"
#include "engine/DewPoint.h"
#include "engine/FaceDimensions.h"
#include "engine/LimitTemperatures.h"
#include "engine/SurfaceCoefficients.h"
#include "engine/VapourPressure.h"
#include "engine/WarningList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilora {
namespace {

// Status values of one kernel call.
struct StatusFixture : ::testing::Test {
    std::int32_t retcode = 0;
    RetCommentArray RetComment{};
    std::int32_t warncount = 0;
    WarningArray warning{};
    CalcStatus status() { return {retcode, RetComment, warncount, warning}; }
    bool hasWarning(std::int32_t code, std::int32_t comment) const
    {
        for (int i = 1; i <= warncount; ++i) {
            if (warning[i].code == code && warning[i].comment == comment)
                return true;
        }
        return false;
    }
};

// --- saturation pressure and dew points -------------------------------------------------

TEST(VapourPressureTest, FormulasAndTheirBoundaries)
{
    EXPECT_NEAR(Dampfdruck(20), 288.68 * std::pow(1.298, 8.02), 1e-9);
    EXPECT_DOUBLE_EQ(Dampfdruck(0), 4.689 * std::pow(1.486, 12.3));
    // The cubic takes over at exactly 30 °C, a step below the power law's 4240.18 Pa.
    EXPECT_NEAR(Dampfdruck(30), 4175.13, 0.005);
    EXPECT_NEAR(288.68 * std::pow(1.398, 8.02), 4240.18, 0.01);
    double viaEntry = 0;
    Dampfdruck_K(30, viaEntry);
    EXPECT_EQ(viaEntry, Dampfdruck(30));
}

// Published saturation pressures over water and ice (Magnus-type tables): 611.2 Pa at
// 0 °C, 2339 Pa at 20 °C, 7384 Pa at 40 °C, 47416 Pa at 80 °C.
TEST(VapourPressureTest, AgreesWithPublishedTableWithinTwoPercent)
{
    struct Row {
        double t, p;
    };
    for (const Row row : {Row{0, 611.2}, Row{20, 2339}, Row{40, 7384}, Row{80, 47416}}) {
        EXPECT_NEAR(Dampfdruck(row.t), row.p, 0.02 * row.p) << row.t;
    }
}

TEST(VapourPressureTest, DeepColdGivesZeroNotANumber)
{
    EXPECT_GT(Dampfdruck(-148), 0);
    EXPECT_EQ(Dampfdruck(-150), 0);
    EXPECT_EQ(Dampfdruck(-273.15), 0);
}

struct DewCase {
    double t, humidity;
    double ambient, pipeInner; // scanned up
    double ductInner;          // scanned down; NAN: error 27
};

class DewPointTest : public StatusFixture, public ::testing::WithParamInterface<DewCase> {};

TEST_P(DewPointTest, WholeDegreeScans)
{
    const DewCase c = GetParam();
    double result = -999;
    ErmittlungTaupunkttemperatur_W(c.t, c.humidity, result, retcode, RetComment, warncount,
                                   warning);
    EXPECT_EQ(retcode, 0);
    EXPECT_EQ(result, c.ambient);
    ErmittlungTaupunkttemperaturinnen_R(c.t, c.humidity, result, retcode, RetComment, warncount,
                                        warning);
    EXPECT_EQ(result, c.pipeInner);
    RetComment[27] = 5;
    ErmittlungTaupunkttemperaturinnen_K(c.t, c.humidity, result, retcode, RetComment, warncount,
                                        warning);
    if (std::isnan(c.ductInner)) {
        EXPECT_EQ(retcode, FehlerTauwasser);
        EXPECT_EQ(RetComment[27], 0);
    } else {
        EXPECT_EQ(retcode, 0);
        EXPECT_EQ(result, c.ductInner);
    }
}

// Air at 20 °C, 50 %: true dew point about 9.3 °C. Saturated air lies exactly on its own
// pressure, so the scans give the next step up and down.
INSTANTIATE_TEST_SUITE_P(Table, DewPointTest,
                         ::testing::Values(DewCase{20, 50, 10, 10, 9}, DewCase{20, 100, 21, 21, 19},
                                           DewCase{20, 0, -50, -50, NAN},
                                           DewCase{-60, 50, -50, -50, NAN}));

// --- surface coefficients ----------------------------------------------------------------

TEST(InnerCoefficientTest, PecletFormulaAndMissingData)
{
    // Water: 1 m/s in a 0.1 m pipe.
    const double pe = 1.0 * 0.1 * 1000 * 4.19 * 1000 / 0.6;
    EXPECT_NEAR(innerCoefficient(0.1, 1.0, 1000, 4.19, 0.6), 0.04 * std::pow(pe, 0.75) / 0.1 * 0.6,
                1e-9);
    EXPECT_EQ(innerCoefficient(0, 1.0, 1000, 4.19, 0.6), 0);
    EXPECT_EQ(innerCoefficient(0.1, 1.0, 1000, 4.19, 0), 0);
}

double radiationBelow200(double ts, double ta, double eps)
{
    const double mean = (273.15 + (ts + ta) / 2) / 100;
    return 0.04 * mean * mean * mean * eps * 5.67;
}

struct OuterCase {
    const char *name;
    Geometry geometry;
    std::int32_t code;
    double diameter, length, wind, ts;
    double expected;       // NAN: the given coefficient stays
    std::int32_t warnCode; // 0: none
    std::int32_t error;
};

class OuterCoefficientTest : public StatusFixture,
                             public ::testing::WithParamInterface<OuterCase> {};

TEST_P(OuterCoefficientTest, ByLayingCode)
{
    const OuterCase c = GetParam();
    Ummantelung mantel{};
    mantel.CStrahlung = 4.0;
    mantel.Strahlungskoeff = 0.9;
    double alpha = 77.7; // the given coefficient
    outerCoefficient({c.geometry, c.diameter, c.length}, mantel, c.ts, 20, c.code, c.wind, alpha,
                     status());
    EXPECT_EQ(retcode, c.error);
    if (std::isnan(c.expected)) {
        EXPECT_EQ(alpha, 77.7);
    } else {
        EXPECT_NEAR(alpha, c.expected, 1e-9 * c.expected);
    }
    EXPECT_EQ(warncount, c.warnCode ? 1 : 0);
    if (c.warnCode) {
        EXPECT_TRUE(hasWarning(c.warnCode, 0));
    }
}

const double rad40 = radiationBelow200(40, 20, 0.9);

INSTANTIATE_TEST_SUITE_P(
    Table, OuterCoefficientTest,
    ::testing::Values(
        OuterCase{"pipe1", Geometry::Rohr, 1, 0.1, 0, 0, 40, 4 + 0.1 + 0.09 * 20, 0, 0},
        OuterCase{"pipe4narrow", Geometry::Rohr, 4, 0.1, 0, 0, 40, 4 - 0.1 + 0.05 * 20, 4, 0},
        OuterCase{"pipe4", Geometry::Rohr, 4, 0.5, 0, 0, 40, 4 - 0.1 + 0.05 * 20, 0, 0},
        OuterCase{"pipe2small", Geometry::Rohr, 2, 0.1, 0, 0, 40,
                  1.32 * std::pow(20 / 0.1, 0.25) + rad40, 0, 0},
        OuterCase{"pipe2large", Geometry::Rohr, 2, 1.0, 0, 0, 40, 1.74 * std::cbrt(20.0) + rad40, 0,
                  0},
        OuterCase{"pipe5", Geometry::Rohr, 5, 0.1, 0, 0, 40,
                  1.25 * std::pow(20 / 0.1, 0.25) + rad40, 0, 0},
        OuterCase{"pipe3", Geometry::Rohr, 3, 0.1, 0, 5, 40,
                  8.9 * std::pow(5.0, 0.9) / std::pow(0.1, 0.1) + rad40, 0, 0},
        OuterCase{"pipe6calm", Geometry::Rohr, 6, 0.1, 0, 0.5, 40,
                  8.9 * std::pow(0.5, 0.9) / std::pow(0.1, 0.1) + rad40, WarnWind, 0},
        OuterCase{"pipe6still", Geometry::Rohr, 6, 0.001, 0, 2, 40,
                  0.0081 / 0.001 + 3.141593 * std::sqrt(2 / 0.001) + rad40, 0, 0},
        OuterCase{"pipe7", Geometry::Rohr, 7, 0.1, 0, 0, 40, NAN, 0, 0},
        OuterCase{"pipe8", Geometry::Rohr, 8, 0.1, 0, 0, 40, NAN, 0, FehlerVerlegung},
        OuterCase{"pipe0", Geometry::Rohr, 0, 0.1, 0, 0, 40, NAN, 0, FehlerVerlegung},
        OuterCase{"pipeHot", Geometry::Rohr, 2, 1.0, 0, 0, 300,
                  1.74 * std::cbrt(280.0) +
                      std::fabs((std::pow(5.7315, 4) - std::pow(2.9315, 4)) / 280) * 0.9 * 5.67,
                  0, 0},
        OuterCase{"wall4", Geometry::Wand, 4, 0, 2, 0, 40, NAN, WarnNaeherung, 0},
        OuterCase{"wall8", Geometry::Wand, 8, 0, 2, 0, 40, NAN, 0, 0},
        OuterCase{"wall9", Geometry::Wand, 9, 0, 2, 0, 40, NAN, 0, FehlerVerlegung},
        OuterCase{"wall6", Geometry::Wand, 6, 0, 2, 0, 40, 1.74 * std::cbrt(20.0) + rad40, 0, 0},
        OuterCase{"wall7calm", Geometry::Wand, 7, 0, 2, 1, 40, 3.96 * std::sqrt(0.5) + rad40, 0, 0},
        OuterCase{"wall3", Geometry::Wand, 3, 0, 2, 5, 40, 5.76 * std::pow(625 / 2.0, 0.2) + rad40,
                  0, 0},
        OuterCase{"sphere4", Geometry::Sphaere, 4, 0, 2, 0, 40, NAN, WarnNaeherung, 0},
        OuterCase{"duct5slender", Geometry::Kanal, 5, 0.1, 2, 0, 40,
                  1.25 * std::pow(20 / 0.1, 0.25) + rad40, 0, 0},
        OuterCase{"duct5wide", Geometry::Kanal, 5, 0.3, 2, 0, 40, 1.74 * std::cbrt(20.0) + rad40, 0,
                  0},
        OuterCase{"duct4", Geometry::Kanal, 4, 0.1, 2, 0, 40, 4 - 0.1 + 0.05 * 20, WarnNaeherung,
                  0},
        // A dimension not above 0 or a negative wind is refused in every convection branch.
        OuterCase{"pipe2zero", Geometry::Rohr, 2, 0, 0, 0, 40, NAN, 0, FehlerLaenge},
        OuterCase{"pipe5zero", Geometry::Rohr, 5, 0, 0, 0, 40, NAN, 0, FehlerLaenge},
        OuterCase{"pipe3zero", Geometry::Rohr, 3, 0, 0, 5, 40, NAN, 0, FehlerLaenge},
        OuterCase{"pipe3negativeWind", Geometry::Rohr, 3, 0.1, 0, -2, 40, NAN, 0, FehlerLaenge},
        OuterCase{"wall2zero", Geometry::Wand, 2, 0, 0, 0, 40, NAN, 0, FehlerLaenge},
        OuterCase{"wall7negative", Geometry::Wand, 7, 0, -1, 5, 40, NAN, 0, FehlerLaenge},
        OuterCase{"duct6zero", Geometry::Kanal, 6, 0, 2, 0, 40, NAN, 0, FehlerLaenge},
        OuterCase{"duct3zeroLength", Geometry::Kanal, 3, 0.5, 0, 5, 40, NAN, 0, FehlerLaenge}),
    [](const ::testing::TestParamInfo<OuterCase> &info) { return std::string(info.param.name); });

TEST_F(StatusFixture, DuctTakesItsDiameterFromTheStackItIsGiven)
{
    LayerArray layers{};
    ThicknessArray thickness{};
    thickness[1] = 0.1;
    DiameterArray dicke{};
    double daemmdicke = 0;
    Ummantelung mantel{};
    mantel.CStrahlung = 4.0;
    mantel.Strahlungskoeff = 0.9;
    double bare = 0, insulated = 0;
    ErmittlungAlphaAussen_K(0.1, 2, 1, mantel, 40, 20, 5, 0, bare, 0, retcode, RetComment,
                            warncount, warning, 0, layers, thickness, dicke, daemmdicke);
    ErmittlungAlphaAussen_K(0.1, 2, 1, mantel, 40, 20, 5, 0, insulated, 0, retcode, RetComment,
                            warncount, warning, 1, layers, thickness, dicke, daemmdicke);
    EXPECT_NEAR(bare, 1.25 * std::pow(200.0, 0.25) + rad40, 1e-9);
    EXPECT_NEAR(insulated, 1.74 * std::cbrt(20.0) + rad40, 1e-9);
    EXPECT_NEAR(dicke[1], 0.3, 1e-12);
    EXPECT_NEAR(daemmdicke, 0.1, 1e-12);
}

// --- conductivity --------------------------------------------------------------------------

class ConductivityTest : public StatusFixture {
protected:
    LayerArray layers{};
    LayerArray record{};
    double lambda = 0;

    void compute(Geometry geometry, double t1, double t2)
    {
        lambda = -1;
        conductivity(geometry, layers, 1, t1, t2, lambda, status(), record);
    }
};

TEST_F(ConductivityTest, CubicMeanIsTheExactIntegralMean)
{
    layers[1].Fkt = FktPolynom;
    layers[1].koeff1 = 0.03;
    layers[1].koeff2 = 1e-4;
    layers[1].koeff3 = 1e-6;
    layers[1].koeff4 = 1e-9;
    record[1].fgesWB.fges = 1;
    compute(Geometry::Rohr, 200, 50);
    EXPECT_EQ(retcode, 0);
    EXPECT_NEAR(lambda, 0.06265625, 1e-12);
    compute(Geometry::Wand, 50, 200); // either direction of flow
    EXPECT_NEAR(lambda, 0.06265625, 1e-12);
}

double simpsonMean(double (*f)(double), double a, double b)
{
    const int n = 2000;
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 ? 4 : 2) * f(a + i * h);
    return sum * h / 3 / (b - a);
}

TEST_F(ConductivityTest, ExponentialMeanAndItsConstantLimit)
{
    layers[1].Fkt = FktExponentiell;
    layers[1].koeff1 = std::log(0.03);
    layers[1].koeff2 = 0.004;
    record[1].fgesWB.fges = 1;
    compute(Geometry::Kanal, 250, 10);
    const double expected =
        simpsonMean([](double t) { return std::exp(std::log(0.03) + 0.004 * t); }, 10, 250);
    EXPECT_NEAR(lambda, expected, 1e-10);

    layers[1].koeff2 = 0;
    compute(Geometry::Kanal, 250, 10);
    EXPECT_EQ(retcode, 0);
    EXPECT_NEAR(lambda, 0.03, 1e-15);
}

TEST_F(ConductivityTest, FactorAndSurchargeComeFromTheComponentRecord)
{
    layers[1].Fkt = FktKonstant;
    layers[1].koeff1 = 0.009;
    layers[1].fgesWB.fges = 5; // the layer array's copy is not used
    record[1].fgesWB.fges = 1.2;
    compute(Geometry::Sphaere, 100, 50);
    EXPECT_NEAR(lambda, 0.0108, 1e-15);
    EXPECT_TRUE(hasWarning(WarnLambdaKlein, 1)); // judged before the factor

    layers[1].koeff1 = 0.04;
    record[1].fgesWB.fges = 0;
    record[1].RegelWBSumme = 0.002;
    compute(Geometry::Wand, 100, 50);
    EXPECT_NEAR(lambda, 0.042, 1e-15);
    EXPECT_EQ(record[1].fgesWB.fges, 1.0);
}

TEST_F(ConductivityTest, EqualFacesAndUnknownFunctions)
{
    layers[1].Fkt = FktKonstant;
    layers[1].koeff1 = 0.04;
    record[1].fgesWB.fges = 1;
    compute(Geometry::Rohr, 60, 60);
    EXPECT_EQ(retcode, 0); // the pipe lets a constant through
    EXPECT_NEAR(lambda, 0.04, 1e-15);
    compute(Geometry::Wand, 60, 60 + 4e-5);
    EXPECT_EQ(retcode, FehlerTemperaturdifferenz);
    EXPECT_EQ(RetComment[20], 1);
    layers[1].Fkt = FktPolynom;
    compute(Geometry::Rohr, 60, 60);
    EXPECT_EQ(retcode, FehlerTemperaturdifferenz);
    layers[1].Fkt = 5;
    compute(Geometry::Rohr, 80, 60);
    EXPECT_EQ(retcode, FehlerFunktion);
    EXPECT_EQ(RetComment[3], 1);
}

// --- limit temperatures, facing, pipe sections -------------------------------------------

TEST_F(StatusFixture, LimitTemperaturesSpareABuriedFacing)
{
    LayerArray layers{};
    TempArray temp{};
    for (int k = 1; k <= 2; ++k) {
        layers[k].maxTempInnen = 200;
        layers[k].maxTempAussen = 50;
    }
    layers[1].maxTempAussen = 200;
    temp[1] = 100;
    temp[2] = 60;
    temp[3] = 30;
    limitTemperatures(layers, 2, temp, status());
    EXPECT_EQ(retcode, 0);

    layers[1].maxTempAussen = 50; // face 2 at 60 °C is too hot for layer 1 ...
    limitTemperatures(layers, 2, temp, status());
    EXPECT_EQ(retcode, FehlerGrenzeAussen);
    EXPECT_EQ(RetComment[22], 1);
    layers[1].sdWert = 10; // ... unless layer 1 is a facing under layer 2
    limitTemperatures(layers, 2, temp, status());
    EXPECT_EQ(retcode, 0);
    layers[2].sdWert = 10;
    temp[3] = 50.5; // the outermost facing is checked
    Grenztemperatur_K(layers, 2, temp, 0, retcode, RetComment, warncount, warning);
    EXPECT_EQ(retcode, FehlerGrenzeAussen);
    EXPECT_EQ(RetComment[22], 2);

    temp[1] = 200.5;
    limitTemperatures(layers, 2, temp, status());
    EXPECT_EQ(retcode, FehlerGrenzeInnen);
    EXPECT_EQ(RetComment[21], 1);

    std::int32_t found = -1;
    AeussersteKaschierung_W(2, layers, found);
    EXPECT_EQ(found, 2);
    AeussersteKaschierung_W(0, layers, found);
    EXPECT_EQ(found, 0);
}

class PipeSectionTest : public StatusFixture {
protected:
    LayerArray layers{};
    ThicknessArray thickness{};
    ExistDickeArray exist{};
    DiameterArray dicke{}, effDicke{};
    double daemmdicke = 0;
    std::int32_t ergebnis = -1;

    void section(int k, double boreMm, double s)
    {
        layers[k].Preistyp = 1;
        layers[k].dInnen = boreMm;
        thickness[k] = s;
    }
    void run(int n)
    {
        Dicken_R(0.1, layers, n, thickness, daemmdicke, dicke, effDicke, retcode, RetComment,
                 warncount, warning, exist, ergebnis);
    }
};

TEST_F(PipeSectionTest, WideSectionWarnsAndNarrowSectionFails)
{
    section(1, 120, 0.03);
    run(1);
    EXPECT_EQ(retcode, 0);
    EXPECT_TRUE(hasWarning(WarnLuftanteil, 1));
    EXPECT_NEAR(dicke[1], 0.16, 1e-12);
    EXPECT_NEAR(effDicke[1], 0.18, 1e-12);

    warncount = 0;
    section(1, 99.9, 0.03);
    run(1);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(retcode, FehlerRohrschale);
    EXPECT_EQ(RetComment[24], 1);

    retcode = 0;
    section(1, 99.9995, 0.03);
    run(1);
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(retcode, 0);
    EXPECT_EQ(warncount, 0);
}

TEST_F(PipeSectionTest, OuterSectionMustFitOverWhatLiesBeneath)
{
    thickness[1] = 0.02; // plain layer: base grows to 0.14 m
    section(2, 139, 0.03);
    run(2);
    EXPECT_EQ(ergebnis, 2);
    EXPECT_EQ(retcode, FehlerRohrschale);
    EXPECT_EQ(RetComment[24], 2);
    section(2, 140, 0.03);
    retcode = 0;
    run(2);
    EXPECT_EQ(retcode, 0);
    EXPECT_NEAR(daemmdicke, 0.05, 1e-12);
}

} // namespace
} // namespace quilora
