#include "RadialSolver.h"

#include "Conductivity.h"
#include "FaceDimensions.h"
#include "LimitTemperatures.h"
#include "NumberText.h"
#include "SurfaceCoefficients.h"
#include "WarningList.h"

#include <cmath>

namespace quilora {

namespace {

constexpr double faceTolerance = 0.005; // K, summed over all faces of a pass
constexpr int passLimit = 500;
constexpr int nonConvergenceMessage = 17;

// How the geometry shapes the resistances: the face dimensions (diameters of pipe and
// sphere, running perimeters of the duct) and the resistance of a layer and the surfaces.
// Pipe and sphere keep their resistances free of the factor pi.
class RadialShape {
public:
    RadialShape(const RadialInput &in) : in_(in) {}

    DiameterArray faces{};

    double piFactor() const
    {
        return in_.geometry == Geometry::Rohr || in_.geometry == Geometry::Sphaere ? pi : 1.0;
    }

    // The duct runs its perimeter out by 8·s per layer; pipe and sphere grow by 2·s.
    void setFaces()
    {
        if (in_.geometry == Geometry::Kanal) {
            faces[0] = in_.innerDimension;
            for (int k = 1; k <= in_.Schichtanzahl; ++k)
                faces[k] = faces[k - 1] + 8 * in_.Schichtdicke[k];
        } else {
            faceDiameters(in_.innerDimension, in_.Schichtanzahl, in_.Schichtdicke, faces);
        }
    }

    // Surface terms are 1/(α·extent); 0 stands for an absent term (extent or α not > 0).
    double innerTerm(double alpha) const { return termOf(alpha * surfaceMeasure(faces[0])); }
    double outerTerm(double alpha) const
    {
        const int n = in_.Schichtanzahl;
        if (in_.geometry == Geometry::Kanal && n == 0)
            return termOf(alpha * in_.bareOuterPerimeter);
        return termOf(alpha * surfaceMeasure(faces[n]));
    }

    double layerTerm(int k, double lambda) const
    {
        const double s = in_.Schichtdicke[k];
        switch (in_.geometry) {
        case Geometry::Rohr:
            return std::log(faces[k] / faces[k - 1]) / (2 * lambda);
        case Geometry::Wand:
            return s / lambda;
        case Geometry::Kanal:
            return s / ((faces[k - 1] + 4 * s) * lambda);
        case Geometry::Sphaere:
            return (1 / faces[k - 1] - 1 / faces[k]) / (2 * lambda);
        }
        return 0;
    }

private:
    double surfaceMeasure(double face) const
    {
        switch (in_.geometry) {
        case Geometry::Rohr:
        case Geometry::Kanal:
            return face;
        case Geometry::Wand:
            return 1.0;
        case Geometry::Sphaere:
            return face * face;
        }
        return 0;
    }
    static double termOf(double denominator) { return denominator > 0 ? 1 / denominator : 0; }

