#include "productdb/NameOrder.h"

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

TEST(NameOrder, FoldsCaseUmlautsAccentsAndSharpS)
{
    struct Case {
        const char *a;
        const char *b;
        int order;
    };
    const Case cases[] = {
        {"Äpfel", "Birne", -1},
        {"Apfel", "Äpfel", -1},
        {"bär", "Bern", -1},
        {"Öl", "Pfeffer", -1},
        {"Übel", "Uhr", -1},
        {"Müller", "Mueller", 1},
        {"Straße", "Strasse", 1},
        {"Straße", "Strasze", -1},
        {"élan", "Emil", -1},
        {"Ñandu", "Nudel", -1},
        {"abc", "ABC", 1},
        {"Rohr", "Rohrschale", -1},
        {"", "a", -1},
        {"gleich", "gleich", 0},
    };
    for (const Case &c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(signOf(compareNames(a, b)), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(signOf(compareNames(b, a)), -c.order) << c.b << " / " << c.a;
    }
}

} // namespace
} // namespace quilora::productdb
