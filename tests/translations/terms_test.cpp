// One term per thing in each language: the window layouts (.ts), the message tables that
// feed messages, reports and PDF labels (.msg) and the help page name a thing alike, and
// name two different things differently. Read from the source files themselves.

#include "mainwindow/HeatFlowCaptions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using quilora::HeatFlowCaptions;
using quilora::heatFlowCaptions;
using quilora::HeatFlowUnit;
using quilora::heatFlowUnitOf;

QString source(const QString &path)
{
    QFile file(QStringLiteral(QUILORA_SOURCE_FOLDER "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The translations of a layout file by their German source text, as the user reads them:
// a soft hyphen, where a long word may break in a narrow column, shows only where it breaks.
std::multimap<QString, QString> translations(const QString &ts)
{
    std::multimap<QString, QString> found;
    QXmlStreamReader xml(source(QStringLiteral("data/translations/") + ts));
    QString german;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            german = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found.emplace(german, xml.readElementText().remove(QChar::SoftHyphen));
    }
    EXPECT_FALSE(xml.hasError()) << ts.toStdString() << ": " << xml.errorString().toStdString();
    return found;
}

struct Language {
    const char *ts;
    std::vector<const char *> tables; // the language's message tables, overlays included
    const char *help;                 // empty: no help page of its own
};

const std::map<std::string, Language> languages = {
    {"en_US", {"Quilora_1033.ts", {"en.msg", "en-output.msg"}, "QLHelpENG.html"}},
    {"en_GB", {"Quilora_2057.ts", {"en.msg", "en-GB.msg", "en-output.msg"}, "QLHelpENG.html"}},
    {"fr", {"Quilora_1036.ts", {"fr.msg"}, "QLHelpFRA.html"}},
    {"es", {"Quilora_3082.ts", {"es.msg"}, "QLHelpESN.html"}},
    {"it", {"Quilora_1040.ts", {"it.msg"}, ""}},
    {"nl", {"Quilora_1043.ts", {"nl.msg"}, ""}},
    {"fi", {"Quilora_11.ts", {"fi.msg"}, ""}},
    {"ja", {"Quilora_17.ts", {"ja.msg"}, ""}},
};

// Everything a user of the language reads: translations, message texts and the help page.
QString allTexts(const Language &language)
{
    QString all;
    for (const auto &[german, translated] : translations(QString::fromLatin1(language.ts)))
        all += translated + QLatin1Char('\n');
    for (const char *table : language.tables)
        all += source(QStringLiteral("messages/tables/") + QString::fromLatin1(table));
    if (*language.help)
        all += source(QStringLiteral("data/help/") + QString::fromLatin1(language.help));
    return all;
}

// Everything a German user reads: the windows' German sources, the German messages and
// the German help page.
QString germanTexts()
{
    QString all;
    for (const auto &[german, translated] : translations(QStringLiteral("Quilora_1033.ts")))
        all += german + QLatin1Char('\n');
    return all + source(QStringLiteral("messages/tables/de.msg")) +
           source(QStringLiteral("data/help/QLHelpGER.html"));
}

// What the user of a language reads, German included.
QString textsOf(const std::string &language)
{
    return language == "de" ? germanTexts() : allTexts(languages.at(language));
}

// The same without the help page, whose prose may name several quantities in one line.
QString windowAndMessageTextsOf(const std::string &language)
{
    if (language == "de")
        return germanTexts().remove(source(QStringLiteral("data/help/QLHelpGER.html")));
    Language withoutHelp = languages.at(language);
    withoutHelp.help = "";
    return allTexts(withoutHelp);
}

QString withoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
}

TEST(Terms, ATextOfTheWindowsHasOneTranslationWhereverItStands)
{
    for (const auto &[name, language] : languages) {
        std::map<QString, std::set<QString>> seen;
        for (const auto &[german, translated] : translations(QString::fromLatin1(language.ts)))
            seen[german].insert(withoutAccelerator(translated));
        for (const auto &[german, names] : seen)
            EXPECT_EQ(names.size(), 1u) << name << ": " << german.toStdString() << " is named "
                                        << QStringList(names.begin(), names.end())
                                               .join(QStringLiteral(" / "))
                                               .toStdString();
    }
}

// Two fields or lists of their own do not share one name.
TEST(Terms, DifferentThingsHaveDifferentNames)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"Betriebszeit", "Betriebsstunden"},
        {"DN Kupferrohre, CU DIN EN 1057", "DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)"},
    };
    for (const auto &[name, language] : languages) {
        const std::multimap<QString, QString> found =
            translations(QString::fromLatin1(language.ts));
        for (const auto &[first, second] : pairs) {
            const auto a = found.find(QString::fromUtf8(first));
            const auto b = found.find(QString::fromUtf8(second));
            ASSERT_TRUE(a != found.end() && b != found.end()) << name << ": " << first;
            EXPECT_NE(a->second, b->second) << name << ": " << first << " and " << second;
        }
    }
}

