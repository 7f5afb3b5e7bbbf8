#include "RecordFixtures.h"
#include "engine/RecordReset.h"
#include "engine/WorkingSet.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

std::unique_ptr<WorkingSet> freshWorkingSet()
{
    return std::make_unique<WorkingSet>();
}

TEST(WorkingSet, StartsWithResetRecordsAndZeroValues)
{
    auto ws = freshWorkingSet();
    EXPECT_EQ(ws->Datensatz.Medium, -1);
    EXPECT_EQ(ws->Datensatz.dRohr, 0.1);
    EXPECT_EQ((*ws->Datavariantsdataset)[10][30].Laenge, 1.0);
    EXPECT_EQ(ws->intern, 0);
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->warncount, 0);
    EXPECT_EQ(ws->Temp[14], 0.0);
    EXPECT_TRUE(ws->Fehlerstring1.empty());
}

TEST(WorkingSet, ResetClearsResultsTextsAndTheWholeProject)
{
    auto ws = freshWorkingSet();
    testing::fillValidPattern((*ws->Datavariantsdataset)[1][3], 5);
    ws->retcode = 12;
    ws->warncount = 4;
    ws->Temp[7] = 55.0;
    ws->Eingabefehler = true;
    ws->ExistDicke[3][0].d = 0.12;
    ws->Hinweis = "alt";
    ws->Fehlerstring2 = "alt";

    ws->resetAll();

    auto fresh = std::make_unique<TDatensatz>();
    resetRecord(*fresh);
    EXPECT_TRUE(testing::sameBytes((*ws->Datavariantsdataset)[1][3], *fresh));
    EXPECT_TRUE(testing::sameBytes(ws->Datensatz, *fresh));
    EXPECT_EQ(ws->retcode, 0);
    EXPECT_EQ(ws->warncount, 0);
    EXPECT_EQ(ws->Temp[7], 0.0);
    EXPECT_FALSE(ws->Eingabefehler);
    EXPECT_EQ(ws->ExistDicke[3][0].d, 0.0);
    EXPECT_TRUE(ws->Hinweis.empty());
    EXPECT_TRUE(ws->Fehlerstring2.empty());
}

TEST(WorkingSet, AddressesTheLastSlotOfTheProject)
{
    auto ws = freshWorkingSet();
    ws->Variante = 10;
    ws->Componente = 30;
    const auto *base = reinterpret_cast<const std::byte *>(ws->Datavariantsdataset.get());
    EXPECT_EQ(reinterpret_cast<const std::byte *>(&ws->aktuellerSlot()) - base, 62829280);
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
// component, or to a component from an older file without limits, must not carry it over.
TEST(WorkingSet, ThicknessLimitsFollowTheirComponent)
{
    auto ws = freshWorkingSet();
    ws->Componente = 0;
    ws->loadCurrent();
    ws->ExistDicke[1][0].d = 0.16;
    ws->ExistDicke[1][0].p1 = 8;
    ws->ExistDicke[2][0].d = 0.08;
    ws->storeCurrent();

    ws->Componente = 1;
    ws->loadCurrent();
    EXPECT_EQ(ws->ExistDicke[1][0].d, 0.0);
    EXPECT_EQ(ws->ExistDicke[2][0].d, 0.0);

    ws->Componente = 0;
    ws->loadCurrent();
    EXPECT_EQ(ws->ExistDicke[1][0].d, 0.16);
    EXPECT_EQ(ws->ExistDicke[1][0].p1, 8.0);
    EXPECT_EQ(ws->ExistDicke[2][0].d, 0.08);
    EXPECT_EQ((*ws->Datavariantsdataset)[0][0].ExistDicke[1][0].d, 0.16);
}

} // namespace
} // namespace quilora
