#pragma once

#include "CalculationCases.h"

#include "engine/WorkingSet.h"
#include "mainwindow/TForm1.h"

#include <gtest/gtest.h>

#include <QString>

class QComboBox;

#include <memory>

namespace quilora {
class TForm10;
}

namespace quilora::testing {

// A main window over a fresh working set, never shown on screen.
class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(*ws);
};

// A main window after start-up in German over a fresh data folder (the settings skip the
// country dialog), on its input screen.
class StartedMainWindow : public MainWindowTest {
protected:
    void SetUp() override;

    // A liquid medium "Wasser", the climate "Innenraum" and an aluminium cladding
    // (emissivity 0,9) as their source dialogs leave them in the current component.
    void sourcesChosen();

    // A pipe at 100 °C indoors at 20 °C, the sources chosen, with one layer of 50 mm whose
    // conductivity is a constant `lambda` and that has no corrections (F 1, no surcharge).
    void oneLayerWarmPipe(double lambda = 0.04);

    // The outer coefficient given freely (the laying "free input"), in W/(m² K) as typed.
    void outerCoefficientGiven(const QString &h);

    // A plant thermal bridge of the current component entered in `dialog` as a direct
    // factor, as typed (the first kind of its list, "0,1" for 10 %).
    void directPlantBridge(TForm10 &dialog, const QString &factor);

    // A new component of the case's geometry with the sources and the layer of the warm pipe
    // (the layer with a vapour resistance), the outer coefficient given freely when
    // `outerCoefficient` is not empty, the case's calculation type chosen, every input the
    // guidance offers for it filled with a plausible value, and calculated.
    void calculateWithEveryInput(const CalculationCase &c, const QString &outerCoefficient = {});

    // The calculation list of the current geometry.
    QComboBox *calculationList() const;

    // Active inputs are window coloured and enabled.
    static bool active(const QWidget *field);
    const TDatensatz &slot(int variant, int component) const
    {
        return (*ws->Datavariantsdataset)[variant][component];
    }
};

// Runs the application's message loop until the program ends it; false when, five seconds
// on, it had not and the loop was ended for it.
bool loopEndedByProgram();

// The heat flow in W/m of a pipe of outer diameter `d` m under one layer of `thickness` m
// and constant conductivity `lambda`, with the outer coefficient `h` and no inner
// resistance, for the temperature difference `dT` (EN ISO 12241, cylindrical layers).
double oneLayerPipeHeatFlow(double d, double thickness, double lambda, double h, double dT);

} // namespace quilora::testing
