// The calculation run in the real windows, offscreen: a pipe calculated end to end, the
// input-error path, and the plant thermal-bridge window with its catalogue in the run.

#include "MainWindowFixture.h"
#include "PictureInk.h"

#include "engine/NumberText.h"
#include "engine/PlantThermalBridges.h"
#include "engine/RecordText.h"
#include "engine/ResultLines.h"
#include "engine/ThermalBridgeCatalogue.h"
#include "engine/Utf8Text.h"
#include "engine/windows/TForm10.h"
#include "engine/windows/TForm15.h"
#include "engine/windows/TForm8.h"
#include "engine/windows/TForm9.h"
#include "mainwindow/InputRanges.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/RadioGroup.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/DatabaseOpening.h"
#include "productdb/DatabaseStartup.h"
#include "productdb/ProductDatabase.h"
#include "productdb/Schema.h"
#include "productdb/windows/PanelRadioGroup.h"
#include "productdb/windows/TForm16.h"
#include "productdb/windows/TForm18.h"
#include "reports/PictureLayout.h"
#include "reports/TForm13.h"
#include "reports/TForm14.h"
#include "reports/TextReport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

namespace quilora {
namespace {

class RunWindow : public testing::StartedMainWindow {
protected:
    std::unique_ptr<ProgramWindows> windows;

    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form->newComponent(0);
    }

    // A row of the plant dialog by equivalent length: two valves of 1,5 m on a pipe of
    // `length` m.
    TForm10 &valveRow(const QString &length)
    {
        TForm10 &dialog = *windows->form10();
        dialog.Button3Click();
        dialog.RadioGroup5->setItemIndex(0);
        dialog.RadioGroup5Click();
        dialog.Edit3->setText(QStringLiteral("Armaturen"));
        dialog.Edit1->setText(QStringLiteral("1,5"));
        dialog.Edit4->setText(QStringLiteral("2"));
        dialog.Edit2->setText(length);
        dialog.Button4Click();
        return dialog;
    }
};

TEST_F(RunWindow, PipeShowsItsHeatFlowListingAndPicture)
{
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    ASSERT_GT(ws->Waermestrom, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(form->Edit16->text().toStdString(), wert(ws->Waermestrom, 3, 2));
    EXPECT_EQ(form->Edit17->text().toStdString(), wert(ws->Waermeverlust, 3, 2));

    const QStringList listing = form->Memo2->toPlainText().split('\n');
    ASSERT_GE(listing.size(), 5);
    EXPECT_EQ(listing[0].toStdString(), textstr[308]);
    EXPECT_EQ(listing[1], QString());
    EXPECT_EQ(listing.last().left(3), QStringLiteral("1: "));

    // Every listed line of the branch is on the drawing picture too.
    QStringList drawn;
    for (const PictureText &text : form->Form13->geschriebeneTexte())
        drawn << text.text.trimmed();
    for (const QString &line : listing.mid(2)) {
        if (!line.isEmpty() && line != QString::fromStdString(textstr[221])) {
            EXPECT_TRUE(drawn.contains(line.trimmed())) << line.toStdString();
        }
    }
    const QString flow =
        QString::fromStdString(textstr[115]) + form->Edit16->text() + QStringLiteral(" W/m");
    EXPECT_TRUE(drawn.contains(flow));
    EXPECT_FALSE(form->Form13->Image1->pixmap().isNull());
    EXPECT_FALSE(form->Image1->pixmap().isNull());
}

// An ambient temperature typed into the main window with no climate chosen is a climate
// given directly, named at once as the climate window names a direct input: the run
// calculates with it, by EN ISO 12241 for one layer of constant conductivity and a given
// outer coefficient. A temperature only shown, as a component is loaded, chooses nothing.
TEST_F(RunWindow, ATypedAmbientTemperatureWithoutAClimateIsCalculatedWith)
{
    oneLayerWarmPipe(0.04); // 50 mm, 100 °C inside
    outerCoefficientGiven(QStringLiteral("8"));
    form->Edit31->setText(QStringLiteral("88,9"));
    form->Edit61->clear();
    form->Edit15->setText(QStringLiteral("-10"));
    form->Button1Click();
    EXPECT_TRUE(form->Edit65->text().contains(QString::fromStdString(textstr[353])))
        << form->Edit65->text().toStdString();
    EXPECT_FALSE(ws->ergebnisseAktuell());

    emit form->Edit15->textEdited(form->Edit15->text());
    EXPECT_EQ(form->Edit61->text().toStdString(), textstr[312]);
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    ASSERT_TRUE(ws->ergebnisseAktuell()) << form->Edit65->text().toStdString();
    EXPECT_NEAR(ws->Waermestrom, testing::oneLayerPipeHeatFlow(0.0889, 0.05, 0.04, 8, 110), 0.01);
    EXPECT_EQ(toUtf8(readText(ws->aktuellerSlot().Klimastr)), textstr[312]);
    EXPECT_TRUE(form->Edit65->text().isEmpty()) << form->Edit65->text().toStdString();
}

// With neither a climate nor an ambient temperature the run is refused, and the status line
// says that the climate is missing, also where results of an earlier run were shown (their
// line must not stay in its place).
TEST_F(RunWindow, WithoutClimateOrAmbientTemperatureTheRefusalNamesTheClimate)
{
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    ASSERT_FALSE(form->Memo2->toPlainText().isEmpty());
    form->Edit61->clear();
    form->Edit15->clear();
    emit form->Edit15->textEdited(QString());
    QCoreApplication::processEvents();
    ASSERT_EQ(form->Edit65->text().toStdString(), textstr[406]);

    form->Button1Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Edit65->text().contains(QString::fromStdString(textstr[353])))
        << form->Edit65->text().toStdString();
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QString::fromStdString(textstr[353])));
    EXPECT_TRUE(form->Edit61->text().isEmpty());
    EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
    EXPECT_FALSE(ws->ergebnisseAktuell());
}

