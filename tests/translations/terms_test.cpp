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
        {{"en_US"}, "max(\\.|imum) heat flow rate", "heat flux density"},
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

} // namespace
