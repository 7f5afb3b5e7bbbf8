/*
 * Drives the main window through combinations of geometry, calculation, laying position and
 * medium, and checks which inputs the guidance then activates, enables, shows or fills. Most tests
 * go through one helper that writes the workspace, arranges the page, sets the lists and runs the
 * guidance; the later ones click calculation buttons or run the nominal size lookup directly.
 * Table rows share one window, so what a row leaves behind is still there for the next, and
 * several tests use that to check that switching back restores a field.
 */
#include "MainWindowFixture.h"

#include "platform/InputState.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <array>
#include <set>

namespace quilora {
namespace {

// Adds to the started window a way to put it into a given state and a way to read back the names
// of the active inputs. Tests compare names rather than pointers, so a failure prints which fields
// differ.
class Guidance : public testing::StartedMainWindow {
protected:
    // Arranges the window for a component as the component switch does, then guides it.
    void guide(std::int32_t geometrie, int calculation, int laying, std::int32_t medium,
               int flowKind = 0)
    {
        // Geometry and medium are written before the page is arranged and the guidance runs, so
        // both already find the new component in the workspace.
        ws->Datengeometrie = geometrie;
        ws->Medium = medium;
        if (geometrie == GeoRohr)
            form->Rohr();
        else if (geometrie == GeoKanal)
            form->Kanal();
        else
            form->Wand();
        // Pipe and duct have their own calculation lists. Wall, cuboid, sphere and cylinder share
        // ComboBox14, just as they share the page that Wand() arranges.
        QComboBox *list = geometrie == GeoRohr    ? form->Combobox1
                          : geometrie == GeoKanal ? form->ComboBox17
                                                  : form->ComboBox14;
        // Calculation codes count from 1 and list rows from 0, so calculation 4 selects row 3. The
        // laying position on the next line is passed as a row number and is not shifted.
        list->setCurrentIndex(calculation - 1);
        form->ComboBox2->setCurrentIndex(laying);
        // Both flow groups get the same choice, so a test need not know which of them belongs to
        // the geometry on show.
        form->RadioGroup2->setItemIndex(flowKind);
        form->RadioGroup4->setItemIndex(flowKind);
        // Run explicitly because a combo box sends no change signal when the row set is already
        // the current one, as happens when two cases in a row share a calculation and laying
        // position.
        form->Oberflaechenfuehrung();
    }

    // The names of the guided inputs that are active.
    std::set<std::string> activeInputs() const
    {
        // A sorted set makes the comparison independent of the order in which the fields are
        // visited.
        std::set<std::string> names;
        for (QWidget *field : guidedInputs())
            if (active(field))
                names.insert(field->objectName().toStdString());
        return names;
    }

