// What the database window's transfers write into the record and the working set, over
// rows read from a fixture database.

#include "MemoryDatabase.h"

#include "engine/Conductivity.h"
#include "engine/LayerEditing.h"
#include "engine/RecordText.h"
#include "productdb/ProductLists.h"
#include "productdb/Transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

// A component with layers of the given classes and a new, unclassified layer in `slot`.
std::unique_ptr<WorkingValues> withNewLayer(const std::vector<std::uint8_t> &classes, int slot)
{
    auto ws = std::make_unique<WorkingValues>();
    writeText(ws->Datensatz.Komponente, u"Pipe");
    std::vector<std::uint8_t> layers = classes;
    layers.insert(layers.begin() + (slot - 1), LageKeine);
    ws->Datensatz.Schichtanzahl = static_cast<int>(layers.size());
    for (std::size_t k = 0; k < layers.size(); ++k)
        ws->Datensatz.Schicht[static_cast<int>(k) + 1].LageSchicht = layers[k];
    refreshLageSchichten(ws->Datensatz);
    ws->Schichtanzahl = ws->Datensatz.Schichtanzahl;
    ws->Schicht = ws->Datensatz.Schicht;
    return ws;
}

TEST(Placement, NewLayersTakeTheirClassOrAreRefusedByThePositionRules)
{
    struct Case {
        std::vector<std::uint8_t> classes; // the layers already there, innermost first
        int slot;
        int item;
        std::uint8_t lage;
        int refusal;
    };
    const Case cases[] = {
        // The first layer: any class.
        {{}, 1, PositionInnen, LageInnen, 0},
        {{}, 1, PositionWandung, LageTraeger, 0},
        {{}, 1, PositionAussen, LageAussen, 0},
        {{}, 1, PositionNone, LageKeine, 0},
        // Behind one inner layer: a second inner layer, the carrier, but no outer layer
        // while no carrier exists.
        {{LageInnen}, 2, PositionInnen, LageInnen, 0},
        {{LageInnen}, 2, PositionWandung, LageTraeger, 0},
        {{LageInnen}, 2, PositionAussen, LageKeine, 106},
        // A third inner layer, or an inner layer elsewhere.
        {{LageInnen, LageInnen}, 3, PositionInnen, LageKeine, 105},
        {{LageTraeger}, 2, PositionInnen, LageKeine, 105},
        // Before the carrier as the first layer: an inner layer is fine.
        {{LageTraeger, LageAussen}, 1, PositionInnen, LageInnen, 0},
        // A second carrier, and a carrier not directly behind the inner layers.
        {{LageInnen, LageTraeger}, 3, PositionWandung, LageKeine, 104},
        {{LageTraeger}, 1, PositionWandung, LageKeine, 104},
        {{LageInnen, LageAussen}, 3, PositionWandung, LageKeine, 104},
        // Outer layers behind inner layer and carrier.
        {{LageInnen, LageTraeger}, 3, PositionAussen, LageAussen, 0},
        {{LageTraeger, LageAussen}, 3, PositionAussen, LageAussen, 0},
        // "außen" among the inner and carrier layers: unclassified, no message.
        {{LageInnen, LageTraeger, LageAussen}, 2, PositionAussen, LageKeine, 0},
    };
    for (const Case &c : cases) {
        const auto ws = withNewLayer(c.classes, c.slot);
        const Placement placement = placeNewLayer(ws->Datensatz, c.slot, c.item);
        SCOPED_TRACE(::testing::Message() << "layers " << c.classes.size() << ", slot " << c.slot
                                          << ", item " << c.item);
        EXPECT_EQ(placement.lage, c.lage);
        EXPECT_EQ(placement.refusal, c.refusal);
    }
}

// One material with its value row (and thicknesses when given) in the fixture database.
class MaterialRows : public ::testing::Test {
protected:
    MemoryDatabase database;

