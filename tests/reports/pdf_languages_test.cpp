// The PDF report of a calculated pipe, wall and sphere in each of the nine languages, the
// windows started in that language as the program starts them: read back with pdftotext,
// no word of a page runs into another or off the paper, and the heat flow the main window
// shows is a word of its own beside its label.

#include "MainWindowFixture.h"
#include "PdfText.h"
#include "SkippingSettings.h"

#include "engine/windows/TForm10.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/LanguageCodes.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WindowLayouts.h"
#include "reports/PdfLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace quilora {
namespace {

using testing::findWord;
using testing::Word;
using testing::wordsOf;

constexpr double pageWidth = pdfPageWidth * pdfPointsPerUnit;
constexpr double pageHeight = pdfPageHeight * pdfPointsPerUnit;

// The main window started in the language of the test, as the program starts it.
class PdfLanguages : public testing::StartedMainWindow, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The translated window layouts lie beside the program.
        overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
        QDir(apppath()).removeRecursively();
        ASSERT_TRUE(testing::writeSettingsSkippingCountryDialog(GetParam()));
        VersionSprache = {};
        form->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
        form->Button7Click();
        form->Button5Click();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(VersionSprache.Sprache, GetParam());
        ASSERT_TRUE(folder.isValid());
        form->Edit1->setText(QStringLiteral("Heizzentrale Nord"));
        form->Edit2->setText(QStringLiteral("2026-0815"));
        form->Edit4->setText(QStringLiteral("A. Berger"));
        form->Edit3->setText(QStringLiteral("+49 30 1234567"));
        form->Edit36->setText(QStringLiteral("+49 30 7654321"));
        form->Edit40->setText(QStringLiteral("a.berger@example.com"));
    }

    void TearDown() override
    {
        windows.reset();
        form.reset();
        // The next language's windows are built in German, as at a program start.
        unloadWindowLayouts();
        overrideApplicationfolder({});
    }

    // The report of the current component, calculated, as the file `name`; its words.
    std::vector<Word> report(const QString &name)
    {
        form->Button1Click();
        EXPECT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        const QString file = folder.filePath(name);
        boxes.queueFileName(file);
        form->Komponente1Click();
        EXPECT_TRUE(QFile::exists(file)) << name.toStdString();
        return wordsOf(file);
    }

    // No two words of one line overlap, every word lies on its paper, and the heat flow shown
    // in `field` stands on page 1 as a word of its own.
    static void expectClear(const std::vector<Word> &words, const QLineEdit *field)
    {
        ASSERT_FALSE(words.empty());
        for (const std::string &fault : testing::unreadableWords(words, pageWidth, pageHeight))
            ADD_FAILURE() << fault;
        ASSERT_FALSE(field->text().isEmpty());
        EXPECT_TRUE(findWord(words, 1, field->text()))
            << "the heat flow \"" << field->text().toStdString() << "\" is no word of its own";
    }

    std::unique_ptr<ProgramWindows> windows;
    QTemporaryDir folder;
    ScriptedDialogs boxes;
    ScopedDialogs dialogScope{boxes};
    RecordingShell desktop;
    ScopedShell shellScope{desktop};
};

TEST_P(PdfLanguages, APipeWithOperatingDataLeavesEveryLabelClearOfItsValue)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    // The operating costs, which ask for the operating hours and the energy price.
    form->Combobox1->setCurrentIndex(7);
    form->Combobox1Change();
    form->Edit31->setText(QStringLiteral("88,9"));
    form->Edit42->setText(QStringLiteral("8760"));
    form->Edit48->setText(QStringLiteral("9,5"));
    form->Edit33->setText(QStringLiteral("1500"));
    const std::vector<Word> words = report(QStringLiteral("pipe.pdf"));
    EXPECT_TRUE(findWord(words, 1, QStringLiteral("8760")));
    expectClear(words, form->Edit16);
}

TEST_P(PdfLanguages, AWallLeavesEveryLabelClearOfItsValue)
{
    form->newComponent(1);
    oneLayerWarmPipe();
    form->Edit39->setText(QStringLiteral("10"));
    directPlantBridge(*windows->form10(), QStringLiteral("0,1"));
    const std::vector<Word> words = report(QStringLiteral("wall.pdf"));
    ASSERT_GT(ws->Waermeverlust, ws->Waermestrom);
    expectClear(words, form->Edit19);
}

TEST_P(PdfLanguages, ASphereLeavesEveryLabelClearOfItsValue)
{
    form->newComponent(5);
    oneLayerWarmPipe();
    expectClear(report(QStringLiteral("sphere.pdf")), form->Edit19);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PdfLanguages, ::testing::ValuesIn(languageCodes),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "language" + std::to_string(info.param);
                         });

} // namespace
} // namespace quilora
