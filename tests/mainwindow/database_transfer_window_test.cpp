// The main road in the real windows, offscreen, over the delivered factory database and
// driven only through buttons, list rows and dialogs: a new component, insulation layers
// from the database with their thicknesses typed, the medium, a climate and a cladding from
// their dialogs, and the calculation against the closed form of the heat flow.

#include "MainWindowFixture.h"

#include "engine/NumberText.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm12.h"
#include "platform/DataFolder.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/ProductLists.h"
#include "productdb/windows/TForm16.h"
#include "productdb/windows/TForm17.h"
#include "productdb/windows/TForm18.h"
#include "productdb/windows/TForm7.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <array>
#include <cmath>
#include <numbers>

namespace quilora {
namespace {

using productdb::Kind;

struct Layer {
    const char *material;
    const char *mm;
    int produktId;
};

class DatabaseRoad : public testing::StartedMainWindow {
protected:
    ScriptedDialogs boxes;
    ScopedDialogs scripted{boxes};
    std::unique_ptr<ProgramWindows> windows;
    productdb::TForm7 *form7 = nullptr;

    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(
            *ws, *form,
            productdb::DatabasePlaces{apppath(), QStringLiteral(QUILORA_PROGRAM_FOLDER)});
        ASSERT_TRUE(windows->productDatabase().isOpen());
        form7 = windows->form7();
    }

    // A click on the row of a grid of the database window that shows `name`.
    void choose(const char *gridName, const QString &name)
    {
        auto *grid = form7->findChild<QTableView *>(QString::fromLatin1(gridName));
        ASSERT_NE(grid, nullptr) << gridName;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, 0).data().toString() == name) {
                grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
                QApplication::processEvents();
                return;
            }
        }
        FAIL() << name.toStdString() << " is not listed in " << gridName;
    }

    // "Neue Schicht", the material in the database window, "Daten in Berechnung übernehmen",
    // then the thickness typed into the thickness dialog of its row.
    void addLayer(const Layer &layer)
    {
        form->Button11->click();
        ASSERT_TRUE(form7->isVisible());
        ASSERT_TRUE(form7->inSelectionMode());
        choose("DBGrid2", QStringLiteral("Dämmstoffe (allgemeine Werte)"));
        choose("DBGrid1", QString::fromUtf8(layer.material));
        form7->transferButton(Kind::Materials)->click();
        ASSERT_FALSE(form7->isVisible());
        const int row = form->ListBox1->count() - 1;
        ASSERT_EQ(form->ListBox1->item(row)->text(), QString::fromUtf8(layer.material));
        EXPECT_EQ(form->ListBox1->item(row)->toolTip(), QString::fromUtf8(layer.material));
        emit form->ListBox2->itemClicked(form->ListBox2->item(row));
        ASSERT_TRUE(form->Form12->isVisible());
        form->Form12->Edit1->setText(QString::fromLatin1(layer.mm));
        form->Form12->Button1->click();
    }

    // Water of building services at 80 °C, the indoor climate and a cladding from the
    // database through their dialogs.
    void chooseSources()
    {
        form->Button16->click();
        form->Form17->Edit1->setText(QStringLiteral("80"));
        form->Form17->BitBtn5->click();

        form->Button17->click();
        form->Form16->BitBtn1->click();
        ASSERT_TRUE(form7->inSelectionMode());
        choose("DBGrid12", QStringLiteral("Innenräume"));
        choose("DBGrid13", QStringLiteral("Innenraum, Normklima"));
        form7->transferButton(Kind::Climates)->click();

        form->Button15->click();
        form->Form18->BitBtn1->click();
        ASSERT_TRUE(form7->inSelectionMode());
        choose("DBGrid7", QStringLiteral("Aluminiumblech, oxidiert"));
        form7->transferButton(Kind::Claddings)->click();
    }

    // Mean of the material's cubic between two face temperatures, from its value row.
    double meanLambda(int produktId, double T1, double T2)
    {
        productdb::ProductLists lists(windows->productDatabase().db());
        const auto values = lists.valueRow(Kind::Materials, produktId);
        EXPECT_TRUE(values);
        const double k[] = {values->number("K1"), values->number("K2"), values->number("K3"),
                            values->number("K4")};
        const auto integral = [&](double T) {
            return k[0] * T + k[1] * T * T / 2 + k[2] * std::pow(T, 3) / 3 +
                   k[3] * std::pow(T, 4) / 4;
        };
        return (integral(T2) - integral(T1)) / (T2 - T1);
    }

    static double shown(const QLineEdit *field)
    {
        return readNumber(withDecimalPoint(field->text().toStdString()));
    }

    // The two layers added, the sources chosen and the component calculated.
    void calculateWith(const std::array<Layer, 2> &layers)
    {
        for (const Layer &layer : layers)
            addLayer(layer);
        chooseSources();
        form->Button1->click();
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_EQ(ws->Schichtanzahl, 2);
        ASSERT_GT(ws->AlphaAussen, 0);
    }

    // Layer k's mean conductivity between the faces the run found.
    double runLambda(const std::array<Layer, 2> &layers, int k)
    {
        return meanLambda(layers[k - 1].produktId, ws->Temp[k], ws->Temp[k + 1]);
    }

    // The shown heat flow and surface temperature against the flow from the inner face to
    // the ambient through the layers' and the outer resistance in series; the flow.
    double expectClosedForm(const QLineEdit *heatFlow, double layerResistance, double outer)
    {
        const double q = (ws->Temp[1] - ws->TAussen) / (layerResistance + outer);
        const double surface = ws->TAussen + q * outer;
        EXPECT_NEAR(shown(heatFlow), q, 0.01 * q);
        EXPECT_NEAR(shown(form->Edit13), surface, 0.01 * surface);
        return q;
    }
};

