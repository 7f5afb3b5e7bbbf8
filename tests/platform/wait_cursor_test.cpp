#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

namespace quilora {
namespace {

// Each step is 's' (set the wait cursor) or 'r' (restore); the expected state follows the
// last step, as one screen cursor with two states would.
TEST(WaitCursor, DoesNotNest)
{
    const struct {
        std::string steps;
        bool waiting;
    } cases[] = {
        {"s", true},  {"sr", false}, {"ssr", false},  {"r", false},
        {"rs", true}, {"srs", true}, {"ssrr", false},
    };
    for (const auto &c : cases) {
        for (char step : c.steps) {
            if (step == 's')
                setWaitCursor();
            else
                restoreCursor();
        }
        EXPECT_EQ(isWaitCursorShown(), c.waiting) << c.steps;
        const QCursor *shown = QGuiApplication::overrideCursor();
        if (c.waiting) {
            ASSERT_NE(shown, nullptr) << c.steps;
            EXPECT_EQ(shown->shape(), Qt::WaitCursor) << c.steps;
        } else {
            EXPECT_EQ(shown, nullptr) << c.steps;
        }
        restoreCursor();
    }
}

} // namespace
} // namespace quilora
