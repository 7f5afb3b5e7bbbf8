#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "platform/InputState.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace quilora {
namespace {

// A hot pipe whose inputs pass every rule; each case spoils one thing.
class Validation : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        testing::StartedMainWindow::SetUp();
        form->newComponent(0);
        baseline();
    }

    void baseline()
    {
        ws->Eingabefehler = false;
        ws->Datengeometrie = GeoRohr;
        ws->Datenberechnung = 1;
        ws->Datenverlegung = 5;
        ws->Medium = 1;
        ws->TInnen = 80;
        ws->TAussen = 10;
        ws->dRohr = 0.1;
        ws->Laenge = 10;
        ws->RelFeuchteAussen = 0;
        ws->Flaeche = 3;
        ws->HydraulDurchmesser = 0;
        writeText(ws->Datensatz.Komponente, u"Pipe");
        ws->Datensatz.geometrieitem = 0;
        ws->Datensatz.berechnungsitem = 0;
        form->Edit59->setText(QStringLiteral("Aluminium"));
        form->Edit60->setText(QStringLiteral("Wasser"));
        form->Edit61->setText(QStringLiteral("Innenraum"));
        for (QLineEdit *edit :
             {form->Edit15, form->Edit23, form->Edit24, form->Edit46, form->Edit42,
              form->Edit25, form->Edit47, form->Edit27, form->Edit21, form->Edit20,
              form->Edit10, form->Edit56, form->Edit57, form->Edit62, form->Edit30,
              form->Edit22, form->Edit26, form->Edit28, form->Edit35, form->Edit50})
            edit->setEnabled(false);
        form->Edit31->setEnabled(true);
        form->Edit34->setEnabled(true);
        form->ComboBox2->setCurrentIndex(0);
    }

    // The status line keeps every message of the run, also a hint whose notice box is
    // cleared at the end.
    struct Outcome {
        QString statusLine;
        bool inputError;
    };

    Outcome run()
    {
        form->Edit65->clear();
        form->Eingabepruefung();
        return {form->Edit65->text(), ws->Eingabefehler};
    }

    static QString shown(int message)
    {
        if (message == 0)
            return {};
        return QString::fromStdString(textstr[241] + " " + textstr[message]);
    }
};

TEST_F(Validation, ABaselineThatPassesEveryRuleShowsNothing)
{
    form->Memo1->setPlainText(QStringLiteral("alt"));
    const Outcome outcome = run();
    EXPECT_EQ(outcome.statusLine, QString());
    EXPECT_FALSE(outcome.inputError);
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(ws->Hinweis.empty());
}

TEST_F(Validation, EachRuleReportsItsMessageAtItsBoundary)
{
    struct Case {
        const char *name;
        std::function<void(TForm1 &, WorkingSet &)> spoil;
        int message; // 0: no message
        bool inputError;
    };
    const Case cases[] = {
        {"inside -200 passes",
         [](TForm1 &, WorkingSet &w) {
             w.TInnen = -200;
             w.TAussen = -250;
         },
         0, false},
        {"inside -200.5", [](TForm1 &, WorkingSet &w) { w.TInnen = -200.5; }, 18, true},
        {"inside 1500 passes", [](TForm1 &, WorkingSet &w) { w.TInnen = 1500; }, 0, false},
        {"inside 1500.1", [](TForm1 &, WorkingSet &w) { w.TInnen = 1500.1; }, 18, true},
        {"cold pipe moisture",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 6;
             w.TInnen = -21;
             w.TAussen = 10;
             w.RelFeuchteAussen = 50;
         },
         19, true},
        {"ambient",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit15->setEnabled(true);
             w.TAussen = 1600;
         },
         21, true},
        {"wind",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit23->setEnabled(true);
             w.vWind = 31;
         },
         22, true},
        {"outer coefficient",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit24->setEnabled(true);
             w.AlphaAussen = 0.5;
         },
         23, true},
        {"hours 0",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit42->setEnabled(true);
             w.Betriebsstunden = 0;
         },
         25, true},
        {"hours 8760 pass",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit42->setEnabled(true);
             w.Betriebsstunden = 8760;
         },
         0, false},
        {"inner coefficient",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit25->setEnabled(true);
             w.AlphaInnen = 0.001;
         },
         26, true},
        {"density",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit27->setEnabled(true);
             w.Dichte = 0;
         },
         27, true},
        {"pipe 1 mm", [](TForm1 &, WorkingSet &w) { w.dRohr = 0.001; }, 28, true},
        {"pipe 1.3 m hint", [](TForm1 &, WorkingSet &w) { w.dRohr = 1.3; }, 29, false},
        {"humidity inside",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit21->setEnabled(true);
             w.RelFeuchteInnen = 100;
         },
         30, true},
        {"pipe length", [](TForm1 &, WorkingSet &w) { w.Laenge = 0.5; }, 32, true},
        {"axial without flow",
         [](TForm1 &, WorkingSet &w) {
             w.Datensatz.berechnungsitem = 1;
             w.Massenstrom = 0;
         },
         33, true},
        {"medium conductivity",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit30->setEnabled(true);
             w.MediumWaermeleit = 11;
         },
         36, true},
        {"velocity",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit22->setEnabled(true);
             w.vMedium = 0;
         },
         37, true},
        {"heat capacity",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit26->setEnabled(true);
             w.WaermeKap = 0.05;
         },
         38, true},
        {"standstill",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit28->setEnabled(true);
             w.Zeit = 0;
         },
         39, true},
        {"characteristic length",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit35->setEnabled(true);
             w.CharaktLaenge = 0.2;
         },
         40, true},
        {"hydraulic diameter", [](TForm1 &, WorkingSet &w) { w.HydraulDurchmesser = 3; }, 42, true},
        {"hot object diffusion", [](TForm1 &, WorkingSet &w) { w.Datenberechnung = 6; }, 46, true},
        {"cold time drop",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 3;
             w.TInnen = 5;
             w.TAussen = 20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 0;
         },
         60, true},
        {"freezing above zero", [](TForm1 &, WorkingSet &w) { w.Datenberechnung = 11; }, 47, true},
        {"buried too shallow",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 10;
             w.Tiefe = 0.04;
             w.Sandflaeche = 0;
         },
         48, true},
        {"sand bed too large",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 10;
             w.Tiefe = 0.5;
             w.Sandflaeche = 1.0;
         },
         48, true},
        {"no ice share",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit50->setEnabled(true);
             w.Eisansatz = 0;
         },
         186, true},
        {"gas on a wall",
         [](TForm1 &, WorkingSet &w) {
             w.Medium = 2;
             writeText(w.Datensatz.Komponente, u"Wall");
         },
         349, false},
        {"no climate", [](TForm1 &f, WorkingSet &) { f.Edit61->clear(); }, 353, true},
        {"no medium chosen", [](TForm1 &, WorkingSet &w) { w.Medium = -1; }, 352, true},
        {"no cladding", [](TForm1 &f, WorkingSet &) { f.Edit59->clear(); }, 351, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        baseline();
        c.spoil(*form, *ws);
        const Outcome outcome = run();
        EXPECT_EQ(outcome.statusLine, shown(c.message));
        EXPECT_EQ(outcome.inputError, c.inputError);
    }
}

