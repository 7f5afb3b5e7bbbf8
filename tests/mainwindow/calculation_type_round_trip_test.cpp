// A calculation type chosen and left again changes nothing of the component: every input the
// user typed, in the record and in the window, and the result of the next calculation are
// those of before, for every pair of calculation types of every geometry.

#include "CalculationCases.h"
#include "MainWindowFixture.h"
#include "WindowScreen.h"

#include "engine/RecordText.h"
#include "platform/InputState.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>

namespace quilora {
namespace {

// The input fields of a component record, by name.
std::map<std::string, double> recordInputs(const TDatensatz &d)
{
    std::map<std::string, double> inputs = {
        {"dRohr", d.dRohr},
        {"TInnen", d.TInnen},
        {"TAussen", d.TAussen},
        {"vWind", d.vWind},
        {"waermepreiskWh", d.waermepreiskWh},
        {"Daemmstoffkosten", d.Daemmstoffkosten},
        {"Abschreibungsdauer", d.Abschreibungsdauer},
        {"Eisansatz", d.Eisansatz},
        {"Temperde", d.Temperde},
        {"Tiefe", d.Tiefe},
        {"Leitferde", d.Leitferde},
        {"Sandflaeche", d.Sandflaeche},
        {"LaengeW", d.LaengeW},
        {"BreiteW", d.BreiteW},
        {"HoeheW", d.HoeheW},
        {"DurchmesserW", d.DurchmesserW},
        {"Masse", d.Masse},
        {"Laenge", d.Laenge},
        {"Flaeche", d.Flaeche},
        {"CharaktLaenge", d.CharaktLaenge},
        {"HydraulDurchmesser", d.HydraulDurchmesser},
        {"Dichte", d.Dichte},
        {"vMedium", d.vMedium},
        {"Massenstrom", d.Massenstrom},
        {"Volumenstrom", d.Volumenstrom},
        {"WaermeKap", d.WaermeKap},
        {"MaxWaermestrom", d.MaxWaermestrom},
        {"Strahlungskoeff", d.Mantel.Strahlungskoeff},
        {"Betriebsstunden", d.Betriebsstunden},
        {"Zeit", d.Zeit},
        {"MediumWaermeleit", d.MediumWaermeleit},
        {"AlphaInnen", d.AlphaInnen},
        {"RelFeuchteInnen", d.RelFeuchteInnen},
        {"RelFeuchteAussen", d.RelFeuchteAussen},
        {"Medium", d.Medium},
        {"Verlegung", d.Verlegung},
        {"verlegungitem", d.verlegungitem},
        {"Berechnung", d.Berechnung},
        {"berechnungsitem", d.berechnungsitem},
        {"Schichtanzahl", d.Schichtanzahl},
        {"Waermestrom", d.Waermestrom},
        {"Waermeverlust", d.Waermeverlust},
    };
    // The outer coefficient is an input where it is given freely; otherwise the record
    // keeps the last one a run computed.
    if (d.Verlegung == (d.Geometrie == GeoRohr ? 7 : 8))
        inputs["AlphaAussen"] = d.AlphaAussen;
    for (int k = 1; k <= 13; ++k)
        inputs["Schichtdicke" + std::to_string(k)] = d.Schichtdicke[k];
    for (int k = 0; k <= 14; ++k)
        inputs["MaxTemp" + std::to_string(k)] = d.MaxTemp[k];
    return inputs;
}

void expectSameRecordInputs(const std::map<std::string, double> &expected, const TDatensatz &d)
{
    for (const auto &[name, value] : recordInputs(d))
        EXPECT_DOUBLE_EQ(value, expected.at(name)) << name;
    EXPECT_EQ(readText(d.Klimastr), u"Innenraum");
    EXPECT_EQ(readText(d.Mediumstr), u"Wasser");
}

// The calculation-type button of each kind, BitBtn3 (0) to BitBtn14 (11).
int buttonOf(Rechenart kind)
{
    switch (kind) {
    case Rechenart::Waermestrom:
        return 0;
    case Rechenart::AxialerAbfall:
        return 1;
    case Rechenart::ZeitlicherAbfall:
        return 2;
    case Rechenart::Daemmdicke:
        return 3;
    case Rechenart::Oberflaechentauwasser:
        return 4;
    case Rechenart::Innenkondensation:
        return 5;
    case Rechenart::Feuchteanreicherung:
        return 6;
    case Rechenart::UWert:
        return 7;
    case Rechenart::Betriebskosten:
        return 8;
    case Rechenart::Einsparung:
        return 9;
    case Rechenart::Erdverlegt:
        return 10;
    case Rechenart::Einfrierzeit:
        return 11;
    }
    return 0;
}

class CalculationTypeRoundTrip : public testing::StartedMainWindow {
protected:
    // The user picks the entry of the geometry's calculation list.
    void chooseInList(int position)
    {
        QComboBox *list = calculationList();
        list->setCurrentIndex(position);
        emit list->activated(position);
    }

