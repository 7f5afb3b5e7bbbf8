// One term per thing in each language: the window layouts (.ts), the message tables that
// feed messages, reports and PDF labels (.msg) and the help page name a thing alike, and
// name two different things differently. Read from the source files themselves.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

QString source(const QString &path)
{
    QFile file(QStringLiteral(QUILORA_SOURCE_FOLDER "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The translations of a layout file by their German source text.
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
            found.emplace(german, xml.readElementText());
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

// A heat flow per metre of pipe or duct (W/m), a heat flux density per square metre (W/m²)
// and the heat flow of a whole component (W) are three quantities: each language names each
// by one term, and never a quantity by the term of another. A caption whose unit follows the
// geometry names neither of the two densities.
TEST(Terms, EachHeatFlowQuantityHasItsOwnTerm)
{
    const struct {
        const char *language;
        std::vector<const char *> tables; // as the language's reports read them
        const char *perMetre;
        const char *perArea;
    } cases[] = {
        {"en_US", {"en.msg", "en-output.msg"}, "linear heat flow rate", "heat flux density"},
        {"en_GB", {"en.msg", "en-GB.msg"}, "heat loss/gain per metre", "heat loss/gain per m²"},
        {"fr", {"fr.msg"}, "flux thermique linéique", "densité de flux thermique"},
        {"es", {"es.msg"}, "flujo de calor lineal", "densidad de flujo de calor"},
        {"it", {"it.msg"}, "flusso termico lineico", "densità di flusso termico"},
        {"nl", {"nl.msg"}, "lineaire warmtestroom", "warmtestroomdichte"},
        {"fi", {"fi.msg"}, "pituusyksikköä kohti", "lämpövirran tiheys"},
        {"ja", {"ja.msg"}, "線熱流量", "熱流密度"},
    };
    // The labels of results and limits in W/m and in W/m²; the PDF caption 409 is the row
    // of a pipe or duct.
    const int perMetreLabels[] = {113, 114, 115, 116, 183, 409};
    const int perAreaLabels[] = {118, 119, 340, 410};
    const char *captionsOfEitherUnit[] = {"max. Wärmestromdichte", "Wärmestrom"};
    static const QRegularExpression perMetreUnit(QStringLiteral("W/m(?![²2K])"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const QString perMetre = QString::fromUtf8(c.perMetre);
        const QString perArea = QString::fromUtf8(c.perArea);
        const std::map<int, QString> texts = messageTexts(c.tables);
        for (int n : perMetreLabels) {
            const QString text = texts.count(n) ? texts.at(n) : QString();
            EXPECT_TRUE(text.contains(perMetre, Qt::CaseInsensitive))
                << n << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(perArea, Qt::CaseInsensitive))
                << n << ": " << text.toStdString();
        }
        for (int n : perAreaLabels) {
            const QString text = texts.count(n) ? texts.at(n) : QString();
            EXPECT_TRUE(text.contains(perArea, Qt::CaseInsensitive))
                << n << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(perMetre, Qt::CaseInsensitive))
                << n << ": " << text.toStdString();
        }
        // Whatever the user of the language reads: no text in W/m says the per-area term,
        // no text in W/m² the per-metre one.
        const Language &language = languages.at(c.language);
        for (const QString &line : allTexts(language).split(QLatin1Char('\n'))) {
            if (line.contains(perMetreUnit)) {
                EXPECT_FALSE(line.contains(perArea, Qt::CaseInsensitive)) << line.toStdString();
            }
            if (line.contains(QStringLiteral("W/m²"))) {
                EXPECT_FALSE(line.contains(perMetre, Qt::CaseInsensitive)) << line.toStdString();
            }
        }
        const std::multimap<QString, QString> windows =
            translations(QString::fromLatin1(language.ts));
        for (const char *german : captionsOfEitherUnit) {
            const auto found = windows.find(QString::fromUtf8(german));
            ASSERT_TRUE(found != windows.end()) << german;
            EXPECT_FALSE(found->second.contains(perMetre, Qt::CaseInsensitive) ||
                         found->second.contains(perArea, Qt::CaseInsensitive))
                << german << ": " << found->second.toStdString();
        }
    }
}

} // namespace
