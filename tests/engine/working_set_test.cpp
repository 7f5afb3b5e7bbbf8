#include "RecordFixtures.h"
#include "engine/RecordReset.h"
#include "engine/WorkingSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace quilora {
namespace {

std::unique_ptr<WorkingSet> freshWorkingSet()
{
    return std::make_unique<WorkingSet>();
}

TEST(WorkingSet, StartsWithAFreshWorkingRecordFreeSlotsAndZeroValues)
{
    auto ws = freshWorkingSet();
    EXPECT_EQ(ws->Datensatz.Medium, -1);
    EXPECT_EQ(ws->Datensatz.dRohr, 0.1);
    EXPECT_EQ((*ws->Datavariantsdataset)[10][30].dRohr, 0.0);
    EXPECT_EQ((*ws->Datavariantsdataset)[10][30].Berechnung, -1);
    EXPECT_EQ(ws->intern, 0);
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->warncount, 0);
    EXPECT_EQ(ws->Temp[14], 0.0);
    EXPECT_TRUE(ws->Fehlerstring1.empty());
}

TEST(WorkingSet, ProjectResetClearsValuesAndSlotsButKeepsTheLayerStack)
{
    auto ws = freshWorkingSet();
    testing::fillValidPattern((*ws->Datavariantsdataset)[1][3], 5);
    ws->Variante = 1;
    ws->Componente = 3;
    ws->retcode = 12;
    ws->warncount = 4;
    ws->TInnen = 300.0;
    ws->Medium = 2;
    ws->egwert = 0.9;
    ws->Datengeometrie = 3;
    ws->Datenberechnung = 4;
    ws->Schichtdicke[2] = 0.04;
    ws->Mantel.Strahlungskoeff = 0.9;
    ws->Datenmantel.Strahlungskoeff = 0.2;
    ws->faktorCO2 = 0.6122;
    ws->Datensatz.ExistDicke[3][0].d = 0.12;
    ws->Hinweis = "alt";
    ws->Fehlerstring2 = "alt";

    ws->resetForNewProject();

    auto freeSlot = std::make_unique<TDatensatz>();
    resetSlot(*freeSlot);
    auto freshRecord = std::make_unique<TDatensatz>();
    resetWorkingRecord(*freshRecord, -1);
    EXPECT_TRUE(testing::sameBytes((*ws->Datavariantsdataset)[1][3], *freeSlot));
    EXPECT_TRUE(testing::sameBytes(ws->Datensatz, *freshRecord));
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->warncount, 0);
    EXPECT_EQ(ws->TInnen, 0.0);
    EXPECT_EQ(ws->egwert, 0.0);
    EXPECT_EQ(ws->Medium, -1);
    EXPECT_EQ(ws->Verlegung, -1);
    EXPECT_EQ(ws->Ergebnis, -1);
    EXPECT_EQ(ws->geaendert, -1);
    EXPECT_EQ(ws->Datengeometrie, 0);
    EXPECT_TRUE(ws->Hinweis.empty());
    EXPECT_TRUE(ws->Fehlerstring2.empty());

    EXPECT_EQ(ws->Variante, 1);
    EXPECT_EQ(ws->Componente, 3);
    EXPECT_EQ(ws->Datenberechnung, 4);
    EXPECT_EQ(ws->Schichtdicke[2], 0.04);
    EXPECT_EQ(ws->Mantel.Strahlungskoeff, 0.9);
    EXPECT_EQ(ws->Datenmantel.Strahlungskoeff, 0.9);
    // The energy carrier chosen in the default values stays chosen for the next project.
    EXPECT_EQ(ws->faktorCO2, 0.6122);
}

TEST(WorkingSet, AddressesTheLastSlotOfTheProject)
{
    auto ws = freshWorkingSet();
    ws->Variante = 10;
    ws->Componente = 30;
    const auto *base = reinterpret_cast<const std::byte *>(ws->Datavariantsdataset.get());
    EXPECT_EQ(reinterpret_cast<const std::byte *>(&ws->aktuellerSlot()) - base, 62829280);
}

// While another thread still reads the project (an opened project's work file), whatever
// changes it first waits until that thread is past the bytes it changes; reading waits for
// nothing.
TEST(WorkingSet, ChangesOfTheProjectWaitForItsReaderToPassTheirBytes)
{
    auto ws = freshWorkingSet();
    std::vector<std::size_t> awaited;
    ws->awaitProjectRead = [&awaited](std::size_t end) { awaited.push_back(end); };
    constexpr std::size_t record = sizeof(TDatensatz);
    constexpr std::size_t whole = sizeof(TDatavariants);
    struct Case {
        const char *name;
        std::function<void(WorkingSet &)> change;
        std::size_t end;
    };
    const Case cases[] = {
        {"the current slot stored",
         [](WorkingSet &w) {
             w.Variante = 1;
             w.Componente = 2;
             w.storeCurrent();
         },
         (31 + 3) * record},
        {"a slot to change", [](WorkingSet &w) { w.slotForWriting(0, 0).TInnen = 1; }, record},
        {"the whole project to change", [](WorkingSet &w) { w.projectForWriting(); }, whole},
        {"the project replaced", [](WorkingSet &w) { w.resetForNewProject(); }, whole},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        awaited.clear();
        c.change(*ws);
        EXPECT_EQ(awaited, std::vector<std::size_t>{c.end});
    }

    awaited.clear();
    ws->loadCurrent();
    EXPECT_EQ(std::as_const(*ws).aktuellerSlot().TInnen, ws->Datensatz.TInnen);
    EXPECT_TRUE(awaited.empty());
}