// The French heat-flow lines are longer than the room at the right of both pictures: they
// wrap and stay whole instead of running off the edge, and the main window's sketch keeps
// its size.
TEST_F(RunWindow, FrenchHeatFlowLinesStayInsideBothPictures)
{
    VersionSprache.Sprache = French;
    VersionSprache.AusgabeSprache = French;
    Versionspracheauswahl();
    oneLayerWarmPipe();
    form->Button1Click();
    VersionSprache.Sprache = German;
    VersionSprache.AusgabeSprache = German;
    Versionspracheauswahl();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();

    // A line cut by the edge leaves ink in the picture's last columns, beside the heat flows
    // at the top right of the drawing and below the small sketch, where the drawings are not.
    const QImage drawing = form->Form13->bild();
    ASSERT_EQ(drawing.width(), 1000);
    EXPECT_EQ(testing::inkAt(drawing, QRect(1000 - pictureMargin, 0, pictureMargin, 170)), 0);
    const QImage sketch = form->Image1->pixmap().toImage();
    ASSERT_EQ(sketch.size(), QSize(320, 250));
    EXPECT_EQ(testing::inkAt(sketch, QRect(320 - pictureMargin, 150, pictureMargin, 100)), 0);
    // The lines are there: the picture shows more ink than the sketch alone.
    EXPECT_GT(testing::inkAt(drawing, QRect(650, 0, 350, 170)), 0);
}

// A second run draws on a fresh picture: nothing of the first stays.
// An emissivity typed into the main window makes the cladding a typed one: the constant C of
// the approximation formulas follows it, as when the cladding is typed in its dialog, rather
// than staying the earlier cladding's. An emissivity shown and left as it stands keeps the
// constant of its cladding.
TEST_F(RunWindow, AnEmissivityTypedInTheMainWindowCarriesItsApproximationConstant)
{
    const auto run = [this](const std::function<void()> &cladding) {
        oneLayerWarmPipe();
        form->ComboBox2->setCurrentIndex(5); // "Näherung horizontale Verlegung"
        cladding();
        form->Button1Click();
        EXPECT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        return std::pair(ws->aktuellerSlot().Mantel.CStrahlung, ws->Waermestrom);
    };
    const auto [typedConstant, typedFlow] = run([this] {
        form->Edit59->setText(QStringLiteral("Anstrich"));
        form->Edit64->setText(QStringLiteral("0,94"));
    });
    // EN ISO 12241's constant of non-metallic surfaces (ε 0,94): C_A 8,5 and C_B 8,7.
    EXPECT_NEAR(typedConstant, 8.6, 1e-12);

    const auto [dialogConstant, dialogFlow] = run([this] {
        form->Form18->Edit2->setText(QStringLiteral("Anstrich"));
        form->Form18->Edit1->setText(QStringLiteral("0,94"));
        form->Form18->BitBtn2Click();
    });
    EXPECT_NEAR(dialogConstant, 8.6, 1e-12);
    EXPECT_NEAR(typedFlow, dialogFlow, 1e-9 * dialogFlow);

    const auto [keptConstant, keptFlow] = run([this] {
        ws->Datenmantel.Strahlungskoeff = 0.15;
        ws->Datenmantel.CStrahlung = 3.2;
        form->Edit64->setText(QStringLiteral("0,150"));
    });
    EXPECT_DOUBLE_EQ(keptConstant, 3.2);
    EXPECT_LT(keptFlow, dialogFlow);

    // A cladding from the database brings its own C, whatever its emissivity reads as in the
    // table: the transfer leaves the field disabled, showing the emissivity as stored.
    const auto [databaseConstant, databaseFlow] = run([this] {
        ws->Datenmantel.Strahlungskoeff = 0.3;
        ws->Datenmantel.CStrahlung = 4.5;
        form->Edit64->setText(QStringLiteral("0,3"));
        form->Edit64->setEnabled(false);
    });
    EXPECT_DOUBLE_EQ(databaseConstant, 4.5);
    form->Edit64->setEnabled(true);
}

