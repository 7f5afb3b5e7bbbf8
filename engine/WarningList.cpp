#include "WarningList.h"

namespace quilora {

bool addWarning(CalcStatus &status, std::int32_t code, std::int32_t comment)
{
    status.clear();
    for (int i = 1; i <= status.warncount; ++i) {
        if (status.warning[i].code == code && status.warning[i].comment == comment)
            return false;
    }
    if (status.warncount >= maxWarnings) {
        status.fail(FehlerZuVieleWarnungen, 0);
        return true;
    }
    ++status.warncount;
    status.warning[status.warncount] = warntyp{code, comment};
    return false;
}

namespace {

void warnmeldung(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                 std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment)
{
    CalcStatus status{retcode, RetComment, warncount, warning};
    addWarning(status, TestCode, TestComment);
}

// A code outside the table has no message of its own; it is named by its number rather
// than reading a neighbouring message.
std::string codeText(const MessageTexts &texts, int basis, std::int32_t code, std::int32_t lastCode)
{
    if (code < 1 || code > lastCode)
        return "Code " + std::to_string(code);
    return texts.text(basis + code);
}

std::string warningText(const MessageTexts &texts, std::int32_t code)
{
    if (code == WarnUnterStuetzstellen)
        return texts.text(stuetzstellenWarnText);
    return codeText(texts, warnTextBasis, code, letzterWarncode);
}

std::string errorText(const MessageTexts &texts, std::int32_t code)
{
    if (code == FehlerSandbett)
        return texts.text(sandbettFehlerText);
    if (code == FehlerAlphaAussen)
        return texts.text(alphaAussenFehlerText);
    return codeText(texts, fehlerTextBasis, code, FehlerLaenge);
}

std::string detailDigits(std::int32_t value)
{
    return value != 0 ? std::to_string(value) : std::string();
}

} // namespace

void Warnmeldungen_R(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment)
{
    warnmeldung(warncount, warning, TestCode, TestComment, retcode, RetComment);
}

void Warnmeldungen_W(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment)
{
    warnmeldung(warncount, warning, TestCode, TestComment, retcode, RetComment);
}

void Warnmeldungen_K(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment)
{
    warnmeldung(warncount, warning, TestCode, TestComment, retcode, RetComment);
}

void Warnmeldungen_S(std::int32_t &warncount, WarningArray &warning, std::int32_t TestCode,
                     std::int32_t TestComment, std::int32_t &retcode, RetCommentArray &RetComment)
{
    warnmeldung(warncount, warning, TestCode, TestComment, retcode, RetComment);
}

void WarnAus(std::int32_t & /*retcode*/, RetCommentArray & /*RetComment*/, std::int32_t &warncount,
             WarningArray &warning, std::string &Fehlerstring1, const MessageTexts &texts)
{
    Fehlerstring1.clear();
    // Each entry replaces the one before: the notice names the last warning only.
    for (int i = 1; i <= warncount && WarningArray::contains(i); ++i) {
        Fehlerstring1 =
            warningText(texts, warning[i].code) + " " + detailDigits(warning[i].comment);
    }
    warncount = 0;
}

void FehlerAus(std::int32_t &retcode, RetCommentArray &RetComment, std::int32_t &warncount,
               WarningArray & /*warning*/, std::string &Fehlerstring2, const MessageTexts &texts)
{
    Fehlerstring2.clear();
    if (retcode > 0) {
        const std::int32_t detail =
            RetCommentArray::contains(retcode) ? RetComment[retcode] : std::int32_t{0};
        Fehlerstring2 = errorText(texts, retcode) + " " + detailDigits(detail) + " !";
    }
    warncount = 0;
}

} // namespace quilora