TEST_F(Validation, TheFirstGuardedFailureStandsButUnguardedRulesOverwrite)
{
    ws->TInnen = -250;
    ws->Laenge = 0.5;
    EXPECT_EQ(run().statusLine, shown(18));
    EXPECT_EQ(form->Memo1->toPlainText(), shown(18));

    baseline();
    ws->TInnen = -250;
    form->Edit61->clear();
    const Outcome outcome = run();
    EXPECT_EQ(outcome.statusLine, shown(353));
    EXPECT_TRUE(outcome.inputError);
}

TEST_F(Validation, HumidityRulesOfColdAndHotObjects)
{
    ws->TInnen = 5;
    ws->TAussen = 20;
    ws->RelFeuchteAussen = 70;
    Outcome outcome = run();
    EXPECT_EQ(outcome.statusLine, shown(44));
    EXPECT_FALSE(outcome.inputError);
    EXPECT_TRUE(isInputActive(*form->Edit20));

    baseline();
    ws->TInnen = 5;
    ws->TAussen = 20;
    ws->RelFeuchteAussen = 0;
    // A layer with a vapour retarder, so that the facing warning does not replace it.
    ws->Schichtanzahl = 1;
    ws->Schicht[1].sdWert = 100;
    outcome = run();
    EXPECT_EQ(outcome.statusLine, shown(43));
    EXPECT_TRUE(outcome.inputError);

    baseline();
    ws->RelFeuchteAussen = 50;
    outcome = run();
    EXPECT_EQ(outcome.statusLine, QString());
    EXPECT_EQ(ws->RelFeuchteAussen, 0.0);
    EXPECT_EQ(form->Edit20->text(), QStringLiteral("-"));
    EXPECT_EQ(form->Edit21->text(), QStringLiteral("-"));
    EXPECT_FALSE(isInputActive(*form->Edit20));
}

TEST_F(Validation, WallRulesApplyToTheirGeometryOnly)
{
    ws->Datengeometrie = GeoWand;
    writeText(ws->Datensatz.Komponente, u"Wall");
    form->Edit56->setEnabled(true);
    ws->Datensatz.HoeheW = 2000;
    EXPECT_EQ(run().statusLine, shown(32));

    baseline();
    ws->Datengeometrie = GeoZylinder;
    writeText(ws->Datensatz.Komponente, u"Cylinder");
    ws->Datenberechnung = 4;
    ws->TInnen = -25;
    ws->RelFeuchteAussen = 50;
    EXPECT_NE(run().statusLine, shown(20));
}

// A pipe's area follows from its diameter and length: a metre of a small pipe is valid.
TEST_F(Validation, ASmallPipeIsNotRefusedForItsArea)
{
    ws->dRohr = 0.0213;
    ws->Laenge = 1;
    ws->Flaeche = 3.141593 * 0.0213;
    EXPECT_EQ(run().statusLine, QString());
}

TEST_F(Validation, ARefusedRunEmptiesTheResultsAndTheReportAndClearsTheFlag)
{
    QFile report(apppath() + QStringLiteral("Quilora.out"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("alter Bericht");
    report.close();
    ws->Datensatz.Medium = 1;
    form->Edit14->setText(QStringLiteral("-300"));
    form->Edit16->setText(QStringLiteral("12,5"));
    form->Button1Click();
    EXPECT_EQ(QFile(apppath() + QStringLiteral("Quilora.out")).size(), 0);
    EXPECT_TRUE(form->Edit16->text().isEmpty());
    EXPECT_FALSE(ws->Eingabefehler);
    EXPECT_EQ(ws->Hinweis, textstr[18]);
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("-300"));
}

} // namespace
} // namespace quilora
