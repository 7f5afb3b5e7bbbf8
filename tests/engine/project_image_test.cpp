#include "RecordFixtures.h"
#include "engine/ProjectArray.h"
#include "engine/ProjectImage.h"
#include "engine/RecordReset.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace quilora {
namespace {

using testing::patternedProject;
using testing::sameBytes;

TEST(ProjectImage, HasTheSizeAndRecordOffsetsOfTheFileLayout)
{
    auto project = std::make_unique<TDatavariants>();
    const std::span<const std::byte> image = projectImage(*project);
    EXPECT_EQ(image.size(), 63014072u);

    const auto offsetOf = [&](int v, int c) {
        return reinterpret_cast<const std::byte *>(&(*project)[v][c]) - image.data();
    };
    EXPECT_EQ(offsetOf(0, 0), 0);
    EXPECT_EQ(offsetOf(0, 1), 184792);
    EXPECT_EQ(offsetOf(1, 0), 31 * 184792);
    EXPECT_EQ(offsetOf(10, 30), 62829280);
    EXPECT_EQ(offsetOf(10, 30), (10 * 31 + 30) * 184792);
}

TEST(ProjectImage, RoundTripIsByteIdenticalIncludingPadBytes)
{
    const auto original = patternedProject();
    const std::span<const std::byte> image = projectImage(*original);
    const std::vector<std::byte> saved(image.begin(), image.end());

    auto reopened = std::make_unique<TDatavariants>();
    ASSERT_TRUE(readProjectImage(saved, *reopened));

    const std::span<const std::byte> again = projectImage(*reopened);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), saved.begin(), saved.end()));
}

TEST(ProjectImage, AFreshProjectSurvivesTheRoundTripUnchanged)
{
    auto original = std::make_unique<TDatavariants>();
    resetProject(*original);
    const std::span<const std::byte> image = projectImage(*original);
    const std::vector<std::byte> saved(image.begin(), image.end());

    auto reopened = patternedProject();
    ASSERT_TRUE(readProjectImage(saved, *reopened));
    const std::span<const std::byte> again = projectImage(*reopened);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), saved.begin(), saved.end()));
}

TEST(ProjectImage, AnImageOfAnotherSizeChangesNothing)
{
    auto project = patternedProject();
    const TDatensatz before = (*project)[3][4];
    const std::vector<std::byte> shortImage(projectImageSize - 1, std::byte{0});
    const std::vector<std::byte> longImage(projectImageSize + 1, std::byte{0});

    EXPECT_FALSE(readProjectImage(shortImage, *project));
    EXPECT_FALSE(readProjectImage(longImage, *project));
    EXPECT_FALSE(readProjectImage({}, *project));
    EXPECT_TRUE(sameBytes((*project)[3][4], before));
}

