#include "RadialSolver.h"

#include "AndersonMixing.h"
#include "Conductivity.h"
#include "FaceDimensions.h"
#include "LimitTemperatures.h"
#include "NumberText.h"
#include "SurfaceCoefficients.h"
#include "WarningList.h"

#include <algorithm>
#include <cmath>

namespace quilora {

namespace {

constexpr double faceTolerance = 1e-9;    // K, summed over the free faces of a pass
constexpr int passLimit = 500;            // layer passes for one surface temperature
constexpr int togetherPassLimit = 60;     // passes of faces and surface together
constexpr int searchLimit = 200;          // steps of the surface temperature search
constexpr double searchTolerance = 1e-11; // K, width of the final bracket
// A surface whose two flows still differ by more than this share sits on a jump of the
// outer coefficient.
constexpr double jumpShare = 1e-7;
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

    // Once the faces are final: the pipe's logarithms depend on them alone, not on the pass.
    void fixFaces()
    {
        if (in_.geometry == Geometry::Rohr) {
            for (int k = 1; k <= in_.Schichtanzahl; ++k)
                pipeLogs_[k] = std::log(faces[k] / faces[k - 1]);
        }
    }

    // Surface terms are 1/(α·extent); 0 stands for an absent term (extent or α not > 0).
    double innerTerm(double alpha) const { return termOf(alpha * surfaceMeasure(faces[0])); }
    double outerTerm(double alpha) const { return termOf(alpha * outerMeasure()); }

    // What the outer coefficient multiplies: the outer face per unit of extent.
    double outerMeasure() const
    {
        const int n = in_.Schichtanzahl;
        if (in_.geometry == Geometry::Kanal && n == 0)
            return in_.bareOuterPerimeter;
        return surfaceMeasure(faces[n]);
    }

