/*
 * Checks the input rules of the main window by calling Eingabepruefung on a form and a working set
 * that the tests fill directly. baseline() brings both into a state that passes, a case then
 * changes what it is about, and run() returns the status line and the error flag for comparison
 * with a table message or the refusal of a range. Form and working set are shared by the cases of
 * a table, and the check itself changes them, so a case that needs a known state has to start from
 * baseline() again. The last test takes the whole way through Button1Click.
 */
#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "mainwindow/InputRanges.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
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
    // The base class comes first, because newComponent and baseline() need the form it has
    // started.
    void SetUp() override
    {
        testing::StartedMainWindow::SetUp();
        form->newComponent(0);
        baseline();
    }

    // Puts back what an earlier case or the check has changed. 80 inside and 10 outside make the
    // pipe a hot object. Many rules apply only while their field is enabled, so the fields listed
    // below are disabled and a case enables the one it is about. Schichtanzahl is not set here: a
    // case whose result depends on the number of layers has to set it.
    void baseline()
    {
        // Reset before the run, so that a true afterwards comes from that run.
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
        // 0 stands for no hydraulic diameter and passes, although the range starts at 0.01 m: a
        // value of 0.009 is refused.
        ws->HydraulDurchmesser = 0;
        // Layers count from 1. Each gets 0.05 m, so a case that just raises Schichtanzahl already
        // has valid thicknesses.
        for (int k = 1; k <= maxSchichten; ++k)
            ws->Schichtdicke[k] = 0.05;
        writeText(ws->Datensatz.Komponente, u"Pipe");
        ws->Datensatz.geometrieitem = 0;
        ws->Datensatz.berechnungsitem = 0;
        // Cladding, medium and climate each need a text: clearing one of these three fields brings
        // message 351, 352 or 353.
        form->Edit59->setText(QStringLiteral("Aluminium"));
        form->Edit60->setText(QStringLiteral("Wasser"));
        form->Edit61->setText(QStringLiteral("Innenraum"));
        for (QLineEdit *edit :
             {form->Edit15, form->Edit23, form->Edit24, form->Edit46, form->Edit42,
              form->Edit25, form->Edit47, form->Edit27, form->Edit21, form->Edit20,
              form->Edit10, form->Edit56, form->Edit57, form->Edit62, form->Edit30,
              form->Edit22, form->Edit26, form->Edit28, form->Edit35, form->Edit50})
            edit->setEnabled(false);
        // The wall cases disable one or both of these, so a pipe case that follows needs them
        // enabled again.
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

    // Empties the status line first, so the text returned belongs to this run. The error flag is
    // not reset here; that is left to baseline() or to the test. The outcome holds copies, so a
    // later run does not change it.
    Outcome run()
    {
        form->Edit65->clear();
        form->Eingabepruefung();
        return {form->Edit65->text(), ws->Eingabefehler};
    }

    // What a rule shows: a message of the table, or the refusal of a range with its limits;
    // 0 for none.
    struct Expected {
        // Both constructors convert implicitly, so one column of a table can hold a message number
        // or a range. The text is taken at construction and therefore is in the language loaded at
        // that moment; a later change of textstr does not reach it.
        Expected(int message) : text(message == 0 ? std::string() : textstr[message]) {}
        Expected(const InputRange &limits) : text(refusalOf(limits)) {}
        std::string text;
    };

    // An empty expectation gives an empty text without the heading, because a run that passes
    // leaves the status line empty.
    static QString shown(const Expected &expected)
    {
        if (expected.text.empty())
            return {};
        return heading() + QString::fromStdString(expected.text);
    }

    static QString heading() { return QString::fromStdString(textstr[noticeHeadingMessage] + " "); }
};

namespace range = inputRanges;

TEST_F(Validation, ABaselineThatPassesEveryRuleShowsNothing)
{
    // Old text in the notice box, so that an empty box after the run proves that the check clears
    // it.
    form->Memo1->setPlainText(QStringLiteral("alt"));
    const Outcome outcome = run();
    EXPECT_EQ(outcome.statusLine, QString());
    EXPECT_FALSE(outcome.inputError);
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(ws->Hinweis.empty());
}

