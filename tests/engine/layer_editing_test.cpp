// The layer stack as the layer table edits it: the limit of appended layers by position
// class, and the moves of insert and remove over every field that belongs to a layer.

#include "engine/LayerEditing.h"
#include "engine/RecordText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace quilora {
namespace {

constexpr int layerLimit = 5;
constexpr std::u16string_view placeholder = u"keine Dämmung";

struct LayerStack : ::testing::Test {
    std::unique_ptr<WorkingValues> ws = std::make_unique<WorkingValues>();

    LayerStack() { writeText(ws->Datensatz.Komponente, u"Pipe"); }

    // A new layer behind the last one, as "Neu" adds it.
    bool append()
    {
        return insertLayer(*ws, ws->Datensatz.Schichtanzahl + 1, layerLimit, placeholder);
    }

    // Layers with the given classes; every field of layer k carries k, so a layer can be
    // recognised wherever it moves.
    void layers(const std::vector<int> &classes)
    {
        TDatensatz &d = ws->Datensatz;
        for (int k = 1; k <= static_cast<int>(classes.size()); ++k) {
            mark(k, k, static_cast<std::uint8_t>(classes[k - 1]));
            d.LageSchichten[k] = static_cast<std::uint8_t>(classes[k - 1]);
        }
        d.Schichtanzahl = static_cast<int>(classes.size());
        ws->Schichtanzahl = d.Schichtanzahl;
        ws->Schicht = d.Schicht;
        ws->Schichtdicke = d.Schichtdicke;
    }

    // Slot `slot` of the record holds the layer numbered `k`.
    void mark(int slot, int k, std::uint8_t lage)
    {
        TDatensatz &d = ws->Datensatz;
        Daemmstoff &layer = d.Schicht[slot];
        writeText(layer.nam, u"Layer " + std::u16string(1, char16_t(u'0' + k)));
        layer.koeff1 = 0.03 + k / 1000.0;
        layer.fgesWB.fges = 1 + k / 10.0;
        layer.RegelWBSumme = k / 100.0;
        layer.LageSchicht = lage;
        d.Schichtdicke[slot] = k / 100.0;
        d.ExistDicke[slot][0].d = k / 10.0;
        d.ExistDicke[slot][0].p1 = k;
        d.ExistDicke[slot][20].lpp = k;
    }

    // Slot `slot` holds everything of layer `k` with class `lage`.
    void expectLayer(int slot, int k, std::uint8_t lage) const
    {
        SCOPED_TRACE("slot " + std::to_string(slot) + ", layer " + std::to_string(k));
        const TDatensatz &d = ws->Datensatz;
        const Daemmstoff &layer = d.Schicht[slot];
        EXPECT_EQ(readText(layer.nam), u"Layer " + std::u16string(1, char16_t(u'0' + k)));
        EXPECT_EQ(layer.koeff1, 0.03 + k / 1000.0);
        EXPECT_EQ(layer.fgesWB.fges, 1 + k / 10.0);
        EXPECT_EQ(layer.RegelWBSumme, k / 100.0);
        EXPECT_EQ(layer.LageSchicht, lage);
        EXPECT_EQ(d.LageSchichten[slot], lage);
        EXPECT_EQ(d.Schichtdicke[slot], k / 100.0);
        EXPECT_EQ(d.ExistDicke[slot][0].d, k / 10.0);
        EXPECT_EQ(d.ExistDicke[slot][0].p1, k);
        EXPECT_EQ(d.ExistDicke[slot][20].lpp, k);
    }

    void expectEmptySlot(int slot) const
    {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const TDatensatz &d = ws->Datensatz;
        Daemmstoff empty;
        std::memset(&empty, 0, sizeof empty);
        EXPECT_EQ(std::memcmp(&d.Schicht[slot], &empty, sizeof empty), 0);
        EXPECT_EQ(d.Schichtdicke[slot], 0);
        for (const ExistTyp &row : d.ExistDicke[slot])
            EXPECT_TRUE(row.d == 0 && row.p1 == 0 && row.lpp == 0);
        EXPECT_EQ(d.LageSchichten[slot], 0);
    }