    const RadialInput &in_;
};

// The bare surface takes the cladding's radiation data where given, else those of a
// plain surface.
Ummantelung bareCladding(const Ummantelung &Mantel)
{
    Ummantelung bare = Mantel;
    if (!(bare.CStrahlung > 0))
        bare.CStrahlung = 4.0;
    if (!(bare.Strahlungskoeff > 0))
        bare.Strahlungskoeff = 1.0;
    return bare;
}

void outerCoefficientAt(const RadialInput &in, const RadialShape &shape,
                        const Ummantelung &cladding, double surfaceTemp, double &AlphaAussen,
                        CalcStatus status, RadialContext &context)
{
    OuterSurface surface{in.geometry, 0, in.CharaktLaenge};
    if (in.geometry == Geometry::Rohr) {
        surface.durchmesser = shape.faces[in.Schichtanzahl];
    } else if (in.geometry == Geometry::Kanal) {
        // The duct judges its slenderness by the stack under evaluation.
        Dicken_K(in.flowDiameter, in.Schicht, in.Schichtanzahl, in.Schichtdicke, context.Daemmdicke,
                 context.dicke, status.retcode, status.RetComment, status.warncount,
                 status.warning);
        surface.durchmesser = context.dicke[in.Schichtanzahl];
    }
    outerCoefficient(surface, cladding, surfaceTemp, in.TAussen, in.Verlegung, in.vWind,
                     AlphaAussen, status);
}

// The pipe's layer checks interleave with its diameter derivation, so that the warnings
// reach the list in that order.
bool checkThicknesses(const RadialInput &in, RadialShape &shape, double &total, CalcStatus status,
                      RadialContext &context)
{
    DiameterArray effDicke{};
    total = 0;
    for (int k = 1; k <= in.Schichtanzahl; ++k) {
        const double largest = in.ExistDicke[k][0].d;
        if (largest > 0 && largest + 1e-6 < in.Schichtdicke[k]) {
            if (addWarning(status, WarnMaxDicke, k))
                return false;
        }
        if (in.geometry == Geometry::Rohr) {
            Dicken_R(in.innerDimension, in.Schicht, in.Schichtanzahl, in.Schichtdicke, total,
                     shape.faces, effDicke, status.retcode, status.RetComment, status.warncount,
                     status.warning, in.ExistDicke, context.Ergebnis);
            if (status.failed())
                return false;
        } else {
            total += in.Schichtdicke[k];
        }
    }
    return true;
}

double extentOfBridges(const RadialInput &in)
{
    return in.geometry == Geometry::Sphaere ? 1.0 : in.extent;
}

bool resultsFinite(const RadialInput &in, const RadialOutput &out)
{
    bool finite = std::isfinite(out.Waermestrom) && std::isfinite(out.Waermeverlust) &&
                  std::isfinite(out.AlphaAussen) && std::isfinite(out.AlphaInnen) &&
                  std::isfinite(out.RSummeOWU);
    for (int k = 0; k <= in.Schichtanzahl + 1; ++k)
        finite = finite && std::isfinite(out.Temp[k]);
    for (int k = 1; k <= in.Schichtanzahl; ++k)
        finite = finite && std::isfinite(out.waermeleit[k]);
    return finite;
}

void reportNonConvergence(const RadialInput &in, const RadialOutput &out, RadialContext &context)
{
    const std::string previous = fixed(context.Waermestromiteration, 3, 2);
    const char *separator = in.geometry == Geometry::Rohr ? " W/m  /" : " W/m / ";
    context.notifier.showMessage(context.texts.text(nonConvergenceMessage) + previous + separator +
                                 fixed(out.Waermestrom, 3, 2) + " W/m");
    if (in.geometry != Geometry::Rohr)
        context.Hinweis = previous;
}

} // namespace

void radialSolve(const RadialInput &in, const RadialOutput &out, CalcStatus status,
                 RadialContext &context)
{
    const int n = in.Schichtanzahl;
    status.clear();
    out.Temp[0] = in.TInnen;
    // Refused before anything else, also when medium and ambient are at one temperature.
    if (!thicknessesGiven(n, in.Schichtdicke, status))
        return;
    if (in.TInnen == in.TAussen)
        return;
    const double deltaT = in.TInnen - in.TAussen;

    // Bridges given in W/K refer to the whole component, so they need its extent.
    const double extent = extentOfBridges(in);
    if (context.ZSternSummeohneU != 0 && !(extent > 0)) {
        status.fail(FehlerLaenge);
        return;
    }

    // Pipe and sphere grow their faces from an inner diameter; without a positive one
    // every resistance of the build-up is undefined.
    const bool roundBody = in.geometry == Geometry::Rohr || in.geometry == Geometry::Sphaere;
    if (roundBody && !(in.innerDimension > 0)) {
        status.fail(FehlerLaenge);
        return;
    }

    RadialShape shape(in);
    shape.setFaces();
    double total = 0;
    if (!checkThicknesses(in, shape, total, status, context))
        return;

    if (in.Medium == 2)
        out.AlphaInnen = innerCoefficient(in.flowDiameter, in.vMedium, in.Dichte, in.Waermekap,
                                          in.MediumWaermeleit);
    // Without an inner resistance the inner face sits at the medium temperature, also for
    // a medium whose coefficient came out 0 (no flow).
    const bool innerResistance =
        (in.Medium == 2 || in.Medium == 3) && shape.innerTerm(out.AlphaInnen) > 0;

    const double surfaceGuess = in.TAussen + deltaT / 9;
    out.Temp[1] = innerResistance ? in.TInnen + (in.TAussen - in.TInnen) / 9 : in.TInnen;
    for (int k = 1; k <= n; ++k)
        out.Temp[k + 1] = out.Temp[k] - (out.Temp[1] - surfaceGuess) * in.Schichtdicke[k] / total;

    if (in.geometry == Geometry::Sphaere) {
        for (int k = 0; k <= n; ++k)
            context.dicke[k] = shape.faces[k];
    }

    const Ummantelung cladding = n == 0 ? bareCladding(in.Mantel) : in.Mantel;
    IndexedArray<double, 1, 13> layerTerms{};
    int passes = 0;
    double change;
    do {
        outerCoefficientAt(in, shape, cladding, out.Temp[n + 1], out.AlphaAussen, status, context);
        if (status.failed())
            return;

        const double innerTerm = innerResistance ? shape.innerTerm(out.AlphaInnen) : 0;
        const double outerTerm = shape.outerTerm(out.AlphaAussen);
        double sum = innerTerm + outerTerm;
        // An absent surface term is a resistance of 0, never the value of an earlier solve.
        if (out.RSi)
            *out.RSi = innerTerm / (in.geometry == Geometry::Rohr ? pi : 1.0);
        if (out.RSe)
            *out.RSe = outerTerm / (in.geometry == Geometry::Rohr ? pi : 1.0);

        out.RSummeOWU = 0;
        for (int k = 1; k <= n; ++k) {
            conductivity(in.geometry, in.Schicht, k, out.Temp[k], out.Temp[k + 1],
                         out.waermeleit[k], status, context.DatensatzSchicht);
            if (status.failed())
                return;
            layerTerms[k] = shape.layerTerm(k, out.waermeleit[k]);
            out.RSummeOWU += layerTerms[k];
            sum += layerTerms[k];
        }
        if (in.geometry == Geometry::Kanal && n > 0)
            context.KanalPe = shape.faces[n];

        context.Waermestromiteration = out.Waermestrom;
        // No resistance at all (a bare surface without coefficients) lets no heat through.
        const double flow = sum > 0 ? shape.piFactor() * deltaT / sum : 0;
        out.Waermestrom = flow;
        out.Waermeverlust = flow * (1 + context.ZSumme + context.ZSternSumme);
        if (context.ZSternSummeohneU != 0)
            out.Waermeverlust += context.ZSternSummeohneU * deltaT / extent;

        const double drop = flow / shape.piFactor();
        double face = out.Temp[0] - drop * innerTerm;
        change = std::fabs(out.Temp[1] - face);
        out.Temp[1] = face;
        for (int k = 1; k <= n; ++k) {
            face = out.Temp[k] - drop * layerTerms[k];
            change += std::fabs(out.Temp[k + 1] - face);
            out.Temp[k + 1] = face;
        }
        ++passes;
        if (!std::isfinite(change))
            break;
    } while (change >= faceTolerance && passes <= passLimit);

    if (!resultsFinite(in, out)) {
        status.fail(FehlerKonvergenz, 0);
        return;
    }
    if (passes > passLimit) {
        status.fail(FehlerKonvergenz, 0);
        reportNonConvergence(in, out, context);
        return;
    }
    limitTemperatures(in.Schicht, n, out.Temp, status);
}

} // namespace quilora