// Many cases come in pairs around a limit: 1500 inside passes and 1500.1 is refused. Message and
// flag are compared separately, because a hint such as 29, 45 or 349 shows a text and leaves the
// flag false.
TEST_F(Validation, EachRuleReportsItsMessageAtItsBoundary)
{
    struct Case {
        const char *name;
        std::function<void(TForm1 &, WorkingSet &)> spoil;
        Expected message; // 0: no message
        bool inputError;
    };
    const Case cases[] = {
        {"inside -200 passes",
         [](TForm1 &, WorkingSet &w) {
             // The outside goes below the inside, to -250, so that the pipe stays a hot object and
             // the rules for cold ones do not come in. The outside field is disabled, so the -250
             // itself is not judged.
             w.TInnen = -200;
             w.TAussen = -250;
         },
         0, false},
        {"inside -200.5", [](TForm1 &, WorkingSet &w) { w.TInnen = -200.5; }, range::insideTemperature, true},
        {"inside 1500 passes", [](TForm1 &, WorkingSet &w) { w.TInnen = 1500; }, 0, false},
        {"inside 1500.1", [](TForm1 &, WorkingSet &w) { w.TInnen = 1500.1; }, range::insideTemperature, true},
        {"cold pipe moisture",
         [](TForm1 &, WorkingSet &w) {
             // Calculation type 6 holds a cold pipe to a tighter limit: -21 is well within the
             // general range from -200 to 1500 but below the -20 required here.
             w.Datenberechnung = 6;
             w.TInnen = -21;
             w.TAussen = 10;
             w.RelFeuchteAussen = 50;
         },
         range::pipeMoistureInsideTemperature, true},
        {"ambient",
         [](TForm1 &f, WorkingSet &w) {
             // Enabling the field is what brings the rule in: the same quantity at -300 passes in
             // a later case where the field stays disabled.
             f.Edit15->setEnabled(true);
             w.TAussen = 1600;
         },
         range::ambientTemperature, true},
        {"wind",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit23->setEnabled(true);
             w.vWind = 31;
         },
         range::windSpeed, true},
        {"outer coefficient",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit24->setEnabled(true);
             w.AlphaAussen = 0.5;
         },
         range::outerCoefficient, true},
        {"hours 0",
         [](TForm1 &f, WorkingSet &w) {
             // Here the lower limit itself is not allowed: 0 hours are refused, while the upper
             // limit of 8760 passes in the next case.
             f.Edit42->setEnabled(true);
             w.Betriebsstunden = 0;
         },
         range::operatingHours, true},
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
         range::innerCoefficient, true},
        {"density",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit27->setEnabled(true);
             w.Dichte = 0;
         },
         range::density, true},
        {"pipe 1 mm", [](TForm1 &, WorkingSet &w) { w.dRohr = 0.001; }, range::pipeDiameter, true},
        {"pipe 1.3 m hint", [](TForm1 &, WorkingSet &w) { w.dRohr = 1.3; }, 29, false},
        {"pipe 1000 m still a hint", [](TForm1 &, WorkingSet &w) { w.dRohr = 1000; }, 29, false},
        // Beyond it the surface and the flows of the pipe are no numbers a field can show; the
        // message names the diameter, not the length.
        {"pipe beyond 1000 m", [](TForm1 &, WorkingSet &w) { w.dRohr = 1000.5; }, range::pipeDiameter, true},
        {"humidity inside",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit21->setEnabled(true);
             w.RelFeuchteInnen = 100;
         },
         range::insideHumidity, true},
        {"pipe length", [](TForm1 &, WorkingSet &w) { w.Laenge = 0.5; }, range::pipeLength, true},
        {"axial without flow",
         [](TForm1 &, WorkingSet &w) {
             // With berechnungsitem 1 a mass flow above 0 is required. The baseline has item 0 and
             // is not asked for one.
             w.Datensatz.berechnungsitem = 1;
             w.Massenstrom = 0;
         },
         range::massFlow, true},
        {"medium conductivity",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit30->setEnabled(true);
             w.MediumWaermeleit = 11;
         },
         range::mediumConductivity, true},
        {"velocity",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit22->setEnabled(true);
             w.vMedium = 0;
         },
         range::mediumVelocity, true},
        {"heat capacity",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit26->setEnabled(true);
             w.WaermeKap = 0.05;
         },
         range::heatCapacity, true},
        {"standstill",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit28->setEnabled(true);
             w.Zeit = 0;
         },
         range::standstillTime, true},
        {"characteristic length",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit35->setEnabled(true);
             w.CharaktLaenge = 0.2;
         },
         range::characteristicLength, true},
        {"hydraulic diameter", [](TForm1 &, WorkingSet &w) { w.HydraulDurchmesser = 3; }, range::hydraulicDiameter, true},
        {"hot object diffusion", [](TForm1 &, WorkingSet &w) { w.Datenberechnung = 6; }, 46, true},
        {"cold time drop",
         [](TForm1 &, WorkingSet &w) {
             // Type 3 passes for a hot pipe, as a later case shows; 5 inside and 20 outside make
             // the object cold and bring message 60. There is no layer either, yet 60 stands and
             // not the hint 45 on a missing facing.
             w.Datenberechnung = 3;
             w.TInnen = 5;
             w.TAussen = 20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 0;
         },
         60, true},
        {"freezing above zero", [](TForm1 &, WorkingSet &w) { w.Datenberechnung = 11; }, range::freezingAmbientTemperature, true},
        {"buried too shallow",
         [](TForm1 &, WorkingSet &w) {
             // Half the diameter of the 0.1 m pipe is 0.05, so a depth of 0.04 is too small; 0.05
             // itself passes further down. Sandflaeche 0 means that there is no sand bed.
             w.Datenberechnung = 10;
             w.Tiefe = 0.04;
             w.Sandflaeche = 0;
         },
         48, true},
        {"sand bed too large",
         [](TForm1 &, WorkingSet &w) {
             // The same message covers the bed: 1.0 at a depth of 0.5 is refused, while a bed of
             // 0.5 at that depth passes.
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
             // The geometry stays that of a pipe. The component text alone brings the hint, since
             // Medium 2 passes when the text is still Pipe.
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
             // The limit of -20 itself. With 10 outside the object is cold, so it also needs an
             // outside humidity and a layer with a vapour retarder; otherwise other messages would
             // take the status line.
             w.Datenberechnung = 6;
             w.TInnen = -20;
             w.RelFeuchteAussen = 50;
             w.Schichtanzahl = 1;
             w.Schicht[1].sdWert = 100;
         },
         0, false},
        {"cold wall condensation -21",
         [](TForm1 &f, WorkingSet &w) {
             // The moisture limit of a wall goes with calculation type 4, that of a pipe with type
             // 6, and each has a range of its own with a text of its own.
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             w.Datenberechnung = 4;
             w.TInnen = -21;
             w.RelFeuchteAussen = 50;
         },
         range::wallMoistureInsideTemperature, true},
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
         range::ambientTemperature, true},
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
         range::windSpeed, true},
        {"outer coefficient 1 passes",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit24->setEnabled(true);
             w.AlphaAussen = 1;
         },
         0, false},
        {"outer coefficient of the wall",
         [](TForm1 &f, WorkingSet &w) {
             // Edit46 brings AlphaAussen under the same range as Edit24 does. Edit47 and Edit25
             // are such a pair for AlphaInnen.
             f.Edit46->setEnabled(true);
             w.AlphaAussen = 100001;
         },
         range::outerCoefficient, true},
        {"hours above 8760",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit42->setEnabled(true);
             w.Betriebsstunden = 8761;
         },
         range::operatingHours, true},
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
         range::innerCoefficient, true},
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
         range::density, true},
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
         range::insideHumidity, true},
        {"humidity outside 100",
         [](TForm1 &f, WorkingSet &w) {
             f.Edit20->setEnabled(true);
             w.RelFeuchteAussen = 100;
         },
         range::outsideHumidity, true},
        {"humidity outside 99 passes (and is cleared for a hot pipe)",
         [](TForm1 &f, WorkingSet &w) {
             // The value passes its range first; after that the check sets it to 0, because the
             // pipe is hot.
             f.Edit20->setEnabled(true);
             w.RelFeuchteAussen = 99;
         },
         0, false},
        {"pipe length 1 passes", [](TForm1 &, WorkingSet &w) { w.Laenge = 1; }, 0, false},
        {"pipe length 1000.5", [](TForm1 &, WorkingSet &w) { w.Laenge = 1000.5; }, range::pipeLength, true},
        {"wall length 0.04",
         [](TForm1 &f, WorkingSet &w) {
             // The sizes of a body that is not a pipe are kept in Datensatz, apart from the pipe's
             // own Laenge, and each is checked through its own field: Edit10 for the length,
             // Edit56 for the height, Edit57 for the width.
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoWand;
             f.Edit10->setEnabled(true);
             w.Datensatz.LaengeW = 0.04;
         },
         range::length, true},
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
         range::width, true},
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
         range::sphereDiameter, true},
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
             // Sphere and cylinder share Edit62, but the lower limit of 0.5 m holds for the
             // sphere: the cylinder passes with 0.1.
             f.Edit31->setEnabled(false);
             w.Datengeometrie = GeoZylinder;
             f.Edit62->setEnabled(true);
             w.Datensatz.DurchmesserW = 0.1;
         },
         0, false},
        {"no wind outdoors",
         [](TForm1 &f, WorkingSet &w) {
             // Datenverlegung 6 is outdoors, 5 indoors. A wind of 0 lies within the general range
             // from 0 to 30, so it takes a second rule to refuse it outdoors; the next case shows
             // that it passes indoors.
             f.Edit23->setEnabled(true);
             w.Datenverlegung = 6;
             w.vWind = 0;
         },
         range::outdoorWindSpeed, true},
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
         range::area, true},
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
         range::area, true},
        {"hydraulic diameter 0.009",
         [](TForm1 &, WorkingSet &w) { w.HydraulDurchmesser = 0.009; }, range::hydraulicDiameter, true},
        {"hydraulic diameter 2 passes", [](TForm1 &, WorkingSet &w) { w.HydraulDurchmesser = 2; },
         0, false},
        {"cold object without facing",
         [](TForm1 &, WorkingSet &w) {
             // A cold object without a layer gets a hint and no error. The next case adds one
             // layer with an sdWert of 100, and the hint is gone.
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
             // Index 5 is refused for the component Wall and passes for Pipe. As with the gas, the
             // component text decides here and not the geometry.
             f.ComboBox2->setCurrentIndex(5);
             writeText(w.Datensatz.Komponente, u"Wall");
         },
         381, true},
        {"horizontal approximation on a pipe passes",
         [](TForm1 &f, WorkingSet &) { f.ComboBox2->setCurrentIndex(5); }, 0, false},
        {"no medium name", [](TForm1 &f, WorkingSet &) { f.Edit60->clear(); }, 352, true},
        {"no cladding needed with a given outer coefficient",
         [](TForm1 &f, WorkingSet &w) {
             // A given outer coefficient takes the place of the cladding: with Edit24 enabled, the
             // empty Edit59 no longer brings message 351.
             f.Edit59->clear();
             f.Edit24->setEnabled(true);
             w.AlphaAussen = 10;
         },
         0, false},
    };
    // baseline() comes before each case, because the one before has changed fields and values and
    // the check itself sets the outside humidity of a hot pipe to 0. The trace puts the name of
    // the case into a failure report.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        baseline();
        c.spoil(*form, *ws);
        const Outcome outcome = run();
        EXPECT_EQ(outcome.statusLine, shown(c.message));
        EXPECT_EQ(outcome.inputError, c.inputError);
    }
}