    // The fields that activeInputs() looks at. A field left out here can become active without a
    // test of the whole set noticing. The coefficient, length and area fields and the temperatures
    // Edit14 and Edit15 are absent; other tests check them by name. The element type is QWidget
    // because ComboBox12 is not a line edit.
    std::vector<QWidget *> guidedInputs() const
    {
        const TForm1 &f = *form;
        return {f.Edit9,  f.Edit10, f.Edit11, f.Edit12, f.Edit20, f.Edit21, f.Edit22,    f.Edit23,
                f.Edit26, f.Edit27, f.Edit28, f.Edit30, f.Edit31, f.Edit33, f.Edit35,    f.Edit37,
                f.Edit38, f.Edit41, f.Edit42, f.Edit48, f.Edit49, f.Edit50, f.Edit51,    f.Edit52,
                f.Edit53, f.Edit54, f.Edit56, f.Edit57, f.Edit62, f.Edit67, f.ComboBox12};
    }
};

// Laying positions: 0 indoor horizontal, 1 indoor vertical, 2 outdoor horizontal, 3 outdoor
// vertical, 6 freely given outer coefficient. Media: 1 liquid, 2 gas, 3 given coefficient.
TEST_F(Guidance, MakesExactlyTheNeededInputsActive)
{
    // One row of the table. The calculation code has a meaning only together with the geometry: 5
    // is surface condensation for a pipe but moisture for a wall. flowKind stands last with a
    // default so that rows not concerned with it can omit it.
    struct Case {
        const char *name;
        std::int32_t geometrie;
        int calculation;
        int laying;
        std::int32_t medium;
        std::set<std::string> active;
        int flowKind = 0;
    };
    // Patterns help when adding rows: laying 2 and 3 bring in Edit23, and laying 0 brings in
    // ComboBox12 for shapes other than the pipe. Those shapes also need Edit35 at laying 0 to 3
    // but not at 4 to 6. The rest of a set comes from the dimensions of the shape, the calculation
    // and the medium.
    const Case cases[] = {
        {"pipe heat flow indoors", GeoRohr, 1, 0, 1, {"Edit31"}},
        {"pipe heat flow outdoors", GeoRohr, 1, 2, 1, {"Edit31", "Edit23"}},
        {"wall outdoors", GeoWand, 1, 2, 1, {"Edit10", "Edit56", "Edit23", "Edit35"}},
        {"wall indoors horizontal", GeoWand, 1, 0, 1, {"Edit10", "Edit56", "Edit35", "ComboBox12"}},
        {"pipe given outer coefficient", GeoRohr, 1, 6, 1, {"Edit31"}},
        {"pipe thickness search", GeoRohr, 4, 0, 1, {"Edit31", "Edit41", "Edit11", "Edit12"}},
        {"pipe buried", GeoRohr, 10, 0, 1, {"Edit31", "Edit51", "Edit52", "Edit53", "Edit54"}},
        {"pipe freezing time", GeoRohr, 11, 0, 1, {"Edit31", "Edit50"}},
        {"pipe moisture", GeoRohr, 6, 0, 1, {"Edit31", "Edit20", "Edit21", "Edit42"}},
        {"pipe operating costs", GeoRohr, 8, 0, 1, {"Edit31", "Edit42", "Edit48", "Edit67"}},
        {"pipe inner condensation", GeoRohr, 12, 0, 1, {"Edit31", "Edit21"}},
        {"pipe axial gas mass flow",
         GeoRohr,
         2,
         0,
         2,
         {"Edit31", "Edit22", "Edit30", "Edit26", "Edit27"}},
        {"cuboid surface condensation",
         GeoQuader,
         4,
         1,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit20", "Edit35"}},
        {"sphere time drop", GeoKugel, 2, 1, 1, {"Edit62", "Edit37", "Edit26", "Edit28", "Edit35"}},
        {"cylinder savings",
         GeoZylinder,
         8,
         1,
         1,
         {"Edit56", "Edit62", "Edit35", "Edit42", "Edit48", "Edit49", "Edit67"}},
        {"duct axial liquid mass flow",
         GeoKanal,
         2,
         1,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit31", "Edit9", "Edit26", "Edit35"}},
        {"duct gas heat flow",
         GeoKanal,
         1,
         1,
         2,
         {"Edit10", "Edit56", "Edit57", "Edit22", "Edit30", "Edit26", "Edit27", "Edit38",
          "Edit35"}},
        {"pipe outdoors vertical", GeoRohr, 1, 3, 1, {"Edit31", "Edit23"}},
        {"pipe approximation", GeoRohr, 1, 4, 1, {"Edit31"}},
        {"pipe time drop", GeoRohr, 3, 0, 1, {"Edit31", "Edit26", "Edit27", "Edit28"}},
        {"pipe surface condensation indoors vertical", GeoRohr, 5, 1, 1, {"Edit31", "Edit20"}},
        {"pipe savings", GeoRohr, 9, 0, 1, {"Edit31", "Edit42", "Edit48", "Edit49", "Edit67"}},
        {"pipe U-value gas", GeoRohr, 7, 0, 2, {"Edit31", "Edit22", "Edit30", "Edit26", "Edit27"}},
        {"pipe axial liquid volume flow",
         GeoRohr,
         2,
         0,
         1,
         {"Edit31", "Edit26", "Edit27", "Edit22"},
         1},
        {"pipe axial liquid mass flow", GeoRohr, 2, 0, 1, {"Edit31", "Edit26", "Edit33"}},
        {"duct axial gas volume flow",
         GeoKanal,
         2,
         1,
         2,
         {"Edit10", "Edit56", "Edit57", "Edit31", "Edit22", "Edit30", "Edit26", "Edit27", "Edit38",
          "Edit35"},
         1},
        {"duct time drop indoors horizontal",
         GeoKanal,
         3,
         0,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit37", "Edit26", "Edit28", "Edit35", "ComboBox12"}},
        {"duct inner condensation",
         GeoKanal,
         10,
         1,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit21", "Edit35"}},
        {"duct thickness search",
         GeoKanal,
         4,
         1,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit41", "Edit11", "Edit12", "Edit35"}},
        {"duct U-value outdoors vertical",
         GeoKanal,
         7,
         3,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit23", "Edit35"}},
        {"wall moisture",
         GeoWand,
         5,
         1,
         1,
         {"Edit10", "Edit56", "Edit20", "Edit21", "Edit42", "Edit35"}},
        {"wall thickness search, given inner coefficient",
         GeoWand,
         3,
         1,
         3,
         {"Edit10", "Edit56", "Edit41", "Edit11", "Edit12", "Edit35"}},
        {"wall given outer coefficient", GeoWand, 1, 6, 1, {"Edit10", "Edit56"}},
        {"wall approximation horizontal", GeoWand, 1, 5, 1, {"Edit10", "Edit56"}},
        {"cylinder operating costs gas",
         GeoZylinder,
         7,
         1,
         2,
         {"Edit56", "Edit62", "Edit35", "Edit42", "Edit48", "Edit67", "Edit22", "Edit30", "Edit26",
          "Edit27", "Edit38"}},
        {"cuboid U-value outdoors",
         GeoQuader,
         6,
         2,
         1,
         {"Edit10", "Edit56", "Edit57", "Edit23", "Edit35"}},
        {"sphere moisture outdoors vertical",
         GeoKugel,
         5,
         3,
         1,
         {"Edit62", "Edit23", "Edit35", "Edit20", "Edit21", "Edit42"}},
        {"sphere approximation", GeoKugel, 1, 4, 1, {"Edit62"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The guidance disables Edit26 when it already holds a value, as the volume flow test
        // checks. Both fields are emptied for each row so that text from earlier use cannot change
        // the expected set.
        form->Edit26->clear();
        form->Edit27->clear();
        guide(c.geometrie, c.calculation, c.laying, c.medium, c.flowKind);
        // Equality of the sets fails for a missing input as well as for one active without need.
        EXPECT_EQ(activeInputs(), c.active);
        // guide() does not write this code itself, so the check shows that it was derived from the
        // selected list row.
        EXPECT_EQ(ws->Datenberechnung, c.calculation);
    }
}

// The coefficient, surface-temperature, length and area fields keep the window colour; the
// guidance only enables and disables them.
TEST_F(Guidance, EnablesTheFieldsThatKeepTheWindowColour)
{
    struct Case {
        const char *name;
        std::int32_t geometrie;
        int calculation;
        int laying;
        std::int32_t medium;
        std::set<std::string> enabled;
    };
    // Laying 6 enables the outer coefficient, Edit24 for the pipe and Edit46 for the wall. Medium
    // 3 enables Edit25 and Edit47 together. Edit34 is enabled in each row, so its absence from a
    // result would point to a general change in the guidance.
    const Case cases[] = {
        {"pipe heat flow", GeoRohr, 1, 0, 1, {"Edit34"}},
        {"pipe given outer coefficient", GeoRohr, 1, 6, 1, {"Edit24", "Edit34"}},
        {"wall given coefficients", GeoWand, 1, 6, 3, {"Edit46", "Edit25", "Edit47", "Edit34"}},
        {"pipe thickness search", GeoRohr, 4, 0, 1, {"Edit13", "Edit34"}},
        {"cylinder heat flow", GeoZylinder, 1, 0, 1, {"Edit39", "Edit34"}},
        {"sphere thickness search, given inner coefficient",
         GeoKugel,
         3,
         0,
         3,
         {"Edit39", "Edit25", "Edit47", "Edit13", "Edit34"}},
        {"duct heat flow gas", GeoKanal, 1, 0, 2, {"Edit34"}},
    };
    const TForm1 &f = *form;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, so that a row in which the guidance overwrote the text cannot
        // hide behind, or spoil, another.
        f.Edit39->setText(QStringLiteral("12,5"));
        guide(c.geometrie, c.calculation, c.laying, c.medium);
        std::set<std::string> enabled;
        for (QLineEdit *field :
             {f.Edit24, f.Edit46, f.Edit25, f.Edit47, f.Edit13, f.Edit39, f.Edit34}) {
            // Being an active input and being enabled are separate states: these fields must count
            // as active even while disabled, so only isEnabled() tells the rows apart.
            EXPECT_TRUE(isInputActive(*field)) << field->objectName().toStdString();
            if (field->isEnabled())
                enabled.insert(field->objectName().toStdString());
        }
        EXPECT_EQ(enabled, c.enabled);
        // The area is an input of a vessel: the guidance leaves what the user typed.
        EXPECT_EQ(f.Edit39->text(), QStringLiteral("12,5"));
    }
}

// A greyed coefficient field shows its own quantity or nothing: a liquid's inner coefficient
// is infinite, as the reports print it; a coefficient that a run computes, and the soil
// resistance of a buried pipe in the outer coefficient's place, show nothing before a run,
// whatever the field held for another medium, laying or type. A coefficient given is shown.
TEST_F(Guidance, GreyedCoefficientFieldsShowTheirOwnQuantityOrNothing)
{
    // One row with the texts expected in the outer and inner coefficient fields after the guidance
    // has run.
    struct Case {
        const char *name;
        std::int32_t geometrie;
        int calculation;
        int laying;
        std::int32_t medium;
        const char *outer;
        const char *inner;
    };
    const Case cases[] = {
        {"pipe, liquid", GeoRohr, 1, 0, 1, "", "∞"},
        {"pipe, gas", GeoRohr, 1, 0, 2, "", ""},
        {"pipe, both given", GeoRohr, 1, 6, 3, "3,440", "3,440"},
        {"buried pipe", GeoRohr, 10, 0, 1, "", "∞"},
        {"buried pipe, outer coefficient given", GeoRohr, 10, 6, 3, "", "3,440"},
        {"wall, liquid", GeoWand, 1, 0, 1, "", "∞"},
        {"duct, both given", GeoKanal, 1, 6, 3, "3,440", "3,440"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool pipe = c.geometrie == GeoRohr;
        // All four fields start with the same recognisable value, so a leftover from the previous
        // state shows up as 3,440. That text may survive only where the row says the coefficient
        // is given.
        for (QLineEdit *field : {form->Edit24, form->Edit25, form->Edit46, form->Edit47})
            field->setText(QStringLiteral("3,440"));
        guide(c.geometrie, c.calculation, c.laying, c.medium);
        // The pipe page has Edit24 and Edit25 for the outer and inner coefficient; the other
        // geometries use Edit46 and Edit47. The expected texts are decoded as UTF-8 because of the
        // infinity sign.
        EXPECT_EQ((pipe ? form->Edit24 : form->Edit46)->text(), QString::fromUtf8(c.outer));
        EXPECT_EQ((pipe ? form->Edit25 : form->Edit47)->text(), QString::fromUtf8(c.inner));
    }
}

// Checks the pipe first and then the wall in the same window, since the two pages have different
// fields for the outer coefficient.
TEST_F(Guidance, FreelyGivenOuterCoefficientHidesTheCladding)
{
    guide(GeoRohr, 1, 6, 1);
    EXPECT_TRUE(form->Edit24->isEnabled());
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type would be deduced. isVisibleTo() asks whether a widget would show
    // within the form, so the answer does not depend on the window being on screen.
    for (QWidget *cladding :
         std::initializer_list<QWidget *>{form->Button15, form->Edit59, form->Edit64, form->Label8})
        EXPECT_FALSE(cladding->isVisibleTo(form.get())) << cladding->objectName().toStdString();
    guide(GeoWand, 1, 6, 1);
    // The stored laying code is not the list row plus one: for a wall, row 6 gives 8. Code that
    // reads the workspace must not treat the two numbers as interchangeable.
    EXPECT_EQ(ws->Datenverlegung, 8);
    EXPECT_TRUE(form->Edit46->isEnabled());
}

// The soil resistance per metre of pipe takes the outer coefficient's field, with its unit.
TEST_F(Guidance, BuriedPipeSwapsAmbientForGroundTemperature)
{
    // The text of the visible unit label in the outer coefficient's row.
    const auto outerUnit = [&] {
        // Collecting the visible units, not just the first, makes an overlap fail too: with both
        // labels shown the result would be "W/(m²K)|mK/W", and with neither it would be empty.
        QStringList shown;
        for (const QLabel *unit : {form->outerCoefficientUnit, form->soilResistanceUnit})
            if (unit->isVisibleTo(form.get()))
                shown << unit->text();
        return shown.join(u'|').toStdString();
    };
    // Typed before the switch so that the end of the test can tell whether the ambient temperature
    // survived being hidden.
    form->Edit15->setText(QStringLiteral("20"));
    guide(GeoRohr, 10, 0, 1);
    EXPECT_FALSE(form->Edit15->isVisibleTo(form.get()));
    EXPECT_FALSE(active(form->Edit15));
    EXPECT_TRUE(form->Edit51->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Label68->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Label14->isVisibleTo(form.get()));
    EXPECT_EQ(outerUnit(), "mK/W");
    // Going back to heat flow must undo the whole swap: field, activity and unit, with the typed
    // 20 still in place.
    guide(GeoRohr, 1, 0, 1);
    EXPECT_TRUE(form->Edit15->isVisibleTo(form.get()));
    EXPECT_TRUE(active(form->Edit15));
    EXPECT_EQ(form->Edit15->text(), QStringLiteral("20"));
    EXPECT_FALSE(form->Edit51->isVisibleTo(form.get()));
    EXPECT_EQ(outerUnit(), "W/(m²K)");
}

// The freezing time takes the medium temperature while it is chosen (its run starts from
// water at 0 °C, which the field shows) and gives it back as the medium source left it: enabled for
// a medium typed, disabled for one from the database, and enabled where the source enabled it
// meanwhile.
TEST_F(Guidance, FreezingTimeTakesTheMediumTemperatureOnlyWhileChosen)
{
    // Both starting states are tried, because a guidance that just enabled the field on leaving
    // would pass the first round and fail the second.
    for (bool sourceEnabled : {true, false}) {
        form->Edit14->setText(QStringLiteral("60"));
        // Plays the part of the medium source, which decides whether the temperature may be edited
        // before the freezing time takes over.
        form->Edit14->setEnabled(sourceEnabled);
        guide(GeoRohr, 11, 0, 1);
        EXPECT_EQ(form->Edit14->text(), QStringLiteral("0"));
        EXPECT_FALSE(form->Edit14->isEnabled());
        guide(GeoRohr, 1, 0, 1);
        EXPECT_EQ(form->Edit14->isEnabled(), sourceEnabled);
    }
    // The loop ended with the field disabled, so that is the state found on entry here. The field
    // is then enabled while freezing time stays chosen. Guiding again must disable it but remember
    // the new state: the change to calculation 12 has to yield an enabled field, not the disabled
    // one found first.
    guide(GeoRohr, 11, 0, 1);
    form->Edit14->setEnabled(true);
    guide(GeoRohr, 11, 0, 1);
    EXPECT_FALSE(form->Edit14->isEnabled());
    guide(GeoRohr, 12, 0, 1);
    EXPECT_TRUE(form->Edit14->isEnabled());
}

TEST_F(Guidance, VolumeFlowTakesTheVelocityAndKeepsFilledMediumData)
{
    // One medium value is filled and the other empty, so a single run shows both outcomes: Edit26
    // keeps its active look but is disabled, while Edit27 still asks for input.
    form->Edit26->setText(QStringLiteral("4,19"));
    form->Edit27->clear();
    // The last argument selects volume flow. With 0 the same pipe calculation asks for Edit33;
    // with 1 it asks for the velocity in Edit22 and also for Edit27.
    guide(GeoRohr, 2, 0, 1, 1);
    EXPECT_FALSE(active(form->Edit33));
    EXPECT_TRUE(active(form->Edit22));
    EXPECT_TRUE(isInputActive(*form->Edit26));
    EXPECT_FALSE(form->Edit26->isEnabled());
    EXPECT_TRUE(active(form->Edit27));
}

TEST_F(Guidance, ThicknessesAreInputsExceptWhereTheCalculationFindsThem)
{
    // The flag is compared with Dickenanzeige, which the guidance must set anew on each run; rows
    // alternate between true and false, so a stale value would be caught.
    struct Case {
        std::int32_t geometrie;
        int calculation;
        bool thicknessesAreInputs;
    };
    // The same code can differ between geometries: 5 is false for the pipe, where it is surface
    // condensation, and true for the cylinder, where it is the moisture calculation.
    const Case cases[] = {
        {GeoRohr, 1, true},  {GeoRohr, 4, false},  {GeoRohr, 5, false},   {GeoRohr, 12, false},
        {GeoRohr, 6, true},  {GeoWand, 3, false},  {GeoKugel, 4, false},  {GeoZylinder, 5, true},
        {GeoKanal, 4, true}, {GeoKanal, 6, false}, {GeoKanal, 10, false},
    };
    for (const Case &c : cases) {
        guide(c.geometrie, c.calculation, 0, 1);
        EXPECT_EQ(form->Dickenanzeige, c.thicknessesAreInputs)
            << c.geometrie << "/" << c.calculation;
    }
}

TEST_F(Guidance, PageSetUpShowsTheButtonsOfTheGeometry)
{
    // The cylinder is arranged by the wall page, so ComboBox14 must be the visible list and the
    // pipe's list hidden. The steps that follow reuse the window, so each also checks that the
    // previous geometry's buttons were put away.
    guide(GeoZylinder, 1, 0, 1);
    EXPECT_TRUE(form->ComboBox14->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Combobox1->isVisibleTo(form.get()));
    EXPECT_FALSE(form->BitBtn4->isVisibleTo(form.get()));
    EXPECT_FALSE(form->BitBtn8->isVisibleTo(form.get()));
    EXPECT_TRUE(form->BitBtn12->isVisibleTo(form.get()));
    guide(GeoKanal, 1, 0, 1);
    EXPECT_TRUE(form->BitBtn8->isVisibleTo(form.get()));
    EXPECT_FALSE(form->BitBtn13->isVisibleTo(form.get()));
    guide(GeoRohr, 1, 0, 1);
    EXPECT_TRUE(form->BitBtn14->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel5->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel4->isVisibleTo(form.get()));
}

// The buttons choose by kind, so a list in another language than the message table, or
// with equal texts, still gets the right type.
TEST_F(Guidance, CalculationButtonsChooseTheirKindByPosition)
{
    struct Case {
        int kind;
        int button;
        std::int32_t code;
    };
    // Here the component is chosen through newComponent() and the calculation through the button
    // handler, without guide(), so the handler itself has to select the list row.
    form->newComponent(2); // a duct
    // Row 7 now reads the same as row 0. A search by text could not tell code 1 from code 8, so
    // button 0 giving 1 shows that the text is not used.
    form->ComboBox17->setItemText(7, form->ComboBox17->itemText(0));
    // Button 5 goes to code 10, at the end of the duct list, and the buttons after it move up by
    // one, which is why button 7 gives 7 and not 8.
    const Case ductCases[] = {{2, 5, 10}, {2, 7, 7}, {2, 0, 1}};
    for (const Case &c : ductCases) {
        form->calculationButtonClick(c.button);
        EXPECT_EQ(ws->Datenberechnung, c.code) << c.button;
    }
    form->newComponent(3); // a cylinder
    // The list for walls and vessels has no entry for buttons 1 and 5, so button 9 falls two
    // places back: code 8, row 7.
    form->calculationButtonClick(9);
    EXPECT_EQ(ws->Datenberechnung, 8);
    EXPECT_EQ(form->ComboBox14->currentIndex(), 7);
    form->newComponent(0); // a pipe
    form->calculationButtonClick(5);
    EXPECT_EQ(ws->Datenberechnung, 12);
}

// Every button of every family, with list entries in another language than the message
// table: the code follows the button's kind; a button without a kind in the family leaves
// the list as it is.
TEST_F(Guidance, EveryCalculationButtonGivesItsCodeWhateverTheListSays)
{
    struct Family {
        int type;
        // A pointer to member lets the table name a list without a form; it is joined with the
        // form of the running test in the loop below.
        QComboBox *TForm1::*list;
        // Indexed by button number. The values are calculation codes counted from 1, which leaves
        // 0 free as the mark for no kind.
        std::array<std::int32_t, 12> codes; // 0: the button has no kind here
    };
    const Family families[] = {
        {0, &TForm1::Combobox1, {1, 2, 3, 4, 5, 12, 6, 7, 8, 9, 10, 11}},
        {2, &TForm1::ComboBox17, {1, 2, 3, 4, 5, 10, 6, 7, 8, 9, 0, 0}},
        {5, &TForm1::ComboBox14, {1, 0, 2, 3, 4, 0, 5, 6, 7, 8, 0, 0}},
    };
    for (const Family &family : families) {
        form->newComponent(family.type);
        QComboBox *list = form.get()->*family.list;
        // The rows are renamed after the component is chosen and before the first click, so no
        // button can find its entry by a known text.
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, QStringLiteral("Calculation %1").arg(i));
        // Carries the last valid code across buttons without a kind. For type 5, button 1 must
        // leave code 1 standing, button 5 leaves 4, and buttons 10 and 11 leave 8. The starting
        // value is replaced at once, since button 0 has a code in each family.
        std::int32_t expected = 1;
        for (int button = 0; button < 12; ++button) {
            if (family.codes[static_cast<std::size_t>(button)] != 0)
                expected = family.codes[static_cast<std::size_t>(button)];
            form->calculationButtonClick(button);
            EXPECT_EQ(ws->Datenberechnung, expected) << family.type << "/" << button;
            // The list row has to follow the code, otherwise the window would show one calculation
            // while the workspace holds another.
            EXPECT_EQ(list->currentIndex(), expected - 1) << family.type << "/" << button;
        }
    }
}

TEST_F(Guidance, NominalSizeLookupFillsTheDiameterInTheChosenSeries)
{
    // The lookups below run with Label15 shown; the last step hides it and expects Comboboxwert to
    // come out empty.
    form->Label15->show();
    form->ComboBox15->setEditText(QStringLiteral("DN 50"));
    form->nennweitenReihe = 2;
    form->Comboboxpruefung();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("60.30"));
    // The field shows the diameter a thousand times larger than the workspace stores it: 60.30 in
    // the text is 0.0603 in dRohr.
    EXPECT_DOUBLE_EQ(ws->dRohr, 0.0603);
    // Changing the series does not refill the field by itself here; the lookup is run again, and
    // the same DN 50 then gives 54.00 in place of 60.30.
    form->nennweitenReihe = 1;
    form->Comboboxpruefung();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("54.00"));
    // A size not found in the table must overwrite the field with 0.00. Keeping 54.00 would leave
    // a diameter that does not belong to the text entered.
    form->ComboBox15->setEditText(QStringLiteral("DN 51"));
    form->Comboboxpruefung();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("0.00"));
    form->Label15->hide();
    form->Comboboxpruefung();
    EXPECT_TRUE(form->Comboboxwert.isEmpty());
}

} // namespace
} // namespace quilora