// Terms an engineer would not use, or a second name of a thing the language names otherwise;
// beside each the term the language uses, which must be there.
TEST(Terms, EachLanguageNamesAThingByItsEngineeringTerm)
{
    const struct {
        std::vector<std::string> languages;
        const char *avoided; // a regular expression, case-insensitive
        const char *used;
    } cases[] = {
        {{"en_US", "en_GB"}, "\\bcubes?\\b", "Cuboid"},
        {{"en_US", "en_GB"}, "typical length", "characteristic length"},
        {{"en_US", "en_GB"}, "client name", "Contact person"},
        {{"en_US", "en_GB"}, "cloth cell", "closed-cell"},
        {{"en_US", "en_GB"}, "safety margin", "Surcharge on design thermal conductivity"},
        {{"en_US", "en_GB"}, "(?<!specific )(heat|thermal) capacity", "Specific heat capacity"},
        {{"en_US", "en_GB"}, "thermal flow", "heat flux density"},
        {{"en_US", "en_GB"}, "efficiency of the heating system", "System expenditure factor"},
        {{"en_US", "en_GB"}, "\\bState:", "Country:"},
        {{"en_US", "en_GB"}, "improved thermal conductivity", "lower thermal conductivity"},
        {{"en_GB"}, "combination boiler", "system boiler"},
        {{"ja"}, "保温なし", "断熱なし"},
        {{"ja"}, "作業データ", "プロジェクトデータ"},
        {{"fr"}, "base de (données (des )?)?produits", "base de données de produits"},
        {{"es"}, "Climatización", "Instalaciones"},
        {{"fi"}, "alajakokeskus", "lämmönjakokeskus"},
        {{"nl"}, "combiketel|Standaardwaarden overnemen", "Standaardwaarden toepassen"},
        {{"ja"}, "鋼管 CU", "銅管"},
        {{"fr"}, "habillage", "revêtement"},
        {{"es"}, "revestimiento adherido", "lámina"},
        {{"it"}, "\\bdatabase\\b", "banca dati"},
        {{"fi"}, "(?<!Ominais)lämpökapasiteet", "Ominaislämpökapasiteetti"},
        {{"nl"}, "(?<!soortelijke )warmtecapaciteit", "Soortelijke warmtecapaciteit"},
        // An expenditure factor is the inverse of an efficiency.
        {{"en_US", "en_GB"}, "plant efficiency", "System expenditure factor"},
        {{"fr"}, "rendement de l.installation", "Coefficient de dépense énergétique"},
        {{"es"}, "rendimiento de la instalación", "Coeficiente de consumo energético"},
        {{"fr"}, "flux de chaleur", "flux thermique"},
    };
    for (const auto &c : cases) {
        const QRegularExpression avoided(QString::fromUtf8(c.avoided),
                                         QRegularExpression::CaseInsensitiveOption);
        ASSERT_TRUE(avoided.isValid()) << c.avoided;
        for (const std::string &name : c.languages) {
            const QString all = allTexts(languages.at(name));
            EXPECT_FALSE(all.contains(avoided))
                << name << ": " << avoided.match(all).captured().toStdString();
            EXPECT_TRUE(all.contains(QString::fromUtf8(c.used), Qt::CaseInsensitive))
                << name << ": " << c.used;
        }
    }
}

