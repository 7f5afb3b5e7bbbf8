// The text report of a calculated pipe with operating costs, a wall with a plant thermal
// bridge and a sphere in each of the nine languages, the windows started in that language as
// the program starts them: every value stands under the label of its own quantity in the
// unit the program computed it in, no row is written twice, and a page in another language
// carries no German word of the report's terms.

#include "MainWindowFixture.h"
#include "StartInLanguage.h"

#include "engine/NumberText.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowLayouts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

namespace quilora {
namespace {

// The words of the German report terms, each of at least four letters.
std::set<QString> wordsOf(const LanguageTexts &texts,
                          std::initializer_list<std::pair<int, int>> ranges)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
    std::set<QString> words;
    for (const auto &[first, last] : ranges)
        for (int n = first; n <= last; ++n)
            for (const QRegularExpressionMatch &match :
                 word.globalMatch(QString::fromStdString(texts[n])))
                words.insert(match.captured().toLower());
    return words;
}

constexpr std::initializer_list<std::pair<int, int>> reportLabels = {
    {113, 383}, {409, 411}, {420, MessageTable::lastSlot}};

// German words of the report's terms that the language of `code` does not use as well.
std::set<QString> germanWordsForeignTo(int code)
{
    std::set<QString> german = wordsOf(languageTexts(German), reportLabels);
    std::set<QString> own = wordsOf(languageTexts(code), {{1, MessageTable::lastSlot}});
    if (code == English || code == UKEnglish)
        own.merge(wordsOf(englishOutputTexts(), {{1, MessageTable::lastSlot}}));
    for (const QString &word : own)
        german.erase(word);
    return german;
}

// The main window started in the language of the test, as the program starts it.
class TextReportLanguages : public testing::StartedMainWindow,
                            public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testing::startInLanguage(GetParam(), *ws, *form, windows));
        form->Edit1->setText(QStringLiteral("HZ-7"));
    }

    void TearDown() override
    {
        windows.reset();
        form.reset();
        // The next language's windows are built in German, as at a program start.
        unloadWindowLayouts();
        overrideApplicationfolder({});
    }

    // The warm pipe's layer and temperatures; the medium, climate and cladding under names
    // as a user types them, which the report writes as typed.
    void warmComponent()
    {
        oneLayerWarmPipe();
        form->Edit60->setText(QStringLiteral("H2O"));
        form->Edit61->setText(QStringLiteral("Hall B"));
        form->Edit59->setText(QStringLiteral("AL-09"));
    }

    // The report of the current component, calculated, one line a row.
    QStringList report()
    {
        form->Button1Click();
        EXPECT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        const std::optional<QByteArray> bytes = form->Ausgabetxt();
        EXPECT_TRUE(bytes);
        return bytes ? QString::fromUtf8(*bytes).split(QStringLiteral("\r\n")) : QStringList();
    }

    static QString label(int n) { return QString::fromStdString(textstr[n]); }
    // A label without the colon and spaces it ends in.
    static QString bare(QString label)
    {
        static const QRegularExpression end(QStringLiteral("[\\s:]+$"));
        return label.remove(end);
    }
    static QString currency()
    {
        return QString::fromStdString(readSettingsText(VersionSprache.Waehrung));
    }

    // The line that starts with `start`, which is no empty label; empty when there is none.
    static QString lineOf(const QStringList &lines, const QString &start)
    {
        for (const QString &line : lines)
            if (!start.isEmpty() && line.startsWith(start))
                return line;
        ADD_FAILURE() << "no line of \"" << start.toStdString() << '"';
        return {};
    }
    static QString lineOf(const QStringList &lines, int n) { return lineOf(lines, label(n)); }

    // The number after message n's label.
    static double valueOf(const QStringList &lines, int n)
    {
        const QString rest = lineOf(lines, n).mid(label(n).size()).trimmed();
        return readNumber(withDecimalPoint(rest.section(QLatin1Char(' '), 0, 0).toStdString()));
    }

    // Each row once, each label for one quantity once; the project totals are listed once
    // for either variant under its own heading. No label ends in a colon of its own that the
    // report doubles. No German term on a page in another language.
    void expectEachRowOnceInTheLanguage(const QStringList &lines) const
    {
        static const QRegularExpression value(QStringLiteral("^(.*\\S)\\s*:\\s*[-\\d ,.]*\\S*$"));
        const std::set<QString> perVariant = {bare(label(327)), bare(label(328))};
        std::map<QString, int> labels;
        std::map<QString, int> rows;
        for (const QString &line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            ++rows[line];
            const QRegularExpressionMatch match = value.match(line);
            if (match.hasMatch() && !perVariant.contains(match.captured(1)))
                ++labels[match.captured(1)];
            EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral(":\\s*:"))))
                << line.toStdString();
        }
        for (const auto &[row, count] : rows)
            EXPECT_EQ(count, 1) << "the row \"" << row.toStdString() << "\" twice";
        for (const auto &[name, count] : labels)
            EXPECT_EQ(count, 1) << "the label \"" << name.toStdString() << "\" for " << count
                                << " values";
        if (GetParam() == German)
            return;
        std::set<QString> german = germanWordsForeignTo(GetParam());
        // The layer's product name.
        german.erase(QStringLiteral("mineralwolle"));
        static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
        for (const QString &line : lines)
            for (const QRegularExpressionMatch &match : word.globalMatch(line))
                EXPECT_FALSE(german.contains(match.captured().toLower()))
                    << "German \"" << match.captured().toStdString() << "\" in \""
                    << line.toStdString() << '"';
    }

    // The inner face of layer 1 and the outer face of layer 1, in °C.
    void expectNamedFaces(const QStringList &lines) const
    {
        for (int n : {424, 425}) {
            const QString face = label(n).replace(QStringLiteral("%1"), QStringLiteral("1"));
            EXPECT_TRUE(lineOf(lines, face).endsWith(QStringLiteral(" °C"))) << face.toStdString();
        }
    }

    std::unique_ptr<ProgramWindows> windows;
};