    void addMaterial(int produktId, int funktion, std::array<double, 4> k, bool pipe = true)
    {
        database.exec(QStringLiteral(
                          "INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2, K3, K4, K5, sd, "
                          "mue, maxtempaussen, maxtempinnen, dinnen, Hersteller, Rohrgeometrie, "
                          "Wandgeometrie, Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4, "
                          "Mitteltemp5, Wltf1, Wltf2, Wltf3, Wltf4, Wltf5, Memo1, Memo6, "
                          "Dickenanzahl, Memoanzahl, Preistyp, Direkteingabe) VALUES "
                          "(%1, %2, %3, %4, %5, %6, 0.5, 1.5, 1, 80, 620, 0, 1, %7, 1, 0, 50, "
                          "100, 200, 300, 0.031, 0.036, 0.041, 0.05, 0.07, 'Blatt 1', 'Blatt 6', "
                          "4, 6, 2, 0)")
                          .arg(produktId)
                          .arg(funktion)
                          .arg(k[0], 0, 'g', 17)
                          .arg(k[1], 0, 'g', 17)
                          .arg(k[2], 0, 'g', 17)
                          .arg(k[3], 0, 'g', 17)
                          .arg(pipe ? 1 : 0));
    }
    void addThicknesses(int produktId, std::initializer_list<double> mm)
    {
        for (double d : mm)
            database.exec(QStringLiteral("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (%1, %2)")
                              .arg(d)
                              .arg(produktId));
    }
    MaterialChoice choice(int produktId, int item = PositionAussen)
    {
        ProductLists lists(database.db());
        MaterialChoice c;
        c.name = QStringLiteral("Steinwolle");
        c.produktId = produktId;
        c.valueRows = lists.valueRows(Kind::Materials, produktId);
        c.thicknessRows = lists.thicknesses(produktId);
        if (!c.thicknessRows.isEmpty())
            c.chosenThicknessMm = c.thicknessRows.front().number("Dicke");
        c.positionItem = item;
        return c;
    }
};

TEST_F(MaterialRows, TheMaterialFillsTheLayerInRecordAndWorkingSet)
{
    addMaterial(7, FktPolynom, {0.03, 1e-4, 2e-7, 1e-10});
    addThicknesses(7, {30, 100, 50});
    const auto ws = withNewLayer({}, 1);
    ws->Datensatz.Schicht[1].fgesWB.fges = 1.2; // corrections are the layer's own
    ws->Datensatz.Schicht[1].RegelWBSumme = 0.004;

    const MaterialTransfer outcome = transferMaterial(*ws, 1, choice(7));

    ASSERT_TRUE(outcome.taken);
    EXPECT_EQ(outcome.refusal, 0);
    EXPECT_EQ(outcome.geometryNotice, 0);
    ASSERT_TRUE(outcome.thicknessMm);
    EXPECT_DOUBLE_EQ(*outcome.thicknessMm, 30);
    for (const Daemmstoff *layer : {&ws->Datensatz.Schicht[1], &ws->Schicht[1]}) {
        EXPECT_EQ(readText(layer->nam), u"Steinwolle");
        EXPECT_EQ(layer->Fkt, FktPolynom);
        EXPECT_DOUBLE_EQ(layer->koeff1, 0.03);
        EXPECT_DOUBLE_EQ(layer->koeff4, 1e-10);
        EXPECT_DOUBLE_EQ(layer->koeff5, 0.5);
        EXPECT_DOUBLE_EQ(layer->sdWert, 1.5);
        EXPECT_DOUBLE_EQ(layer->maxTempInnen, 620);
        EXPECT_DOUBLE_EQ(layer->maxTempAussen, 80);
        EXPECT_EQ(layer->Preistyp, 2);
        EXPECT_EQ(layer->Rohrgeometrie, 1);
        EXPECT_EQ(layer->Hersteller, 1);
        EXPECT_DOUBLE_EQ(layer->Mitteltemperatur4, 200);
        EXPECT_DOUBLE_EQ(layer->Waermeleitfaehigkeit4, 0.05); // points 5 and 6 stay behind
        EXPECT_EQ(readText(layer->MemoLine1), u"Blatt 1");
        EXPECT_EQ(readText(layer->MemoLine6), u"Blatt 6");
        EXPECT_EQ(layer->Dickenanzahl, 4);
        EXPECT_EQ(layer->Memolineanzahl, 6);
        EXPECT_EQ(layer->Eintragungsplatz, 7);
        EXPECT_EQ(layer->LageSchicht, LageAussen);
        EXPECT_DOUBLE_EQ(layer->fgesWB.fges, 1.2);
        EXPECT_DOUBLE_EQ(layer->RegelWBSumme, 0.004);
    }
    EXPECT_EQ(ws->Datensatz.LageSchichten[1], LageAussen);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.030);
    EXPECT_DOUBLE_EQ(ws->Schichtdicke[1], 0.030);
    EXPECT_DOUBLE_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.100);
    EXPECT_DOUBLE_EQ(ws->Datensatz.ExistDicke[1][0].p1, 3);
}

