#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace quilora {

struct WorkingSet;

// What the climate, medium and cladding dialogs reach of the main window: the input fields
// they fill, the working set that keeps the medium kind, and the main window's services.
// The main window fills it; the dialogs never see the main window itself.
struct SourceDialogLink {
    // Climate: ambient temperature, outside humidity, wind speed, designation.
    QLineEdit *Edit15 = nullptr;
    QLineEdit *Edit20 = nullptr;
    QLineEdit *Edit23 = nullptr;
    QLineEdit *Edit61 = nullptr;
    // Medium: temperature, velocity, inner coefficients of the pipe and of the other
    // geometries, heat capacity, density, conductivity, designation.
    QLineEdit *Edit14 = nullptr;
    QLineEdit *Edit22 = nullptr;
    QLineEdit *Edit25 = nullptr;
    QLineEdit *Edit47 = nullptr;
    QLineEdit *Edit26 = nullptr;
    QLineEdit *Edit27 = nullptr;
    QLineEdit *Edit30 = nullptr;
    QLineEdit *Edit60 = nullptr;
    // Cladding: designation and emissivity.
    QLineEdit *Edit59 = nullptr;
    QLineEdit *Edit64 = nullptr;

    WorkingSet *ws = nullptr;

    // Input guidance and input check of the main window.
    std::function<void()> Oberflaechenfuehrung;
    std::function<void()> Eingabepruefung;
    // Shows the database window in selection mode for a category (1 medium, 2 cladding,
    // 3 climate), with the cursor on the entry named `current` where there is one. Empty
    // while the program has no database window: the database buttons are then disabled.
    std::function<void(int category, const QString &current)> openDatabaseSelection;
};

} // namespace quilora