TEST_F(RunWindow, EveryRunStartsAFreshPicture)
{
    oneLayerWarmPipe();
    form->Button1Click();
    const qsizetype first = form->Form13->geschriebeneTexte().size();
    form->Button1Click();
    EXPECT_EQ(form->Form13->geschriebeneTexte().size(), first);
}

// Refused inputs leave nothing of the earlier run on screen: the report file, the heat flows,
// the listing, the PDF labels and both pictures, which show the sketch (and the refresh's note)
// without the earlier title, inputs and results.
TEST_F(RunWindow, InvalidInputsLeaveNoResultOfTheEarlierRun)
{
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_FALSE(form->Memo2->toPlainText().isEmpty());
    ASSERT_FALSE(form->Form13->geschriebeneTexte().isEmpty());
    QFile report(apppath() + QStringLiteral("Quilora.out"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("old report");
    report.close();

    form->Form14->PRLabel154->setText(QStringLiteral("earlier"));

    form->Edit14->setText(QStringLiteral("5000"));
    form->Button1Click();
    EXPECT_EQ(QFile(apppath() + QStringLiteral("Quilora.out")).size(), 0);
    for (QLineEdit *edit : {form->Edit16, form->Edit17, form->Edit18, form->Edit19})
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
    // The PDF report keeps no result of the earlier run, only why there is none.
    EXPECT_EQ(form->Form14->PRLabel154->text(), QString::fromStdString(ws->Hinweis));
    EXPECT_FALSE(ws->Hinweis.empty());
    EXPECT_TRUE(form->Form13->geschriebeneTexte().isEmpty());
    EXPECT_EQ(form->Form13->bild(), form->sketchLarge.toImage());
    QList<PictureText> note;
    if (!form->sketchNote.isEmpty())
        note.append(form->sketchNotePicture());
    EXPECT_EQ(form->Image1->pixmap().toImage(), drawTexts(form->sketchSmall, note).toImage());
    EXPECT_FALSE(ws->Eingabefehler);
}

// A dimension the check refuses gives no area either: the component's surface and the
// surface of its insulation stay empty rather than showing a number of some 300 digits.
TEST_F(RunWindow, ARefusedDimensionShowsNoArea)
{
    struct Case {
        const char *name;
        int kind; // 0 pipe, 1 wall, 5 sphere
        QLineEdit *TForm1::*dimension;
        const InputRange &refusal;
    };
    const Case cases[] = {
        {"pipe length", 0, &TForm1::Edit34, inputRanges::pipeLength},
        {"wall length", 1, &TForm1::Edit10, inputRanges::length},
        {"sphere diameter", 5, &TForm1::Edit62, inputRanges::sphereDiameter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->newComponent(c.kind);
        oneLayerWarmPipe();
        if (c.kind == 1)
            form->Edit39->setText(QStringLiteral("10"));
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_FALSE((c.kind == 0 ? form->Edit69 : form->Edit68)->text().isEmpty());

        (form.get()->*c.dimension)->setText(QStringLiteral("1e300"));
        form->Button1Click();
        EXPECT_EQ(ws->Hinweis, refusalOf(c.refusal));
        std::vector<const QLineEdit *> areas{form->Edit58, form->Edit68, form->Edit69};
        if (c.kind != 0)
            areas.push_back(form->Edit39);
        for (const QLineEdit *area : areas)
            EXPECT_TRUE(area->text().isEmpty())
                << area->objectName().toStdString() << ": " << area->text().toStdString();
    }
}

// A source dialog that checked its values leaves the input-error flag behind; the next
// calculation with valid inputs still runs.
TEST_F(RunWindow, AnInputErrorLeftByASourceDialogDoesNotBlockTheNextRun)
{
    oneLayerWarmPipe();
    ws->Eingabefehler = true;
    form->Button1Click();
    EXPECT_FALSE(ws->Eingabefehler);
    EXPECT_GT(ws->Waermestrom, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form->Edit16->text().isEmpty());
}

// Inner condensation of a warm air flow in an opened project whose record still holds an
// outside humidity: the inside humidity the user typed survives the run that drops the
// outside humidity, so the next run is not refused for it.
TEST_F(RunWindow, InnerCondensationOfAHotFlowKeepsItsInsideHumidity)
{
    oneLayerWarmPipe();
    form->Neueingabe = false;
    ws->Datensatz.RelFeuchteAussen = 50;
    form->calculationButtonClick(5);
    ASSERT_EQ(ws->Datenberechnung, 12);
    ASSERT_TRUE(form->Edit21->isEnabled());
    form->Edit21->setText(QStringLiteral("60"));
    form->Button1Click();
    form->Button1Click();
    EXPECT_EQ(form->Edit65->text().indexOf(
                  QString::fromStdString(refusalOf(inputRanges::insideHumidity))),
              -1)
        << form->Edit65->text().toStdString();
    EXPECT_DOUBLE_EQ(ws->Datensatz.RelFeuchteInnen, 60);
    EXPECT_EQ(form->Edit21->text(), QStringLiteral("60"));
}

// The surface temperature a run shows never becomes the limit of a later thickness search;
// a limit the user types does, and stays in the field.
TEST_F(RunWindow, ComputedSurfaceTemperatureIsNoLimitOfALaterSearch)
{
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_FALSE(form->Edit13->text().isEmpty());

    form->Combobox1->setCurrentIndex(3);
    form->Combobox1Change();
    form->Edit41->setText(QStringLiteral("20"));
    form->Button1Click();
    ASSERT_EQ(ws->Datenberechnung, 4);
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(ws->Tempbegrenzung, 0);
    EXPECT_TRUE(form->Edit13->text().isEmpty());

    form->Edit13->setText(QStringLiteral("45"));
    emit form->Edit13->textEdited(form->Edit13->text());
    form->Button1Click();
    EXPECT_EQ(ws->Tempbegrenzung, 1);
    EXPECT_EQ(ws->MaxTemp[ws->Schichtanzahl + 1], 45);
    EXPECT_EQ(form->Edit13->text(), QStringLiteral("45"));
}

// A warm pipe needs no insulation against surface condensation: the search shows the bare
// pipe, and the component keeps its 50 mm, so that its next heat-flow run works on them.
TEST_F(RunWindow, NoInsulationNeededKeepsTheThicknessForTheNextRun)
{
    oneLayerWarmPipe();
    form->Combobox1->setCurrentIndex(4);
    form->Combobox1Change();
    form->Button1Click();
    ASSERT_EQ(ws->Datenberechnung, 5);
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    const auto listed = [this] {
        return form->ListBox2->item(0)
            ->text()
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    };
    EXPECT_EQ(listed(), 50);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.05);

    form->Combobox1->setCurrentIndex(0);
    form->Combobox1Change();
    form->Button1Click();
    ASSERT_EQ(ws->Datenberechnung, 1);
    EXPECT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(listed(), 50);
    EXPECT_FALSE(form->Edit16->text().isEmpty());
    EXPECT_GT(ws->Waermestrom, 0);
}

// Two valves of 1,5 m on a 30 m pipe: z* 0,10 with count 2, and the next run's loss
// carries it.
TEST_F(RunWindow, EquivalentLengthRowRaisesTheNextRunsLoss)
{
    oneLayerWarmPipe();
    TForm10 &dialog = valveRow(QStringLiteral("30"));
    ASSERT_EQ(dialog.ListBox1->count(), 1);
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("0,10"));
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Edit34->text(), QStringLiteral("30"));

    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.10, 1e-12);
    EXPECT_NEAR(ws->Datensatz.Flaechewaermeverlust, ws->Datensatz.Flaechewaermestrom * 1.10, 1e-6);
}