// Guarded rules stay quiet once an error stands, so -250 inside hides the length of 0.5. An
// unguarded rule, here that on the missing climate, writes in any case and replaces the text
// before it, while the error flag stays set.
TEST_F(Validation, TheFirstGuardedFailureStandsButUnguardedRulesOverwrite)
{
    ws->TInnen = -250;
    ws->Laenge = 0.5;
    EXPECT_EQ(run().statusLine, shown(range::insideTemperature));
    EXPECT_EQ(form->Memo1->toPlainText(), shown(range::insideTemperature));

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
    // Enabled together, so that the rule of each of these fields applies. The fields of walls and
    // other bodies stay disabled, as the order checked is that of a pipe.
    for (QLineEdit *edit : {form->Edit15, form->Edit23, form->Edit24, form->Edit42, form->Edit25,
                            form->Edit27, form->Edit21, form->Edit20, form->Edit30, form->Edit22,
                            form->Edit26, form->Edit28, form->Edit35})
        edit->setEnabled(true);
    WorkingSet &w = *ws;
    w.Datensatz.berechnungsitem = 1;
    // Each step pairs the notice expected now with the change that removes its cause. The lambdas
    // run when they are called and not when the table is built, so the bad values assigned below
    // stand until their step mends them.
    const std::pair<Expected, std::function<void()>> steps[] = {
        {range::insideTemperature, [&] { w.TInnen = 80; }},
        {range::ambientTemperature, [&] { w.TAussen = 10; }},
        {range::windSpeed, [&] { w.vWind = 5; }},
        {range::outerCoefficient, [&] { w.AlphaAussen = 10; }},
        {range::operatingHours, [&] { w.Betriebsstunden = 1000; }},
        {range::innerCoefficient, [&] { w.AlphaInnen = 10; }},
        {range::density, [&] { w.Dichte = 1000; }},
        {range::pipeDiameter, [&] { w.dRohr = 0.1; }},
        {range::insideHumidity, [&] { w.RelFeuchteInnen = 50; }},
        {range::outsideHumidity, [&] { w.RelFeuchteAussen = 50; }},
        {range::pipeLength, [&] { w.Laenge = 10; }},
        {range::massFlow, [&] { w.Massenstrom = 100; }},
        {range::mediumConductivity, [&] { w.MediumWaermeleit = 0.6; }},
        {range::mediumVelocity, [&] { w.vMedium = 1; }},
        {range::heatCapacity, [&] { w.WaermeKap = 4; }},
        {range::standstillTime, [&] { w.Zeit = 60; }},
        {range::characteristicLength, [&] { w.CharaktLaenge = 1; }},
        {range::hydraulicDiameter, [&] { w.HydraulDurchmesser = 0; }},
    };
    // From here each quantity in the table gets a value outside its range. Inside and outside both
    // start at 1600: after the first step the inside is 80 and the outside is still too high, so
    // the ambient range speaks next.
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
    // The flag is reset before each run, because an error left from the previous step would keep
    // the guarded rules quiet. The notice is compared before mend() is called, so a rule that has
    // moved fails at the first step where the order differs.
    for (const auto &[message, mend] : steps) {
        ws->Eingabefehler = false;
        const Outcome outcome = run();
        EXPECT_EQ(outcome.statusLine, shown(message));
        EXPECT_TRUE(outcome.inputError) << message.text;
        mend();
    }
    ws->Eingabefehler = false;
    EXPECT_EQ(run().statusLine, QString());
    EXPECT_FALSE(ws->Eingabefehler);
}