// The message table texts of a language, later tables over earlier ones.
std::map<int, QString> messageTexts(const std::vector<const char *> &tables)
{
    static const QRegularExpression entry(QStringLiteral("^(\\d+)\t\"(.*)\"$"),
                                          QRegularExpression::MultilineOption);
    std::map<int, QString> texts;
    for (const char *table : tables) {
        const QString file =
            source(QStringLiteral("messages/tables/") + QString::fromLatin1(table));
        for (const QRegularExpressionMatch &match : entry.globalMatch(file))
            texts[match.captured(1).toInt()] =
                match.captured(2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }
    return texts;
}

// The terms of the three heat-flow quantities in one language, as regular expressions
// (case-insensitive) that tell each apart from the others: a heat flow rate per metre of pipe
// or duct (W/m), a density of heat flow rate per square metre (W/m²) and the heat flow rate of
// a whole component (W).
struct HeatFlowTerms {
    const char *perMetre;
    const char *perArea;
    const char *whole;
};

const std::map<std::string, HeatFlowTerms> heatFlowTerms = {
    {"de",
     {"längenbezogene Wärmestromdichte", "(?<!längenbezogene )Wärmestromdichte",
      "Wärmestrom(?!dichte)"}},
    {"en_US", {"linear heat flow rate", "heat flux density", "(?<!linear )heat flow rate"}},
    {"en_GB", {"heat loss/gain per metre", "heat loss/gain per m²", "heat loss/ ?gain(?! per)"}},
    {"fr",
     {"flux thermique linéique", "densité de flux thermique",
      "(?<!densité de )flux thermique(?! linéique)"}},
    {"es",
     {"flujo de calor lineal", "densidad de flujo de calor",
      "(?<!densidad de )flujo de calor(?! lineal)"}},
    {"it",
     {"flusso termico lineico", "densità di flusso termico",
      "(?<!densità di )flusso termico(?! lineico)"}},
    {"nl",
     {"lineaire warmtestroom", "warmtestroomdichtheid", "(?<!lineaire )warmtestroom(?!dichtheid)"}},
    {"fi",
     {"lämpövirta pituusyksikköä kohti", "lämpövirran tiheys",
      "lämpövir(?:ta|taa|tojen)\\b(?! pituusyksikköä)|lämpövirran(?! tiheys)"}},
    {"ja", {"線熱流量", "熱流密度", "(?<!線)熱流量"}},
};

QRegularExpression term(const char *pattern)
{
    const QRegularExpression expression(QString::fromUtf8(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    EXPECT_TRUE(expression.isValid()) << pattern;
    return expression;
}

// Which of the three terms a text says: the one of `expected`, none of the others.
void expectNamedBy(const HeatFlowTerms &terms, HeatFlowUnit expected, const QString &text)
{
    const std::pair<HeatFlowUnit, const char *> all[] = {
        {HeatFlowUnit::PerMetre, terms.perMetre},
        {HeatFlowUnit::PerSquareMetre, terms.perArea},
        {HeatFlowUnit::Whole, terms.whole},
    };
    for (const auto &[unit, pattern] : all)
        EXPECT_EQ(text.contains(term(pattern)), unit == expected)
            << '"' << text.toStdString() << "\" and " << pattern;
}

// Each language names each quantity by one term, and never a quantity by the term of another:
// in the report labels of each unit and in every text whose unit is written beside it.
TEST(Terms, EachHeatFlowQuantityHasItsOwnTerm)
{
    const struct {
        const char *language;
        std::vector<const char *> tables; // as the language's reports read them
    } cases[] = {
        {"de", {"de.msg"}},
        {"en_US", {"en.msg", "en-output.msg"}},
        {"en_GB", {"en.msg", "en-GB.msg"}},
        {"fr", {"fr.msg"}},
        {"es", {"es.msg"}},
        {"it", {"it.msg"}},
        {"nl", {"nl.msg"}},
        {"fi", {"fi.msg"}},
        {"ja", {"ja.msg"}},
    };
    // The labels of results and limits in W/m, in W/m² and in W; the PDF caption 409 is the
    // row of a pipe or duct.
    const std::pair<HeatFlowUnit, std::vector<int>> labels[] = {
        {HeatFlowUnit::PerMetre, {113, 114, 115, 116, 183, 409}},
        {HeatFlowUnit::PerSquareMetre, {118, 119, 340, 410, 420, 421, 422, 423}},
        {HeatFlowUnit::Whole, {262, 263, 323, 324, 325, 326, 327, 328, 329, 330, 341, 342, 411}},
    };
    static const QRegularExpression perMetreUnit(QStringLiteral("W/m(?![²2K])"));
    static const QRegularExpression wholeUnit(
        QStringLiteral("(?:\\b(?:in|en) W|\\[W\\]|, W)(?![/\\w])"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const HeatFlowTerms &terms = heatFlowTerms.at(c.language);
        const std::map<int, QString> texts = messageTexts(c.tables);
        for (const auto &[unit, numbers] : labels)
            for (int n : numbers) {
                SCOPED_TRACE(n);
                expectNamedBy(terms, unit, texts.count(n) ? texts.at(n) : QString());
            }
        // Whatever the user of the language reads: no text with a unit says the term of a
        // density it is not in; no window or message text with a unit says the term of
        // another quantity.
        for (const QString &line : textsOf(c.language).split(QLatin1Char('\n'))) {
            const bool perMetre = line.contains(perMetreUnit);
            const bool perArea = line.contains(QStringLiteral("W/m²"));
            if (!perMetre && !perArea)
                continue;
            EXPECT_FALSE(!perMetre && line.contains(term(terms.perMetre))) << line.toStdString();
            EXPECT_FALSE(!perArea && line.contains(term(terms.perArea))) << line.toStdString();
        }
        for (const QString &line : windowAndMessageTextsOf(c.language).split(QLatin1Char('\n'))) {
            const bool density =
                line.contains(perMetreUnit) || line.contains(QStringLiteral("W/m²"));
            EXPECT_FALSE(density && !line.contains(wholeUnit) && line.contains(term(terms.whole)))
                << line.toStdString();
        }
    }
}

// US English names the quantity in W by the ISO term "heat flow rate" in its windows and
// messages: a bare "heat flow" is a second name of it (the direction of heat flow aside).
TEST(Terms, UsEnglishNamesTheHeatFlowRateByOneTerm)
{
    QString all;
    for (const auto &[german, translated] : translations(QStringLiteral("Quilora_1033.ts")))
        all += translated + QLatin1Char('\n');
    for (const char *table : {"en.msg", "en-output.msg"})
        all += source(QStringLiteral("messages/tables/") + QString::fromLatin1(table));
    const QRegularExpression secondName = term("(?<!direction of )heat flows?(?! rate)");
    for (const QString &line : all.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.contains(secondName)) << line.toStdString();
}

// The main window's result box and the limit of the thickness search name the value by the
// term of its unit, which follows the geometry: per metre for a pipe or duct, per square
// metre for a wall, the whole vessel's for a sphere. The value with the thermal bridges keeps
// the noun of the value without them.
TEST(Terms, TheMainWindowNamesTheHeatFlowOfEachGeometryByTheTermOfItsUnit)
{
    const std::pair<const char *, std::int32_t> geometries[] = {{"pipe", quilora::GeoRohr},
                                                                {"duct", quilora::GeoKanal},
                                                                {"wall", quilora::GeoWand},
                                                                {"sphere", quilora::GeoKugel}};
    for (const auto &[language, terms] : heatFlowTerms) {
        std::map<QString, QString> windows;
        if (language != "de")
            for (const auto &[german, translated] :
                 translations(QString::fromLatin1(languages.at(language).ts)))
                windows.emplace(german, translated);
        const auto shown = [&](const char *german) {
            const QString source = QString::fromUtf8(german);
            if (language == "de")
                return source;
            const auto found = windows.find(source);
            EXPECT_TRUE(found != windows.end()) << language << ": " << german;
            return found != windows.end() ? found->second : QString();
        };
        for (const auto &[geometry, code] : geometries) {
            SCOPED_TRACE(language + " " + geometry);
            const HeatFlowUnit unit = heatFlowUnitOf(code);
            const HeatFlowCaptions captions = heatFlowCaptions(unit);
            const QString without = shown(captions.without);
            const QString with = shown(captions.with);
            expectNamedBy(terms, unit, without);
            expectNamedBy(terms, unit, with);
            expectNamedBy(terms, unit, shown(captions.limit));
            EXPECT_TRUE(with.startsWith(without)) << with.toStdString();
        }
    }
}

// Texts of the message tables that must say what the program does, slot by slot: every
// `contains` is in the text of each language listed, no `avoided` (case-sensitive).
TEST(Terms, MessagesSayWhatTheProgramChecksAndWrites)
{
    const struct {
        std::vector<const char *> tables;
        int slot;
        std::vector<const char *> contains;
        std::vector<const char *> avoided;
    } cases[] = {
        // The layer is compared with the largest thickness of its product, not with a limit.
        {{"en.msg"}, 54, {"largest thickness of its product"}, {"permitted"}},
        {{"en.msg", "en-GB.msg"}, 54, {"largest thickness of its product"}, {"permitted"}},
        {{"fi.msg"}, 54, {"tuotteen suurin paksuus"}, {"sallittu"}},
        // The thickness of a layer: one unit in one range.
        {{"de.msg"}, 397, {"{min} m ", "{max} m"}, {" mm"}},
        {{"en.msg"}, 397, {"{min} m ", "{max} m"}, {" mm"}},
        {{"fr.msg"}, 397, {"{min} m ", "au plus égale à {max} m"}, {" mm"}},
        {{"es.msg"}, 397, {"{min} m ", "{max} m"}, {" mm"}},
        {{"it.msg"}, 397, {"{min} m ", "non superiore a {max} m"}, {" mm"}},
        {{"nl.msg"}, 397, {"{min} m ", "{max} m"}, {" mm"}},
        {{"fi.msg"}, 397, {"{min} m ", "{max} m"}, {" mm"}},
        {{"ja.msg"}, 397, {"{min} m ", "{max} m"}, {" mm"}},
        // A pipe diameter beyond 1000 m is named as the diameter, not as a length.
        {{"de.msg"}, 28, {"Rohrdurchmesser", "{max} m"}, {"Länge"}},
        {{"en.msg"}, 28, {"pipe diameter", "{max} m"}, {"ength"}},
        {{"fr.msg"}, 28, {"diamètre", "{max} m"}, {"longueur"}},
        {{"es.msg"}, 28, {"diámetro", "{max} m"}, {"longitud"}},
        {{"it.msg"}, 28, {"diametro", "{max} m"}, {"lunghezza"}},
        {{"nl.msg"}, 28, {"leidingdiameter", "{max} m"}, {"engte"}},
        {{"fi.msg"}, 28, {"halkaisija", "{max} m"}, {"Pituus"}},
        {{"ja.msg"}, 28, {"配管径", "{max} m"}, {"長さ"}},
        // The floor area with its unit.
        {{"de.msg"}, 195, {"m²"}, {}},
        {{"en.msg"}, 195, {"m²"}, {}},
        {{"fr.msg"}, 195, {"m²"}, {}},
        {{"es.msg"}, 195, {"m²"}, {}},
        {{"it.msg"}, 195, {"m²"}, {}},
        {{"nl.msg"}, 195, {"m²"}, {}},
        {{"fi.msg"}, 195, {"m²"}, {}},
        {{"ja.msg"}, 195, {"m²"}, {}},
        // An expenditure factor is no efficiency.
        {{"nl.msg"}, 194, {"Installatiefactor"}, {"Rendement"}},
        {{"it.msg"}, 194, {"Coefficiente di consumo energetico"}, {"rendimento"}},
        // The report heading and the component as the windows name them.
        {{"nl.msg"}, 156, {"Projectgegevens"}, {}},
        {{"it.msg"}, 156, {"Dati del progetto"}, {}},
        {{"nl.msg"}, 333, {"van de component"}, {"onderdeel"}},
        {{"fi.msg"}, 333, {"komponentin"}, {"rakenneosa"}},
        {{"ja.msg"}, 333, {"コンポーネント"}, {"部材"}},
        {{"nl.msg"}, 401, {"warmteovergangscoëfficiënt"}, {"warmteoverdracht"}},
        {{"nl.msg"}, 166, {"Fax"}, {"FAX"}},
        {{"it.msg"}, 166, {"Fax"}, {"FAX"}},
        {{"en.msg", "en-output.msg"}, 230, {"W/(mK)"}, {"W/mK"}},
        // The energy price is per kWh in the currency, as the window and the run take it.
        {{"de.msg"}, 184, {"{Waehrung}/kWh"}, {"ct"}},
        {{"en.msg", "en-output.msg"}, 184, {"Energy price", "{Waehrung}/kWh"}, {"cent"}},
        {{"en.msg", "en-GB.msg"}, 184, {"Energy price", "{Waehrung}/kWh"}, {"cent"}},
        {{"fr.msg"}, 184, {"{Waehrung}/kWh"}, {"ct"}},
        {{"es.msg"}, 184, {"{Waehrung}/kWh"}, {"ct"}},
        {{"it.msg"}, 184, {"{Waehrung}/kWh"}, {"cent"}},
        {{"nl.msg"}, 184, {"{Waehrung}/kWh"}, {"ct"}},
        {{"fi.msg"}, 184, {"{Waehrung}/kWh"}, {"snt"}},
        {{"ja.msg"}, 184, {"{Waehrung}/kWh"}, {"ct"}},
        // Which operating cost includes the heating plant.
        {{"en.msg", "en-output.msg"}, 231, {"excl. heating plant"}, {"System"}},
        {{"en.msg", "en-output.msg"}, 232, {"incl. heating plant"}, {"Plant operating"}},
        // The heating system's floor area is not the component's area.
        {{"en.msg", "en-output.msg"}, 195, {"Floor area"}, {}},
        {{"en.msg", "en-GB.msg"}, 195, {"Floor area"}, {}},
        // The temperatures at the faces of the layers, named by their faces.
        {{"en.msg", "en-output.msg"}, 221, {"Interface temperatures"}, {"insulation layers"}},
        {{"it.msg"}, 221, {"interfaccia"}, {}},
        // What the conductivity function determined: the conductivities, not temperatures.
        {{"en.msg", "en-output.msg"},
         260,
         {"thermal conductivities were determined"},
         {"temperatures are calculated", "  "}},
        {{"de.msg"}, 260, {"Stützwerte "}, {"Stützwerten"}},
        // A dimension's label takes the report's colon, not one of its own.
        {{"en.msg", "en-output.msg"}, 268, {"Length in m"}, {":"}},
        {{"en.msg", "en-output.msg"}, 269, {"Width in m"}, {":"}},
        {{"en.msg", "en-output.msg"}, 270, {"Height in m"}, {":"}},
        {{"en.msg", "en-output.msg"}, 271, {"Diameter in m"}, {":"}},
        {{"en.msg", "en-output.msg"}, 244, {"accurately"}, {"accuratly"}},
        // The axial and the time temperature drop are differences: in K, named as the
        // window's result field names them.
        {{"en.msg", "en-output.msg"}, 122, {"Axial temperature decrease"}, {"gradient"}},
        {{"en.msg", "en-output.msg"}, 227, {"Axial temperature decrease", " K"}, {"°C"}},
        {{"en.msg", "en-output.msg"}, 123, {"Temperature decrease over time"}, {"°C"}},
        {{"en.msg", "en-output.msg"}, 228, {"Temperature decrease over time", " K"}, {"°C"}},
        {{"de.msg"}, 227, {" K"}, {"°C"}},
        {{"fr.msg"}, 227, {" K"}, {"°C"}},
        {{"es.msg"}, 227, {" K"}, {"°C"}},
        {{"it.msg"}, 227, {" K"}, {"°C"}},
        {{"nl.msg"}, 227, {" K"}, {"°C"}},
        {{"fi.msg"}, 227, {" K"}, {"°C"}},
        {{"ja.msg"}, 227, {"[K]"}, {"°C"}},
        // A pipe's heat flow per square metre is per square metre of the pipe's surface.
        {{"de.msg"}, 420, {"Rohroberfläche"}, {}},
        {{"en.msg", "en-output.msg"}, 420, {"per m² of pipe surface"}, {}},
        {{"en.msg", "en-GB.msg"}, 421, {"per m² of pipe surface"}, {}},
        {{"en.msg", "en-output.msg"}, 422, {"per m² of duct surface"}, {}},
    };
    for (const auto &c : cases) {
        const QString text = messageTexts(c.tables)[c.slot];
        for (const char *part : c.contains)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part)))
                << c.tables.back() << " " << c.slot << ": " << text.toStdString();
        for (const char *part : c.avoided)
            EXPECT_FALSE(text.contains(QString::fromUtf8(part)))
                << c.tables.back() << " " << c.slot << ": " << text.toStdString();
    }
}

// The report writes the plant's expenditure factor under the name the default-values dialog
// gives it, and the menu opens that dialog under the dialog's own name.
TEST(Terms, TheReportAndTheMenuNameTheDefaultValuesAsTheDialogDoes)
{
    for (const auto &[name, language] : languages) {
        SCOPED_TRACE(name);
        std::map<QString, QString> windows;
        for (const auto &[german, translated] : translations(QString::fromLatin1(language.ts)))
            windows.emplace(german, withoutAccelerator(translated));
        const QString factor = windows[QStringLiteral("Anlagenaufwandszahl")];
        ASSERT_FALSE(factor.isEmpty());
        EXPECT_TRUE(messageTexts(language.tables)[194].contains(factor, Qt::CaseInsensitive))
            << factor.toStdString();
        static const QRegularExpression japaneseMnemonic(QStringLiteral("\\(.\\)$"));
        EXPECT_EQ(windows[QStringLiteral("&Startwerte")].remove(japaneseMnemonic),
                  windows[QStringLiteral("Standardwerte")]);
    }
}

// Typography: French puts a space before the colon of a report label; German, Finnish and
// Japanese put none before an exclamation mark.
TEST(Terms, PunctuationFollowsTheLanguage)
{
    static const QRegularExpression frenchColon(QStringLiteral("\\S:(\\s|$)"));
    for (const auto &[slot, text] : messageTexts({"fr.msg"})) {
        const bool reportLabel = (slot >= 113 && slot <= 383) || (slot >= 409 && slot <= 411) ||
                                 (slot >= 420 && slot <= 425);
        EXPECT_FALSE(reportLabel && text.contains(frenchColon))
            << slot << ": " << text.toStdString();
    }
    for (const char *name : {"de", "fi", "ja"})
        for (const QString &line : textsOf(name).split(QLatin1Char('\n')))
            EXPECT_FALSE(line.contains(QStringLiteral(" !"))) << name << ": " << line.toStdString();
}

// The report's labels in every language: the faces of the layers named by where they lie,
// each carrying the layer's number; German and UK English with one space between words and
// around parentheses, UK English writing "loss/gain" as one term.
TEST(Terms, ReportLabelsAreSetAsTheLanguageWritesThem)
{
    for (const auto &[name, language] : languages) {
        const std::map<int, QString> texts = messageTexts(language.tables);
        for (int slot : {424, 425}) {
            ASSERT_TRUE(texts.count(slot)) << name << " " << slot;
            EXPECT_TRUE(texts.at(slot).contains(QStringLiteral("%1")))
                << name << " " << slot << ": " << texts.at(slot).toStdString();
        }
    }
    static const QRegularExpression cramped(QStringLiteral("\\w\\(|\\)\\w|\\S {2,}\\S|\\w/ "));
    for (const char *table : {"de.msg", "en-GB.msg"})
        for (const auto &[slot, text] : messageTexts({table})) {
            const bool label = (slot >= 113 && slot <= 383) || (slot >= 409 && slot <= 425) ||
                               slot == 60 || slot == 75;
            EXPECT_FALSE(label && text.contains(cramped))
                << table << " " << slot << ": " << text.toStdString();
        }
}

// The translations of a layout file by window (context) and German source text.
std::map<std::pair<QString, QString>, QString> translationsByWindow(const QString &ts)
{
    std::map<std::pair<QString, QString>, QString> found;
    QXmlStreamReader xml(source(QStringLiteral("data/translations/") + ts));
    QString context;
    QString german;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            german = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found[{context, german}] = xml.readElementText().remove(QChar::SoftHyphen);
    }
    return found;
}

