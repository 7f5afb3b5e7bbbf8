#pragma once

#include "CalcStatus.h"
#include "MessageTexts.h"

#include <cstdint>
#include <string>

namespace quilora {

// Warning codes (message 48 + code holds the text).
enum : std::int32_t {
    WarnZuHeissInnen = 1,
    WarnLambdaKlein = 2,
    WarnWind = 3,
    WarnNaeherung = 4,
    WarnZuHeissAussen = 5,
    WarnMaxDicke = 6,
    WarnLuftanteil = 7,
    WarnWeitereSchichten = 8,
    WarnUnterStuetzstellen = 9, // a layer's mean temperature below its material's support points
};
inline constexpr std::int32_t letzterWarncode = 8;
inline constexpr int warnTextBasis = 48;

// Error codes of retcode (message 56 + code holds the text).
enum : std::int32_t {
    FehlerVerlegung = 2,
    FehlerFunktion = 3,
    FehlerKonvergenz = 4,
    FehlerDickensuche = 5,
    FehlerZuVieleWarnungen = 6,
    FehlerSchichtdicke = 11,
    FehlerDickenFehlen = 12,
    FehlerTemperaturverlauf = 18,
    FehlerWaermestromVorzeichen = 19,
    FehlerTemperaturdifferenz = 20,
    FehlerGrenzeInnen = 21,
    FehlerGrenzeAussen = 22,
    FehlerRohrschale = 24,
    FehlerDickensucheSchicht = 25,
    FehlerTauwasser = 27,
    FehlerDiffusion = 28,
    FehlerLaenge = 29,
    FehlerSandbett = 30,    // buried pipe: the sand bed is narrower than the insulated pipe
    FehlerAlphaAussen = 31, // the outer coefficient is not above 0
};
// Codes 1..29 have their texts at message 56 + code; later codes at messages of their own.
inline constexpr int fehlerTextBasis = 56;
inline constexpr int sandbettFehlerText = 396;
inline constexpr int alphaAussenFehlerText = 401;
inline constexpr int stuetzstellenWarnText = 402;

// Records the warning (TestCode, TestComment) once. Clears retcode first; a new pair on a
// full list is error 6 and is dropped. The four names serve the four geometry families.
void Warnmeldungen_R(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment);
void Warnmeldungen_W(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment);
void Warnmeldungen_K(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment);
void Warnmeldungen_S(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment);

// The same on a bundled status; true when the warning list was full (error 6 set).
bool addWarning(CalcStatus &status, std::int32_t code, std::int32_t comment);

// Builds the warning notice Fehlerstring1 from the list (the last entry's text wins) and
// empties the list.
void WarnAus(std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
             WarningArray &warning, std::string &Fehlerstring1, const MessageTexts &texts);

// Builds the error notice Fehlerstring2 from retcode and its detail and empties the
// warning list; retcode stays as it is.
void FehlerAus(std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
               WarningArray &warning, std::string &Fehlerstring2, const MessageTexts &texts);

} // namespace quilora