TEST_F(DatabaseRoad, APipeWithTwoLayersFromTheDatabaseIsCalculatedAsTheClosedFormGives)
{
    form->BitBtn15->click();
    form->Edit31->setText(QStringLiteral("114,3")); // DN 100
    const std::array<Layer, 2> layers = {
        Layer{"Mineralwolle-Rohrschale (Steinwolle)", "50", 101},
        Layer{"Mineralwolle-Rohrschale (Glaswolle), alukaschiert", "30", 102}};
    ASSERT_NO_FATAL_FAILURE(calculateWith(layers));

    EXPECT_EQ(form->Edit61->text(), "Innenraum, Normklima");
    EXPECT_EQ(form->Edit59->text(), "Aluminiumblech, oxidiert");
    EXPECT_DOUBLE_EQ(ws->TAussen, 20);
    EXPECT_DOUBLE_EQ(ws->TInnen, 80);
    EXPECT_DOUBLE_EQ(ws->Mantel.CStrahlung, 3.2);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.050);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[2], 0.030);

    // Cylindrical layers, per metre of pipe.
    const double D[] = {0.1143, 0.1143 + 2 * 0.050, 0.1143 + 2 * 0.080};
    double resistance = 0;
    for (int k = 1; k <= 2; ++k)
        resistance += std::log(D[k] / D[k - 1]) / (2 * std::numbers::pi * runLambda(layers, k));
    const double q =
        expectClosedForm(form->Edit16, resistance, 1 / (std::numbers::pi * D[2] * ws->AlphaAussen));
    // Plausible for 80 °C water under 80 mm mineral wool.
    EXPECT_GT(q, 10);
    EXPECT_LT(q, 30);
}

TEST_F(DatabaseRoad, AWallWithTwoLayersFromTheDatabaseIsCalculatedAsTheClosedFormGives)
{
    form->BitBtn16->click();
    const std::array<Layer, 2> layers = {Layer{"Mineralwolle-Platte (Steinwolle)", "50", 103},
                                         Layer{"Mineralwolle-Platte (Glaswolle)", "30", 104}};
    ASSERT_NO_FATAL_FAILURE(calculateWith(layers));

    // Plane layers, per square metre.
    const double resistance = 0.050 / runLambda(layers, 1) + 0.030 / runLambda(layers, 2);
    expectClosedForm(form->Edit19, resistance, 1 / ws->AlphaAussen);
}

TEST_F(DatabaseRoad, ASphereWithTwoLayersFromTheDatabaseIsCalculatedAsTheClosedFormGives)
{
    form->BitBtn20->click();
    form->Edit62->setText(QStringLiteral("1,5"));
    const std::array<Layer, 2> layers = {
        Layer{"Mineralwolle-Drahtnetzmatte (Steinwolle)", "50", 105},
        Layer{"Mineralwolle-Platte (Glaswolle)", "30", 104}};
    ASSERT_NO_FATAL_FAILURE(calculateWith(layers));

    // Spherical shells; the heat flow of the whole sphere, W.
    const double D[] = {1.5, 1.5 + 2 * 0.050, 1.5 + 2 * 0.080};
    double resistance = 0;
    for (int k = 1; k <= 2; ++k)
        resistance += (1 / D[k - 1] - 1 / D[k]) / (2 * std::numbers::pi * runLambda(layers, k));
    expectClosedForm(form->Edit19, resistance,
                     1 / (std::numbers::pi * D[2] * D[2] * ws->AlphaAussen));
}

// While the database window waits for the material of a new layer, the user clicks another
// layer row, or asks for a second new layer: the material goes to the layer it was chosen
// for, and a new layer that got none does not stay behind.
TEST_F(DatabaseRoad, TheMaterialGoesToTheLayerItWasChosenForWhateverIsClickedMeanwhile)
{
    form->BitBtn15->click();
    addLayer({"Mineralwolle-Rohrschale (Steinwolle)", "50", 101});

    form->Button11->click();
    form->Button11->click(); // the first new layer is given up
    ASSERT_EQ(form->ListBox1->count(), 2);
    ASSERT_EQ(ws->Datensatz.Schichtanzahl, 2);
    ASSERT_TRUE(form7->inSelectionMode());

    emit form->ListBox1->itemClicked(form->ListBox1->item(0));
    ASSERT_EQ(ws->SPlatz, 0);
    choose("DBGrid2", QStringLiteral("Dämmstoffe (allgemeine Werte)"));
    choose("DBGrid1", QStringLiteral("Schaumglas (CG)"));
    form7->transferButton(Kind::Materials)->click();

    ASSERT_EQ(ws->Datensatz.Schichtanzahl, 2);
    EXPECT_EQ(form->ListBox1->item(0)->text(), "Mineralwolle-Rohrschale (Steinwolle)");
    EXPECT_EQ(form->ListBox1->item(1)->text(), "Schaumglas (CG)");
    EXPECT_EQ(ws->Datensatz.Schicht[1].Eintragungsplatz, 101);
    EXPECT_EQ(ws->Datensatz.Schicht[2].Eintragungsplatz, 108);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.050);
}

} // namespace
} // namespace quilora
