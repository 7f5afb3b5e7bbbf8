#pragma once

#include "CorrectionParts.h"

#include "engine/WorkingSet.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quilora {

namespace productdb {
class PanelRadioGroup;
}

// "Betriebswärmeleitfähigkeit Zuschläge": the regular thermal bridges of one layer (up to
// nine rows of name, count per metre or square metre and single surcharge) and their
// surcharge Δλ = b × Σ (count × value), b from EN ISO 23993 (1) or VDI 2055 (1 ± the
// adjustments of four selectors). The rows, b, the selectors and Δλ are kept in the layer
// (component record and calculation inputs alike). Created once, shown and hidden; stays on
// top, not modal.
class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(WorkingSet &ws, QWidget *parent = nullptr);

    // Fills the window from the layer in table row ws.SPlatz and works on that layer from
    // now on, whichever row is chosen meanwhile; once another component is current, the
    // window hides at its next action and writes nothing. A new layer's surcharge data are reset
    // first; an existing layer shows its rows, b and selectors, under VDI 2055 when its b is not 1.
    void fillForLayer(bool newLayer) { fillForRow(ws.SPlatz, newLayer); }
    // The same for the layer in table row `tableRow`.
    void fillForRow(int tableRow, bool newLayer);
    // The table row of the layer the window works on; -1 once that layer is no longer
    // shown.
    int layerRow() const { return recordLayer(ws, target) ? target.row : -1; }
    // The table row of the layer whose rows the thermal-bridge catalogue fills; nothing once
    // that layer is no longer shown (the window then hides).
    std::optional<int> catalogueLayer();
    void showWindow();

    // "Berechnen": b, the rows and Δλ into the layer; rows 1..n of RegelWB from the list,
    // the entries behind cleared.
    void Button3Click();
    // "Übernehmen": computes, shows Δλ with five decimals and a decimal point, hands it on
    // (surchargeTaken) and hides the window.
    void Button2Click();
    // "Abbrechen": hides the window; what was computed stays.
    void Button1Click();
    // "Direkt": a row from the three entry fields; a count is rounded half to even. A count
    // or value that is no number or below 0 is refused with a notice; a full list with
    // message 107.
    void Button4Click();
    // "Datenbank": a placeholder row that the thermal-bridge catalogue fills (openCatalogue);
    // a full list gives message 107.
    void Button9Click();
    // A click on a name: the catalogue replaces that row.
    void ListBox1Click(int listRow);
    // "Entfernen": the selected row goes from the list and from the layer; nothing without
    // a selected row.
    void Button10Click();
    // Any of the four VDI 2055 selectors: computes.
    void RadioGroup1Click();
    // The rule: VDI 2055 shows its selectors and b, EN ISO 23993 hides them.
    void RadioGroup5Click();

    // The catalogue's choice for row `listRow` of the list: name, single value and count as
    // the lists show them. The catalogue writes the layer's value itself.
    void setCatalogueRow(int listRow, const QString &name, const QString &value,
                         const QString &count);
    // Opens the thermal-bridge catalogue for regular thermal bridges (kind 0); the row to
    // fill is ws.WBPlatz. Unset while the program has no catalogue: "Datenbank" then does
    // nothing.
    std::function<void()> openCatalogue;
    // Δλ of the layer in table row `row` as taken over: the program's window set writes it
    // into the layer table and the database window.
    std::function<void(int row, const QString &text)> surchargeTaken;
    // The main window's notice line.
    std::function<void(const std::string &text)> Schichterror;

    productdb::PanelRadioGroup *RadioGroup5 = nullptr; // rule
    QWidget *Panel1 = nullptr;                         // VDI 2055: selectors and b
    QLineEdit *Edit1 = nullptr;                        // b
    productdb::PanelRadioGroup *RadioGroup1 = nullptr; // mean temperature
    productdb::PanelRadioGroup *RadioGroup2 = nullptr; // geometry
    productdb::PanelRadioGroup *RadioGroup3 = nullptr; // cladding
    productdb::PanelRadioGroup *RadioGroup4 = nullptr; // insulation thickness
    QListWidget *ListBox1 = nullptr;                   // names
    QListWidget *ListBox2 = nullptr;                   // counts
    QListWidget *ListBox3 = nullptr;                   // single values
    QLineEdit *Edit3 = nullptr;                        // direct name
    QLineEdit *Edit4 = nullptr;                        // direct count
    QLineEdit *Edit5 = nullptr;                        // direct single value
    QPushButton *Button4 = nullptr;
    QPushButton *Button9 = nullptr;
    QPushButton *Button10 = nullptr;
    QLineEdit *Edit2 = nullptr; // Δλ
    QPushButton *Button3 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Hinweis = nullptr; // notices of the window

private:
    void build();
    QWidget *buildVdiPanel();
    QWidget *buildRows();
    // The compute step; false without the layer.
    bool compute();
    // A row at the end of the three lists, selected.
    void appendRow(const QString &name, const QString &count, const QString &value);
    int rowCount() const;
    // Selects `listRow` in all three lists.
    void selectRow(int listRow);
    // Message 107 when the list is full; true then.
    bool refuseTenthRow();

    // The layer, while its component is the current one; otherwise nullptr, and the window
    // hides, since its values belong to a component no longer shown.
    const Daemmstoff *currentLayer();

    WorkingSet &ws;
    WindowLayer target;
};

} // namespace quilora
