#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "platform/InputState.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>
#include <functional>
#include <vector>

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
        for (int k = 1; k <= maxSchichten; ++k)
            ws->Schichtdicke[k] = 0.05;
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
        {"pipe 1000 m still a hint", [](TForm1 &, WorkingSet &w) { w.dRohr = 1000; }, 29, false},
        // Beyond it the surface and the flows of the pipe are no numbers a field can show; the
        // message names the diameter, not the length.
        {"pipe beyond 1000 m", [](TForm1 &, WorkingSet &w) { w.dRohr = 1000.5; }, 412, true},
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

        // The other side of every boundary, and the rules not covered above.
        {"cold pipe moisture at -20 passes",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 6;
             w.TInnen = -20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 1;
             w.Schicht[1].sdWert = 100;
         },
         0, false},
        {"cold wall condensation -21",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             w.Datenberechnung = 4;
             w.TInnen = -21;
             w.RelFeuchteAussen = 50;
         },
         20, true},
        {"cold wall condensation -20 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             w.Datenberechnung = 4;
             w.TInnen = -20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 1;
             w.Schicht[1].sdWert = 100;
         },
         0, false},
        {"ambient -200 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit15->setEnabled(true);
             w.TAussen = -200;
         },
         0, false},
        {"ambient -200.5",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit15->setEnabled(true);
             w.TAussen = -200.5;
         },
         21, true},
        {"ambient out of range while its field is disabled",
         [](TForm1 &, WorkingSet &w) { w.TAussen = -300; }, 0, false},
        {"wind 30 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit23->setEnabled(true);
             w.vWind = 30;
         },
         0, false},
        {"wind -0.1",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit23->setEnabled(true);
             w.vWind = -0.1;
         },
         22, true},
        {"outer coefficient 1 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit24->setEnabled(true);
             w.AlphaAussen = 1;
         },
         0, false},
        {"outer coefficient of the wall",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit46->setEnabled(true);
             w.AlphaAussen = 100001;
         },
         23, true},
        {"hours above 8760",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit42->setEnabled(true);
             w.Betriebsstunden = 8761;
         },
         25, true},
        {"inner coefficient 0.01 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit25->setEnabled(true);
             w.AlphaInnen = 0.01;
         },
         0, false},
        {"inner coefficient of the wall",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit47->setEnabled(true);
             w.AlphaInnen = 100001;
         },
         26, true},
        {"density 10000 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit27->setEnabled(true);
             w.Dichte = 10000;
         },
         0, false},
        {"density 10000.5",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit27->setEnabled(true);
             w.Dichte = 10000.5;
         },
         27, true},
        {"pipe 1.1 mm passes", [](TForm1 &, WorkingSet &w) { w.dRohr = 0.0011; }, 0, false},
        {"pipe 1.25 m passes without a hint", [](TForm1 &, WorkingSet &w) { w.dRohr = 1.25; }, 0,
         false},
        {"humidity inside 1 and 99 pass",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit21->setEnabled(true);
             w.RelFeuchteInnen = 99;
         },
         0, false},
        {"humidity inside 0.5",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit21->setEnabled(true);
             w.RelFeuchteInnen = 0.5;
         },
         30, true},
        {"humidity outside 100",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit20->setEnabled(true);
             w.RelFeuchteAussen = 100;
         },
         31, true},
        {"humidity outside 99 passes (and is cleared for a hot pipe)",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit20->setEnabled(true);
             w.RelFeuchteAussen = 99;
         },
         0, false},
        {"pipe length 1 passes", [](TForm1 &, WorkingSet &w) { w.Laenge = 1; }, 0, false},
        {"pipe length 1000.5", [](TForm1 &, WorkingSet &w) { w.Laenge = 1000.5; }, 32, true},
        {"wall length 0.04",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             f.Edit10->setEnabled(true);
             w.Datensatz.LaengeW = 0.04;
         },
         32, true},
        {"wall length 0.05 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             f.Edit10->setEnabled(true);
             w.Datensatz.LaengeW = 0.05;
         },
         0, false},
        {"wall height 1000 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             f.Edit56->setEnabled(true);
             w.Datensatz.HoeheW = 1000;
         },
         0, false},
        {"cuboid width 1000.5",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoQuader;
             f.Edit57->setEnabled(true);
             w.Datensatz.BreiteW = 1000.5;
         },
         32, true},
        {"cuboid width 0.05 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoQuader;
             f.Edit57->setEnabled(true);
             w.Datensatz.BreiteW = 0.05;
         },
         0, false},
        {"sphere diameter 0.49",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoKugel;
             f.Edit62->setEnabled(true);
             w.Datensatz.DurchmesserW = 0.49;
         },
         32, true},
        {"sphere diameter 0.5 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoKugel;
             f.Edit62->setEnabled(true);
             w.Datensatz.DurchmesserW = 0.5;
         },
         0, false},
        {"cylinder diameter has no range",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoZylinder;
             f.Edit62->setEnabled(true);
             w.Datensatz.DurchmesserW = 0.1;
         },
         0, false},
        {"no wind outdoors",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit23->setEnabled(true);
             w.Datenverlegung = 6;
             w.vWind = 0;
         },
         51, true},
        {"no wind indoors passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit23->setEnabled(true);
             w.Datenverlegung = 5;
             w.vWind = 0;
         },
         0, false},
        {"axial with flow passes",
         [](TForm1 &, WorkingSet &w) {
             w.Datensatz.berechnungsitem = 1;
             w.Massenstrom = 0.1;
         },
         0, false},
        {"medium conductivity 10 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit30->setEnabled(true);
             w.MediumWaermeleit = 10;
         },
         0, false},
        {"velocity 100 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit22->setEnabled(true);
             w.vMedium = 100;
         },
         0, false},
        {"heat capacity 0.1 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit26->setEnabled(true);
             w.WaermeKap = 0.1;
         },
         0, false},
        {"standstill 10000 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit28->setEnabled(true);
             w.Zeit = 10000;
         },
         0, false},
        {"characteristic length 0.25 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit35->setEnabled(true);
             w.CharaktLaenge = 0.25;
         },
         0, false},
        {"wall area 0.09",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             w.Flaeche = 0.09;
         },
         41, true},
        {"wall area 0.1 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             w.Flaeche = 0.1;
         },
         0, false},
        {"cuboid area 10000.5",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoQuader;
             w.Flaeche = 10000.5;
         },
         41, true},
        {"hydraulic diameter 0.009",
         [](TForm1 &, WorkingSet &w) { w.HydraulDurchmesser = 0.009; }, 42, true},
        {"hydraulic diameter 2 passes", [](TForm1 &, WorkingSet &w) { w.HydraulDurchmesser = 2; },
         0, false},
        {"cold object without facing",
         [](TForm1 &, WorkingSet &w) {
             w.TInnen = 5;
             w.TAussen = 20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 0;
         },
         45, false},
        {"cold object with a facing passes",
         [](TForm1 &, WorkingSet &w) {
             w.TInnen = 5;
             w.TAussen = 20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 1;
             w.Schicht[1].sdWert = 100;
         },
         0, false},
        {"hot time drop passes", [](TForm1 &, WorkingSet &w) { w.Datenberechnung = 3; }, 0, false},
        {"freezing below zero passes",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 11;
             w.TAussen = -1;
         },
         0, false},
        {"sand bed fitting the depth passes",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 10;
             w.Tiefe = 0.5;
             w.Sandflaeche = 0.5;
         },
         0, false},
        {"depth of half the diameter passes",
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 10;
             w.Tiefe = 0.05;
             w.Sandflaeche = 0;
         },
         0, false},
        {"ice share given passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit50->setEnabled(true);
             w.Eisansatz = 10;
         },
         0, false},
        {"gas in a pipe passes", [](TForm1 &, WorkingSet &w) { w.Medium = 2; }, 0, false},
        {"horizontal approximation on a wall",
         [](TForm1 &f, WorkingSet &w) {
             f.ComboBox2->setCurrentIndex(5);
             writeText(w.Datensatz.Komponente, u"Wall");
         },
         381, true},
        {"horizontal approximation on a pipe passes",
         [](TForm1 &f, WorkingSet &) { f.ComboBox2->setCurrentIndex(5); }, 0, false},
        {"no medium name", [](TForm1 &f, WorkingSet &) { f.Edit60->clear(); }, 352, true},
        {"no cladding needed with a given outer coefficient",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit59->clear();
             f.Edit24->setEnabled(true);
             w.AlphaAussen = 10;
         },
         0, false},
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

