// Results, reports and pictures carry results only while they belong to the inputs shown:
// the energy carrier of the default values is such an input, the picture goes out without
// results of other inputs, and results on screen that other inputs made are greyed with a
// line in the status field until the next run.

#include "MainWindowFixture.h"

#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm6.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "platform/ImagePrinters.h"
#include "platform/ScriptedDialogs.h"
#include "reports/TForm13.h"
#include "reports/TextReport.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace quilora {
namespace {

constexpr int strommix = 1;
constexpr int erdgas = 3;

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

class ResultsState : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form->newComponent(0);
        oneLayerWarmPipe();
        form->Edit34->setText(QStringLiteral("10"));
        form->Edit42->setText(QStringLiteral("8000"));
        // Taking the default values over writes their operating hours into the window.
        form->Form6->Edit54->setText(QStringLiteral("8000"));
        chooseCarrier(strommix);
    }
    void TearDown() override { windows.reset(); }

    // Chooses an energy carrier in the default values, as the user picks it from the list.
    void chooseCarrier(int entry)
    {
        form->Form6->ComboBox2->setCurrentIndex(entry);
        emit form->Form6->ComboBox2->activated(entry);
        QCoreApplication::processEvents();
    }

    // Types into a field of the main window, as the user does; the window follows once
    // the handler has returned.
    void type(QLineEdit *field, const QString &text)
    {
        field->setText(text);
        emit field->textEdited(text);
        QCoreApplication::processEvents();
    }

    void run()
    {
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << ws->Fehlerstring2;
        ASSERT_TRUE(ws->ergebnisseVorzeigbar());
    }

    QString staleLine() const { return QString::fromStdString(textstr[406]); }

    bool greyed() const
    {
        return form->Edit16->styleSheet().contains(QStringLiteral("gray")) &&
               form->Memo2->styleSheet().contains(QStringLiteral("gray")) &&
               form->Image1->graphicsEffect() != nullptr && form->Edit65->text() == staleLine();
    }

    std::unique_ptr<ProgramWindows> windows;
};

// The CO2 factor of the energy carrier is an input of the results that the record does not
// hold: another carrier, chosen or taken over, makes the results those of other inputs, in
// the reports too, until the next run.
TEST_F(ResultsState, TheEnergyCarrierBelongsToTheResults)
{
    form->Form6->Button1Click();
    run();
    for (const bool takenOver : {false, true}) {
        SCOPED_TRACE(takenOver ? "taken over" : "chosen");
        chooseCarrier(erdgas);
        if (takenOver)
            form->Form6->Button1Click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(ws->ergebnisseAktuell());
        EXPECT_EQ(reportKind(*ws), ReportKind::Error);
        EXPECT_TRUE(greyed());

        run();
        EXPECT_DOUBLE_EQ(ws->faktorCO2, 0.2277);
        EXPECT_FALSE(greyed());
        chooseCarrier(strommix);
        run();
    }
}

// Copy, save and print give the picture with results only while they are current; with
// results of other inputs they give the component's sketch, as the switch shows it.
TEST_F(ResultsState, ThePictureGoesOutWithResultsOnlyWhileTheyAreCurrent)
{
    run();
    const QImage withResults = argb(form->Form13->bild());
    const QImage sketch = argb(form->sketchLarge.toImage());
    ASSERT_NE(withResults, sketch);

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    const ScopedDialogs scripted(dialogs);
    ImagePrinters printer;
    const ScopedPrinters installed(printer);
    const auto copied = [] { return argb(QGuiApplication::clipboard()->image()); };
    const auto saved = [&](const char *name) {
        dialogs.queueFileName(folder.filePath(QString::fromLatin1(name)));
        form->Grafikspeichern1->trigger();
        return argb(QImage(folder.filePath(QString::fromLatin1(name))));
    };
    const auto printed = [&] {
        form->Grafikdrucken1->trigger();
        return argb(QImage(apppath() + QStringLiteral("Quilora_Grafic.bmp"), "BMP"));
    };

    form->Grafik1->trigger();
    EXPECT_EQ(copied(), withResults);
    EXPECT_EQ(saved("current.png"), withResults);
    EXPECT_EQ(printed(), withResults);

    type(form->Edit34, QStringLiteral("12"));
    form->Grafik1->trigger();
    EXPECT_EQ(copied(), sketch);
    EXPECT_EQ(saved("stale.png"), sketch);
    EXPECT_EQ(printed(), sketch);
    EXPECT_EQ(printer.pages().size(), 2u);
}

// A changed length leaves the heat flow of 10 m on screen, greyed, with the line in the
// status field, until the next run shows the heat flow of 12 m in the window's colours.
TEST_F(ResultsState, ResultsOfOtherInputsAreGreyedUntilTheNextRun)
{
    ASSERT_FALSE(staleLine().isEmpty());
    run();
    const QString tenMetres = form->Edit16->text();
    EXPECT_FALSE(greyed());
    EXPECT_NE(form->Edit65->text(), staleLine());

    type(form->Edit34, QStringLiteral("12"));
    EXPECT_EQ(form->Edit16->text(), tenMetres);
    EXPECT_TRUE(greyed());
    EXPECT_NE(form->Form13->Image1->graphicsEffect(), nullptr);

    run();
    EXPECT_FALSE(greyed());
    EXPECT_EQ(form->Form13->Image1->graphicsEffect(), nullptr);
    EXPECT_TRUE(form->Memo2->styleSheet().contains(QStringLiteral("blue")));
    EXPECT_NE(form->Edit65->text(), staleLine());

    // Without results on screen there is nothing to grey and no line.
    form->ffnen1Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->resultsStale());
    EXPECT_NE(form->Edit65->text(), staleLine());
}

} // namespace
} // namespace quilora