TEST_P(TextReportLanguages, APipeWithOperatingCostsInItsUnits)
{
    form->newComponent(0);
    warmComponent();
    form->Combobox1->setCurrentIndex(7);
    form->Combobox1Change();
    form->Edit31->setText(QStringLiteral("88,9"));
    form->Edit34->setText(QStringLiteral("10"));
    form->Edit42->setText(QStringLiteral("8760"));
    form->Edit48->setText(QStringLiteral("9,5"));
    form->Edit33->setText(QStringLiteral("1500"));
    const QStringList lines = report();
    ASSERT_FALSE(lines.isEmpty());
    expectEachRowOnceInTheLanguage(lines);
    expectNamedFaces(lines);

    // The energy price per kWh in the currency the window and the calculation use.
    ASSERT_FALSE(currency().isEmpty());
    EXPECT_TRUE(label(184).contains(currency() + QStringLiteral("/kWh"))) << textstr[184];
    EXPECT_EQ(valueOf(lines, 184), 9.5);
    // The annual cost of the heat flowing out of the 10 m of pipe, at that price; with an
    // expenditure factor of 1 the plant adds nothing.
    const double cost = std::fabs(ws->Waermeverlust) * 10 * 8760 / 1000 * 9.5;
    ASSERT_GT(cost, 100);
    EXPECT_TRUE(label(231).contains(currency())) << textstr[231];
    EXPECT_TRUE(label(232).contains(currency())) << textstr[232];
    EXPECT_NEAR(valueOf(lines, 231), cost, cost * 1e-3);
    EXPECT_NEAR(valueOf(lines, 232), cost, cost * 1e-3);
    // The heat flow per square metre of the pipe's own surface, π · 88,9 mm · 10 m.
    const double surface = 3.14159265358979 * 0.0889 * 10;
    EXPECT_NEAR(valueOf(lines, 211), surface, 0.005 + 1e-9);
    EXPECT_TRUE(label(420).contains(QStringLiteral("W/m²"))) << textstr[420];
    EXPECT_NEAR(valueOf(lines, 420), std::fabs(ws->Datensatz.Flaechewaermestrom) / surface, 0.006);
    EXPECT_NEAR(valueOf(lines, 115),
                readNumber(withDecimalPoint(form->Edit16->text().toStdString())), 1e-9);
}

TEST_P(TextReportLanguages, AWallWithADirectPlantBridgeInItsUnits)
{
    form->newComponent(1);
    warmComponent();
    form->Edit10->setText(QStringLiteral("1"));
    form->Edit56->setText(QStringLiteral("2,5"));
    directPlantBridge(*windows->form10(), QStringLiteral("0,1"));
    const QStringList lines = report();
    ASSERT_FALSE(lines.isEmpty());
    expectEachRowOnceInTheLanguage(lines);
    expectNamedFaces(lines);
    EXPECT_NEAR(valueOf(lines, 211), 2.5, 1e-9);
    // Per square metre of the wall as the window shows it, the bridge adding its tenth.
    EXPECT_TRUE(label(118).contains(QStringLiteral("W/m²"))) << textstr[118];
    EXPECT_NEAR(valueOf(lines, 118),
                readNumber(withDecimalPoint(form->Edit19->text().toStdString())), 1e-9);
    EXPECT_GT(valueOf(lines, 119), valueOf(lines, 118));
    // The whole wall's heat flow in W.
    EXPECT_NEAR(valueOf(lines, 325), valueOf(lines, 118) * 2.5, 0.02);
}

TEST_P(TextReportLanguages, ASphereInItsUnits)
{
    form->newComponent(5);
    warmComponent();
    form->Edit62->setText(QStringLiteral("2"));
    const QStringList lines = report();
    ASSERT_FALSE(lines.isEmpty());
    expectEachRowOnceInTheLanguage(lines);
    expectNamedFaces(lines);
    // The sphere's surface π d² and its whole heat flow in W, as the window shows it.
    EXPECT_NEAR(valueOf(lines, 211), 3.14159265358979 * 4, 0.005 + 1e-9);
    const double shown = readNumber(withDecimalPoint(form->Edit19->text().toStdString()));
    EXPECT_NEAR(valueOf(lines, 323), shown, 1e-9);
    EXPECT_TRUE(lineOf(lines, 323).endsWith(QStringLiteral(" W")));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextReportLanguages, ::testing::ValuesIn(languageCodes),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "language" + std::to_string(info.param);
                         });

} // namespace
} // namespace quilora
