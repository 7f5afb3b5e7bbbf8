// Every window of the main program and of the update program, opened under each of the nine
// interface languages as the programs load them: no caption, list entry or text the report
// repeats may still show a German or an English text that its language says otherwise, no
// caption may be wider than its control, and every window fits a small laptop screen.

#include "dbupdate/TForm1.h"
#include "engine/WorkingSet.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm1.h"
#include "mainwindow/TForm6.h"
#include "mainwindow/WindowReportControls.h"
#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "messages/dialog/TForm11.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowLayouts.h"
#include "tests/mainwindow/SkippingSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace quilora {
namespace {

// Texts a translator may leave as they are in every language: names and abbreviations.
const QSet<QString> sameInEveryLanguage = {
    QStringLiteral("PDF"),    QStringLiteral("Info"), QStringLiteral("In&fo"),
    QStringLiteral("E-Mail"), QStringLiteral("Logo"),
};

// What a layout's translation source says: the German window texts it translates to
// something else (or not yet), and every translation it gives.
struct LayoutSource {
    QSet<QString> translatedAway;
    QSet<QString> translations;
};

LayoutSource readLayoutSource(int localeId)
{
    LayoutSource layout;
    QFile file(
        QStringLiteral(QUILORA_SOURCE_FOLDER "/data/translations/Quilora_%1.ts").arg(localeId));
    if (!file.open(QIODevice::ReadOnly))
        return layout;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            if (unfinished || translation != source)
                layout.translatedAway.insert(source);
            if (!unfinished && !translation.isEmpty())
                layout.translations.insert(translation);
        }
    }
    return layout;
}

// The texts a language shows otherwise: the German sources of the layouts and the German
// message texts it translates, and (but in English itself) the English layout texts and
// messages it does not use. A text the language itself uses somewhere is never foreign.
struct ForeignTexts {
    QSet<QString> foreign;
    QSet<QString> own;

    bool contains(const QString &text) const
    {
        return foreign.contains(text) && !own.contains(text) && !sameInEveryLanguage.contains(text);
    }
};

bool isEnglish(int language)
{
    return language == English || language == UKEnglish;
}

ForeignTexts foreignTexts(int language)
{
    const LayoutSource layout = readLayoutSource(layoutLocaleId(language));
    ForeignTexts texts{layout.translatedAway, layout.translations};
    if (!isEnglish(language)) {
        for (const int english : {English, UKEnglish}) {
            for (const QString &text : readLayoutSource(layoutLocaleId(english)).translations)
                texts.foreign.insert(text);
        }
    }
    const LanguageTexts &own = languageTexts(language);
    for (int n = 1; n <= MessageTable::lastSlot; ++n) {
        const auto add = [&](const std::string &text) {
            // Texts with placeholders are never shown as they stand.
            if (!text.empty() && text != own[n] && text.find('{') == std::string::npos)
                texts.foreign.insert(QString::fromStdString(text));
        };
        add(languageTexts(German)[n]);
        if (!isEnglish(language))
            add(languageTexts(English)[n]);
        texts.own.insert(QString::fromStdString(own[n]));
    }
    return texts;
}

// One caption found on a window.
struct Caption {
    QString where;
    QString text;
};

QString place(const QObject *object)
{
    QString path = object->objectName();
    for (const QObject *p = object->parent(); p; p = p->parent()) {
        if (p->isWidgetType() && static_cast<const QWidget *>(p)->isWindow()) {
            path = QString::fromLatin1(p->metaObject()->className()) + '/' + path;
            break;
        }
    }
    return path.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : path;
}

// A label's text as the user reads it: markup such as "<b>Rohr</b>" hides a German caption
// from a comparison with the translation sources.
QString shownText(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The captions of a window that a user can see: its title, its visible controls and their
// tool tips, list entries and tab titles, and the menus with their entries.
QList<Caption> visibleCaptions(QWidget *window)
{
    QList<Caption> captions{{place(window), window->windowTitle()}};
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        const bool menu = qobject_cast<QMenu *>(w) != nullptr;
        if (!menu && !w->isVisibleTo(window))
            continue;
        const QString where = place(w);
        captions.append({where, w->toolTip()});
        if (auto *label = qobject_cast<QLabel *>(w))
            captions.append({where, shownText(label->text())});
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            captions.append({where, button->text()});
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            captions.append({where, group->title()});
        else if (auto *list = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                captions.append({where, list->itemText(i)});
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                captions.append({where, tabs->tabText(i)});
        } else if (menu) {
            captions.append({where, static_cast<QMenu *>(w)->title()});
            for (const QAction *action : w->actions())
                captions.append({where, action->text()});
        }
    }
    return captions;
}

// The room a control's caption has, and the caption's width, in pixels; a control without a
// measured caption gives no room.
struct CaptionRoom {
    int needed = 0;
    int room = -1;
    QString text;
};