// A direct factor of 0,1 entered for a wall counts in the run that follows, as it does once
// the component is loaded again: the same rows give the same loss.
TEST_F(RunWindow, DirectRowOfAWallCountsInTheNextRunAsAfterAReload)
{
    form->newComponent(1);
    oneLayerWarmPipe();
    form->Edit39->setText(QStringLiteral("10"));
    TForm10 &dialog = *windows->form10();
    directPlantBridge(dialog, QStringLiteral("0,1"));
    ASSERT_EQ(dialog.ListBox1->count(), 1);

    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    // The run keeps its results as shown, to two decimals.
    const double loss = ws->Waermeverlust;
    EXPECT_NEAR(loss, 1.1 * ws->Waermestrom, 0.01);
    form->Button6Click();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(ws->Waermeverlust, loss);
}

// Loading a component fills the thermal-bridge rows and sums them, count times value,
// into its record and the calculation inputs, whatever sums the record held before.
TEST_F(RunWindow, LoadingAComponentSumsItsPlantThermalBridges)
{
    TDatensatz &slot = ws->aktuellerSlot();
    wertAblegen(slot.AnlageWB[1], u"Rohrhalterung", 0.15, WBInGebaeuden);
    slot.AnlageWB[1].anlageWBAnzahl = 2;
    wertAblegen(slot.AnlageWB[2], u"Stütze", 0.4, WBKeinePauschale);
    slot.AnlageWB[2].anlageWBAnzahl = 3;
    slot.ZSternSumme = 0;
    slot.ZSternSummeohneU = 0;

    form->Datensatzeinlesen();
    EXPECT_EQ(windows->form10()->ListBox3->count(), 2);
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.30, 1e-12);
    EXPECT_NEAR(ws->Datensatz.ZSternSummeohneU, 1.20, 1e-12);
    EXPECT_NEAR(ws->ZSternSumme, 0.30, 1e-12);
    EXPECT_NEAR(ws->ZSternSummeohneU, 1.20, 1e-12);
}