// With 5 inside and 20 outside the object is cold and needs the outside humidity: 70 brings
// message 44 without an error, and 0, which means none given, brings 43 as an error. The run also
// has to activate Edit20, which baseline() disabled.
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
    // The calculation gets 0 while the field keeps its text, so value and text differ on purpose
    // after a hot run.
    EXPECT_EQ(ws->RelFeuchteAussen, 0.0);
    EXPECT_EQ(form->Edit20->text(), QStringLiteral("50,000"));
    EXPECT_EQ(form->Edit21->text(), QStringLiteral("40,000"));
    EXPECT_FALSE(isInputActive(*form->Edit20));
}

// A wall of 2000 m is above the 1000 m allowed. The second part gives a cylinder the values that
// break the moisture limit of a wall, type 4 and -25 inside, and rules out that one message;
// another may be shown.
TEST_F(Validation, WallRulesApplyToTheirGeometryOnly)
{
    ws->Datengeometrie = GeoWand;
    writeText(ws->Datensatz.Komponente, u"Wall");
    form->Edit56->setEnabled(true);
    ws->Datensatz.HoeheW = 2000;
    EXPECT_EQ(run().statusLine, shown(range::height));

    baseline();
    ws->Datengeometrie = GeoZylinder;
    writeText(ws->Datensatz.Komponente, u"Cylinder");
    ws->Datenberechnung = 4;
    ws->TInnen = -25;
    ws->RelFeuchteAussen = 50;
    EXPECT_NE(run().statusLine, shown(range::wallMoistureInsideTemperature));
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
    // 3.141593 × 0.0213 × 1 is about 0.067 m², below the 0.1 m² that a wall needs, so applying the
    // area range to a pipe would refuse this one.
    ws->Flaeche = 3.141593 * 0.0213;
    EXPECT_EQ(run().statusLine, QString());
}

