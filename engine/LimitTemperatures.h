#pragma once

#include "CalcStatus.h"
#include "LayerArrays.h"

namespace quilora {

// Checks every layer's faces against its limit temperatures: an inner face above
// maxTempInnen is error 21, an outer face above maxTempAussen error 22, except for a
// facing (sdWert > 0) that lies inside another layer. Intern is carried but has no effect.
void limitTemperatures(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       CalcStatus status);

// Notes warning 9 for every layer whose mean temperature lies below the lowest support
// point of its material's conductivity row: its curve is not known there. Layers without
// support points (a constant, or coefficients typed directly) are not judged.
void supportRangeNotice(const LayerArray &Schicht, std::int32_t Schichtanzahl,
                        const TempArray &Temp, CalcStatus status);

void Grenztemperatur_R(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t Intern, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning);
void Grenztemperatur_W(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t Intern, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning);
void Grenztemperatur_K(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t Intern, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning);
void Grenztemperatur_S(const LayerArray &Schicht, std::int32_t Schichtanzahl, const TempArray &Temp,
                       std::uint8_t Intern, std::int32_t &retcode, RetCommentArray &RetComment,
                       std::int32_t &warncount, WarningArray &warning);

// KaschFound := number of the outermost facing (sdWert > 0), 0 when there is none.
void AeussersteKaschierung_R(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound);
void AeussersteKaschierung_W(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound);
void AeussersteKaschierung_K(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound);
void AeussersteKaschierung_S(std::int32_t Schichtanzahl, const LayerArray &Schicht,
                             std::int32_t &KaschFound);

} // namespace quilora