    // The user clicks the button of a kind.
    void clickButton(Rechenart kind) { form->calculationButtonClick(buttonOf(kind)); }

    // The results of a run as the window shows them: the result fields and the listing.
    testing::Screen resultsShown() const
    {
        testing::Screen results = testing::screenOf(*form);
        results["Memo2"] = form->Memo2->toPlainText();
        return results;
    }
};

class EveryPairOfTypes : public CalculationTypeRoundTrip,
                         public ::testing::WithParamInterface<testing::CalculationCase> {
protected:
    // Type A calculated with all its inputs typed; then each other type B of the geometry
    // chosen and A chosen back and calculated. B is chosen by its button and A by the list,
    // then the other way round.
    void roundTripsThroughEveryOtherType(const QString &outerCoefficient)
    {
        const testing::CalculationCase a = GetParam();
        calculateWithEveryInput(a, outerCoefficient);
        ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
        const testing::Screen before = resultsShown();
        const std::map<std::string, double> inputs = recordInputs(ws->Datensatz);

        bool byButton = true;
        for (const testing::CalculationCase &b : testing::calculationTypesOf(a.typeIndex)) {
            if (b.listPosition == a.listPosition)
                continue;
            SCOPED_TRACE("through " + testing::kindName(b.kind) +
                         (byButton ? " by button" : " by list"));
            if (byButton) {
                clickButton(b.kind);
                chooseInList(a.listPosition);
            } else {
                chooseInList(b.listPosition);
                clickButton(a.kind);
            }
            byButton = !byButton;
            ASSERT_EQ(ws->Datenberechnung, a.listPosition + 1);
            form->Button1Click();
            EXPECT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
            testing::expectSameScreen(before, resultsShown());
            expectSameRecordInputs(inputs, ws->Datensatz);
            expectSameRecordInputs(inputs, slot(ws->Variante, ws->Componente));
        }
    }
};

TEST_P(EveryPairOfTypes, AnotherTypeChosenAndLeftKeepsEveryInputAndTheResult)
{
    roundTripsThroughEveryOtherType({});
}

INSTANTIATE_TEST_SUITE_P(EveryGeometryAndType, EveryPairOfTypes,
                         ::testing::ValuesIn(testing::everyCalculationType()),
                         [](const ::testing::TestParamInfo<testing::CalculationCase> &info) {
                             return testing::caseName(info.param);
                         });

// The same with the outer coefficient of a pipe given freely, 10 W/(m² K): the buried pipe
// shows its soil resistance in that field.
class EveryPairOfPipeTypes : public EveryPairOfTypes {};

TEST_P(EveryPairOfPipeTypes, AGivenOuterCoefficientSurvivesAnotherTypeChosenAndLeft)
{
    roundTripsThroughEveryOtherType(QStringLiteral("10"));
}

INSTANTIATE_TEST_SUITE_P(EveryPipeType, EveryPairOfPipeTypes,
                         ::testing::ValuesIn(testing::calculationTypesOf(0)),
                         [](const ::testing::TestParamInfo<testing::CalculationCase> &info) {
                             return testing::caseName(info.param);
                         });

// The reported pipe: 100 mm, one layer of 50 mm with λ 0,04 W/(m K), water at 100 °C in a room
// at 20 °C. Its heat flow is that of EN ISO 12241 for cylindrical layers with the outer
// coefficient of the run, and stays so after a look at the thickness search, the buried pipe
// and the freezing time.
TEST_F(CalculationTypeRoundTrip, TheHeatFlowOfAPipeSurvivesALookAtOtherTypes)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    // The outer coefficient the run computed, as shown.
    const double expected = testing::oneLayerPipeHeatFlow(
        ws->dRohr, 0.05, 0.04, *testing::shownNumber(form->Edit24->text()), 80);
    ASSERT_NEAR(*testing::shownNumber(form->Edit16->text()), expected, 0.006);
    // The figure of the report, rounded as shown.
    ASSERT_EQ(form->Edit16->text().trimmed(), QStringLiteral("24,84"));
    const QString heatFlow = form->Edit16->text();

