#include "RecordFixtures.h"
#include "engine/ProjectArray.h"
#include "engine/RecordReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace quilora {
namespace {

using testing::fillPattern;
using testing::sameBytes;

// The reset values, written field by field over a zero record.
std::unique_ptr<TDatensatz> expectedFreeSlot()
{
    auto expected = std::make_unique<TDatensatz>();
    std::memset(expected.get(), 0, sizeof(TDatensatz));
    TDatensatz &e = *expected;
    e.Berechnung = e.Verlegung = e.Medium = -1;
    e.Mantelitem = e.stuetzitem = e.mediumitem = -1;
    e.verlegungitem = e.geometrieitem = e.berechnungsitem = -1;
    for (int k = 1; k <= 13; ++k)
        e.Schicht[k].Fkt = -1;
    for (int i = 1; i <= 10; ++i)
        e.AnlageWB[i].anlagepauschalwahl = -1;
    return expected;
}

std::unique_ptr<TDatensatz> expectedWorkingRecord(std::int32_t berechnungsitem)
{
    auto expected = expectedFreeSlot();
    expected->berechnungsitem = berechnungsitem;
    expected->dRohr = 0.1;
    expected->Laenge = 1.0;
    expected->LaengeW = expected->BreiteW = expected->HoeheW = expected->DurchmesserW = 1.0;
    return expected;
}

TEST(RecordReset, FreesASlotInEveryByte)
{
    auto record = std::make_unique<TDatensatz>();
    fillPattern(*record, 7);
    resetSlot(*record);

    EXPECT_TRUE(sameBytes(*record, *expectedFreeSlot()));
    EXPECT_EQ(record->dRohr, 0.0);
    EXPECT_EQ(record->Geometrie, 0);
    EXPECT_FALSE(belegt(*record));
}

TEST(RecordReset, GivesTheWorkingRecordTheDefaultsOfAFreshComponent)
{
    for (std::int32_t item : {-1, 0}) {
        auto record = std::make_unique<TDatensatz>();
        fillPattern(*record, 11);
        resetWorkingRecord(*record, item);
        EXPECT_TRUE(sameBytes(*record, *expectedWorkingRecord(item))) << item;
    }
}

TEST(RecordReset, FreesEverySlotOfTheProject)
{
    auto project = testing::patternedProject();
    resetProject(*project);
    const auto free = expectedFreeSlot();
    for (int v = 0; v <= letzteVariante; ++v) {
        for (int c = 0; c <= letzteKomponente; ++c)
            ASSERT_TRUE(sameBytes((*project)[v][c], *free)) << v << "/" << c;
    }
}

// A project array taken fresh from the system holds byte for byte what a reset writes over
// a used one, and an array for an image holds nothing but the zero bytes it was given.
TEST(RecordReset, AFreshProjectArrayEqualsAResetOne)
{
    auto reset = testing::patternedProject();
    resetProject(*reset);
    const ProjectArray fresh = emptyProjectArray();
    EXPECT_EQ(std::memcmp(fresh.get(), reset.get(), sizeof(TDatavariants)), 0);

    const ProjectArray zeroed = zeroedProjectArray();
    const auto *bytes = reinterpret_cast<const unsigned char *>(zeroed.get());
    EXPECT_TRUE(
        std::all_of(bytes, bytes + sizeof(TDatavariants), [](unsigned char b) { return b == 0; }));
}

TEST(ComponentKey, NamesTheSixKindsAndMarksOccupiedSlots)
{
    const char16_t *keys[] = {u"Pipe", u"Wall", u"Duct", u"Cylinder", u"Cube", u"Sphere"};
    auto record = std::make_unique<TDatensatz>();
    resetSlot(*record);
    for (int g = GeoRohr; g <= GeoKugel; ++g) {
        EXPECT_EQ(komponentenSchluessel(g), keys[g - 1]);
        writeText(record->Komponente, komponentenSchluessel(g));
        EXPECT_TRUE(belegt(*record)) << g;
    }
    EXPECT_EQ(komponentenSchluessel(0), u"");
    EXPECT_EQ(komponentenSchluessel(7), u"");
    writeText(record->Komponente, u"Rohr");
    EXPECT_FALSE(belegt(*record));
}

} // namespace
} // namespace quilora