// With every guarded rule of a pipe failing at once, the notice names them one by one in
// the order of the rules as each is mended.
TEST_F(Validation, GuardedRulesReportInTheirOrder)
{
    for (QLineEdit *edit : {form->Edit15, form->Edit23, form->Edit24, form->Edit42, form->Edit25,
                            form->Edit27, form->Edit21, form->Edit20, form->Edit30, form->Edit22,
                            form->Edit26, form->Edit28, form->Edit35})
        edit->setEnabled(true);
    WorkingSet &w = *ws;
    w.Datensatz.berechnungsitem = 1;
    const std::pair<int, std::function<void()>> steps[] = {
        {18, [&] { w.TInnen = 80; }},
        {21, [&] { w.TAussen = 10; }},
        {22, [&] { w.vWind = 5; }},
        {23, [&] { w.AlphaAussen = 10; }},
        {25, [&] { w.Betriebsstunden = 1000; }},
        {26, [&] { w.AlphaInnen = 10; }},
        {27, [&] { w.Dichte = 1000; }},
        {28, [&] { w.dRohr = 0.1; }},
        {30, [&] { w.RelFeuchteInnen = 50; }},
        {31, [&] { w.RelFeuchteAussen = 50; }},
        {32, [&] { w.Laenge = 10; }},
        {33, [&] { w.Massenstrom = 100; }},
        {36, [&] { w.MediumWaermeleit = 0.6; }},
        {37, [&] { w.vMedium = 1; }},
        {38, [&] { w.WaermeKap = 4; }},
        {39, [&] { w.Zeit = 60; }},
        {40, [&] { w.CharaktLaenge = 1; }},
        {42, [&] { w.HydraulDurchmesser = 0; }},
    };
    w.TInnen = 1600;
    w.TAussen = 1600;
    w.vWind = 31;
    w.AlphaAussen = 0;
    w.Betriebsstunden = 0;
    w.AlphaInnen = 0;
    w.Dichte = 0;
    w.dRohr = 0.001;
    w.RelFeuchteInnen = 0;
    w.RelFeuchteAussen = 100;
    w.Laenge = 0;
    w.Massenstrom = 0;
    w.MediumWaermeleit = 0;
    w.vMedium = 0;
    w.WaermeKap = 0;
    w.Zeit = 0;
    w.CharaktLaenge = 0;
    w.HydraulDurchmesser = 3;
    for (const auto &[message, mend] : steps) {
        ws->Eingabefehler = false;
        const Outcome outcome = run();
        EXPECT_EQ(outcome.statusLine, shown(message));
        EXPECT_TRUE(outcome.inputError) << message;
        mend();
    }
    ws->Eingabefehler = false;
    EXPECT_EQ(run().statusLine, QString());
    EXPECT_FALSE(ws->Eingabefehler);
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

    // A hot object is calculated without the outside humidity; the humidities typed stay
    // for when it is cold again.
    baseline();
    ws->RelFeuchteAussen = 50;
    form->Edit20->setText(QStringLiteral("50,000"));
    form->Edit21->setText(QStringLiteral("40,000"));
    outcome = run();
    EXPECT_EQ(outcome.statusLine, QString());
    EXPECT_EQ(ws->RelFeuchteAussen, 0.0);
    EXPECT_EQ(form->Edit20->text(), QStringLiteral("50,000"));
    EXPECT_EQ(form->Edit21->text(), QStringLiteral("40,000"));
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

// A hot object has no outside humidity; an inside humidity that the calculation type asks
// for is the user's input and is not wiped with it.
TEST_F(Validation, AHotObjectKeepsAnInsideHumidityThatIsAnInput)
{
    ws->Datenberechnung = 12;
    ws->RelFeuchteAussen = 50;
    ws->RelFeuchteInnen = 60;
    form->Edit21->setEnabled(true);
    form->Edit21->setText(QStringLiteral("60,000"));
    EXPECT_EQ(run().statusLine, QString());
    EXPECT_EQ(form->Edit21->text(), QStringLiteral("60,000"));
    EXPECT_FALSE(isInputActive(*form->Edit20));
    EXPECT_EQ(ws->RelFeuchteAussen, 0.0);
}

// A pipe's area follows from its diameter and length: a metre of a small pipe is valid.
TEST_F(Validation, ASmallPipeIsNotRefusedForItsArea)
{
    ws->dRohr = 0.0213;
    ws->Laenge = 1;
    ws->Flaeche = 3.141593 * 0.0213;
    EXPECT_EQ(run().statusLine, QString());
}

// A layer of -0,01 m on a pipe of 0,1 m gave 0,00 W/m without any notice, one of 1e308 mm
// a result beside an insulation surface of some 10³⁰⁶ m². A thickness of 0 is a thickness
// still to be found where the calculation searches for it.
TEST_F(Validation, ALayerThicknessOutsideItsRangeIsRefusedByItsNumber)
{
    const QString heading = QString::fromStdString(textstr[241] + " ");
    struct Case {
        const char *name;
        std::int32_t geometrie;
        std::int32_t berechnung;
        std::vector<double> thicknesses;
        const char *notice; // empty: the check passes
    };
    const Case cases[] = {
        {"negative layer of a heat flow",
         GeoRohr,
         1,
         {-0.01},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 1"},
        {"second of three layers negative",
         GeoRohr,
         1,
         {0.03, -0.01, 0.02},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 2"},
        {"zero outer layer of a heat flow",
         GeoRohr,
         1,
         {0.03, 0.02, 0},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 3"},
        {"no number",
         GeoRohr,
         1,
         {0.03, std::nan("")},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 2"},
        {"zero layer of a wall's heat flow",
         GeoWand,
         1,
         {0},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 1"},
        {"negative layer of a thickness search",
         GeoRohr,
         4,
         {0.02, -0.01},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 2"},
        {"1e308 mm, whose insulation surface is no number to show",
         GeoRohr,
         1,
         {0.03, 1e305},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 2"},
        {"just beyond the largest layer",
         GeoWand,
         1,
         {1000.001},
         "Die Dicke einer Dämmschicht muss größer als 0 m und höchstens 1000 m sein: Schicht 1"},
        {"5000 mm is calculated", GeoRohr, 1, {5}, ""},
        {"the largest layer is calculated", GeoWand, 1, {1000}, ""},
        {"zero layers of a pipe's thickness search pass", GeoRohr, 4, {0, 0}, ""},
        {"zero layer of a wall's thickness search passes", GeoWand, 3, {0}, ""},
        {"positive layers pass", GeoRohr, 1, {0.03, 0.001}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        baseline();
        if (c.geometrie != GeoRohr) {
            form->Edit31->setEnabled(false);
            form->Edit34->setEnabled(false);
        }
        ws->Datengeometrie = c.geometrie;
        ws->Datenberechnung = c.berechnung;
        ws->Schichtanzahl = static_cast<std::int32_t>(c.thicknesses.size());
        for (std::size_t k = 0; k < c.thicknesses.size(); ++k)
            ws->Schichtdicke[static_cast<int>(k) + 1] = c.thicknesses[k];
        const Outcome outcome = run();
        const QString notice = QString::fromUtf8(c.notice);
        EXPECT_EQ(outcome.statusLine, notice.isEmpty() ? QString() : heading + notice);
        EXPECT_EQ(outcome.inputError, !notice.isEmpty());
    }
}

// A sand bed narrower than the insulated pipe was refused with "Länge angeben !", which
// names an input the buried pipe does not have.
TEST_F(Validation, ASandBedNarrowerThanTheInsulatedPipeIsRefusedWithItsOwnMessage)
{
    const QString narrower = QString::fromStdString(textstr[241]) +
                             QStringLiteral(" Bei Berechnung der erdverlegten Rohrleitung ist das "
                                            "Sandbett schmaler als die gedämmte Rohrleitung.");
    const struct {
        double sandBed;
        bool refused;
    } cases[] = {{0.15, true}, {0.199, true}, {0.2, false}, {0.3, false}, {0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sandBed);
        baseline();
        ws->Datenberechnung = 10;
        ws->Tiefe = 1;
        ws->Schichtanzahl = 1; // 0,1 m pipe + 2 × 0,05 m: 0,2 m insulated
        ws->Sandflaeche = c.sandBed;
        const Outcome outcome = run();
        EXPECT_EQ(outcome.statusLine, c.refused ? narrower : QString());
        EXPECT_EQ(outcome.inputError, c.refused);
    }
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
