#pragma once

class QWidget;
class QColor;

namespace quilora {

// The grey of an inactive input field ($808080).
QColor inactiveInputColour();

// The window colour of an active input field: the application palette's base colour.
QColor windowColour();

// Makes an input field active (window colour, enabled) or inactive (grey, disabled).
// Fields that keep the window colour at all times change only their enabled state and do
// not go through here.
void setInputActive(QWidget &field, bool active);

// Gives a field the window colour and leaves its enabled state alone: for fields whose
// enabled state another window or rule owns.
void giveWindowColour(QWidget &field);

// Whether a field is active: its colour is the window colour, whatever its enabled state.
bool isInputActive(const QWidget &field);

} // namespace quilora