// One range the check holds: the German word that names its quantity in the refusal, its
// limits as the refusal must show them, and how a value of it reaches the check.
struct RangeCase {
    // The quantity and the shown limits are written out by hand and not derived from the range, so
    // a wrong limit or unit in the refusal cannot agree with itself.
    const char *quantity;
    // A reference and not a copy, because the test of the limits compares addresses to tell this
    // range from the wider one in beyondBy.
    const InputRange &range;
    const char *lowest;  // as shown, with its unit; "" for none
    const char *highest; // as shown, with its unit; "" for none
    // In the unit of the working set: 0.0005 for the pipe diameter is half a millimetre, so the
    // value just below 1 mm is 0.0005 m. It has to be smaller than the range is wide, or the inner
    // points would fall outside.
    double step;         // how far "just below" and "just above" a limit lie
    // Makes the rule apply, with every other input one that all rules take.
    std::function<void(TForm1 &, WorkingSet &)> arrange;
    // Called after arrange, so the value under test is not overwritten.
    std::function<void(WorkingSet &, double)> set;
    // This member and the next have defaults and stand last, so the rows can leave them out.
    const char *suffix = "";              // what the refusal adds after the range's text
    const InputRange *beyondBy = nullptr; // a wider rule checked first refuses values beyond
};

// Turns the baseline pipe into another body, a wall unless told otherwise. The geometry code alone
// would leave the pipe's two fields enabled, so they are switched off with it; baseline() undoes
// both.
void wall(TForm1 &f, WorkingSet &w, std::int32_t geometrie = GeoWand)
{
    f.Edit31->setEnabled(false);
    f.Edit34->setEnabled(false);
    w.Datengeometrie = geometrie;
}

// Takes a pointer to the member and not a widget, because the table is built without a form. The
// field is looked up when the case is arranged.
std::function<void(TForm1 &, WorkingSet &)> field(QLineEdit *TForm1::*edit)
{
    return [edit](TForm1 &f, WorkingSet &) { (f.*edit)->setEnabled(true); };
}

std::function<void(TForm1 &, WorkingSet &)> wallField(QLineEdit *TForm1::*edit,
                                                      std::int32_t geometrie)
{
    // The captures are copies, so the returned function stays valid after this call has ended.
    return [edit, geometrie](TForm1 &f, WorkingSet &w) {
        wall(f, w, geometrie);
        (f.*edit)->setEnabled(true);
    };
}

// A cold object whose outer layer has a vapour retarder, with the outside humidity given.
void coldWithRetarder(WorkingSet &w)
{
    // TInnen is left to the row, which sets it afterwards to values around -20; with 10 outside
    // the object is cold at each of them.
    w.TAussen = 10;
    w.RelFeuchteAussen = 50;
    w.Schichtanzahl = 1;
    w.Schicht[1].sdWert = 100;
}