TEST(ProjectImage, CountsAndListPositionsFromAFileAreBroughtIntoRange)
{
    struct Case {
        const char *name;
        void (*damage)(TDatensatz &);
        void (*check)(const TDatensatz &);
    };
    const Case cases[] = {
        {"layer count too large", [](TDatensatz &r) { r.Schichtanzahl = 99; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Schichtanzahl, 13); }},
        {"layer count negative", [](TDatensatz &r) { r.Schichtanzahl = -4; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Schichtanzahl, 0); }},
        {"thickness rows", [](TDatensatz &r) { r.Schicht[13].Dickenanzahl = 5000; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Schicht[13].Dickenanzahl, 20); }},
        {"remark lines", [](TDatensatz &r) { r.Schicht[1].Memolineanzahl = -1; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Schicht[1].Memolineanzahl, 0); }},
        {"geometry code", [](TDatensatz &r) { r.Geometrie = 9; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Geometrie, 0); }},
        {"calculation type", [](TDatensatz &r) { r.Berechnung = 13; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Berechnung, -1); }},
        {"calculation item", [](TDatensatz &r) { r.berechnungsitem = 40; },
         [](const TDatensatz &r) { EXPECT_EQ(r.berechnungsitem, -1); }},
        {"laying item", [](TDatensatz &r) { r.verlegungitem = -7; },
         [](const TDatensatz &r) { EXPECT_EQ(r.verlegungitem, -1); }},
        {"medium case", [](TDatensatz &r) { r.Medium = 4; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Medium, -1); }},
        {"position class", [](TDatensatz &r) { r.LageSchichten[5] = 200; },
         [](const TDatensatz &r) { EXPECT_EQ(r.LageSchichten[5], 0); }},
        {"layer position class", [](TDatensatz &r) { r.Schicht[2].LageSchicht = 4; },
         [](const TDatensatz &r) { EXPECT_EQ(r.Schicht[2].LageSchicht, 0); }},
        {"text without terminator",
         [](TDatensatz &r) { std::fill(std::begin(r.Name.units), std::end(r.Name.units), u'x'); },
         [](const TDatensatz &r) { EXPECT_EQ(readText(r.Name), u""); }},
        {"text of 255 characters",
         [](TDatensatz &r) {
             std::fill(std::begin(r.AnlageWB[10].anlageWBAnhang14Anzahl.units),
                       std::end(r.AnlageWB[10].anlageWBAnhang14Anzahl.units), u'7');
             r.AnlageWB[10].anlageWBAnhang14Anzahl.units[255] = u'\0';
         },
         [](const TDatensatz &r) {
             EXPECT_EQ(readText(r.AnlageWB[10].anlageWBAnhang14Anzahl), u"");
         }},
        {"text of 254 characters stays",
         [](TDatensatz &r) {
             std::fill(std::begin(r.Schicht[13].MemoLine6.units),
                       std::end(r.Schicht[13].MemoLine6.units), u'7');
             r.Schicht[13].MemoLine6.units[254] = u'\0';
         },
         [](const TDatensatz &r) { EXPECT_EQ(readText(r.Schicht[13].MemoLine6).size(), 254u); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto project = patternedProject();
        TDatensatz &slot = (*project)[1][7];
        c.damage(slot);
        const std::span<const std::byte> image = projectImage(*project);
        const std::vector<std::byte> saved(image.begin(), image.end());

        auto reopened = std::make_unique<TDatavariants>();
        ASSERT_TRUE(readProjectImage(saved, *reopened));
        c.check((*reopened)[1][7]);
        EXPECT_TRUE(sameBytes((*reopened)[1][6], (*project)[1][6]));

        // The inspection sees exactly what the repair changes, and where.
        const bool repaired = !sameBytes((*reopened)[1][7], slot);
        EXPECT_EQ(needsSanitizing(*project), repaired);
        EXPECT_EQ(needsSanitizing(*project, 1, 1), repaired);
        EXPECT_FALSE(needsSanitizing(*project, 0, 0));
        EXPECT_FALSE(needsSanitizing(*project, 2, letzteVariante));
    }
}

// Room a project gave back is taken again for the next image, so that unpacking writes into
// pages the program already has; only one such room is kept.
TEST(ProjectImage, RoomGivenBackIsTakenForTheNextImage)
{
    ProjectArray room = projectRoom();
    ProjectArray other = projectRoom();
    const TDatavariants *first = room.get();
    ASSERT_NE(other.get(), first);
    room.reset();
    other.reset();
    EXPECT_EQ(projectRoom().get(), first);
}

// The minor page faults of the whole process so far, those of its ended threads included.
long pageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Room taken ahead of need, with no room kept, has had its pages faulted in by the time it is
// handed out: at least one fault for each huge page it spans. (Whether they are still in
// memory is the system's choice: their pages are lent to it.) With room kept, that room is
// handed out.
TEST(ProjectImage, RoomPreparedAheadHasBeenFaultedInWhenTaken)
{
    // Whatever room earlier tests left is taken, and held, so that none is kept.
    const ProjectArray held = projectRoom();
    const long before = pageFaults();
    prepareProjectRoom();
    ProjectArray prepared = projectRoom();
    constexpr long hugePages = sizeof(TDatavariants) / (std::size_t{2} << 20);
    EXPECT_GE(pageFaults() - before, hugePages);
    const TDatavariants *kept = prepared.get();
    prepared.reset();
    prepareProjectRoom();
    EXPECT_EQ(projectRoom().get(), kept);
}

// Free slots hold "none chosen" (-1) where a code would be out of range: that is no damage,
// so a project the program wrote never waits for a repair.
TEST(ProjectImage, ProjectsOfTheProgramNeedNoRepair)
{
    EXPECT_FALSE(needsSanitizing(*emptyProjectArrayInMemory()));
    EXPECT_FALSE(needsSanitizing(*patternedProject()));
}

} // namespace
} // namespace quilora
