#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "platform/InputState.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>

#include <numbers>

namespace quilora {
namespace {

// A component of the given geometry in slot [0][0] whose fields are all active, so that
// each test greys only what it is about.
class Binding : public testing::MainWindowTest {
protected:
    void setUpComponent(std::int32_t geometrie)
    {
        ws->Variante = 0;
        ws->Componente = 0;
        ws->Datengeometrie = geometrie;
        for (QLineEdit *edit : form->findChildren<QLineEdit *>())
            setInputActive(*edit, true);
    }

    const TDatensatz &slot(int variant, int component) const
    {
        return (*ws->Datavariantsdataset)[variant][component];
    }
};

// A field the guidance greys keeps its text and its record value, in a new project as in
// an opened one, so that it is there again when it is an input once more; meanwhile the
// calculation works without it.
TEST_F(Binding, InactiveFieldsKeepTheirTextAndRecordValueButGiveTheCalculationNone)
{
    for (bool newProject : {true, false}) {
        setUpComponent(GeoQuader);
        form->Neueingabe = newProject;
        form->Edit57->setText(QStringLiteral("2,5"));
        form->Edit41->setText(QStringLiteral("30"));
        form->Datensatzablegen();
        for (QLineEdit *edit : {form->Edit57, form->Edit41})
            setInputActive(*edit, false);
        form->Datensatzablegen();
        EXPECT_EQ(form->Edit57->text(), QStringLiteral("2,5")) << newProject;
        EXPECT_EQ(ws->Datensatz.BreiteW, 2.5) << newProject;
        EXPECT_EQ(form->Edit41->text(), QStringLiteral("30")) << newProject;
        EXPECT_EQ(ws->Datensatz.MaxWaermestrom, 30) << newProject;
        EXPECT_EQ(slot(0, 0).MaxWaermestrom, 30) << newProject;
        EXPECT_EQ(ws->MaxWaermestrom, 0) << newProject;
    }
}

// Each kind of field through a store, an emptied window and a load: the load writes the
// record back in the field's own format, after the closing comma pass. An inactive field
// is stored a second time with other text typed into it.
TEST_F(Binding, StoreThenLoadGivesEveryKindOfFieldBack)
{
    struct Case {
        const char *field;
        std::int32_t geometrie;
        const char *typed;
        bool activeOnSecondStore;
        bool newProject;
        const char *loaded;
    };
    const Case cases[] = {
        {"Edit14", GeoQuader, "80,5", true, true, "80,5"},      // 4.1, always
        {"Edit14", GeoQuader, "0", true, true, " 0,0"},         // 4.1, always
        {"Edit23", GeoQuader, "3,5", true, true, "3,500"},      // 4.3 when > 0
        {"Edit23", GeoQuader, "0", true, true, ""},             // else empty
        {"Edit10", GeoQuader, "0", true, true, "1"},            // else "1"
        {"Edit27", GeoQuader, "998,2", true, true, "998,2000"}, // 3.4 when > 0
        {"Edit48", GeoQuader, "", true, true, "0,000"},         // empty reads as 0
        {"Edit48", GeoQuader, "0,0875", true, true, "0,0875"},  // a price keeps its decimals
        {"Edit48", GeoQuader, "0,12", true, true, "0,120"},
        {"Edit46", GeoQuader, "8,25", true, true, "8,250"},                // outer coefficient
        {"Edit24", GeoRohr, "10", true, true, "10,000"},                   // the pipe's one
        {"Edit33", GeoRohr, "1200", true, true, "1200,000"},               // pipe mass flow
        {"Edit60", GeoQuader, "Wasser 80 °C", true, true, "Wasser 80 °C"}, // text
        {"Edit57", GeoQuader, "2,5", false, true, "2,500"},                // inactive, new project
        {"Edit57", GeoQuader, "2,5", false, false, "2,500"}, // inactive, opened project
        {"Edit28", GeoQuader, "30", false, true, "30,000"},  // inactive, new project
        {"Edit28", GeoQuader, "30", false, false, "30,000"}, // inactive, opened project
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        setUpComponent(c.geometrie);
        form->Neueingabe = c.newProject;
        auto *edit = form->findChild<QLineEdit *>(QString::fromLatin1(c.field));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.typed));
        form->Datensatzablegen();
        if (!c.activeOnSecondStore) {
            setInputActive(*edit, false);
            edit->setText(QStringLiteral("9"));
            form->Datensatzablegen();
        }
        edit->clear();
        form->Datensatzeinlesen();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.loaded));
    }
}