    // The working set's inputs are the record's.
    void expectInputsFollowRecord(int count) const
    {
        const TDatensatz &d = ws->Datensatz;
        EXPECT_EQ(d.Schichtanzahl, count);
        EXPECT_EQ(ws->Schichtanzahl, count);
        EXPECT_EQ(std::memcmp(&ws->Schicht, &d.Schicht, sizeof d.Schicht), 0);
        EXPECT_EQ(std::memcmp(&ws->Schichtdicke, &d.Schichtdicke, sizeof d.Schichtdicke), 0);
    }

    // A layer just added: only its name, neutral corrections, no thickness, no limit, no class.
    void expectNewLayer(int slot) const
    {
        SCOPED_TRACE("new layer in slot " + std::to_string(slot));
        const TDatensatz &d = ws->Datensatz;
        const Daemmstoff &layer = d.Schicht[slot];
        EXPECT_EQ(readText(layer.nam), placeholder);
        EXPECT_EQ(layer.LageSchicht, LageKeine);
        EXPECT_EQ(d.LageSchichten[slot], LageKeine);
        EXPECT_EQ(layer.fgesWB.fges, 1);
        for (double factor :
             {layer.fgesWB.fnichtlinear, layer.fgesWB.fFugen, layer.fgesWB.fRohdichte,
              layer.fgesWB.fKompression, layer.fgesWB.fFeuchte, layer.fgesWB.fAlterung,
              layer.fgesWB.fStrahlung})
            EXPECT_EQ(factor, 1);
        EXPECT_EQ(layer.faktorb, 1);
        EXPECT_EQ(layer.RegelWBSumme, 0);
        EXPECT_EQ(layer.koeff1, 0);
        EXPECT_EQ(d.Schichtdicke[slot], 0);
        EXPECT_EQ(d.ExistDicke[slot][0].d, 0);
        EXPECT_EQ(d.ExistDicke[slot][0].p1, 0);
    }
};

// The limit counts only layers that are neither inner nor carrier layers: at most five
// of them, so a component reaches at most eight layers, and never beyond the 13 slots.
TEST_F(LayerStack, AppendIsRefusedBeyondFiveLayersThatAreNeitherInnerNorCarrier)
{
    struct Case {
        std::vector<int> classes;
        bool accepted;
    } const cases[] = {
        {{}, true},
        {{3, 3, 3, 3}, true},
        {{3, 3, 3, 3, 3}, false},
        {{0, 0, 0, 0, 0}, false},
        {{1, 3, 3, 3, 3}, true},
        {{1, 3, 3, 3, 3, 3}, false},
        {{1, 2, 3, 3, 3}, true},
        {{1, 2, 3, 3, 3, 0}, true},
        {{1, 2, 3, 3, 3, 3, 0}, false},
        {{1, 1, 2, 3, 3, 3, 3}, true},
        {{1, 1, 2, 3, 3, 3, 3, 3}, false},
        // A damaged file with thirteen inner layers: the slots end the stack.
        {std::vector<int>(13, 1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.classes));
        ws = std::make_unique<WorkingValues>();
        writeText(ws->Datensatz.Komponente, u"Pipe");
        layers(c.classes);
        const int before = static_cast<int>(c.classes.size());
        EXPECT_EQ(append(), c.accepted);
        const int after = c.accepted ? before + 1 : before;
        expectInputsFollowRecord(after);
        for (int k = 1; k <= before; ++k)
            expectLayer(k, k, static_cast<std::uint8_t>(c.classes[k - 1]));
        if (c.accepted)
            expectNewLayer(after);
    }
}

TEST_F(LayerStack, WithAnInnerAndACarrierLayerTwoMoreLayersFitThenTheThirdIsRefused)
{
    layers({1, 2, 3, 3, 3});
    EXPECT_TRUE(append());
    EXPECT_TRUE(append());
    EXPECT_FALSE(append());
    expectInputsFollowRecord(7);
    expectNewLayer(6);
    expectNewLayer(7);
}

TEST_F(LayerStack, AComponentlessSlotTakesNoLayer)
{
    ws->Datensatz.Komponente = {};
    EXPECT_FALSE(append());
    expectInputsFollowRecord(0);
}

// A slot used before keeps nothing of its old layer: class, product and thickness limit
// of that layer would otherwise pass to the new one.
TEST_F(LayerStack, AnAppendedLayerTakesNothingFromTheSlotsOldLayer)
{
    layers({3, 3, 3});
    mark(4, 9, LageAussen);
    ws->Datensatz.Schicht[4].fgesWB.fges = 0.5;
    ASSERT_TRUE(append());
    expectNewLayer(4);
    expectInputsFollowRecord(4);
}

TEST_F(LayerStack, RemovingLayerTwoOfFourMovesLayersThreeAndFourWithEverythingTheyHold)
{
    layers({1, 2, 3, 3});
    // Slot 13 is the last one that moves.
    mark(13, 8, LageAussen);
    ASSERT_TRUE(removeLayer(*ws, 2));
    expectInputsFollowRecord(3);
    expectLayer(1, 1, LageInnen);
    expectLayer(2, 3, LageAussen);
    expectLayer(3, 4, LageAussen);
    expectEmptySlot(4);
    EXPECT_EQ(readText(ws->Datensatz.Schicht[12].nam), u"Layer 8");
    expectEmptySlot(13);
}

TEST_F(LayerStack, RemovingTheOnlyLayerLeavesAnEmptyStack)
{
    layers({3});
    ASSERT_TRUE(removeLayer(*ws, 1));
    expectInputsFollowRecord(0);
    expectEmptySlot(1);
}

TEST_F(LayerStack, RemovingOrInsertingOutsideTheStackChangesNothing)
{
    layers({1, 3});
    const auto before = std::make_unique<WorkingValues>(*ws);
    EXPECT_FALSE(removeLayer(*ws, 0));
    EXPECT_FALSE(removeLayer(*ws, 3));
    EXPECT_FALSE(insertLayer(*ws, 0, layerLimit, placeholder));
    EXPECT_FALSE(insertLayer(*ws, 4, layerLimit, placeholder));
    EXPECT_EQ(std::memcmp(&before->Datensatz, &ws->Datensatz, sizeof ws->Datensatz), 0);
    EXPECT_EQ(std::memcmp(&before->Schicht, &ws->Schicht, sizeof ws->Schicht), 0);
}

TEST_F(LayerStack, InsertingBeforeTheFirstLayerMovesEveryLayerOut)
{
    layers({3, 3});
    ASSERT_TRUE(insertLayer(*ws, 1, layerLimit, placeholder));
    expectInputsFollowRecord(3);
    expectNewLayer(1);
    expectLayer(2, 1, LageAussen);
    expectLayer(3, 2, LageAussen);
    expectEmptySlot(4);
}

TEST_F(LayerStack, InsertingKeepsTheAppendLimit)
{
    layers({3, 3, 3, 3, 3});
    EXPECT_FALSE(insertLayer(*ws, 2, layerLimit, placeholder));
    expectInputsFollowRecord(5);
    for (int k = 1; k <= 5; ++k)
        expectLayer(k, k, LageAussen);
}

// Removing the layer just inserted gives back the stack as it was, in every slot.
TEST_F(LayerStack, RemoveUndoesInsertInEverySlot)
{
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        ws = std::make_unique<WorkingValues>();
        writeText(ws->Datensatz.Komponente, u"Pipe");
        layers({1, 2, 3, 3});
        const auto before = std::make_unique<WorkingValues>(*ws);
        ASSERT_TRUE(insertLayer(*ws, slot, layerLimit, placeholder));
        expectNewLayer(slot);
        ASSERT_TRUE(removeLayer(*ws, slot));
        EXPECT_EQ(std::memcmp(&before->Datensatz.Schicht, &ws->Datensatz.Schicht,
                              sizeof ws->Datensatz.Schicht),
                  0);
        EXPECT_EQ(std::memcmp(&before->Datensatz.ExistDicke, &ws->Datensatz.ExistDicke,
                              sizeof ws->Datensatz.ExistDicke),
                  0);
        expectInputsFollowRecord(4);
    }
}

TEST_F(LayerStack, NeutralCorrectionsMakeOnlyZeroFactorsOne)
{
    Daemmstoff layer;
    std::memset(&layer, 0, sizeof layer);
    layer.fgesWB.fFugen = 1.2;
    layer.fgesWB.fges = 1.3;
    neutralCorrections(layer);
    EXPECT_EQ(layer.fgesWB.fFugen, 1.2);
    EXPECT_EQ(layer.fgesWB.fges, 1.3);
    EXPECT_EQ(layer.fgesWB.fnichtlinear, 1);
    EXPECT_EQ(layer.fgesWB.fStrahlung, 1);
}

} // namespace
} // namespace quilora
