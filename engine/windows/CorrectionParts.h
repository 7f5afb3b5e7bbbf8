#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quilora {

struct Daemmstoff;
struct WorkingSet;

// What the two correction windows of a layer (factor F and surcharge Δλ) share: the layer
// they work on, the reading of their fields, their notices and their controls.

// The layer in table row `row` in both copies, the component record's and the calculation
// inputs'; `change` runs on each. Nothing happens when the component has no such layer.
bool changeLayer(WorkingSet &ws, int row, const std::function<void(Daemmstoff &)> &change);
// The component record's copy of the layer in table row `row`; nullptr without one.
const Daemmstoff *recordLayer(const WorkingSet &ws, int row);

// A number typed into a field, with a decimal comma or point; an empty field reads as
// `empty`. Nothing when the text is not a number.
std::optional<double> typedNumber(const QLineEdit &field, double empty);

// A number as the windows show it: `decimals` digits and a decimal comma; with `exact`,
// more digits where the value needs them to read back unchanged.
QString shownNumber(double value, int decimals, bool exact = false);

// The refusal of a field that holds no acceptable value: "Not a valid number in the
// field: " and the field's name from message `nameMessage`, without its colon.
std::string refusalText(int nameMessage);

// Shows a notice in the window's notice line and hands it to the main window's notice
// line (`Schichterror`, when set); an empty text empties the window's line only.
void showNotice(QLabel &line, const std::function<void(const std::string &)> &Schichterror,
                const std::string &text);

// Controls of the correction windows, named as the product names them.
QLineEdit *makeEdit(QWidget *parent, const char *name, const char *text);
QPushButton *makeButton(QWidget *parent, const char *name, const char *caption);
QLabel *makeNoticeLine(QWidget *parent);

} // namespace quilora
