// The calculation run in the real windows, offscreen: a pipe calculated end to end, the
// input-error path, and the plant thermal-bridge window.

#include "MainWindowFixture.h"

#include "engine/NumberText.h"
#include "engine/PlantThermalBridges.h"
#include "engine/ResultLines.h"
#include "engine/Utf8Text.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/RadioGroup.h"
#include "mainwindow/TForm10.h"
#include "mainwindow/TForm20.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "reports/TForm13.h"
#include "reports/TForm14.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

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

// A second run draws on a fresh picture: nothing of the first stays.
TEST_F(RunWindow, EveryRunStartsAFreshPicture)
{
    oneLayerWarmPipe();
    form->Button1Click();
    const qsizetype first = form->Form13->geschriebeneTexte().size();
    form->Button1Click();
    EXPECT_EQ(form->Form13->geschriebeneTexte().size(), first);
}

TEST_F(RunWindow, InvalidInputsEmptyTheReportAndTheHeatFlowsOnly)
{
    oneLayerWarmPipe();
    form->Button1Click();
    const QString listing = form->Memo2->toPlainText();
    QFile report(apppath() + QStringLiteral("Quilora.out"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("old report");
    report.close();

    form->Form14->PRLabel154->setText(QStringLiteral("earlier"));
    const QList<PictureText> drawn = form->Form13->geschriebeneTexte();

    form->Edit14->setText(QStringLiteral("5000"));
    form->Button1Click();
    EXPECT_EQ(QFile(apppath() + QStringLiteral("Quilora.out")).size(), 0);
    for (QLineEdit *edit : {form->Edit16, form->Edit17, form->Edit18, form->Edit19})
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(form->Memo2->toPlainText(), listing);
    EXPECT_EQ(form->Form14->PRLabel154->text(), QStringLiteral("earlier"));
    ASSERT_EQ(form->Form13->geschriebeneTexte().size(), drawn.size());
    for (qsizetype i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(form->Form13->geschriebeneTexte()[i].text, drawn[i].text);
    EXPECT_FALSE(ws->Eingabefehler);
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
    EXPECT_EQ(form->Edit65->text().indexOf(QString::fromStdString(textstr[30])), -1)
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
    TForm10 &dialog = *windows->form10();
    dialog.Button3Click();
    dialog.RadioGroup5->setItemIndex(0);
    dialog.RadioGroup5Click();
    dialog.Edit3->setText(QStringLiteral("Armaturen"));
    dialog.Edit1->setText(QStringLiteral("1,5"));
    dialog.Edit4->setText(QStringLiteral("2"));
    dialog.Edit2->setText(QStringLiteral("30"));
    dialog.Button4Click();
    ASSERT_EQ(dialog.ListBox1->count(), 1);
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("0,10"));
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Edit34->text(), QStringLiteral("30"));

    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.10, 1e-12);
    EXPECT_NEAR(ws->Datensatz.Flaechewaermeverlust, ws->Datensatz.Flaechewaermestrom * 1.10, 1e-6);
}

// A row without a name stores the placeholder it shows, so it survives a reload and the
// rows stay with their entries. A count with a fraction is shown as the whole count used.
TEST_F(RunWindow, UnnamedRowStoresThePlaceholderItShows)
{
    TForm10 &dialog = *windows->form10();
    dialog.Button3Click();
    dialog.RadioGroup5->setItemIndex(0);
    dialog.RadioGroup5Click();
    dialog.Edit3->clear();
    dialog.Edit1->setText(QStringLiteral("1,5"));
    dialog.Edit4->setText(QStringLiteral("2,7"));
    dialog.Edit2->setText(QStringLiteral("12,5"));
    dialog.Button4Click();
    dialog.RadioGroup5->setItemIndex(1);
    dialog.RadioGroup5Click();
    dialog.RadioGroup1->setItemIndex(0);
    dialog.RadioGroup1Click();
    dialog.Button5Click();

    const TanlageWB &first = ws->Datensatz.AnlageWB[1];
    EXPECT_EQ(toUtf8(readText(first.anlageWBname)), textstr[109]);
    EXPECT_EQ(first.anlageWBAnzahl, 2);
    EXPECT_NEAR(first.anlageWBWert, 2 * 1.5 / 12.5, 1e-12);
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("0,24"));

    dialog.laden();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox3->item(0)->text().toStdString(), textstr[109]);
    EXPECT_EQ(dialog.ListBox3->item(1)->text().toStdString(), textstr[110]);
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.24 + 0.15, 1e-12);
}