TEST_F(Binding, ListsComeBackAtTheirStoredEntries)
{
    setUpComponent(GeoRohr);
    form->ComboBox2->setCurrentIndex(3);
    form->Combobox1->setCurrentIndex(5);
    form->ComboBox13->setCurrentIndex(0);
    form->Datensatzablegen();
    for (QComboBox *list : {form->ComboBox2, form->Combobox1, form->ComboBox13})
        list->setCurrentIndex(1);
    form->Datensatzeinlesen();
    EXPECT_EQ(form->ComboBox2->currentIndex(), 3);
    EXPECT_EQ(form->Combobox1->currentIndex(), 5);
    EXPECT_EQ(form->ComboBox14->currentIndex(), 5);
    EXPECT_EQ(form->ComboBox13->currentIndex(), 0);
}

// The outer coefficient is an input only where the laying has it given freely; otherwise the
// field shows what a run computed, or for a buried pipe the soil resistance, and the store
// keeps the coefficient given. A buried pipe just chosen, whose window is still guided for
// the type before, shows the coefficient. The duct's type 10, inner condensation, has a real
// outer coefficient.
TEST_F(Binding, OuterCoefficientIsStoredOnlyWhereItIsGiven)
{
    struct Case {
        std::int32_t geometrie;
        int calculationEntry;
        int laying;
        bool guided;
        double stored;
    };
    const Case cases[] = {{GeoRohr, 9, 6, true, 99.0}, {GeoRohr, 9, 6, false, 8.0},
                          {GeoRohr, 0, 6, true, 8.0},  {GeoRohr, 0, 0, true, 99.0},
                          {GeoKanal, 9, 6, true, 8.0}, {GeoKanal, 9, 0, true, 99.0},
                          {GeoWand, 0, 6, true, 8.0},  {GeoWand, 0, 1, true, 99.0}};
    for (const Case &c : cases) {
        setUpComponent(c.geometrie);
        const bool pipe = c.geometrie == GeoRohr;
        form->ComboBox2->setCurrentIndex(c.laying);
        (pipe                      ? form->Combobox1
         : c.geometrie == GeoKanal ? form->ComboBox17
                                   : form->ComboBox14)
            ->setCurrentIndex(c.calculationEntry);
        if (c.guided)
            form->Oberflaechenfuehrung();
        else
            form->Label14->show();
        (pipe ? form->Edit24 : form->Edit46)->setText(QStringLiteral("8"));
        ws->Datensatz.AlphaAussen = 99.0;
        form->Datensatzablegen();
        EXPECT_EQ(ws->Datenberechnung, c.calculationEntry + 1);
        EXPECT_EQ(ws->Datensatz.AlphaAussen, c.stored)
            << c.geometrie << " " << c.calculationEntry << " " << c.laying << " " << c.guided;
    }
}

// A characteristic length the store computed follows the dimensions, also after a load has
// written it with more decimals; one typed stays, and stays while greyed.
TEST_F(Binding, CharacteristicLengthFollowsTheDimensionsUnlessTyped)
{
    setUpComponent(GeoWand);
    form->Edit10->setText(QStringLiteral("1"));
    form->Edit56->setText(QStringLiteral("2"));
    form->Edit35->clear();
    form->Datensatzablegen();
    EXPECT_EQ(ws->CharaktLaenge, 2);
    form->Datensatzeinlesen();
    EXPECT_EQ(form->Edit35->text(), QStringLiteral("2,000"));
    form->Edit56->setText(QStringLiteral("3"));
    form->Datensatzablegen();
    EXPECT_EQ(ws->CharaktLaenge, 3);

    form->Edit35->setText(QStringLiteral("2,5"));
    form->Datensatzablegen();
    setInputActive(*form->Edit35, false);
    form->Edit56->setText(QStringLiteral("4"));
    form->Datensatzablegen();
    form->Datensatzeinlesen();
    setInputActive(*form->Edit35, true);
    form->Datensatzablegen();
    EXPECT_EQ(form->Edit35->text(), QStringLiteral("2,500"));
    EXPECT_EQ(ws->Datensatz.CharaktLaenge, 2.5);
}

