#include "MainWindowFixture.h"
#include "SkippingSettings.h"

#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/InputState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace quilora::testing {

void StartedMainWindow::SetUp()
{
    QDir(apppath()).removeRecursively();
    ASSERT_TRUE(writeSettingsSkippingCountryDialog());
    VersionSprache = {};
    form->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
    form->Button7Click();
    form->Button5Click();
}

bool loopEndedByProgram()
{
    // A timer of this call's own, so that it cannot end a later test's loop.
    QTimer fallback;
    fallback.setSingleShot(true);
    bool endedByProgram = true;
    QObject::connect(&fallback, &QTimer::timeout, [&endedByProgram] {
        endedByProgram = false;
        QCoreApplication::quit();
    });
    fallback.start(5000);
    QCoreApplication::exec();
    return endedByProgram;
}

void StartedMainWindow::sourcesChosen()
{
    ws->Datensatz.Medium = 1;
    ws->aktuellerSlot().Medium = 1;
    ws->Medium = 1;
    ws->Datenmantel.Strahlungskoeff = 0.9;
    ws->Datenmantel.CStrahlung = 4.0;
    form->Edit60->setText(QStringLiteral("Wasser"));
    form->Edit61->setText(QStringLiteral("Innenraum"));
    form->Edit59->setText(QStringLiteral("Aluminium"));
}

void StartedMainWindow::oneLayerWarmPipe(double lambda)
{
    sourcesChosen();
    form->Edit14->setText(QStringLiteral("100"));
    form->Edit15->setText(QStringLiteral("20"));
    Daemmstoff &layer = ws->Datensatz.Schicht[1];
    layer.Fkt = FktKonstant;
    layer.koeff1 = lambda;
    layer.maxTempInnen = 1000;
    layer.maxTempAussen = 1000;
    layer.fgesWB.fges = 1;
    writeText(layer.nam, u"Mineralwolle");
    ws->Datensatz.Schichtdicke[1] = 0.05;
    ws->Datensatz.Schichtanzahl = 1;
    ws->Schichtanzahl = 1;
    form->ListBox1->addItem(QStringLiteral("Mineralwolle"));
    form->ListBox2->addItem(QStringLiteral("50,00"));
}

void StartedMainWindow::outerCoefficientGiven(const QString &h)
{
    form->ComboBox2->setCurrentIndex(6);
    form->Oberflaechenfuehrung();
    form->Edit24->setText(h);
}

bool StartedMainWindow::active(const QWidget *field)
{
    return isInputActive(*field) && field->isEnabled();
}

double oneLayerPipeHeatFlow(double d, double thickness, double lambda, double h, double dT)
{
    const double outside = d + 2 * thickness;
    const double layer = std::log(outside / d) / (2 * std::numbers::pi * lambda);
    const double surface = 1 / (std::numbers::pi * outside * h);
    return dT / (layer + surface);
}

} // namespace quilora::testing