TEST_F(RunWindow, ThermalBridgeButtonOffersThePipeKindsAndItsLength)
{
    form->Edit34->setText(QStringLiteral("12,5"));
    form->Button14Click();
    TForm10 &dialog = *windows->form10();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.RadioGroup5->isHidden());
    EXPECT_TRUE(dialog.RadioGroup2->isHidden());
    EXPECT_TRUE(dialog.Panel2->isHidden());
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("12,5"));
}

// A wall, a duct and a sphere calculated end to end: the heat flow in Edit19, the listing,
// the same lines on the drawing picture, and the flow by the closed form of the geometry
// with the outer coefficient the run arrived at.
class OtherGeometryRun : public RunWindow, public ::testing::WithParamInterface<int> {};

TEST_P(OtherGeometryRun, ShowsItsHeatFlowListingAndPicture)
{
    const int kind = GetParam(); // 1 wall, 2 duct, 5 sphere
    form->newComponent(kind);
    oneLayerWarmPipe();
    if (kind == 1)
        form->Edit39->setText(QStringLiteral("10"));
    form->Button1Click();
    ASSERT_EQ(ws->Datengeometrie, kind + 1);
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    ASSERT_GT(ws->Waermestrom, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(form->Edit19->text().toStdString(), wert(ws->Waermestrom, 3, 2));
    EXPECT_EQ(form->Edit18->text().toStdString(), wert(ws->Waermeverlust, 3, 2));

    const double s = 0.05, lambda = 0.04, h = ws->AlphaAussen, dT = 80;
    double expected = 0;
    if (kind == 1) {
        expected = dT / (s / lambda + 1 / h);
    } else if (kind == 2) {
        const double Pi = ws->KanalPi, Pe = Pi + 8 * s;
        expected = dT / (2 * s / (lambda * (Pi + Pe)) + 1 / (h * Pe));
    } else {
        const double ri = ws->Datensatz.DurchmesserW / 2, re = ri + s;
        expected =
            dT / ((1 / ri - 1 / re) / (4 * 3.141593 * lambda) + 1 / (h * 4 * 3.141593 * re * re));
    }
    // The run keeps the flow and the coefficient as shown, to two decimals each.
    EXPECT_NEAR(ws->Waermestrom, expected, 5e-4 * expected);

    const QStringList listing = form->Memo2->toPlainText().split('\n');
    ASSERT_GE(listing.size(), 5);
    EXPECT_EQ(listing[0].toStdString(), textstr[308]);
    EXPECT_EQ(listing.last().left(3), QStringLiteral("1: "));
    QStringList drawn;
    for (const PictureText &text : form->Form13->geschriebeneTexte())
        drawn << text.text.trimmed();
    for (const QString &line : listing.mid(2)) {
        if (!line.isEmpty() && line != QString::fromStdString(textstr[221])) {
            EXPECT_TRUE(drawn.contains(line.trimmed())) << line.toStdString();
        }
    }
    // The label names the quantity of the unit: per square metre (the unit in the label),
    // per metre, or the whole sphere's heat flow.
    const auto [label, unit] = kind == 1   ? std::pair{118, ""}
                               : kind == 2 ? std::pair{115, " W/m"}
                                           : std::pair{323, " W"};
    EXPECT_TRUE(drawn.contains(QString::fromStdString(textstr[label]) + form->Edit19->text() +
                               QString::fromUtf8(unit)));
}

INSTANTIATE_TEST_SUITE_P(WallDuctSphere, OtherGeometryRun, ::testing::Values(1, 2, 5),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 1 ? "Wall" : info.param == 2 ? "Duct" : "Sphere";
                         });