    double layerTerm(int k, double lambda) const
    {
        const double s = in_.Schichtdicke[k];
        switch (in_.geometry) {
        case Geometry::Rohr:
            return pipeLogs_[k] / (2 * lambda);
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
    IndexedArray<double, 1, 13> pipeLogs_{};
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

// The heat balance of the outer surface. For a trial surface temperature the faces inside
// settle under the conductivities they imply, giving the flow that reaches the surface; the
// outer coefficient at that temperature gives the flow that leaves it. The surface
// temperature is where both meet, found by a bracketing search between the ambient and the
// medium temperature, so it ends wherever a balance exists, also where the outer
// coefficient jumps between two formulas.
class SurfaceBalance {
public:
    SurfaceBalance(const RadialInput &in, const RadialShape &shape, const Ummantelung &cladding,
                   bool innerResistance, const RadialOutput &out, CalcStatus status,
                   RadialContext &context)
        : in_(in), shape_(shape), cladding_(cladding), out_(out), status_(status),
          context_(context), innerTerm_(innerResistance ? shape.innerTerm(out.AlphaInnen) : 0)
    {
    }

    double innerTerm() const { return innerTerm_; }
    double previousFlow() const { return previousFlow_; }
    double lastFlow() const { return lastFlow_; }
    bool layersSettled() const { return layersSettled_; }
    void forgetFlows() { previousFlow_ = lastFlow_ = 0; }

    // The flow through the inner surface and the layers to a surface at ts; sets the faces
    // and the conductivities. False on an error or when the faces do not settle.
    bool inward(double ts, double &flow)
    {
        const int n = in_.Schichtanzahl;
        out_.Temp[n + 1] = ts;
        // A conductivity that changes steeply with temperature makes the faces overshoot
        // and swing about their balance; each pass that turns them back without halving
        // their distance from it halves the share of the way they move, which keeps the
        // balance they settle at.
        double share = 1;
        double lastChange = INFINITY;
        lastMoves_ = {};
        for (int pass = 0; pass < passLimit; ++pass) {
            double sum = 0;
            if (!sumOfTerms(sum))
                return false;
            flow = shape_.piFactor() * (in_.TInnen - ts) / sum;
            previousFlow_ = lastFlow_;
            lastFlow_ = flow;
            if (!std::isfinite(flow)) {
                status_.fail(FehlerKonvergenz, 0);
                return false;
            }
            // The faces inside follow the flow; the outer surface stays where it was put.
            const double drop = flow / shape_.piFactor();
            double change = 0;
            double turn = 0;
            if (innerTerm_ > 0 && n > 0)
                moveFace(1, in_.TInnen - drop * innerTerm_, share, change, turn);
            for (int k = 1; k < n; ++k)
                moveFace(k + 1, out_.Temp[k] - drop * layerTerms_[k], share, change, turn);
            if (change < faceTolerance)
                return true;
            if (turn < 0 && change > lastChange / 2)
                share /= 2;
            lastChange = change;
        }
        layersSettled_ = false;
        return false;
    }

    // The inner term and every layer's term at the faces' present temperatures, summed; each
    // layer's conductivity is taken at the temperatures of its faces.
    bool sumOfTerms(double &sum)
    {
        sum = innerTerm_;
        out_.RSummeOWU = 0;
        for (int k = 1; k <= in_.Schichtanzahl; ++k) {
            conductivity(in_.geometry, in_.Schicht, k, out_.Temp[k], out_.Temp[k + 1],
                         out_.waermeleit[k], status_, context_.DatensatzSchicht);
            if (status_.failed())
                return false;
            layerTerms_[k] = shape_.layerTerm(k, out_.waermeleit[k]);
            out_.RSummeOWU += layerTerms_[k];
            sum += layerTerms_[k];
        }
        return true;
    }

    // The flow leaving a surface at ts by the outer coefficient there.
    bool outward(double ts, double &flow)
    {
        outerCoefficientAt(in_, shape_, cladding_, ts, out_.AlphaAussen, status_, context_);
        if (status_.failed())
            return false;
        flow = shape_.piFactor() * out_.AlphaAussen * shape_.outerMeasure() * (ts - in_.TAussen);
        return true;
    }

    // Every face and the surface follow the flow of one pass together, the outer coefficient
    // taken at the surface of the pass before. Where that coefficient is continuous about the
    // balance this settles at the same balance as the search, in a few passes; on a jump of
    // the coefficient, or under faces that swing, it gives up and the search takes over.
    bool settleTogether(double &flow)
    {
        const int n = in_.Schichtanzahl;
        AndersonMixing mixing;
        TempArray target;
        TempArray next;
        // Faces a small difference apart need a tolerance as small, for their flows to agree.
        const double tolerance = faceTolerance * std::min(1.0, std::fabs(in_.TInnen - in_.TAussen));
        for (int pass = 0; pass < togetherPassLimit; ++pass) {
            if (!outward(out_.Temp[n + 1], flow) || !(out_.AlphaAussen > 0))
                return false;
            double sum = 0;
            if (!sumOfTerms(sum))
                return false;
            flow = shape_.piFactor() * (in_.TInnen - in_.TAussen) /
                   (sum + shape_.outerTerm(out_.AlphaAussen));
            previousFlow_ = lastFlow_;
            lastFlow_ = flow;
            if (!std::isfinite(flow))
                return false;
            // Where the faces would go after this pass, and how far that is from where they
            // are; the step mixes in the last passes (see AndersonMixing), which settles in a
            // few passes what plain passes approach by a constant share.
            const double drop = flow / shape_.piFactor();
            const int first = innerTerm_ > 0 ? 1 : 2;
            double change = 0;
            target[first - 1] = out_.Temp[first - 1];
            for (int face = first; face <= n + 1; ++face) {
                const double term = face == 1 ? innerTerm_ : layerTerms_[face - 1];
                target[face] =
                    (face == first ? out_.Temp[face - 1] : target[face - 1]) - drop * term;
                change += std::fabs(target[face] - out_.Temp[face]);
            }
            if (change < tolerance)
                return true;
            const int size = n + 2 - first;
            const bool mixed = mixing.next(&out_.Temp[first], &target[first], size, &next[first]);
            const double low = std::min(in_.TInnen, in_.TAussen);
            const double high = std::max(in_.TInnen, in_.TAussen);
            bool inside = mixed;
            for (int face = first; face <= n + 1 && inside; ++face)
                inside = next[face] > low && next[face] < high;
            if (!inside)
                mixing.restart();
            for (int face = first; face <= n + 1; ++face)
                out_.Temp[face] = inside ? next[face] : target[face];
        }
        return false;
    }

    // Inward minus outward flow, signed so that it is positive at the ambient side.
    bool excess(double ts, double &value)
    {
        double in = 0, out = 0;
        if (!inward(ts, in) || !outward(ts, out))
            return false;
        value = in_.TInnen > in_.TAussen ? in - out : out - in;
        return true;
    }

private:
    // Moves a face the given share of the way to `t`. Adds how far it was from `t` to
    // `change`, and to `turn` the product of this move and the face's move of the pass before,
    // negative where the face turned back.
    void moveFace(int face, double t, double share, double &change, double &turn)
    {
        const double move = t - out_.Temp[face];
        change += std::fabs(move);
        turn += move * lastMoves_[face];
        lastMoves_[face] = move;
        out_.Temp[face] += share * move;
    }

    const RadialInput &in_;
    const RadialShape &shape_;
    const Ummantelung &cladding_;
    const RadialOutput &out_;
    CalcStatus status_;
    RadialContext &context_;
    double innerTerm_;
    IndexedArray<double, 1, 13> layerTerms_{};
    IndexedArray<double, 1, 13> lastMoves_{};
    double previousFlow_ = 0;
    double lastFlow_ = 0;
    bool layersSettled_ = true;
};

enum class Search { Found, Failed, StepsUsedUp };

// Brent's method on the surface excess over [ambient, medium]: inverse quadratic and secant
// steps where they stay inside the bracket, bisection otherwise. The excess is positive at
// the ambient end (nothing leaves, the layers pass heat) and negative at the medium end.
Search findSurface(SurfaceBalance &balance, double ambientEnd, double ambientExcess,
                   double mediumEnd, double mediumExcess, double &surface)
{
    double a = ambientEnd, fa = ambientExcess;
    double b = mediumEnd, fb = mediumExcess;
    double c = b, fc = fb, d = b - a, e = d;
    for (int step = 0; step < searchLimit; ++step) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2 * 2.2e-16 * std::fabs(b) + 0.5 * searchTolerance;
        const double half = 0.5 * (c - b);
        if (std::fabs(half) <= tol || fb == 0) {
            surface = b;
            return Search::Found;
        }
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * half * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = half;
            }
        } else {
            d = e = half;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (half > 0 ? tol : -tol);
        if (!balance.excess(b, fb))
            return Search::Failed;
    }
    return Search::StepsUsedUp;
}

// What a first try at the balance changes, so that the search can start as if it had not been.
class SolveStart {
public:
    SolveStart(const RadialOutput &out, CalcStatus status)
        : temp_(out.Temp), alpha_(out.AlphaAussen), retcode_(status.retcode),
          retComment_(status.RetComment), warncount_(status.warncount), warning_(status.warning)
    {
    }