CaptionRoom captionRoom(const QWidget *w)
{
    const QStyle *style = w->style();
    // The widest line, mnemonics not counted.
    const auto width = [w](const QString &text) {
        return w->fontMetrics()
            .boundingRect(QRect(), Qt::TextExpandTabs | Qt::TextShowMnemonic, text)
            .width();
    };
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return {};
        return {width(label->text()), label->contentsRect().width(), label->text()};
    }
    if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                              style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        const auto *button = static_cast<const QAbstractButton *>(w);
        return {width(button->text()), w->width() - indicator, button->text()};
    }
    if (auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        // The caption is drawn inside the button's frame.
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        return {width(button->text()), w->width() - frame, button->text()};
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return {width(group->title()), w->width(), group->title()};
    return {};
}

// The windows of both programs with a window, in one language.
class WindowLanguagesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
        QDir(apppath()).removeRecursively();
        const std::optional<TVersionSprache> written =
            quilora::testing::writeSettingsSkippingCountryDialog(GetParam());
        ASSERT_TRUE(written);
        record = *written;
        VersionSprache = {};

        // As the main program starts: its window, the language, then the other windows.
        main = std::make_unique<TForm1>(*ws);
        main->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
        main->Button7Click();
        main->Button5Click();
        others = std::make_unique<ProgramWindows>(*ws, *main);
        update = std::make_unique<dbupdate::TForm1>([] { return false; }, [] { return false; });
        country = std::make_unique<TForm11>(record, apppath().toStdString());
        QCoreApplication::sendPostedEvents();

        windows = {main.get(), update.get(), country.get()};
        windows.append(others->inCreationOrder());
        for (QWidget *window : windows) {
            window->show();
            openingSizes.insert(window, window->size());
            window->adjustSize();
        }
        settle();
    }

    // Laying out a window with wrapping captions posts further layout requests; all are
    // handled before anything is measured.
    static void settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        for (QWidget *window : windows)
            window->hide();
        // The next language's windows are built in German, as at a program start.
        unloadWindowLayouts();
    }

    TVersionSprache record{};
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    std::unique_ptr<TForm1> main;
    std::unique_ptr<ProgramWindows> others;
    std::unique_ptr<dbupdate::TForm1> update;
    std::unique_ptr<TForm11> country;
    QList<QWidget *> windows;
    // The size each window opens at, as the program sets it.
    QHash<QWidget *, QSize> openingSizes;
};

TEST_P(WindowLanguagesTest, NoWindowTextIsLeftInGermanOrEnglish)
{
    const int localeId = layoutLocaleId(GetParam());
    if (GetParam() == German)
        GTEST_SKIP() << "German is the source of the layouts";
    const LayoutSource layout = readLayoutSource(localeId);
    ASSERT_FALSE(layout.translatedAway.isEmpty() && layout.translations.isEmpty())
        << "no translation source for " << localeId;
    const ForeignTexts foreign = foreignTexts(GetParam());
    for (QWidget *window : windows) {
        for (const Caption &caption : visibleCaptions(window)) {
            EXPECT_FALSE(foreign.contains(caption.text))
                << caption.where.toStdString() << ": \"" << caption.text.toStdString() << "\" in "
                << localeId;
        }
    }
}

// The three lists of the default values, every entry, as the window shows them and as the
// text report repeats the chosen one.
TEST_P(WindowLanguagesTest, DefaultValueListsAndTheirReportLinesFollowTheLanguage)
{
    if (GetParam() == German)
        GTEST_SKIP() << "German is the source of the layouts";
    const ForeignTexts foreign = foreignTexts(GetParam());
    TForm6 *defaults = main->Form6;
    ASSERT_NE(defaults, nullptr);
    const WindowReportControls report(*main);
    // "Results in English": the report speaks English whatever the windows speak.
    const ForeignTexts notEnglish = foreignTexts(English);
    const LayoutTranslation englishLayouts(layoutLocaleId(English),
                                           QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    const WindowReportControls englishReport(*main, &englishLayouts);
    const std::pair<QComboBox *, const char *> lists[] = {
        {defaults->ComboBox1, "Form6.ComboBox1"},
        {defaults->ComboBox2, "Form6.ComboBox2"},
        {defaults->ComboBox3, "Form6.ComboBox3"},
    };
    for (const auto &[list, control] : lists) {
        ASSERT_GT(list->count(), 0) << control;
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            const QString shown = list->itemText(i);
            const QString reported = QString::fromStdString(report.text(control));
            EXPECT_EQ(reported, shown) << control << " entry " << i;
            EXPECT_FALSE(foreign.contains(shown) || foreign.contains(shown.trimmed()))
                << control << " entry " << i << ": \"" << shown.toStdString() << "\" in language "
                << GetParam();
            const QString english = QString::fromStdString(englishReport.text(control));
            EXPECT_FALSE(english.isEmpty() || notEnglish.contains(english))
                << control << " entry " << i << " in an English report: \"" << english.toStdString()
                << "\"";
        }
    }
}