// Builds the table shared by the test of the limits and the test of the languages. Each arrange
// keeps the other inputs valid for the values tried, so a refusal can be put down to the rule of
// its row. A new range needs a row here to be covered by both tests.
std::vector<RangeCase> rangeCases()
{
    // Keeps the pipe hot at each inside temperature tried, down to -200.5. The outside field is
    // disabled, so the -250 is not judged.
    const auto hot = [](TForm1 &, WorkingSet &w) { w.TAussen = -250; };
    return {
        {"Innentemperatur", range::insideTemperature, "-200 °C", "1500 °C", 0.5, hot,
         [](WorkingSet &w, double v) { w.TInnen = v; }},
        {"Innentemperatur", range::pipeMoistureInsideTemperature, "-20 °C", "", 0.5,
         [](TForm1 &, WorkingSet &w) {
             w.Datenberechnung = 6;
             coldWithRetarder(w);
         },
         [](WorkingSet &w, double v) { w.TInnen = v; }},
        {"Innentemperatur", range::wallMoistureInsideTemperature, "-20 °C", "", 0.5,
         [](TForm1 &f, WorkingSet &w) {
             wall(f, w);
             w.Datenberechnung = 4;
             coldWithRetarder(w);
         },
         [](WorkingSet &w, double v) { w.TInnen = v; }},
        {"Außentemperatur", range::ambientTemperature, "-200 °C", "1500 °C", 0.5,
         [](TForm1 &f, WorkingSet &w) {
             // The inside sits at its highest allowed value, so no allowed outside temperature
             // lies above it and the pipe does not turn cold on the way.
             f.Edit15->setEnabled(true);
             w.TInnen = 1500;
         },
         [](WorkingSet &w, double v) { w.TAussen = v; }},
        {"Windgeschwindigkeit", range::windSpeed, "0 m/s", "30 m/s", 0.5, field(&TForm1::Edit23),
         [](WorkingSet &w, double v) { w.vWind = v; }},
        {"Im Freien", range::outdoorWindSpeed, "0 m/s", "30 m/s", 0.5,
         [](TForm1 &f, WorkingSet &w) {
             // Two rules meet here. -0.5 and 30.5 are outside the general wind range, which is
             // checked first and gives its own refusal; just the 0 gets as far as the outdoor
             // rule. beyondBy in this row says so.
             f.Edit23->setEnabled(true);
             w.Datenverlegung = 6;
         },
         [](WorkingSet &w, double v) { w.vWind = v; }, "", &range::windSpeed},
        {"h_e", range::outerCoefficient, "1 W/(m²K)", "100000 W/(m²K)", 0.5, field(&TForm1::Edit24),
         [](WorkingSet &w, double v) { w.AlphaAussen = v; }},
        {"Betriebsstunden", range::operatingHours, "0 h/Jahr", "8760 h/Jahr", 0.5,
         field(&TForm1::Edit42), [](WorkingSet &w, double v) { w.Betriebsstunden = v; }},
        {"h_i", range::innerCoefficient, "0,01 W/(m²K)", "100000 W/(m²K)", 0.005,
         field(&TForm1::Edit25), [](WorkingSet &w, double v) { w.AlphaInnen = v; }},
        {"Dichte", range::density, "0,001 kg/m³", "10000 kg/m³", 0.0005, field(&TForm1::Edit27),
         [](WorkingSet &w, double v) { w.Dichte = v; }},
        {"Rohrdurchmesser", range::pipeDiameter, "1 mm", "1000 m", 0.0005,
         [](TForm1 &, WorkingSet &) {}, [](WorkingSet &w, double v) { w.dRohr = v; }},
        {"Luftfeuchte innen", range::insideHumidity, "1 %", "99 %", 0.5, field(&TForm1::Edit21),
         [](WorkingSet &w, double v) { w.RelFeuchteInnen = v; }},
        {"Luftfeuchte außen", range::outsideHumidity, "1 %", "99 %", 0.5, field(&TForm1::Edit20),
         [](WorkingSet &w, double v) { w.RelFeuchteAussen = v; }},
        {"Rohrlänge", range::pipeLength, "1 m", "1000 m", 0.5, [](TForm1 &, WorkingSet &) {},
         [](WorkingSet &w, double v) { w.Laenge = v; }},
        {"Länge", range::length, "0,05 m", "1000 m", 0.01, wallField(&TForm1::Edit10, GeoWand),
         [](WorkingSet &w, double v) { w.Datensatz.LaengeW = v; }},
        {"Höhe", range::height, "0,05 m", "1000 m", 0.01, wallField(&TForm1::Edit56, GeoWand),
         [](WorkingSet &w, double v) { w.Datensatz.HoeheW = v; }},
        {"Breite", range::width, "0,05 m", "1000 m", 0.01, wallField(&TForm1::Edit57, GeoKanal),
         [](WorkingSet &w, double v) { w.Datensatz.BreiteW = v; }},
        {"Kugeldurchmesser", range::sphereDiameter, "0,5 m", "1000 m", 0.1,
         wallField(&TForm1::Edit62, GeoKugel),
         [](WorkingSet &w, double v) { w.Datensatz.DurchmesserW = v; }},
        {"Massenstrom", range::massFlow, "0 kg/h", "", 0.5,
         [](TForm1 &, WorkingSet &w) { w.Datensatz.berechnungsitem = 1; },
         [](WorkingSet &w, double v) { w.Massenstrom = v; }},
        {"Wärmeleitfähigkeit des Mediums", range::mediumConductivity, "0,001 W/(mK)", "10 W/(mK)",
         0.0005, field(&TForm1::Edit30), [](WorkingSet &w, double v) { w.MediumWaermeleit = v; }},
        {"Mediumgeschwindigkeit", range::mediumVelocity, "0,01 m/s", "100 m/s", 0.005,
         field(&TForm1::Edit22), [](WorkingSet &w, double v) { w.vMedium = v; }},
        {"Wärmekapazität", range::heatCapacity, "0,1 kJ/(kg K)", "10 kJ/(kg K)", 0.05,
         field(&TForm1::Edit26), [](WorkingSet &w, double v) { w.WaermeKap = v; }},
        {"Stillstandszeit", range::standstillTime, "1 min", "10000 min", 0.5,
         field(&TForm1::Edit28), [](WorkingSet &w, double v) { w.Zeit = v; }},
        {"charakteristische Länge", range::characteristicLength, "0,25 m", "100 m", 0.05,
         field(&TForm1::Edit35), [](WorkingSet &w, double v) { w.CharaktLaenge = v; }},
        {"Fläche", range::area, "0,1 m²", "10000 m²", 0.05,
         [](TForm1 &f, WorkingSet &w) { wall(f, w); },
         [](WorkingSet &w, double v) { w.Flaeche = v; }},
        {"hydraulische Durchmesser", range::hydraulicDiameter, "0,01 m", "2 m", 0.005,
         [](TForm1 &, WorkingSet &) {}, [](WorkingSet &w, double v) { w.HydraulDurchmesser = v; }},
        {"Einfrierzeit", range::freezingAmbientTemperature, "", "0 °C", 0.5,
         [](TForm1 &, WorkingSet &w) { w.Datenberechnung = 11; },
         [](WorkingSet &w, double v) { w.TAussen = v; }},
        {"Dicke einer Dämmschicht", range::layerThickness, "0 m", "1000 m", 0.001,
         [](TForm1 &f, WorkingSet &w) {
             // The refusal of a thickness ends in the number of the layer, hence the suffix 1 for
             // the single layer whose thickness is set.
             wall(f, w);
             w.Schichtanzahl = 1;
         },
         [](WorkingSet &w, double v) { w.Schichtdicke[1] = v; }, " 1"},
    };
}

