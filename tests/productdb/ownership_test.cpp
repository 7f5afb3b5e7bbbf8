#include "productdb/Ownership.h"

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

TEST(Ownership, KennungClasses)
{
    struct Case {
        int kennung;
        Ownership ownership;
    };
    const Case cases[] = {
        {1001, Ownership::User},     {25000, Ownership::User}, {1000, Ownership::Factory},
        {1, Ownership::Factory},     {0, Ownership::NameOnly}, {-1, Ownership::Factory},
        {-1001, Ownership::Factory},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ownershipOf(c.kennung), c.ownership) << c.kennung;
        EXPECT_EQ(mayChange(c.kennung), c.ownership == Ownership::User) << c.kennung;
    }
}

TEST(Ownership, NamesAreEditableForTheUserAndKennung0OutsideCatalogue0)
{
    struct Case {
        int kennung;
        int katalogId;
        bool editable;
    };
    const Case cases[] = {
        {0, 5, true},    {0, 0, false},    {1000, 5, false},
        {1001, 3, true}, {1001, 0, false}, {-7, 5, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameEditable(c.kennung, c.katalogId), c.editable)
            << c.kennung << " in " << c.katalogId;
    EXPECT_TRUE(thicknessColumnEditable(0));
    EXPECT_TRUE(thicknessColumnEditable(1001));
    EXPECT_FALSE(thicknessColumnEditable(200));
}

} // namespace
} // namespace quilora::productdb
