#pragma once

#include "productdb/ConductivityFit.h"
#include "productdb/Row.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace quilora::productdb {

class CladdingPanel;
class ClimatePanel;
class DetailPanel;
class MaterialPanel;
class MediumPanel;
class ThermalBridgePanel;

enum class WriteStatus {
    Written,       // every value row of the entry holds the panel (one was made if none)
    Protected,     // a factory entry or none: message 13, nothing written
    RefusedNumber, // a field holds no number (or Funktion is not 0, 1, 2): nothing written
    FitRefused,    // the conductivity fit could not run: nothing written, see notices
    Failed,        // the database refused: its error was shown, nothing written
};

struct PanelWriteResult {
    WriteStatus status = WriteStatus::Written;
    // Notices for the main window's notice line, in order, each replacing the one before.
    std::vector<Notice> notices{};
    QString error{}; // the database's error text when Failed
};

// The writers run when the user posts an entry. `entry` is the selected row of the
// category's entry list (none counts as a factory entry). Each writer shows its boxes
// itself: message 13 in a confirmation box for a factory entry, whose answer changes
// nothing; message 398 naming a field that holds no number, which gets the focus; a
// database error. It stores the panel into every value row of the entry as one
// transaction, making the row when the entry has none. Columns without a field keep their
// values. After a write the number fields show the decimal comma; a refused write leaves
// the fields as typed.

// Materials: runs the conductivity fit on the typed function and support points and stores
// the coefficients it gives; when the fit cannot run, nothing is stored and its notice is
// returned. With direct input the support points are stored as the emptied fields show
// them (0), apart from Wltf1 of a constant, which takes K1.
PanelWriteResult Produktwertedaemmstoffeinlesen(MaterialPanel &panel, QSqlDatabase db,
                                                const std::optional<Row> &entry);
PanelWriteResult Produktwertemedieneinlesen(MediumPanel &panel, QSqlDatabase db,
                                            const std::optional<Row> &entry);
PanelWriteResult Produktwertemanteleinlesen(CladdingPanel &panel, QSqlDatabase db,
                                            const std::optional<Row> &entry);
PanelWriteResult Klimadateneinlesen(ClimatePanel &panel, QSqlDatabase db,
                                    const std::optional<Row> &entry);
// Thermal bridges: Auswahl of the value rows and of the entry's name rows in every data set
// becomes the selected kind; with no kind selected both take the stored value row's.
PanelWriteResult WBeinlesen(ThermalBridgePanel &panel, QSqlDatabase db,
                            const std::optional<Row> &entry);

// The writer of the panel's kind, for a window that holds its panels by kind.
PanelWriteResult writeDetailPanel(DetailPanel &panel, QSqlDatabase db,
                                  const std::optional<Row> &entry);

} // namespace quilora::productdb