// The project keeps its own date: saving an opened project must not put today's in. The
// short date of German and US settings has a two-digit year.
TEST_F(Binding, ProjectDateComesBackWithItsCentury)
{
    const QLocale previous;
    const std::pair<const char *, const char16_t *> cases[] = {
        {"de_DE", u"29.02.24"}, {"en_US", u"2/29/24"}, {"en_GB", u"29/02/2024"}, {"C", nullptr}};
    for (const auto &[locale, stored] : cases) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        setUpComponent(GeoWand);
        form->DateTimePicker1->setDate(QDate(2024, 2, 29));
        form->Datensatzablegen();
        if (stored) {
            EXPECT_EQ(readText(slot(0, 0).Datum), stored);
        }
        EXPECT_EQ(readText(ws->Datensatz.Datum), readText(slot(0, 0).Datum));
        form->DateTimePicker1->setDate(QDate::currentDate());
        form->Datensatzeinlesen();
        EXPECT_EQ(form->DateTimePicker1->date(), QDate(2024, 2, 29));
    }
    // A date the settings cannot read leaves the picker as it is.
    writeText((*ws->Datavariantsdataset)[0][0].Datum, u"");
    form->Datensatzeinlesen();
    EXPECT_EQ(form->DateTimePicker1->date(), QDate(2024, 2, 29));
    QLocale::setDefault(previous);
}

TEST_F(Binding, DerivesAreasLengthsAndDiametersOfEveryGeometry)
{
    constexpr double pi = std::numbers::pi;
    struct Case {
        const char *name;
        std::int32_t geometrie;
        double area;
        double characteristicLength;
        double storedHydraulicDiameter = 0;
    };
    // D = 1.5, H = 2, B = 3, L = 4 in every case. A duct takes the equivalent diameter of
    // its outer face (over the hydraulic diameter it had when stored) while that is below
    // 0.25 m, otherwise the largest of H, B and L.
    const Case cases[] = {
        {"cylinder", GeoZylinder, pi * 1.5 * (0.75 + 2.0), 2.0},
        {"cuboid", GeoQuader, 2.0 * (2.0 * 3.0 + 2.0 * 4.0 + 3.0 * 4.0), 4.0},
        {"sphere", GeoKugel, pi * 1.5 * 1.5, 1.5},
        {"wall", GeoWand, 2.0 * 4.0, 4.0},
        {"large duct", GeoKanal, 2.0 * 4.0 * (2.0 + 3.0), 4.0, 0.5},
        {"small duct", GeoKanal, 2.0 * 4.0 * (2.0 + 3.0), 0.1, 0.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setUpComponent(c.geometrie);
        form->Edit62->setText(QStringLiteral("1,5"));
        form->Edit56->setText(QStringLiteral("2"));
        form->Edit57->setText(QStringLiteral("3"));
        form->Edit10->setText(QStringLiteral("4"));
        form->Edit39->clear();
        form->Edit35->clear();
        ws->Datensatz.HydraulDurchmesser = c.storedHydraulicDiameter;
        form->Datensatzablegen();
        EXPECT_NEAR(ws->Datensatz.Flaeche, c.area, 0.006);
        EXPECT_NEAR(ws->Flaeche, c.area, 0.006);
        EXPECT_NEAR(ws->Datensatz.CharaktLaenge, c.characteristicLength, 0.006);
        EXPECT_EQ(slot(0, 0).Geometrie, c.geometrie);
    }
}

TEST_F(Binding, CuboidAreaIsWrittenWithADecimalComma)
{
    setUpComponent(GeoQuader);
    form->Edit56->setText(QStringLiteral("2"));
    form->Edit57->setText(QStringLiteral("3"));
    form->Edit10->setText(QStringLiteral("4"));
    form->Edit39->clear();
    form->Datensatzablegen();
    EXPECT_EQ(form->Edit39->text(), QStringLiteral("52,00"));
    EXPECT_EQ(ws->Datensatz.Flaeche, 52.0);
}

TEST_F(Binding, DuctGetsItsPerimeterAndHydraulicDiameter)
{
    setUpComponent(GeoKanal);
    form->Edit56->setText(QStringLiteral("0,4"));
    form->Edit57->setText(QStringLiteral("0,6"));
    form->Edit10->setText(QStringLiteral("10"));
    form->Datensatzablegen();
    EXPECT_NEAR(ws->Datensatz.HydraulDurchmesser, 4 * 0.4 * 0.6 / (2 * (0.4 + 0.6)), 0.005);
    EXPECT_DOUBLE_EQ(ws->KanalPe, 2.0);
    EXPECT_DOUBLE_EQ(ws->KanalPi, 2.0);
    EXPECT_FALSE(form->Edit38->isEnabled());
}

TEST_F(Binding, PipeAreaAndDiameterRoundTrip)
{
    setUpComponent(GeoRohr);
    form->Edit31->setText(QStringLiteral("114,3"));
    form->Edit34->setText(QStringLiteral("20"));
    form->Datensatzablegen();
    EXPECT_DOUBLE_EQ(ws->Datensatz.dRohr, 0.1143);
    EXPECT_DOUBLE_EQ(ws->dRohr, 0.1143);
    EXPECT_NEAR(ws->Datensatz.Flaeche, std::numbers::pi * 20 * 0.1143, 1e-12);
    EXPECT_EQ(form->Edit58->text(), QStringLiteral("7,18"));

    form->Edit31->clear();
    form->Datensatzeinlesen();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("114,300"));

    (*ws->Datavariantsdataset)[0][0].dRohr = 0;
    form->Datensatzeinlesen();
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("100"));
}