TEST(WorkingSet, LoadingFillsTheInputsFromTheRecord)
{
    auto ws = freshWorkingSet();
    TDatensatz &slot = (*ws->Datavariantsdataset)[0][2];
    slot.Schichtanzahl = 2;
    slot.Schichtdicke[1] = 0.05;
    slot.Schichtdicke[2] = 0.03;
    writeText(slot.Schicht[1].nam, u"Mineralwolle");
    slot.Schicht[1].koeff1 = 0.035;
    slot.TInnen = 180.0;
    slot.TAussen = 10.0;
    slot.Medium = 2;
    slot.Mantel.Strahlungskoeff = 0.93;
    slot.Stuetze.Zuschlag = 0.15;
    slot.ZSternSummeohneU = 2.5;

    ws->Componente = 2;
    ws->loadCurrent();

    EXPECT_EQ(ws->Schichtanzahl, 2);
    EXPECT_EQ(ws->Schichtdicke[1], 0.05);
    EXPECT_EQ(ws->Schichtdicke[2], 0.03);
    EXPECT_EQ(readText(ws->Schicht[1].nam), u"Mineralwolle");
    EXPECT_EQ(ws->Schicht[1].koeff1, 0.035);
    EXPECT_EQ(ws->TInnen, 180.0);
    EXPECT_EQ(ws->TAussen, 10.0);
    EXPECT_EQ(ws->Medium, 2);
    EXPECT_EQ(ws->Mantel.Strahlungskoeff, 0.93);
    EXPECT_EQ(ws->Datenmantel.Strahlungskoeff, 0.93);
    EXPECT_EQ(ws->Stuetze.Zuschlag, 0.15);
    EXPECT_EQ(ws->Datenstuetze.Zuschlag, 0.15);
    EXPECT_EQ(ws->ZSternSummeohneU, 2.5);
}

// The largest product thickness per layer belongs to its component: switching to another
// component, starting a new project, or loading a component from an older file without
// limits must not carry another component's limits over.
TEST(WorkingSet, ThicknessLimitsFollowTheirComponent)
{
    auto ws = freshWorkingSet();
    ws->Componente = 0;
    ws->loadCurrent();
    ws->Datensatz.ExistDicke[1][0].d = 0.16;
    ws->Datensatz.ExistDicke[1][0].p1 = 8;
    ws->Datensatz.ExistDicke[2][0].d = 0.08;
    ws->storeCurrent();

    ws->Componente = 1;
    ws->loadCurrent();
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
    EXPECT_EQ(ws->Datensatz.ExistDicke[2][0].d, 0.0);

    ws->Componente = 0;
    ws->loadCurrent();
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.16);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].p1, 8.0);
    EXPECT_EQ(ws->Datensatz.ExistDicke[2][0].d, 0.08);

    ws->resetForNewProject();
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
    ws->loadCurrent();
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
}

// Results stay current only while every input is as the run found it: the record, the
// cladding and support taken over, the energy carrier, and what the window shows.
TEST(WorkingSet, ResultsAreCurrentOnlyForTheInputsTheRunFound)
{
    const struct {
        const char *change;
        void (*apply)(WorkingSet &, std::string &shown);
        bool current;
    } cases[] = {
        {"nothing", [](WorkingSet &, std::string &) {}, true},
        {"factor F of a layer",
         [](WorkingSet &ws, std::string &) { ws.Datensatz.Schicht[1].fgesWB.fges = 1.3; }, false},
        {"plant thermal bridge",
         [](WorkingSet &ws, std::string &) { ws.Datensatz.AnlageWB[1].anlageWBWert = 0.5; }, false},
        {"cladding taken over",
         [](WorkingSet &ws, std::string &) { ws.Datenmantel.Strahlungskoeff = 0.3; }, false},
        {"support taken over", [](WorkingSet &ws, std::string &) { ws.Datenstuetze.Zuschlag = 1; },
         false},
        {"a field shown", [](WorkingSet &, std::string &shown) { shown = "Edit14=81"; }, false},
        {"energy carrier of the default values",
         [](WorkingSet &ws, std::string &) { ws.faktorCO2 = 0.2277; }, false},
        {"a new project", [](WorkingSet &ws, std::string &) { ws.resetForNewProject(); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        auto ws = freshWorkingSet();
        std::string shown = "Edit14=80";
        ws->gezeigteEingaben = [&shown] { return shown; };
        ws->Datensatz.Schicht[1].fgesWB.fges = 1;
        ws->faktorCO2 = 0.6122;
        ws->ergebnisseFesthalten();
        ASSERT_TRUE(ws->ergebnisseAktuell());
        c.apply(*ws, shown);
        EXPECT_EQ(ws->ergebnisseAktuell(), c.current);
    }
}

} // namespace
} // namespace quilora