// The program folder holds the layouts of every language: no start notice names one missing.
TEST_P(WindowLanguagesTest, TheLayoutFileIsFoundWithoutANotice)
{
    const QString file = layoutFileName(layoutLocaleId(GetParam()));
    EXPECT_FALSE(main->Memo1->toPlainText().contains(file))
        << main->Memo1->toPlainText().toStdString();
}

TEST_P(WindowLanguagesTest, NoCaptionIsWiderThanItsControl)
{
    for (QWidget *window : windows) {
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window))
                continue;
            const CaptionRoom room = captionRoom(w);
            EXPECT_LE(room.needed, room.room < 0 ? room.needed : room.room)
                << place(w).toStdString() << " \"" << room.text.toStdString() << "\" in language "
                << GetParam();
        }
    }
}

// A caption that wraps keeps the height its lines need, also when its window is opened a
// second time and laid out anew.
TEST_P(WindowLanguagesTest, NoWrappedCaptionIsCutWhenAWindowOpensAgain)
{
    for (QWidget *window : windows)
        window->hide();
    for (QWidget *window : windows)
        window->show();
    QCoreApplication::processEvents();
    for (QWidget *window : windows) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window) || !label->wordWrap() || label->text().isEmpty())
                continue;
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << place(label).toStdString() << " \"" << label->text().toStdString()
                << "\" in language " << GetParam();
        }
    }
}

// A 1366 × 768 laptop screen less a 40 px desktop panel, and what a window manager's frame
// (title bar and borders) takes of it: the client area of every window fits in the rest.
constexpr QSize screenWithPanel(1366, 768 - 40);
constexpr QSize typicalFrame(10, 30);
constexpr QSize clientRoom = screenWithPanel - typicalFrame;

bool fits(QSize size)
{
    return size.width() <= clientRoom.width() && size.height() <= clientRoom.height();
}

std::string shown(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Every window besides the main window: the smallest it can be without cutting its controls
// fits the room, and at the size it opens at, as far as the room allows, a picture it shows
// in a scroll area is whole.
TEST_P(WindowLanguagesTest, EveryOtherWindowFitsASmallScreen)
{
    for (QWidget *window : windows) {
        if (window == main.get())
            continue;
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_TRUE(fits(least)) << place(window).toStdString() << " needs " << shown(least)
                                 << " in language " << GetParam();
        window->resize(openingSizes.value(window).boundedTo(clientRoom).expandedTo(least));
        settle();
        for (const QScrollArea *scroller : window->findChildren<QScrollArea *>()) {
            const bool scrolls = scroller->horizontalScrollBar()->isVisible() ||
                                 scroller->verticalScrollBar()->isVisible();
            EXPECT_FALSE(scrolls) << place(scroller).toStdString() << " scrolls at "
                                  << shown(window->size()) << " in language " << GetParam();
        }
    }
}

// The main window's input screen for every component type and every calculation type, with
// its results shown as after a calculation, and with the project header in place of the
// calculation-type bar: at the size of the room, nothing scrolls.
TEST_P(WindowLanguagesTest, MainWindowFitsASmallScreenWithoutScrolling)
{
    auto *scroller = main->findChild<QScrollArea *>();
    ASSERT_NE(scroller, nullptr);
    QWidget *inputScreen = scroller->widget();
    main->resize(clientRoom);
    const auto expectNoScrolling = [&](const std::string &state) {
        settle();
        const bool scrolls = scroller->horizontalScrollBar()->isVisible() ||
                             scroller->verticalScrollBar()->isVisible();
        const int width = inputScreen->minimumSizeHint().width();
        const int height = inputScreen->hasHeightForWidth()
                               ? inputScreen->heightForWidth(clientRoom.width())
                               : inputScreen->minimumSizeHint().height();
        EXPECT_FALSE(scrolls) << state << ": the input screen needs " << width << " x " << height
                              << " below a menu bar of " << main->menuBar()->height()
                              << " in language " << GetParam();
    };
    for (int type = 0; type < 6; ++type) {
        main->newComponent(type);
        for (int button = 0; button < 12; ++button) {
            main->calculationButtonClick(button);
            main->Panel2->show();
            expectNoScrolling("component type " + std::to_string(type) + ", calculation button " +
                              std::to_string(button));
        }
        main->Button22Click();
        expectNoScrolling("component type " + std::to_string(type) + " with the project header");
        main->Button21Click();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowLanguagesTest, ::testing::ValuesIn(languageCodes));

} // namespace
} // namespace quilora
