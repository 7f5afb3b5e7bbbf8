// A project saved in one language and opened in another: the names the program wrote into
// its component (the medium's kind, a climate given directly, the component's type, a plant
// thermal bridge typed directly) stand in the windows, the text report and the PDF in the
// language of each page; a name the user typed stays as typed, and the record keeps the bytes
// it was saved with.

#include "MainWindowFixture.h"
#include "PdfText.h"
#include "SkippingSettings.h"

#include "engine/PlantThermalBridges.h"
#include "engine/RecordText.h"
#include "engine/windows/TForm10.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/LanguageCodes.h"
#include "messages/ProgramNames.h"
#include "messages/TVersionSprache.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WindowLayouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>

namespace quilora {
namespace {

constexpr int liquidMedium = 309;
constexpr int directInput = 312;
constexpr int pipeComponent = 302;

const char16_t *const typedCladding = u"Alu-Mantel Halle 3";

struct LanguagePair {
    int saved;
    int opened;
};

class NamesAcrossLanguages : public testing::StartedMainWindow,
                             public ::testing::WithParamInterface<LanguagePair> {
protected:
    void SetUp() override
    {
        overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
        QDir(apppath()).removeRecursively();
        ASSERT_TRUE(testing::writeSettingsSkippingCountryDialog(GetParam().opened));
        VersionSprache = {};
        form->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
        form->Button7Click();
        form->Button5Click();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(VersionSprache.Sprache, GetParam().opened);
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        windows.reset();
        form.reset();
        unloadWindowLayouts();
        overrideApplicationfolder({});
    }

    // A warm pipe whose record holds the names as a program in the saving language wrote
    // them, with a cladding named by the user, saved into a project file and opened again.
    void openSavedPipe()
    {
        form->newComponent(0);
        oneLayerWarmPipe();
        form->Datensatzablegen();
        TDatensatz &slot = ws->aktuellerSlot();
        const auto programText = [&](int n) {
            return QString::fromStdString(programName(n, GetParam().saved)).toStdU16String();
        };
        writeText(slot.Mediumstr, programText(liquidMedium));
        writeText(slot.Klimastr, programText(directInput));
        writeText(slot.Name, programText(pipeComponent));
        writeText(slot.Mantelstr, typedCladding);
        // Earlier versions named a directly typed plant bridge "direkt" in every language.
        wertAblegen(slot.AnlageWB[1], u"direkt", 0.1, WBDirekt);
        anlageSummenAblegen(slot);
        saved = slot;
        form->Datensatzeinlesen();
        const QString project = folder.filePath(QStringLiteral("saved.qlp"));
        boxes.queueFileName(project);
        form->Speichernunter1Click();
        ASSERT_TRUE(QFile::exists(project));
        form->newComponent(1);
        boxes.queueFileName(project);
        form->OeffnenClick();
        ASSERT_EQ(readText(ws->aktuellerSlot().Mediumstr), readText(saved.Mediumstr));
    }

    // The program's name `n` in a language.
    static QString name(int n, int language)
    {
        return QString::fromStdString(programName(n, language));
    }

    int reportLanguageCode() const
    {
        return reportLanguage(VersionSprache.Sprache, VersionSprache.AusgabeSprache);
    }

    std::unique_ptr<ProgramWindows> windows;
    TDatensatz saved{};
    QTemporaryDir folder;
    ScriptedDialogs boxes;
    ScopedDialogs dialogScope{boxes};
    RecordingShell desktop;
    ScopedShell shellScope{desktop};
};

TEST_P(NamesAcrossLanguages, TheWindowsShowTheProgramsNamesInTheirLanguage)
{
    ASSERT_NO_FATAL_FAILURE(openSavedPipe());
    const int opened = GetParam().opened;
    EXPECT_EQ(form->Edit60->text(), name(liquidMedium, opened));
    EXPECT_EQ(form->Edit61->text(), name(directInput, opened));
    EXPECT_EQ(form->Edit59->text(), QString::fromStdU16String(typedCladding));
    ASSERT_NE(form->TreeView1->currentItem(), nullptr);
    EXPECT_EQ(form->TreeView1->currentItem()->text(0), name(pipeComponent, opened));
    const QListWidget *bridges = windows->form10()->ListBox3;
    ASSERT_EQ(bridges->count(), 1);
    EXPECT_EQ(bridges->item(0)->text(), name(directPlantBridgeName, opened));
}

TEST_P(NamesAcrossLanguages, TheReportsPrintThemInTheReportsLanguage)
{
    ASSERT_NO_FATAL_FAILURE(openSavedPipe());
    const int language = reportLanguageCode();
    const std::optional<QByteArray> report = form->Ausgabetxt();
    ASSERT_TRUE(report);
    const QString text = QString::fromUtf8(*report);
    for (int n : {liquidMedium, pipeComponent, directPlantBridgeName})
        EXPECT_TRUE(text.contains(name(n, language))) << name(n, language).toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdU16String(typedCladding)));
    EXPECT_FALSE(text.contains(QStringLiteral("direkt ")));

    const QString file = folder.filePath(QStringLiteral("pipe.pdf"));
    boxes.queueFileName(file);
    form->Komponente1Click();
    ASSERT_TRUE(QFile::exists(file));
    // A name may wrap in its column: each of its words stands on the page.
    QStringList page;
    for (const testing::Word &word : testing::wordsOf(file))
        if (word.page == 1)
            page << word.text;
    const auto printed = [&](const QString &name) {
        const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return std::all_of(words.begin(), words.end(),
                           [&](const QString &word) { return page.contains(word); });
    };
    for (int n : {liquidMedium, pipeComponent}) {
        EXPECT_TRUE(printed(name(n, language))) << name(n, language).toStdString();
        if (name(n, GetParam().saved) != name(n, language)) {
            EXPECT_FALSE(printed(name(n, GetParam().saved)))
                << name(n, GetParam().saved).toStdString();
        }
    }
    EXPECT_TRUE(printed(QString::fromStdU16String(typedCladding)));
}

// Shown in another language and stored back, the names keep the bytes they were saved with.
TEST_P(NamesAcrossLanguages, TheRecordKeepsWhatItWasSavedWith)
{
    ASSERT_NO_FATAL_FAILURE(openSavedPipe());
    form->Button1Click();
    form->Datensatzablegen();
    const TDatensatz &slot = ws->aktuellerSlot();
    EXPECT_EQ(readText(slot.Mediumstr), readText(saved.Mediumstr));
    EXPECT_EQ(readText(slot.Klimastr), readText(saved.Klimastr));
    EXPECT_EQ(readText(slot.Name), readText(saved.Name));
    EXPECT_EQ(readText(slot.Mantelstr), readText(saved.Mantelstr));
    EXPECT_EQ(readText(slot.AnlageWB[1].anlageWBname), u"direkt");
}

INSTANTIATE_TEST_SUITE_P(SavedAndOpened, NamesAcrossLanguages,
                         ::testing::Values(LanguagePair{Finnish, UKEnglish},
                                           LanguagePair{Finnish, German},
                                           LanguagePair{UKEnglish, Finnish},
                                           LanguagePair{German, Japanese}),
                         [](const ::testing::TestParamInfo<LanguagePair> &info) {
                             return "saved" + std::to_string(info.param.saved) + "opened" +
                                    std::to_string(info.param.opened);
                         });

} // namespace
} // namespace quilora