// Every range rule walked at its limits: a value just inside or at an allowed limit is taken
// by the whole check, one at a limit that is not allowed or beyond it is refused. The refusal
// names the quantity and shows both limits as the check holds them, in the decimal comma
// and with a space before the unit; a wall of 0,03 m height used to be told of "1m".
TEST_F(Validation, EveryRangeIsRefusedAtItsLimitsWithItsQuantityAndLimits)
{
    // A range with two limits gives six values, one with an open side three. For the inside
    // humidity they are 0.5, 1 and 1.5, then 98.5, 99 and 99.5. The four outer and inner
    // neighbours have a fixed result, while the limits themselves follow lowestAllowed and
    // highestAllowed.
    for (const RangeCase &c : rangeCases()) {
        const InputRange &r = c.range;
        struct Point {
            double value;
            bool refused;
            bool beyond;
        };
        std::vector<Point> points;
        // A limit that is not finite marks an open side, which has no value to try.
        if (std::isfinite(r.lowest)) {
            points.push_back({r.lowest - c.step, true, true});
            points.push_back({r.lowest, !r.lowestAllowed, false});
            points.push_back({r.lowest + c.step, false, false});
        }
        if (std::isfinite(r.highest)) {
            points.push_back({r.highest - c.step, false, false});
            points.push_back({r.highest, !r.highestAllowed, false});
            points.push_back({r.highest + c.step, true, true});
        }
        for (const Point &p : points) {
            SCOPED_TRACE(::testing::Message() << c.quantity << " " << p.value);
            // The order counts: baseline() would undo the arrangement, and the value under test
            // has to be written last.
            baseline();
            c.arrange(*form, *ws);
            c.set(*ws, p.value);
            const Outcome outcome = run();
            EXPECT_EQ(outcome.inputError, p.refused);
            // An accepted value may still bring a hint: a pipe of 999.9995 m is allowed and gets
            // the one on large diameters. So the refusal of this range is ruled out here and not
            // every text.
            if (!p.refused) {
                EXPECT_FALSE(outcome.statusLine.contains(QString::fromStdString(refusalOf(r))))
                    << outcome.statusLine.toStdString();
                continue;
            }
            // For a value beyond a limit the wider rule, where the row names one, speaks first and
            // its refusal is expected. At the limit itself the row's own range is expected.
            const InputRange &refusing = p.beyond && c.beyondBy ? *c.beyondBy : r;
            EXPECT_EQ(outcome.statusLine,
                      heading() + QString::fromStdString(refusalOf(refusing) + c.suffix));
            // The wider rule names its own quantity, so the words of this row cannot be looked for
            // in its text.
            if (&refusing != &r)
                continue;
            for (const char *named : {c.quantity, c.lowest, c.highest})
                EXPECT_TRUE(outcome.statusLine.contains(QString::fromUtf8(named)))
                    << named << " in " << outcome.statusLine.toStdString();
        }
    }
}

// The number of a limit as every language writes it: the shown limit up to its unit.
std::string limitNumber(const char *shown)
{
    const std::string text = shown;
    // From 0,01 W/(m²K) this leaves 0,01. A text without a blank is kept whole, since find then
    // returns npos.
    return text.substr(0, text.find(' '));
}