    void restore(const RadialOutput &out, CalcStatus status) const
    {
        out.Temp = temp_;
        out.AlphaAussen = alpha_;
        status.retcode = retcode_;
        status.RetComment = retComment_;
        status.warncount = warncount_;
        status.warning = warning_;
    }

private:
    TempArray temp_;
    double alpha_;
    std::int32_t retcode_;
    RetCommentArray retComment_;
    std::int32_t warncount_;
    WarningArray warning_;
};

// Faces and surface settled together where the outer coefficient lets them; else everything
// back as it was before the try.
bool settledTogether(SurfaceBalance &balance, const RadialOutput &out, CalcStatus status,
                     double &flow)
{
    const SolveStart start(out, status);
    if (balance.settleTogether(flow))
        return true;
    start.restore(out, status);
    balance.forgetFlows();
    return false;
}

// The surface terms, the flow and the loss of a settled solve, and the checks of its faces.
void finishSolve(const RadialInput &in, const RadialShape &shape, const SurfaceBalance &balance,
                 double flow, const RadialOutput &out, CalcStatus status, RadialContext &context,
                 double extent)
{
    const int n = in.Schichtanzahl;
    const double deltaT = in.TInnen - in.TAussen;
    const double innerTerm = balance.innerTerm();
    const double outerTerm = shape.outerTerm(out.AlphaAussen);
    // An absent surface term is a resistance of 0, never the value of an earlier solve.
    if (out.RSi)
        *out.RSi = innerTerm / (in.geometry == Geometry::Rohr ? pi : 1.0);
    if (out.RSe)
        *out.RSe = outerTerm / (in.geometry == Geometry::Rohr ? pi : 1.0);
    out.Waermestrom = flow;
    out.Waermeverlust = flow * (1 + context.ZSumme + context.ZSternSumme);
    if (context.ZSternSummeohneU != 0)
        out.Waermeverlust += context.ZSternSummeohneU * deltaT / extent;

    if (!resultsFinite(in, out)) {
        status.fail(FehlerKonvergenz, 0);
        return;
    }
    supportRangeNotice(in.Schicht, n, out.Temp, status);
    if (status.failed())
        return;
    limitTemperatures(in.Schicht, n, out.Temp, status);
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
    shape.fixFaces();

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
    if (in.geometry == Geometry::Kanal && n > 0)
        context.KanalPe = shape.faces[n];

    const Ummantelung cladding = n == 0 ? bareCladding(in.Mantel) : in.Mantel;
    SurfaceBalance balance(in, shape, cladding, innerResistance, out, status, context);

    const bool layersOrInnerSurface = n > 0 || innerResistance;
    double flow = 0;
    if (layersOrInnerSurface && settledTogether(balance, out, status, flow)) {
        context.Waermestromiteration = balance.previousFlow();
        return finishSolve(in, shape, balance, flow, out, status, context, extent);
    }

    // At the medium end nothing passes the layers; the outer coefficient there is the
    // largest any surface gets, so without a positive one no surface gives heat away. A
    // computed one is then an error; a given one of 0 leaves the surface at the ambient.
    double leaving = 0;
    if (!balance.outward(in.TInnen, leaving))
        return;
    const bool outerSurface = out.AlphaAussen > 0;
    if (!outerSurface && outerCoefficientComputed(in.geometry, in.Verlegung)) {
        status.fail(FehlerAlphaAussen, 0);
        return;
    }
    const auto noSolution = [&] {
        status.fail(FehlerKonvergenz, 0);
        context.Waermestromiteration = balance.previousFlow();
        out.Waermestrom = balance.lastFlow();
        reportNonConvergence(in, out, context);
    };
    const auto failedInside = [&] {
        if (!balance.layersSettled())
            noSolution();
    };
    context.Waermestromiteration = out.Waermestrom;
    double surface = in.TInnen;
    flow = leaving;
    if (!layersOrInnerSurface) {
        // A bare surface without an inner resistance is at the medium temperature.
        out.RSummeOWU = 0;
        if (!outerSurface)
            flow = 0;
    } else if (!outerSurface) {
        surface = in.TAussen;
        if (!balance.inward(surface, flow))
            return failedInside();
    } else {
        double ambientExcess = 0;
        if (!balance.excess(in.TAussen, ambientExcess))
            return failedInside();
        // A build-up that lets nothing through has no surface balance to find.
        if (!(ambientExcess > 0)) {
            status.fail(FehlerKonvergenz, 0);
            return;
        }
        switch (findSurface(balance, in.TAussen, ambientExcess, in.TInnen, -std::fabs(leaving),
                            surface)) {
        case Search::Found:
            break;
        case Search::Failed:
            return failedInside();
        case Search::StepsUsedUp:
            return noSolution();
        }
        context.Waermestromiteration = balance.lastFlow();
        if (!balance.inward(surface, flow))
            return failedInside();
        if (!balance.outward(surface, leaving))
            return;
        // On a jump of the outer coefficient the surface sits at the switch, and the
        // coefficient there is the one that closes the balance.
        if (std::fabs(flow - leaving) > jumpShare * std::fabs(flow))
            out.AlphaAussen =
                flow / (shape.piFactor() * shape.outerMeasure() * (surface - in.TAussen));
    }

    finishSolve(in, shape, balance, flow, out, status, context, extent);
}

} // namespace quilora
