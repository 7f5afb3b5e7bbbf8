#include "LimitTemperatures.h"

#include "WarningList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quilora {

namespace {
constexpr double tolerance = 1e-6;

bool isFacing(const Daemmstoff &layer)
{
    return layer.sdWert > 0;
}

std::int32_t outermostFacing(std::int32_t Schichtanzahl, const LayerArray &Schicht)
{
    for (int k = Schichtanzahl; k >= 1; --k) {
        if (isFacing(Schicht[k]))
            return k;
    }
    return 0;
}
} // namespace

void limitTemperatures(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       CalcStatus status)
{
    status.clear();
    for (int k = 1; k <= Schichtanzahl; ++k) {
        if (Temp[k] > Schicht[k].maxTempInnen + tolerance) {
            status.fail(FehlerGrenzeInnen, k);
            return;
        }
        // A facing buried under further layers is protected by them.
        const bool buriedFacing = isFacing(Schicht[k]) && k < Schichtanzahl;
        if (Temp[k + 1] > Schicht[k].maxTempAussen + tolerance && !buriedFacing) {
            status.fail(FehlerGrenzeAussen, k);
            return;
        }
    }
}

void supportRangeNotice(const LayerArray &Schicht, std::int32_t Schichtanzahl,
                        const TempArray &Temp, CalcStatus status)
{
    for (int k = 1; k <= Schichtanzahl; ++k) {
        const Daemmstoff &layer = Schicht[k];
        if (layer.Fkt == FktKonstant)
            continue;
        const std::pair<double, double> points[] = {
            {layer.Mitteltemperatur1, layer.Waermeleitfaehigkeit1},
            {layer.Mitteltemperatur2, layer.Waermeleitfaehigkeit2},
            {layer.Mitteltemperatur3, layer.Waermeleitfaehigkeit3},
            {layer.Mitteltemperatur4, layer.Waermeleitfaehigkeit4}};
        double lowest = INFINITY;
        for (const auto &[temperature, lambda] : points) {
            if (lambda > 0)
                lowest = std::min(lowest, temperature);
        }
        // Coefficients typed without support points have no range to leave.
        if (std::isinf(lowest))
            continue;
        if ((Temp[k] + Temp[k + 1]) / 2 < lowest - 1e-9) {
            if (addWarning(status, WarnUnterStuetzstellen, k))
                return;
        }
    }
}

void Grenztemperatur_R(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning)
{
    limitTemperatures(Schicht, Schichtanzahl, Temp, {retcode, RetComment, warncount, warning});
}
void Grenztemperatur_W(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning)
{
    limitTemperatures(Schicht, Schichtanzahl, Temp, {retcode, RetComment, warncount, warning});
}
void Grenztemperatur_K(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning)
{
    limitTemperatures(Schicht, Schichtanzahl, Temp, {retcode, RetComment, warncount, warning});
}
void Grenztemperatur_S(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning)
{
    limitTemperatures(Schicht, Schichtanzahl, Temp, {retcode, RetComment, warncount, warning});
}

void AeussersteKaschierung_R(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound)
{
    KaschFound = outermostFacing(Schichtanzahl, Schicht);
}
void AeussersteKaschierung_W(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound)
{
    KaschFound = outermostFacing(Schichtanzahl, Schicht);
}
void AeussersteKaschierung_K(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound)
{
    KaschFound = outermostFacing(Schichtanzahl, Schicht);
}
void AeussersteKaschierung_S(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound)
{
    KaschFound = outermostFacing(Schichtanzahl, Schicht);
}

} // namespace quilora