    for (Rechenart look : {Rechenart::Daemmdicke, Rechenart::Erdverlegt, Rechenart::Einfrierzeit}) {
        SCOPED_TRACE(testing::kindName(look));
        clickButton(look);
        clickButton(Rechenart::Waermestrom);
        form->Button1Click();
        EXPECT_EQ(form->Edit16->text(), heatFlow);
        EXPECT_EQ(form->ListBox2->item(0)->text(), QStringLiteral("50,00"));
        for (QLineEdit *temperature : {form->Edit14, form->Edit15})
            EXPECT_TRUE(active(temperature)) << temperature->objectName().toStdString();
        EXPECT_EQ(testing::shownNumber(form->Edit14->text()), 100);
        EXPECT_EQ(testing::shownNumber(form->Edit15->text()), 20);
        EXPECT_DOUBLE_EQ(ws->TAussen, 20);
    }
}

// A freely given outer coefficient of 10 W/(m² K) is an input: the buried pipe, which shows its
// soil resistance in the same field, gives it back, and the heat flow is that of h = 10.
TEST_F(CalculationTypeRoundTrip, AGivenOuterCoefficientSurvivesTheBuriedPipe)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    outerCoefficientGiven(QStringLiteral("10"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    const double expected = testing::oneLayerPipeHeatFlow(ws->dRohr, 0.05, 0.04, 10, 80);
    ASSERT_NEAR(*testing::shownNumber(form->Edit16->text()), expected, 0.006);

    clickButton(Rechenart::Erdverlegt);
    form->Button1Click();
    chooseInList(0);
    form->Button1Click();
    EXPECT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    EXPECT_EQ(testing::shownNumber(form->Edit24->text()), 10);
    EXPECT_TRUE(form->Edit24->isEnabled());
    EXPECT_NEAR(*testing::shownNumber(form->Edit16->text()), expected, 0.006);
}

// A thickness search writes the thickness it finds when it runs: choosing it alone does not.
TEST_F(CalculationTypeRoundTrip, TheThicknessSearchWritesItsThicknessWhenItRuns)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Button1Click();
    clickButton(Rechenart::Daemmdicke);
    EXPECT_EQ(form->ListBox2->item(0)->text(), QStringLiteral("50,00"));
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.05);
    form->Edit41->setText(QStringLiteral("20"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    EXPECT_NE(form->ListBox2->item(0)->text(), QStringLiteral("50,00"));
    EXPECT_GT(ws->Datensatz.Schichtdicke[1], 0.05);
}

// The freezing time starts from water at 0 °C: while it is chosen the medium temperature's
// field shows that, and its run is calculated from it; the temperature typed stays in the
// component and comes back with the heat flow, whose result is that of before.
TEST_F(CalculationTypeRoundTrip, TheFreezingTimeRunsFromZeroAndGivesTheTemperatureBack)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Edit15->setText(QStringLiteral("-10"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    const QString heatFlow = form->Edit16->text();
    clickButton(Rechenart::Einfrierzeit);
    EXPECT_EQ(testing::shownNumber(form->Edit14->text()), 0);
    EXPECT_FALSE(form->Edit14->isEnabled());
    form->Edit50->setText(QStringLiteral("25"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    EXPECT_DOUBLE_EQ(ws->TInnen, 0);
    EXPECT_EQ(testing::shownNumber(form->Edit14->text()), 0);
    EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, 100);
    clickButton(Rechenart::Waermestrom);
    EXPECT_TRUE(form->Edit14->isEnabled());
    EXPECT_EQ(testing::shownNumber(form->Edit14->text()), 100);
    EXPECT_EQ(form->Edit16->text(), heatFlow);
}

// A freezing-time run refused for its missing ice build-up changes no input: back on the heat
// flow, a warm pipe and a cold one (with the outside humidity its condensation check needs)
// are calculated as before, with the temperatures and the humidity typed.
TEST_F(CalculationTypeRoundTrip, ARefusedFreezingRunChangesNoInput)
{
    struct Case {
        const char *name;
        const char *medium;
        const char *humidity;
    };
    const Case cases[] = {{"warm pipe", "100", ""}, {"cold pipe", "5", "60"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->newComponent(0);
        oneLayerWarmPipe();
        ws->Datensatz.Schicht[1].sdWert = 1500;
        form->Edit14->setText(QString::fromLatin1(c.medium));
        // A run guides the window for the temperatures typed: a cold pipe asks for the
        // outside humidity.
        form->Button4Click();
        if (*c.humidity != 0) {
            ASSERT_TRUE(active(form->Edit20));
            form->Edit20->setText(QString::fromLatin1(c.humidity));
        }
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
        ASSERT_FALSE(ws->Eingabefehler);
        const QString heatFlow = form->Edit16->text();
        ASSERT_FALSE(heatFlow.isEmpty());
        const double medium = ws->Datensatz.TInnen;
        const double humidity = ws->Datensatz.RelFeuchteAussen;

        clickButton(Rechenart::Einfrierzeit);
        form->Button1Click();
        EXPECT_FALSE(ws->Hinweis.empty()) << "the run was not refused";
        EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, medium);
        EXPECT_DOUBLE_EQ(ws->Datensatz.RelFeuchteAussen, humidity);

        clickButton(Rechenart::Waermestrom);
        EXPECT_EQ(form->Edit16->text(), heatFlow) << form->Edit65->text().toStdString();
        EXPECT_EQ(testing::shownNumber(form->Edit14->text()), medium);
        EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, medium);
        EXPECT_DOUBLE_EQ(ws->Datensatz.RelFeuchteAussen, humidity);
        if (*c.humidity != 0) {
            EXPECT_EQ(testing::shownNumber(form->Edit20->text()), 60);
        }
    }
}

// A mass flow typed into the pipe's or the duct's flow field comes back when the flow kind
// goes to the volume flow and back; the volume flow's number, A·v·3600 in m³/h, is never
// read as a mass flow in kg/h.
TEST_F(CalculationTypeRoundTrip, ATypedMassFlowComesBackWithTheMassFlowKind)
{
    struct Case {
        const char *name;
        int typeIndex;
        QLineEdit *TForm1::*flow;
        RadioGroup *TForm1::*kind;
        double crossSection; // m², of the default dimensions
    };
    const Case cases[] = {
        {"pipe", 0, &TForm1::Edit33, &TForm1::RadioGroup2, std::numbers::pi * 0.05 * 0.05},
        {"duct", 2, &TForm1::Edit9, &TForm1::RadioGroup4, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->newComponent(c.typeIndex);
        oneLayerWarmPipe();
        clickButton(Rechenart::AxialerAbfall);
        QLineEdit *flow = form.get()->*c.flow;
        RadioGroup *kind = form.get()->*c.kind;
        const auto choose = [&](int position) {
            kind->setItemIndex(position);
            emit kind->itemClicked(position);
        };
        form->Edit26->setText(QStringLiteral("4,19"));
        form->Edit27->setText(QStringLiteral("1000"));
        flow->setText(QStringLiteral("500"));
        form->Button1Click();
        ASSERT_DOUBLE_EQ(ws->Datensatz.Massenstrom, 500);

        choose(1);
        form->Edit22->setText(QStringLiteral("0,1"));
        form->Button1Click();
        EXPECT_NEAR(*testing::shownNumber(flow->text()), c.crossSection * 0.1 * 3600, 0.006);
        EXPECT_NEAR(ws->Datensatz.Massenstrom, 1000 * c.crossSection * 0.1 * 3600, 1e-6);

        choose(0);
        EXPECT_EQ(flow->text(), QStringLiteral("500"));
        form->Button1Click();
        EXPECT_DOUBLE_EQ(ws->Datensatz.Massenstrom, 500);
    }
}

// The laying chosen from the list, as the user does.
class LayingRoundTrip : public CalculationTypeRoundTrip {
protected:
    void chooseLaying(int position)
    {
        form->ComboBox2->setCurrentIndex(position);
        emit form->ComboBox2->activated(position);
    }
};

// A freely given outer coefficient is an input of the component: a laying whose coefficient
// the run computes shows that one, and the free laying chosen again gives the one typed
// back, with the heat flow of EN ISO 12241 for it. The pipe 88,9 mm under 50 mm of
// λ = 0,04 W/(m K), water at 100 °C in air at 20 °C.
TEST_F(LayingRoundTrip, AGivenOuterCoefficientSurvivesAnotherLayingChosenAndLeft)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Edit31->setText(QStringLiteral("88,9"));
    outerCoefficientGiven(QStringLiteral("10"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    const double expected = testing::oneLayerPipeHeatFlow(0.0889, 0.05, 0.04, 10, 80);
    ASSERT_NEAR(*testing::shownNumber(form->Edit16->text()), expected, 0.006);
    const QString heatFlow = form->Edit16->text();

    for (int laying : {0, 1, 4}) {
        SCOPED_TRACE(laying);
        chooseLaying(laying);
        ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
        EXPECT_FALSE(form->Edit24->isEnabled());
        // The coefficient the run computed for still air is shown, not the one given.
        const std::optional<double> computed = testing::shownNumber(form->Edit24->text());
        ASSERT_TRUE(computed);
        EXPECT_GT(*computed, 2);
        EXPECT_LT(*computed, 8);
        chooseLaying(6);
        EXPECT_TRUE(form->Edit24->isEnabled());
        EXPECT_EQ(testing::shownNumber(form->Edit24->text()), 10);
        EXPECT_DOUBLE_EQ(ws->Datensatz.AlphaAussen, 10);
        EXPECT_EQ(form->Edit16->text(), heatFlow);
    }
}

// A characteristic length typed for a laying that takes it stays, greyed, while a laying that
// does not take it is chosen, and comes back with the laying that takes it again; one that the
// dimensions gave follows them.
TEST_F(LayingRoundTrip, ATypedCharacteristicLengthComesBackWithItsLaying)
{
    form->newComponent(1);
    oneLayerWarmPipe();
    chooseLaying(1);
    ASSERT_TRUE(active(form->Edit35));
    form->Edit56->setText(QStringLiteral("2"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    EXPECT_EQ(testing::shownNumber(form->Edit35->text()), 2);
    // The height changed: the length computed from it follows.
    form->Edit56->setText(QStringLiteral("3"));
    form->Button1Click();
    EXPECT_EQ(testing::shownNumber(form->Edit35->text()), 3);
    EXPECT_DOUBLE_EQ(ws->CharaktLaenge, 3);

    form->Edit35->setText(QStringLiteral("2,5"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    const QString heatFlow = form->Edit19->text();
    for (int laying : {4, 6}) {
        SCOPED_TRACE(laying);
        chooseLaying(laying);
        EXPECT_FALSE(active(form->Edit35));
        EXPECT_EQ(testing::shownNumber(form->Edit35->text()), 2.5);
        chooseLaying(1);
        EXPECT_TRUE(active(form->Edit35));
        EXPECT_EQ(testing::shownNumber(form->Edit35->text()), 2.5);
        EXPECT_DOUBLE_EQ(ws->Datensatz.CharaktLaenge, 2.5);
        EXPECT_EQ(form->Edit19->text(), heatFlow);
    }
}

// A greyed field shows its own quantity or nothing after a run: a buried pipe's soil
// resistance, not the outer coefficient of the run before; a liquid's infinite inner
// coefficient, not 0.
TEST_F(CalculationTypeRoundTrip, GreyedCoefficientFieldsShowWhatTheRunTookThem)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    EXPECT_EQ(form->Edit25->text(), QStringLiteral("∞"));
    const QString outerCoefficient = form->Edit24->text();
    ASSERT_FALSE(outerCoefficient.isEmpty());

    clickButton(Rechenart::Erdverlegt);
    EXPECT_TRUE(form->Edit24->text().isEmpty()) << form->Edit24->text().toStdString();
    form->Edit52->setText(QStringLiteral("1,2"));
    form->Edit53->setText(QStringLiteral("1,5"));
    form->Edit51->setText(QStringLiteral("8"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    // The soil resistance per metre of a pipe at 1,2 m depth in soil of 1,5 W/(m K)
    // (EN ISO 12241), and the heat flow through it and the layer from 100 °C to 8 °C.
    const double outside = ws->dRohr + 0.1;
    const double soil = std::acosh(2 * 1.2 / outside) / (2 * std::numbers::pi * 1.5);
    const double layer = std::log(outside / ws->dRohr) / (2 * std::numbers::pi * 0.04);
    EXPECT_NEAR(*testing::shownNumber(form->Edit24->text()), soil, 0.006);
    EXPECT_NEAR(*testing::shownNumber(form->Edit16->text()), 92 / (layer + soil), 0.006);
    EXPECT_NE(form->Edit24->text(), outerCoefficient);
    EXPECT_EQ(form->Edit25->text(), QStringLiteral("∞"));
}

} // namespace
} // namespace quilora
