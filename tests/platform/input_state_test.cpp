#include "platform/InputState.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

namespace quilora {
namespace {

QColor shownColour(const QLineEdit &field)
{
    const QPalette::ColorGroup group = field.isEnabled() ? QPalette::Active : QPalette::Disabled;
    return field.palette().color(group, QPalette::Base);
}

TEST(InputState, InactiveFieldsAreGreyAndDisabledActiveOnesWindowColouredAndEnabled)
{
    QLineEdit field;
    EXPECT_TRUE(isInputActive(field)); // a new field has the window colour

    setInputActive(field, false);
    EXPECT_FALSE(isInputActive(field));
    EXPECT_FALSE(field.isEnabled());
    EXPECT_EQ(shownColour(field), QColor(0x80, 0x80, 0x80));

    setInputActive(field, true);
    EXPECT_TRUE(isInputActive(field));
    EXPECT_TRUE(field.isEnabled());
    EXPECT_EQ(shownColour(field), windowColour());
}

TEST(InputState, SelectionListsShowTheGreyOnTheirFaceToo)
{
    QComboBox list;
    setInputActive(list, false);
    EXPECT_FALSE(isInputActive(list));
    EXPECT_EQ(list.palette().color(QPalette::Disabled, QPalette::Button), QColor(0x80, 0x80, 0x80));
    setInputActive(list, true);
    EXPECT_TRUE(isInputActive(list));
    EXPECT_EQ(list.palette().color(QPalette::Active, QPalette::Button),
              QApplication::palette().color(QPalette::Active, QPalette::Button));
}

TEST(InputState, ColourAndEnabledAreSeparateStates)
{
    // The temperature fields keep the window colour and change only their enabled state;
    // they stay active for the store.
    QLineEdit temperature;
    temperature.setEnabled(false);
    EXPECT_TRUE(isInputActive(temperature));

    // A grey field that something else enabled stays inactive.
    QLineEdit grey;
    setInputActive(grey, false);
    grey.setEnabled(true);
    EXPECT_FALSE(isInputActive(grey));

    // Giving the window colour back leaves the enabled state to its owner.
    setInputActive(grey, false);
    giveWindowColour(grey);
    EXPECT_TRUE(isInputActive(grey));
    EXPECT_FALSE(grey.isEnabled());
}

} // namespace
} // namespace quilora