// The plant thermal-bridge dialog with the catalogue over a product database of one
// catalogue: a plant bridge of 0,5 W/K and a regular one.
class CatalogueRun : public RunWindow {
protected:
    void SetUp() override
    {
        RunWindow::SetUp();
        windows.reset();
        productdb::ProductDatabase fixture;
        QString error;
        const QString file = apppath() + QLatin1String(productdb::productDatabaseFile);
        ASSERT_TRUE(fixture.open(file, productdb::ProductDatabase::OpenMode::Create, &error))
            << error.toStdString();
        ASSERT_TRUE(productdb::createSchema(fixture.db(), &error)) << error.toStdString();
        QSqlQuery query(fixture.db());
        for (const char *sql :
             {"INSERT INTO Sprache_WBkatalog (WBkatalogname, Katalog_ID, Sprache_ID, Kennung) "
              "VALUES ('Armaturen', 3, 1, 500)",
              "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (3, 30)",
              "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (3, 31)",
              "INSERT INTO Sprache_WB (WBname, Produkt_ID, Sprache_ID, Kennung, Auswahl) "
              "VALUES ('Flansch', 30, 1, 500, 1)",
              "INSERT INTO Sprache_WB (WBname, Produkt_ID, Sprache_ID, Kennung, Auswahl) "
              "VALUES ('Abstandhalter', 31, 1, 500, 0)",
              "INSERT INTO WBwerte (Produkt_ID, Auswahl, Zuschlaglambda, kWBAWB) "
              "VALUES (30, 1, 0, 0.5)",
              "INSERT INTO WBwerte (Produkt_ID, Auswahl, Zuschlaglambda, kWBAWB) "
              "VALUES (31, 0, 0.003, 0)"})
            ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
        fixture.close();
        windows = std::make_unique<ProgramWindows>(*ws, *form,
                                                   productdb::DatabasePlaces{apppath(), apppath()});
        ASSERT_TRUE(windows->productDatabase().isOpen());
    }

    // "Wärmebrücke Datenbank" in the plant dialog, then the catalogue's transfer with a
    // count and an extent.
    void catalogueRow(const QString &count, const QString &extent)
    {
        TForm10 &dialog = *windows->form10();
        TForm15 &catalogue = *windows->form15();
        dialog.Button3Click();
        RadioGroup *kinds =
            dialog.RadioGroup5->isHidden() ? dialog.RadioGroup2 : dialog.RadioGroup5;
        kinds->setItemIndex(kinds == dialog.RadioGroup5 ? 2 : 1);
        kinds == dialog.RadioGroup5 ? dialog.RadioGroup5Click() : dialog.RadioGroup2Click();
        ASSERT_TRUE(catalogue.isVisible());
        ASSERT_EQ(catalogue.Edit35->text(), QStringLiteral("Flansch"));
        catalogue.Edit2->setText(count);
        catalogue.Edit4->setText(extent);
        catalogue.Button17Click();
        EXPECT_FALSE(catalogue.isVisible());
    }
};

// Two flanges of 0,5 W/K on 10 m of pipe at ΔT = 80 K add 2 · 0,5 · 80 / 10 = 8 W/m to the
// heat loss per metre.
// The refresh notes on the sketch that the results can be clicked, where the results go:
// once its run draws them, the note gives way rather than cover them.
TEST_F(CatalogueRun, ResultsDrawnOnTheSketchTakeThePlaceOfTheNote)
{
    oneLayerWarmPipe();
    form->Button4Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_TRUE(form->sketchNote.isEmpty());
}

