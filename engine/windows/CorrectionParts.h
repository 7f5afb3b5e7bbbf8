#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quilora {

struct Daemmstoff;
struct WorkingSet;

// What the two correction windows of a layer (factor F and surcharge Δλ) share: the layer
// they work on, the reading of their fields, their notices and their controls.

// Message numbers of the thermal-bridge lists of the surcharge and plant dialogs: "too many
// thermal bridges", the name of a row still waiting for its bridge, and the names of the
// count and value fields in notices.
inline constexpr int zuVieleWaermebruecken = 107;
inline constexpr int keineWaermebruecke = 109;
inline constexpr int nameAnzahl = 356;
inline constexpr int nameWert = 357;

// The layer a correction window works on: a row of the layer table of the component that
// was current when the window was filled, and the number of layers then. A layer added or
// removed meanwhile moves the layers behind it to other rows, so the row no longer names
// the layer the window was filled for.
struct WindowLayer {
    std::int32_t Variante = -1;
    std::int32_t Componente = -1;
    int row = 0;
    std::int32_t layers = -1;
    std::uint32_t project = 0;
};
WindowLayer windowLayer(const WorkingSet &ws, int row);

// The component record's copy of the layer; nullptr when its component is no longer the
// current one (another was chosen or another project opened meanwhile), has no such layer,
// or has gained or lost a layer since.
const Daemmstoff *recordLayer(const WorkingSet &ws, const WindowLayer &layer);
// Runs `change` on both copies of the layer, the component record's and the calculation
// inputs', and counts a change of the project; nothing happens without the layer.
bool changeLayer(WorkingSet &ws, const WindowLayer &layer,
                 const std::function<void(Daemmstoff &)> &change);

// A number typed into a field, with a decimal comma or point; an empty field reads as
// `empty`. Nothing when the text is not a number.
std::optional<double> typedNumber(const QLineEdit &field, double empty);

// A number as the windows show it: `decimals` digits and a decimal comma; with `exact`,
// more digits where the value needs them to read back unchanged.
QString shownNumber(double value, int decimals, bool exact = false);

// The refusal of a field that holds no acceptable value: "Not a valid number in the
// field: " and the field's name from message `nameMessage`, without its colon.
std::string refusalText(int nameMessage);
// The same for a field named by `name`, such as its caption in the window.
std::string refusalText(std::string name);

// Shows a notice in the window's notice line and hands it to the main window's notice
// line (`Schichterror`, when set); an empty text empties the window's line only.
void showNotice(QLabel &line, const std::function<void(const std::string &)> &Schichterror,
                const std::string &text);

// Controls of the correction windows, named as the product names them.
QLineEdit *makeEdit(QWidget *parent, const char *name, const char *text);
QLabel *makeNoticeLine(QWidget *parent);
// Puts the items of a radio group side by side.
void arrangeInColumns(QGroupBox &group);

} // namespace quilora