// Older files hold rows stored without a name: they are listed with the placeholder and
// counted, and the rows behind them keep their entries.
TEST_F(RunWindow, RowOfAnOlderFileWithoutANameIsListedAndCounted)
{
    AnlageWBArray &entries = ws->Datensatz.AnlageWB;
    aequivalenteLaengeAblegen(entries[1], u"", 2, 1.5, 30);
    wertAblegen(entries[2], u"Rohraufhängung im Freien", 0.25, WBImFreien);
    TForm10 &dialog = *windows->form10();
    dialog.laden();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox3->item(0)->text().toStdString(), textstr[109]);
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,250"));
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.10 + 0.25, 1e-12);

    dialog.selectRow(0);
    dialog.Button10Click();
    EXPECT_EQ(readText(entries[1].anlageWBname), u"Rohraufhängung im Freien");
    EXPECT_EQ(anlageZeilen(entries), 1);
}

TEST_F(RunWindow, HangersRemovalAndReloadKeepExactlyTheRemainingRows)
{
    TForm10 &dialog = *windows->form10();
    dialog.Button3Click();
    for (int hanger : {0, 1, 0}) {
        dialog.RadioGroup5->setItemIndex(1);
        dialog.RadioGroup5Click();
        dialog.RadioGroup1->setItemIndex(hanger);
        dialog.RadioGroup1Click();
        dialog.Button5Click();
    }
    ASSERT_EQ(dialog.ListBox3->count(), 3);
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,25"));
    EXPECT_EQ(dialog.ListBox3->item(0)->text().toStdString(), textstr[110]);

    dialog.Button10Click(); // nothing selected: nothing happens
    EXPECT_EQ(dialog.ListBox3->count(), 3);
    dialog.selectRow(1);
    dialog.Button10Click();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    dialog.Button1Click();
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.30, 1e-12);

    dialog.laden();
    ASSERT_EQ(dialog.ListBox3->count(), 2);
    EXPECT_EQ(dialog.ListBox1->item(0)->text(), QStringLiteral("0,150"));
    EXPECT_EQ(dialog.ListBox1->item(1)->text(), QStringLiteral("0,150"));
    EXPECT_EQ(dialog.ListBox2->item(0)->text(), QStringLiteral("  1"));
    EXPECT_NEAR(ws->Datensatz.ZSternSumme, 0.30, 1e-12);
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

TEST_F(RunWindow, TenthRowIsRefused)
{
    TForm10 &dialog = *windows->form10();
    dialog.Button3Click();
    for (int row = 0; row < 10; ++row) {
        dialog.RadioGroup5->setItemIndex(1);
        dialog.RadioGroup5Click();
        dialog.RadioGroup1->setItemIndex(1);
        dialog.RadioGroup1Click();
        dialog.Button5Click();
    }
    EXPECT_EQ(dialog.ListBox3->count(), maxAnlageZeilen);
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QString::fromStdString(textstr[107])));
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
    const char *unit = kind == 1 ? " W/m²" : kind == 2 ? " W/m" : " W";
    EXPECT_TRUE(drawn.contains(QString::fromStdString(textstr[115]) + form->Edit19->text() +
                               QString::fromUtf8(unit)));
}

INSTANTIATE_TEST_SUITE_P(WallDuctSphere, OtherGeometryRun, ::testing::Values(1, 2, 5),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 1 ? "Wall" : info.param == 2 ? "Duct" : "Sphere";
                         });

// The reference of equivalent lengths opens from the equivalent-length input, stays on top
// and closes with its button. A DN 150 valve of 0,62 m² equals 0,62 / (π · 0,1683 m) =
// 1,17 m of bare pipe.
TEST_F(RunWindow, ReferenceOfEquivalentLengthsOpensAndCloses)
{
    TForm10 &dialog = *windows->form10();
    TForm20 &reference = *windows->form20();
    dialog.Button6Click();
    EXPECT_TRUE(reference.isVisible());
    EXPECT_TRUE(reference.windowFlags() & Qt::WindowStaysOnTopHint);
    bool found = false;
    for (int row = 0; row < reference.Table->rowCount(); ++row) {
        if (reference.Table->item(row, 0)->text() != QStringLiteral("DN 150"))
            continue;
        found = true;
        EXPECT_EQ(reference.Table->item(row, 3)->text(), QStringLiteral("1,17"));
    }
    EXPECT_TRUE(found);
    reference.Button1Click();
    EXPECT_FALSE(reference.isVisible());
}

} // namespace
} // namespace quilora
