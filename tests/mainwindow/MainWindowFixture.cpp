#include "MainWindowFixture.h"
#include "SkippingSettings.h"

#include "engine/windows/TForm10.h"
#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/InputState.h"
#include "platform/RadioGroup.h"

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

void StartedMainWindow::directPlantBridge(TForm10 &dialog, const QString &factor)
{
    form->Button14Click();
    dialog.RadioGroup2->setItemIndex(0);
    dialog.RadioGroup2Click();
    dialog.Edit21->setText(factor);
    dialog.Button5Click();
}

QComboBox *StartedMainWindow::calculationList() const
{
    return ws->Datengeometrie == GeoRohr    ? form->Combobox1
           : ws->Datengeometrie == GeoKanal ? form->ComboBox17
                                            : form->ComboBox14;
}

void StartedMainWindow::calculateWithEveryInput(const CalculationCase &c,
                                                const QString &outerCoefficient)
{
    form->newComponent(c.typeIndex);
    // Choosing the type stores and loads the component, so the layer table shows all its
    // columns.
    oneLayerWarmPipe();
    ws->Datensatz.Schicht[1].sdWert = 1500;
    if (!outerCoefficient.isEmpty())
        outerCoefficientGiven(outerCoefficient);
    calculationList()->setCurrentIndex(c.listPosition);
    form->Combobox1Change();
    form->Edit64->setText(QStringLiteral("0,9"));

    const bool cold =
        c.kind == Rechenart::Oberflaechentauwasser || c.kind == Rechenart::Feuchteanreicherung;
    const bool freezing = c.kind == Rechenart::Einfrierzeit;
    // Typed where the field is an input of this case.
    const std::pair<QLineEdit *, const char *> typed[] = {
        {form->Edit14, cold ? "0" : "80"},
        {form->Edit15, cold       ? "25"
                       : freezing ? "-10"
                                  : "20"},
        {form->Edit20, "50"},
        {form->Edit21, "40"},
        {form->Edit31, "114,3"},
        {form->Edit34, "12"},
        {form->Edit10, "2,5"},
        {form->Edit56, "1,5"},
        {form->Edit57, "1,2"},
        {form->Edit62, "2,4"},
        {form->Edit23, "3"},
        {form->Edit33, "4000"},
        {form->Edit9, "4000"},
        {form->Edit26, "4,19"},
        {form->Edit27, "990"},
        {form->Edit28, "90"},
        {form->Edit37, "800"},
        // The sphere's limit is the whole vessel's heat flow in W, the others' per metre or
        // per square metre.
        {form->Edit41, c.typeIndex == 5 ? "2000" : "50"},
        {form->Edit42, "8000"},
        {form->Edit48, "0,065"},
        {form->Edit49, "2500"},
        {form->Edit67, "0,85"},
        {form->Edit50, "25"},
        {form->Edit51, "8"},
        {form->Edit52, "1,2"},
        {form->Edit53, "1,5"},
        {form->Edit54, "0,6"},
    };
    for (const auto &[edit, text] : typed) {
        if (edit->isEnabled())
            edit->setText(QString::fromLatin1(text));
    }
    if (c.kind == Rechenart::Daemmdicke) {
        form->Edit13->setText(QStringLiteral("35"));
        emit form->Edit13->textEdited(form->Edit13->text());
    }

    form->Button1Click();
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