TEST_F(Binding, LayingEntriesGiveTheirCodesPerGeometry)
{
    struct Case {
        int entry;
        std::int32_t geometrie;
        bool upward;
        std::int32_t code;
    };
    const Case cases[] = {
        {0, GeoRohr, false, 5},  {0, GeoWand, true, 6},      {0, GeoKugel, true, 5},
        {1, GeoWand, false, 2},  {2, GeoRohr, false, 6},     {2, GeoWand, false, 7},
        {3, GeoKanal, false, 3}, {4, GeoRohr, false, 1},     {5, GeoQuader, false, 4},
        {6, GeoRohr, false, 7},  {6, GeoZylinder, false, 8},
    };
    for (const Case &c : cases) {
        setUpComponent(c.geometrie);
        form->ComboBox2->setCurrentIndex(c.entry);
        form->ComboBox12->setCurrentIndex(c.upward ? 1 : 0);
        form->Datensatzablegen();
        EXPECT_EQ(ws->Datenverlegung, c.code) << c.entry << " " << c.geometrie;
        EXPECT_EQ(ws->Datensatz.Verlegung, c.code);
        EXPECT_EQ(ws->Datensatz.verlegungitem, c.entry);
    }
}

TEST_F(Binding, CalculationTypeFollowsTheListOfTheGeometry)
{
    setUpComponent(GeoZylinder);
    form->ComboBox14->setCurrentIndex(7);
    form->Combobox1->setCurrentIndex(2);
    form->Datensatzablegen();
    EXPECT_EQ(ws->Datenberechnung, 8);
    EXPECT_EQ(ws->Datensatz.berechnungsitem, 7);

    // A duct list without a chosen entry reads as the empty text, which the positions past
    // its ten entries hold: the last of them wins and the type stays as it was.
    setUpComponent(GeoKanal);
    ws->Datenberechnung = 4;
    form->ComboBox17->setCurrentIndex(-1);
    form->Datensatzablegen();
    EXPECT_EQ(ws->Datensatz.berechnungsitem, 11);
    EXPECT_EQ(ws->Datenberechnung, 4);
}

