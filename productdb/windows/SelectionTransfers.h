#pragma once

#include "TransferLink.h"

#include "productdb/Kinds.h"
#include "productdb/Row.h"

#include <QObject>

#include <optional>

namespace quilora::productdb {

class TForm7;

// Selection mode of the database window: opened on one category, its transfer button
// carries the current entry into the component and the main window ("Daten in Berechnung
// übernehmen"). Leaving the mode is one step, whatever ends it (a transfer, a refused
// transfer, "Schließen" or closing the window): the window hides, its transfer controls
// hide, the main window is refreshed and calculated, and a new layer that got no material
// is withdrawn. Values come from the stored rows of the current entry; with no current
// entry a transfer button does nothing.
class SelectionTransfers : public QObject {
    Q_OBJECT
public:
    SelectionTransfers(TForm7 &form7, TransferLink link, QObject *parent = nullptr);

    // The material of layer ws.SPlatz + 1 (nothing opens without such a layer): a new layer
    // takes its class from "Lage des Materials"; an existing one keeps its class, shown and
    // fixed.
    void openForMaterial(bool newLayer);
    // A medium (1), cladding (2) or climate (3); the entry named `current` becomes current
    // when the list shows it.
    void openForSource(int category, const QString &current);
    // The window for browsing, without selection mode.
    void openForBrowsing();
    // The table row of the layer whose material is being chosen; nothing while the window
    // selects no material.
    std::optional<int> materialRow() const;

    void Button13Click(); // material
    void Button11Click(); // medium
    void Button10Click(); // cladding
    void Button12Click(); // climate

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(Kind kind);
    // The one way out of selection mode; `notice` is shown after the refresh.
    void leave(bool taken, int notice = 0);
    void showWindow();
    // Shows a correction of the layer in a field of Panel12.
    void showCorrection(const char *fieldName, double value, int decimals);
    // Makes the entry of that name current when the entry list shows it.
    void moveToEntry(Kind kind, const QString &name);
    // The current entry of the category being selected and its value row; nothing when
    // the window selects another category or the entry has no values.
    struct Chosen {
        const Row *entry;
        const Row *values;
    };
    std::optional<Chosen> chosen(Kind kind) const;

    TForm7 &form7;
    TransferLink link;
    std::optional<Kind> selecting;
    bool newLayer = false;
    int layerRow = 0; // the layer table row whose material is being chosen
};

} // namespace quilora::productdb