TEST_F(CatalogueRun, PipeWithTwoCatalogueBridgesAddsTheirLossPerMetre)
{
    oneLayerWarmPipe();
    form->Button14Click();
    // The catalogue opens with the pipe's length in its length field.
    form->Edit34->setText(QStringLiteral("10"));
    catalogueRow(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(windows->form15()->Edit4->text(), QStringLiteral("10"));
    catalogueRow(QStringLiteral("1"), QStringLiteral("10"));
    TForm10 &dialog = *windows->form10();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox3->item(1)->text(), QStringLiteral("Flansch"));
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,5000"));
    EXPECT_EQ(dialog.ListBox2->item(1)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(form->Edit34->text(), QStringLiteral("10"));

    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_NEAR(ws->Datensatz.ZSternSummeohneU, 1.0, 1e-12);
    EXPECT_NEAR(ws->Waermeverlust - ws->Waermestrom * (1 + ws->ZSumme + ws->ZSternSumme),
                2 * 0.5 * 80 / 10, 1e-9);
}

// A wall's catalogue bridge takes the area typed in the catalogue into the main window.
TEST_F(CatalogueRun, WallTransferSetsTheMainWindowsArea)
{
    form->newComponent(1);
    form->Button14Click();
    catalogueRow(QStringLiteral("2,5"), QStringLiteral("12"));
    EXPECT_EQ(form->Edit39->text(), QStringLiteral("12"));
    const TanlageWB &entry = ws->Datensatz.AnlageWB[1];
    EXPECT_EQ(entry.anlageWBAnzahl, 2);
    EXPECT_DOUBLE_EQ(entry.anlageWBWert, 0.5);
}

// A duct's catalogue bridge takes the length typed in the catalogue as the duct's length,
// over which its W/K value is spread: two flanges of 0,5 W/K on 20 m of duct at ΔT = 80 K
// add 2 · 0,5 · 80 / 20 = 4 W/m to the heat loss per metre.
TEST_F(CatalogueRun, DuctTransferSetsTheDuctsLengthForItsBridges)
{
    form->newComponent(2);
    oneLayerWarmPipe();
    form->Button14Click();
    form->Edit10->setText(QStringLiteral("5"));
    catalogueRow(QStringLiteral("2"), QStringLiteral("20"));
    EXPECT_EQ(form->Edit10->text(), QStringLiteral("20"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_NEAR(ws->Waermeverlust - ws->Waermestrom * (1 + ws->ZSumme + ws->ZSternSumme),
                2 * 0.5 * 80 / 20, 1e-9);
}

// A double-click on a catalogue row chooses it anew, in its own entry.
TEST_F(CatalogueRun, DoubleClickOnACatalogueRowReopensTheCatalogue)
{
    oneLayerWarmPipe();
    form->Button14Click();
    catalogueRow(QStringLiteral("1"), QStringLiteral("10"));
    TForm10 &dialog = *windows->form10();
    dialog.RadioGroup5->setItemIndex(1);
    dialog.RadioGroup5Click();
    dialog.RadioGroup1->setItemIndex(0);
    dialog.RadioGroup1Click();
    dialog.Button5Click();
    ASSERT_EQ(dialog.ListBox3->count(), 2);

    dialog.selectRow(0);
    dialog.ListBox3DblClick();
    TForm15 &catalogue = *windows->form15();
    ASSERT_TRUE(catalogue.isVisible());
    EXPECT_EQ(ws->WB2Platz, 1);
    catalogue.Edit2->setText(QStringLiteral("4"));
    catalogue.Button17Click();
    EXPECT_EQ(ws->Datensatz.AnlageWB[1].anlageWBAnzahl, 4);
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral(" 4"));
    EXPECT_EQ(toUtf8(readText(ws->Datensatz.AnlageWB[2].anlageWBname)), textstr[110]);
    EXPECT_EQ(dialog.ListBox3->count(), 2);
}

// A row removed while the catalogue is open: the catalogue fills its waiting row where that
// row moved, and a removed waiting row is filled no more.
TEST_F(CatalogueRun, RemovingARowKeepsTheCatalogueOnItsRow)
{
    oneLayerWarmPipe();
    form->Button14Click();
    TForm10 &dialog = *windows->form10();
    TForm15 &catalogue = *windows->form15();
    dialog.RadioGroup5->setItemIndex(1);
    dialog.RadioGroup5Click();
    dialog.RadioGroup1->setItemIndex(0);
    dialog.RadioGroup1Click();
    dialog.Button5Click();
    dialog.RadioGroup5->setItemIndex(2);
    dialog.RadioGroup5Click();
    ASSERT_TRUE(catalogue.isVisible());
    ASSERT_EQ(ws->WB2Platz, 2);

    dialog.selectRow(0);
    dialog.Button10Click();
    catalogue.Button17Click();
    ASSERT_EQ(dialog.ListBox3->count(), 1);
    EXPECT_EQ(readText(ws->Datensatz.AnlageWB[1].anlageWBname), u"Flansch");
    EXPECT_EQ(dialog.ListBox3->item(0)->text(), QStringLiteral("Flansch"));
    EXPECT_EQ(anlageZeilen(ws->Datensatz.AnlageWB), 1);

    dialog.RadioGroup5->setItemIndex(2);
    dialog.RadioGroup5Click();
    dialog.selectRow(1);
    dialog.Button10Click();
    const TDatensatz before = ws->Datensatz;
    catalogue.Button17Click();
    EXPECT_EQ(std::memcmp(&before, &ws->Datensatz, sizeof before), 0);
    EXPECT_EQ(dialog.ListBox3->count(), 1);
}

// Inputs changed after a run, each through another window. The results shown belong to the
// inputs before the change, so no report carries them until the next calculation.
enum class InputChange {
    FactorF,
    SurchargeRows,
    PlantThermalBridge,
    CatalogueEntry,
    ClimateTakenOver,
    TypedTemperature,
};

class ChangedInputs : public CatalogueRun, public ::testing::WithParamInterface<InputChange> {
protected:
    void SetUp() override
    {
        CatalogueRun::SetUp();
        oneLayerWarmPipe();
        // Stored and loaded again, so the layer table shows all four columns; calculated.
        form->Button4Click();
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_EQ(form->ListBox4->count(), 1);
        ASSERT_EQ(reportKind(*ws), ReportKind::Full);
    }

    static void clickItem(productdb::PanelRadioGroup *group, int item)
    {
        group->findChildren<QRadioButton *>().at(item)->click();
    }

    void change(InputChange what)
    {
        switch (what) {
        case InputChange::FactorF: {
            emit form->ListBox4->itemDoubleClicked(form->ListBox4->item(0));
            TForm8 &factor = *windows->form8();
            clickItem(factor.RadioGroup2, 0);
            factor.Edit16->setText(QStringLiteral("1,3"));
            factor.Button1->click();
            ASSERT_EQ(form->ListBox4->item(0)->text(), QStringLiteral("1,300"));
            break;
        }
        case InputChange::SurchargeRows: {
            emit form->ListBox3->itemDoubleClicked(form->ListBox3->item(0));
            TForm9 &surcharges = *windows->form9();
            clickItem(surcharges.RadioGroup5, 1);
            surcharges.Edit3->setText(QStringLiteral("Stütze"));
            surcharges.Edit4->setText(QStringLiteral("2"));
            surcharges.Edit5->setText(QStringLiteral("0,05"));
            surcharges.Button4->click();
            surcharges.Button2->click();
            break;
        }
        case InputChange::PlantThermalBridge:
            // On the pipe's own length, so the row alone changes.
            ASSERT_EQ(valveRow(form->Edit34->text()).ListBox1->count(), 1);
            break;
        case InputChange::CatalogueEntry:
            form->Button14Click();
            catalogueRow(QStringLiteral("1"), QStringLiteral("1"));
            break;
        case InputChange::ClimateTakenOver: {
            form->Button17->click();
            TForm16 &climate = *form->Form16;
            climate.Edit1->setText(QStringLiteral("15"));
            climate.BitBtn2->click();
            break;
        }
        case InputChange::TypedTemperature:
            form->Edit15->setText(QStringLiteral("15"));
            emit form->Edit15->textEdited(form->Edit15->text());
            break;
        }
    }
};

TEST_P(ChangedInputs, NoReportCarriesTheResultsUntilTheNextCalculation)
{
    change(GetParam());
    EXPECT_EQ(reportKind(*ws), ReportKind::Error);
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(reportKind(*ws), ReportKind::Full);
}

std::string changeName(const ::testing::TestParamInfo<InputChange> &info)
{
    const char *const names[] = {"FactorF",        "SurchargeRows",    "PlantThermalBridge",
                                 "CatalogueEntry", "ClimateTakenOver", "TypedTemperature"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(FromEveryWindow, ChangedInputs,
                         ::testing::Values(InputChange::FactorF, InputChange::SurchargeRows,
                                           InputChange::PlantThermalBridge,
                                           InputChange::CatalogueEntry,
                                           InputChange::ClimateTakenOver,
                                           InputChange::TypedTemperature),
                         changeName);

// What changes no input leaves the results current: saving the project, and a correction
// window opened and closed without taking anything over.
TEST_F(ChangedInputs, SavingOrCancellingAWindowKeepsTheResultsCurrent)
{
    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
    QTemporaryDir files;
    scripted.queueFileName(files.filePath(QStringLiteral("Anlage.qlp")));
    form->Speichernunter1Click();
    ASSERT_EQ(scripted.unanswered(), 0);
    EXPECT_EQ(reportKind(*ws), ReportKind::Full);

    emit form->ListBox4->itemDoubleClicked(form->ListBox4->item(0));
    windows->form8()->Button2->click();
    EXPECT_EQ(reportKind(*ws), ReportKind::Full);
}

// The first thickness search shows the outer surface of the insulation it found, as the
// cylinder of the pipe's length over the outer diameter: π·L·(d + 2·s).
TEST_F(RunWindow, AThicknessSearchShowsTheOuterSurfaceOfTheThicknessFound)
{
    oneLayerWarmPipe();
    form->Edit31->setText(QStringLiteral("114,3"));
    form->Edit34->setText(QStringLiteral("10"));
    form->ListBox2->item(0)->setText(QStringLiteral("1,00"));
    ws->Datensatz.Schichtdicke[1] = 0.001;
    form->Combobox1->setCurrentIndex(3);
    form->Combobox1Change();
    form->Edit13->setText(QStringLiteral("35"));
    emit form->Edit13->textEdited(form->Edit13->text());
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    const double found =
        form->ListBox2->item(0)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() /
        1000;
    ASSERT_GT(found, 0.005);
    const double area = std::numbers::pi * 10 * (0.1143 + 2 * found);
    EXPECT_NEAR(form->Edit69->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), area,
                0.006);
}

} // namespace
} // namespace quilora