TEST_F(Binding, HeaderGoesToTheFirstSlotAndComesBack)
{
    setUpComponent(GeoWand);
    ws->Componente = 3;
    form->Edit2->setText(QStringLiteral("A-4711"));
    form->Edit7->setText(QStringLiteral("Wärme GmbH"));
    form->Datensatzablegen();
    EXPECT_EQ(readText(slot(0, 0).Auftragsnummer), u"A-4711");
    EXPECT_EQ(readText(slot(0, 0).Firma), u"Wärme GmbH");
    EXPECT_EQ(ws->Auftragsnummer, u"A-4711");

    form->Edit2->clear();
    form->Edit7->clear();
    form->Datensatzeinlesen();
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("A-4711"));
    EXPECT_EQ(form->Edit7->text(), QStringLiteral("Wärme GmbH"));
}

TEST_F(Binding, LayersTravelThroughTheListsWithTheLastOneSelected)
{
    setUpComponent(GeoRohr);
    TDatensatz &d = (*ws->Datavariantsdataset)[0][0];
    d.Geometrie = GeoRohr;
    d.Schichtanzahl = 3;
    const char16_t *names[] = {u"Schale", u"Mineralwolle", u"Blech"};
    for (int k = 1; k <= 3; ++k) {
        writeText(d.Schicht[k].nam, names[k - 1]);
        d.Schichtdicke[k] = 0.01 * k;
        d.Schicht[k].fgesWB.fges = 1.0;
    }
    form->Datensatzeinlesen();
    for (QListWidget *list : {form->ListBox1, form->ListBox2, form->ListBox3, form->ListBox4}) {
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentRow(), 2);
    }
    EXPECT_EQ(form->ListBox1->item(1)->text(), QStringLiteral("Mineralwolle"));
    EXPECT_EQ(form->ListBox2->item(1)->text(), QStringLiteral("20,00"));

    form->ListBox2->item(1)->setText(QStringLiteral("25,5"));
    form->ListBox1->item(2)->setText(QStringLiteral("Aluminium"));
    form->Datensatzablegen();
    EXPECT_DOUBLE_EQ(ws->Schichtdicke[2], 0.0255);
    EXPECT_EQ(readText(ws->Schicht[3].nam), u"Aluminium");
    EXPECT_EQ(readText(slot(0, 0).Schicht[3].nam), u"Aluminium");
}

TEST_F(Binding, InactiveSandBedKeepsItsValueWhileTheCalculationTakesNone)
{
    setUpComponent(GeoRohr);
    form->Edit53->setText(QStringLiteral("1,2"));
    form->Edit54->setText(QStringLiteral("0,5"));
    form->Datensatzablegen();
    setInputActive(*form->Edit54, false);
    form->Datensatzablegen();
    EXPECT_EQ(form->Edit54->text(), QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(ws->Datensatz.Sandflaeche, 0.5);
    EXPECT_EQ(ws->Sandflaeche, 0);
    EXPECT_EQ(form->Edit53->text(), QStringLiteral("1,2"));
    EXPECT_DOUBLE_EQ(ws->Leitferde, 1.2);
}

TEST_F(Binding, EfficiencyStaysWithTheWindowNotWithTheComponent)
{
    setUpComponent(GeoWand);
    form->Edit67->setText(QStringLiteral("0,85"));
    form->Datensatzablegen();
    ws->Componente = 1;
    form->Datensatzeinlesen();
    EXPECT_EQ(form->Edit67->text(), QStringLiteral("0,850"));
}

TEST_F(Binding, StoreKeepsThePendingInputErrorAndStillSwapsSeparators)
{
    setUpComponent(GeoWand);
    ws->Eingabefehler = true;
    form->Edit14->setText(QStringLiteral("12,5"));
    form->Datensatzablegen();
    EXPECT_TRUE(ws->Eingabefehler);
    EXPECT_DOUBLE_EQ(ws->TInnen, 12.5);
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("12,5"));
}

} // namespace
} // namespace quilora