// What a window of each language shows for a German caption: the German itself, or its
// translation in that window.
QString shownCaption(const std::string &language, const char *window, const char *german)
{
    const QString source = QString::fromUtf8(german);
    if (language == "de")
        return source;
    const auto all = translationsByWindow(QString::fromLatin1(languages.at(language).ts));
    const auto found = all.find({QString::fromLatin1(window), source});
    return found == all.end() ? QString() : found->second;
}

std::vector<std::string> allLanguages()
{
    std::vector<std::string> names{"de"};
    for (const auto &[name, language] : languages)
        names.push_back(name);
    return names;
}

// Captions of the main window and of the database window begin with a capital letter, as
// the others of their windows do; a symbol (sd, μ) keeps its own case. Japanese has none.
TEST(Terms, CaptionsBeginWithACapital)
{
    const std::pair<const char *, const char *> captions[] = {
        {"quilora::TForm1", "Zulässiger Eisansatz"},
        {"quilora::TForm1", "Relative Feuchte innen"},
        {"quilora::TForm1", "Relative Feuchte außen"},
        {"quilora::TForm1", "Charakteristische Länge"},
        {"quilora::TForm1", "Hydraulischer Durchmesser"},
        {"quilora::TForm1", "Anlagenaufwandszahl"},
        {"quilora::productdb::TForm7", "Mittlere Windgeschwindigkeit (bei Außenklima)"},
        {"quilora::productdb::TForm7", "Relative Luftfeuchte"},
        {"quilora::productdb::TForm7", "Maximale Temperatur an der Innenseite"},
        {"quilora::productdb::TForm7", "Maximale Temperatur an der Außenseite"},
        {"quilora::productdb::TForm7", "Innendurchmesser bei Rohrschalen"},
        {"quilora::productdb::TForm7", "sd-Wert der Kaschierung (0 = keine Kaschierung)"},
        {"quilora::productdb::TForm7", "μ-Wert (–1 = keine Angabe)"},
    };
    static const QRegularExpression symbolFirst(QStringLiteral("^(sd|μ)[- ]"));
    for (const std::string &language : allLanguages()) {
        if (language == "ja")
            continue;
        for (const auto &[window, german] : captions) {
            const QString shown = shownCaption(language, window, german);
            EXPECT_TRUE(!shown.isEmpty() &&
                        (shown.front().isUpper() || shown.contains(symbolFirst)))
                << language << " " << window << ": " << german << " is \"" << shown.toStdString()
                << '"';
        }
    }
}

