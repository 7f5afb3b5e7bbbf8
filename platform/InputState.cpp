#include "InputState.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace quilora {

QColor inactiveInputColour()
{
    return QColor(0x80, 0x80, 0x80);
}

QColor windowColour()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
}

namespace {

void setColour(QWidget &field, bool window)
{
    QPalette palette = field.palette();
    // All colour groups, so that a disabled field shows the same colour it is read by.
    palette.setColor(QPalette::Base, window ? windowColour() : inactiveInputColour());
    // A selection list without an edit line draws its face in the button colour.
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Button, window ? face : inactiveInputColour());
    field.setPalette(palette);
}

} // namespace

void setInputActive(QWidget &field, bool active)
{
    setColour(field, active);
    field.setEnabled(active);
}

void giveWindowColour(QWidget &field)
{
    setColour(field, true);
}

bool isInputActive(const QWidget &field)
{
    return field.palette().color(QPalette::Active, QPalette::Base) == windowColour();
}

} // namespace quilora