// In every language each range's refusal carries both its limits, filled in, and reads
// with single spaces; the heading before it is one word and a colon, for one notice.
TEST_F(Validation, EveryLanguageNamesTheLimitsOfEachRange)
{
    for (const int language : languageCodes) {
        // The language has to be set before the call, which loads the texts for it; textstr and
        // refusalOf give that language from then on.
        VersionSprache.Sprache = language;
        Versionspracheauswahl();
        SCOPED_TRACE(::testing::Message() << "language " << language);
        const std::string &noticeHeading = textstr[noticeHeadingMessage];
        EXPECT_TRUE(noticeHeading.ends_with(':')) << noticeHeading;
        for (const RangeCase &c : rangeCases()) {
            const std::string text = refusalOf(c.range);
            SCOPED_TRACE(text);
            // A brace would be a placeholder that was not filled in, and two blanks in a row a gap
            // left by an empty part.
            EXPECT_EQ(text.find('{'), std::string::npos);
            EXPECT_EQ(text.find("  "), std::string::npos);
            // Just the number is looked for, because a unit such as h/Jahr is itself a German
            // text. An open side has an empty text and is skipped.
            for (const char *shown : {c.lowest, c.highest}) {
                if (*shown != '\0') {
                    EXPECT_NE(text.find(limitNumber(shown)), std::string::npos) << shown;
                }
            }
        }
        const std::string layers = layerLimitRefusal(5);
        EXPECT_NE(layers.find('5'), std::string::npos) << layers;
        EXPECT_EQ(layers.find('{'), std::string::npos) << layers;
    }
    // Loads German again for the tests that compare German texts. EXPECT does not leave the
    // function, so this is reached after a failure as well.
    VersionSprache.Sprache = German;
    Versionspracheauswahl();
}

// A layer of -0,01 m on a pipe of 0,1 m gave 0,00 W/m without any notice, one of 1e308 mm
// a result beside an insulation surface of some 10³⁰⁶ m². A thickness of 0 is a thickness
// still to be found where the calculation searches for it.
TEST_F(Validation, ALayerThicknessOutsideItsRangeIsRefusedByItsNumber)
{
    // The notice counts layers from 1: in 0.03, -0.01, 0.02 the bad value is at index 1 and is
    // reported as Schicht 2.
    struct Case {
        const char *name;
        std::int32_t geometrie;
        std::int32_t berechnung;
        std::vector<double> thicknesses;
        const char *notice; // empty: the check passes
    };
    // Type 1 refuses a thickness of 0; type 4 on a pipe and type 3 on a wall search for one and
    // take it, but a negative value is refused in a search too. NaN needs care in the check:
    // comparisons with it are false, so a test for too small or too large alone would let it pass.
    // 1e305 m is the 1e308 mm of the name.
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
        // The number of layers follows from the list, and entry k goes to layer k + 1. Layers
        // beyond the list keep the 0.05 m of baseline() and do not count.
        ws->Schichtanzahl = static_cast<std::int32_t>(c.thicknesses.size());
        for (std::size_t k = 0; k < c.thicknesses.size(); ++k)
            ws->Schichtdicke[static_cast<int>(k) + 1] = c.thicknesses[k];
        const Outcome outcome = run();
        const QString notice = QString::fromUtf8(c.notice);
        EXPECT_EQ(outcome.statusLine, notice.isEmpty() ? QString() : heading() + notice);
        EXPECT_EQ(outcome.inputError, !notice.isEmpty());
    }
}

// A sand bed narrower than the insulated pipe was refused with "Länge angeben !", which
// names an input the buried pipe does not have.
TEST_F(Validation, ASandBedNarrowerThanTheInsulatedPipeIsRefusedWithItsOwnMessage)
{
    const QString narrower = heading() + QStringLiteral("Bei Berechnung der erdverlegten "
                                                        "Rohrleitung ist das Sandbett schmaler "
                                                        "als die gedämmte Rohrleitung.");
    // The limit is the insulated diameter of 0.2 m: 0.199 is refused, while 0.2 equals it and
    // passes. 0 passes because it stands for no bed.
    const struct {
        double sandBed;
        bool refused;
    } cases[] = {{0.15, true}, {0.199, true}, {0.2, false}, {0.3, false}, {0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sandBed);
        baseline();
        ws->Datenberechnung = 10;
        // Deep enough that message 48 on depth and bed stays out of the way; the widest bed tried
        // is 0.3.
        ws->Tiefe = 1;
        ws->Schichtanzahl = 1; // 0,1 m pipe + 2 × 0,05 m: 0,2 m insulated
        ws->Sandflaeche = c.sandBed;
        const Outcome outcome = run();
        EXPECT_EQ(outcome.statusLine, c.refused ? narrower : QString());
        EXPECT_EQ(outcome.inputError, c.refused);
    }
}

// Goes through Button1Click, so the inside temperature comes from the text of Edit14 and not from
// a value set in the working set. An old report and an old result are put in place first, so that
// finding both empty afterwards is the work of the refused run.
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
    // After the click the flag is false again although the input was refused, so it does not block
    // the next calculation. The other tests see it set because run() calls the check directly.
    EXPECT_FALSE(ws->Eingabefehler);
    // Hinweis holds the notice without the heading that stands before it in the status line.
    EXPECT_EQ(ws->Hinweis, "Die Innentemperatur muss zwischen -200 °C und 1500 °C liegen.");
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("-300"));
}

} // namespace
} // namespace quilora