// A field of the database window whose unit stands beside it does not say the unit again in
// its caption, nor holds a double space.
TEST(Terms, DatabaseCaptionsLeaveTheUnitToItsColumn)
{
    const char *captions[] = {
        "Maximale Temperatur an der Innenseite", "Maximale Temperatur an der Außenseite",
        "sd-Wert der Kaschierung (0 = keine Kaschierung)", "Innendurchmesser bei Rohrschalen"};
    static const QRegularExpression unit(QStringLiteral("°C|\\bmm\\b|\\[m\\]|(in|en|,) m$"));
    for (const std::string &language : allLanguages())
        for (const char *german : captions) {
            const QString shown = shownCaption(language, "quilora::productdb::TForm7", german);
            ASSERT_FALSE(shown.isEmpty()) << language << ": " << german;
            EXPECT_FALSE(shown.contains(unit)) << language << ": " << shown.toStdString();
            EXPECT_FALSE(shown.contains(QStringLiteral("  ")) || shown != shown.trimmed())
                << language << ": \"" << shown.toStdString() << '"';
        }
}

// The diffusion resistance factor is named by its symbol μ, and "no statement" is the
// number −1 as it is typed, in every language.
TEST(Terms, TheDiffusionFactorIsNamedByItsSymbol)
{
    static const QRegularExpression oldName(QStringLiteral("\\bmue?\\b|--1"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    for (const std::string &language : allLanguages()) {
        const QString shown =
            shownCaption(language, "quilora::productdb::TForm7", "μ-Wert (–1 = keine Angabe)");
        EXPECT_TRUE(shown.contains(QStringLiteral("μ")) && shown.contains(QStringLiteral("(–1 ")))
            << language << ": " << shown.toStdString();
        for (const QString &line : windowAndMessageTextsOf(language).split(QLatin1Char('\n')))
            EXPECT_FALSE(line.contains(oldName)) << language << ": " << line.toStdString();
    }
}

// The main window's economics field holds the plant's expenditure factor, which multiplies
// costs, CO2 and energy: it is named as the default-values window names it, never as an
// efficiency, which would divide them.
TEST(Terms, TheMainWindowNamesTheExpenditureFactorAsTheDefaultValuesDo)
{
    static const QRegularExpression efficiency(
        QStringLiteral("Wirkungsgrad|efficiency|rendement|rendimiento|rendimento|hyötysuhde|効率"),
        QRegularExpression::CaseInsensitiveOption);
    for (const std::string &language : allLanguages()) {
        const QString main = shownCaption(language, "quilora::TForm1", "Anlagenaufwandszahl");
        const QString defaults = shownCaption(language, "quilora::TForm6", "Anlagenaufwandszahl");
        EXPECT_FALSE(main.isEmpty()) << language;
        EXPECT_EQ(main, defaults) << language;
        const auto all = language == "de"
                             ? std::map<std::pair<QString, QString>, QString>()
                             : translationsByWindow(QString::fromLatin1(languages.at(language).ts));
        for (const auto &[where, translated] : all) {
            if (where.first == QLatin1String("quilora::TForm1")) {
                EXPECT_FALSE(translated.contains(efficiency) || where.second.contains(efficiency))
                    << language << ": " << translated.toStdString();
            }
        }
    }
}

} // namespace
