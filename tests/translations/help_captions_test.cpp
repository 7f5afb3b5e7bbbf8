// The help pages name the program's buttons, menus and boxes by their captions: each page in
// the captions of its own language's windows, as the layouts give them.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>

#include <gtest/gtest.h>

namespace quilora {
namespace {

// A caption as the user reads it: without its mnemonic marker ("&Neu", "変更履歴(&C)") and
// with its blanks and line breaks as single blanks.
QString readCaption(QString text)
{
    static const QRegularExpression japaneseMnemonic(QStringLiteral("\\(&.\\)"));
    text.remove(japaneseMnemonic);
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

// The country dialog comes before any language is chosen: its captions are German in
// every language.
const QLatin1String countryDialog("quilora::TForm11");

// Which text of an entry of a translation source counts as its caption.
enum class CaptionText { None, Source, Translation };

// The captions of the translation source of `localeId`: of each entry the text that `take`
// chooses for the entry's window (its context).
QSet<QString> translationCaptions(int localeId,
                                  const std::function<CaptionText(const QString &)> &take)
{
    QSet<QString> captions;
    QFile file(
        QStringLiteral(QUILORA_SOURCE_FOLDER "/data/translations/Quilora_%1.ts").arg(localeId));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if ((xml.name() == QLatin1String("source") && take(context) == CaptionText::Source) ||
                 (xml.name() == QLatin1String("translation") &&
                  take(context) == CaptionText::Translation))
            captions.insert(readCaption(xml.readElementText()));
    }
    return captions;
}

// The country dialog's captions, German in every language.
QSet<QString> countryDialogCaptions()
{
    return translationCaptions(1033, [](const QString &context) {
        return context == countryDialog ? CaptionText::Source : CaptionText::None;
    });
}

// The captions of one layout language: the translations of a translation source, or its
// German sources; the country dialog's captions always as their German sources.
QSet<QString> layoutCaptions(int localeId, bool sources)
{
    return translationCaptions(localeId, [sources](const QString &context) {
        return sources || context == countryDialog ? CaptionText::Source : CaptionText::Translation;
    });
}

// The captions a help page names: the marked words, a menu path "Hilfe → Updateprüfung"
// counting as its two captions.
QStringList namedCaptions(const QString &page)
{
    QFile file(QStringLiteral(QUILORA_SOURCE_FOLDER "/data/help/") + page);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression marked(QStringLiteral("<span class=\"ui\">([^<]*)</span>"));
    QStringList captions;
    for (const QRegularExpressionMatch &match : marked.globalMatch(html)) {
        QString text = match.captured(1);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        for (const QString &part : text.split(QStringLiteral("→")))
            captions << readCaption(part);
    }
    return captions;
}

struct HelpPage {
    const char *file;
    int localeId;
    bool german;
};

class HelpCaptions : public ::testing::TestWithParam<HelpPage> {};

TEST_P(HelpCaptions, AreThoseOfThePagesLanguage)
{
    const HelpPage &page = GetParam();
    const QSet<QString> captions = layoutCaptions(page.localeId, page.german);
    const QStringList named = namedCaptions(QString::fromLatin1(page.file));
    EXPECT_GE(named.size(), 30) << page.file;
    for (const QString &caption : named)
        EXPECT_TRUE(captions.contains(caption))
            << page.file << ": \"" << caption.toStdString() << "\" is no caption of its language";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, HelpCaptions,
                         ::testing::Values(HelpPage{"QLHelpGER.html", 1033, true},
                                           HelpPage{"QLHelpENG.html", 1033, false},
                                           HelpPage{"QLHelpFRA.html", 1036, false},
                                           HelpPage{"QLHelpESN.html", 3082, false}),
                         [](const auto &info) {
                             return std::string(info.param.file).substr(6, 3);
                         });

// A page in another language names no menu, entry or notice of the German windows, not even
// beside its own caption: the user of that language never sees them. The country dialog,
// German for every user, is quoted as it shows itself.
class ForeignHelpPage : public ::testing::TestWithParam<const char *> {};

TEST_P(ForeignHelpPage, NamesNoGermanMenuOrNotice)
{
    QFile file(QStringLiteral(QUILORA_SOURCE_FOLDER "/data/help/") +
               QString::fromLatin1(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = QString::fromUtf8(file.readAll()).remove(tag).simplified();
    for (const QString &caption : countryDialogCaptions())
        text.remove(caption);
    const char *german[] = {"Projekt",
                            "Neu",
                            "Öffnen",
                            "Speichern",
                            "Beenden",
                            "Ergebnisse",
                            "Druck Komponente",
                            "Text editieren",
                            "Grafik",
                            "Druckereinstellung",
                            "Datenbank",
                            "Startwerte",
                            "Hilfe",
                            "Inhalt",
                            "Kontakt",
                            "Änderungsprotokoll",
                            "Updateprüfung",
                            "Zuerst eine Komponente anwählen"};
    for (const char *caption : german) {
        const QRegularExpression word(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromUtf8(caption))));
        const QRegularExpressionMatch found = word.match(text);
        EXPECT_FALSE(found.hasMatch())
            << GetParam() << ": \"" << caption << "\" in \""
            << text.mid(std::max<qsizetype>(0, found.capturedStart() - 40), 100).toStdString()
            << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForeignPage, ForeignHelpPage,
                         ::testing::Values("QLHelpENG.html", "QLHelpFRA.html", "QLHelpESN.html"),
                         [](const auto &info) { return std::string(info.param).substr(6, 3); });

} // namespace
} // namespace quilora