TEST_F(MaterialRows, WithoutThicknessRowsTheRangeIsEmptyAndWithoutThicknessInputsTheLayerThin)
{
    addMaterial(7, FktKonstant, {0.04, 0, 0, 0});
    const auto ws = withNewLayer({}, 1);
    ws->Datensatz.ExistDicke[1][0] = {0.2, 5, 0, 0, 0}; // left by an earlier product
    MaterialChoice noThickness = choice(7);
    noThickness.Dickenanzeige = false;

    const MaterialTransfer outcome = transferMaterial(*ws, 1, noThickness);

    ASSERT_TRUE(outcome.taken);
    EXPECT_FALSE(outcome.thicknessMm);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].p1, 0);
    EXPECT_EQ(ws->Datensatz.Schichtdicke[1], 0);
}

TEST_F(MaterialRows, TheLastOfSeveralValueRowsCountsAndAWallOnlyProductIsANotice)
{
    addMaterial(7, FktKonstant, {0.04, 0, 0, 0});
    addMaterial(7, FktKonstant, {0.05, 0, 0, 0}, false);
    const auto ws = withNewLayer({}, 1);

    const MaterialTransfer outcome = transferMaterial(*ws, 1, choice(7));

    ASSERT_TRUE(outcome.taken);
    EXPECT_EQ(outcome.geometryNotice, 350);
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schicht[1].koeff1, 0.05);
}

TEST_F(MaterialRows, AnExponentialMaterialReachesTheEngineAsAPowerOfTen)
{
    const double a = 0.03;
    const double b = 0.0012;
    addMaterial(7, FktExponentiell, {a, b, 0, 0});
    const auto ws = withNewLayer({}, 1);

    ASSERT_TRUE(transferMaterial(*ws, 1, choice(7)).taken);

    // The engine's mean between two faces against the closed form of a·10^(b·T).
    for (const auto &[T1, T2] : {std::pair{10.0, 60.0}, std::pair{0.0, 300.0}}) {
        const double closedForm = a * (std::pow(10.0, b * T2) - std::pow(10.0, b * T1)) /
                                  (b * std::log(10.0) * (T2 - T1));
        EXPECT_NEAR(exponential(ws->Schicht, 1, T1, T2), closedForm, 1e-12);
    }
}

TEST_F(MaterialRows, AMaterialWithoutConductivityIsRefusedAndChangesNothing)
{
    addMaterial(7, FktPolynom, {0, 0, 0, 0});          // zeroed by a failed fit
    addMaterial(8, FktExponentiell, {0, 0.001, 0, 0}); // no exponential to convert
    addMaterial(9, FktExponentiell, {0, 0, 0, 0});
    for (int produktId : {7, 8, 9, 10 /* no value row at all */}) {
        const auto ws = withNewLayer({LageTraeger}, 2);
        writeText(ws->Datensatz.Schicht[2].nam, u"keine Dämmung");
        const TDatensatz before = ws->Datensatz;

        const MaterialTransfer outcome = transferMaterial(*ws, 2, choice(produktId));

        SCOPED_TRACE(produktId);
        EXPECT_FALSE(outcome.taken);
        EXPECT_EQ(outcome.refusal, 89);
        EXPECT_EQ(std::memcmp(&before, &ws->Datensatz, sizeof before), 0);
    }
}

