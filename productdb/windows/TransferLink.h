#pragma once

#include "SourceDialogLink.h"

#include <functional>
#include <string>

class QListWidget;

namespace quilora {

// What the database window's transfers reach of the main window: the fields of the source
// dialogs with the working set, the layer name and thickness lists, and the main window's
// services. The main window's window set fills it; the database window never sees the
// main window itself.
struct TransferLink {
    SourceDialogLink fields;
    QListWidget *ListBox1 = nullptr; // layer names
    QListWidget *ListBox2 = nullptr; // layer thicknesses, mm
    // True when the current calculation type takes the layer thicknesses as inputs.
    std::function<bool()> Dickenanzeige;
    // The notice line and box of the main window, behind "Important: ".
    std::function<void(const std::string &text)> Schichterror;
    // Stores and reloads the component, applies the input guidance and calculates.
    std::function<void()> Button4Click;
    // After a material selection for a new layer ended without a transfer (refused, the
    // window closed, or another selection opened): the layer in that row is withdrawn again.
    std::function<void(int row)> withdrawNewLayer;
};

} // namespace quilora
