// A calculation type chosen and left again changes nothing of the component: every input the
// user typed, in the record and in the window, and the result of the next calculation are
// those of before, for every pair of calculation types of every geometry.

#include "CalculationCases.h"
#include "MainWindowFixture.h"
#include "WindowScreen.h"

#include "engine/RecordText.h"
#include "platform/InputState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <map>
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
    const double expected =
        testing::oneLayerPipeHeatFlow(ws->dRohr, 0.05, 0.04, ws->AlphaAussen, 80);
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

// The freezing time starts from water at 0 °C: its run sets the medium temperature, choosing
// it leaves the temperature typed.
TEST_F(CalculationTypeRoundTrip, TheFreezingTimeSetsTheMediumTemperatureWhenItRuns)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Edit15->setText(QStringLiteral("-10"));
    form->Button1Click();
    clickButton(Rechenart::Einfrierzeit);
    EXPECT_EQ(testing::shownNumber(form->Edit14->text()), 100);
    EXPECT_FALSE(form->Edit14->isEnabled());
    form->Edit50->setText(QStringLiteral("25"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    EXPECT_EQ(testing::shownNumber(form->Edit14->text()), 0);
    EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, 0);
    clickButton(Rechenart::Waermestrom);
    EXPECT_TRUE(form->Edit14->isEnabled());
}

} // namespace
} // namespace quilora