TEST_F(MaterialRows, ARefusedPositionChangesNothingAndAnExistingLayerKeepsItsClass)
{
    addMaterial(7, FktKonstant, {0.04, 0, 0, 0});
    const auto noLayer = withNewLayer({LageAussen}, 2);
    for (int slot : {0, 3, 14})
        EXPECT_FALSE(transferMaterial(*noLayer, slot, choice(7)).taken) << slot;

    const auto refused = withNewLayer({LageInnen}, 2);
    const TDatensatz before = refused->Datensatz;
    const MaterialTransfer outcome = transferMaterial(*refused, 2, choice(7, PositionAussen));
    EXPECT_FALSE(outcome.taken);
    EXPECT_EQ(outcome.refusal, 106);
    EXPECT_EQ(std::memcmp(&before, &refused->Datensatz, sizeof before), 0);

    // A new material for the inner layer of two: no rule runs, the class stays.
    const auto existing = withNewLayer({LageInnen, LageTraeger}, 3);
    existing->Datensatz.Schichtanzahl = 2;
    MaterialChoice changed = choice(7, PositionWandung);
    changed.newLayer = false;
    ASSERT_TRUE(transferMaterial(*existing, 1, changed).taken);
    EXPECT_EQ(existing->Datensatz.Schicht[1].LageSchicht, LageInnen);
    EXPECT_EQ(readText(existing->Schicht[1].nam), u"Steinwolle");
}

TEST(SourceTransfers, MediumClimateAndCladdingReachRecordAndWorkingSet)
{
    MemoryDatabase database;
    database.exec("INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, "
                  "lambda, Temperatur, Druck) VALUES (1, 1, 5.15, 2.72, 0.034, 180, 10), "
                  "(2, 0, 983.2, 4.185, 0.654, 60, 1), (3, 5, 1, 1, 1, 1, 1)");
    database.exec("INSERT INTO Aussenklimawerte (Produkt_ID, Temperatur, Wind, relFeuchte) VALUES "
                  "(4, -12, 5, 90)");
    database.exec("INSERT INTO Mantelwerte (Produkt_ID, Emissionsgrad, \"Strahlungskoeffizient "
                  "CH\", \"Strahlungskoeffizient CV\") VALUES (5, 0.26, 5.0, 4.0)");
    ProductLists lists(database.db());
    auto ws = std::make_unique<WorkingValues>();

    struct MediumCase {
        int produktId;
        std::int32_t medium;
    };
    for (const MediumCase &c : {MediumCase{1, 2}, MediumCase{2, 1}, MediumCase{3, 1}}) {
        transferMedium(*ws, *lists.valueRow(Kind::Media, c.produktId));
        EXPECT_EQ(ws->Medium, c.medium) << c.produktId;
        EXPECT_EQ(ws->Datensatz.Medium, c.medium) << c.produktId;
    }
    transferMedium(*ws, *lists.valueRow(Kind::Media, 1));
    EXPECT_DOUBLE_EQ(ws->Datensatz.Dichte, 5.15);
    EXPECT_DOUBLE_EQ(ws->WaermeKap, 2.72);
    EXPECT_DOUBLE_EQ(ws->Datensatz.MediumWaermeleit, 0.034);
    EXPECT_DOUBLE_EQ(ws->TInnen, 180);

    transferClimate(*ws, *lists.valueRow(Kind::Climates, 4));
    EXPECT_DOUBLE_EQ(ws->Datensatz.TAussen, -12);
    EXPECT_DOUBLE_EQ(ws->vWind, 5);
    EXPECT_DOUBLE_EQ(ws->Datensatz.RelFeuchteAussen, 90);

    transferCladding(*ws, QStringLiteral("Stahlblech"), *lists.valueRow(Kind::Claddings, 5));
    for (const Ummantelung *cladding : {&ws->Mantel, &ws->Datenmantel, &ws->Datensatz.Mantel}) {
        EXPECT_DOUBLE_EQ(cladding->CStrahlung, 4.5);
        EXPECT_DOUBLE_EQ(cladding->Strahlungskoeff, 0.26);
        EXPECT_EQ(readText(cladding->nam), u"Stahlblech");
    }
}

} // namespace
} // namespace quilora::productdb
