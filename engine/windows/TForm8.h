#pragma once

#include "CorrectionParts.h"

#include "engine/WorkingSet.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quilora {

namespace productdb {
class PanelRadioGroup;
}

// "Betriebswärmeleitfähigkeit F": the operating-conductivity factor F of one layer, typed
// directly or computed as the product of seven partial factors, kept in the layer's f_ges
// record (in the component record and the calculation inputs alike) so that the window
// shows the choice again. Created once, shown and hidden; stays on top, not modal.
class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(WorkingSet &ws, QWidget *parent = nullptr);

    // Fills the window from the layer in table row ws.SPlatz and works on that layer from
    // now on, whichever row is chosen meanwhile; once another component is current, the
    // window hides at its next action and writes nothing. A new layer shows no mode and no joints
    // item; an existing one shows those it was computed with.
    void fillForLayer(bool newLayer) { fillForRow(ws.SPlatz, newLayer); }
    // The same for the layer in table row `tableRow`.
    void fillForRow(int tableRow, bool newLayer);
    // The table row of the layer the window works on; -1 once that layer is no longer
    // shown.
    int layerRow() const { return recordLayer(ws, target) ? target.row : -1; }
    void showWindow();

    // Mode selector: direct (item 0) enables F only, detailed the seven partial factors.
    void RadioGroup2Click();
    // Joints selector: the joints factor of the item goes into the layer and its field.
    void RadioGroup1Click();
    // "Berechnen": F into the layer. A factor that is no number or not above 0 is refused
    // with a notice and nothing is written; an empty field reads as 1. F below 1 is kept
    // with a notice.
    void Button3Click();
    // "Übernehmen": computes, then hands F on (factorTaken) and hides the window.
    void Button1Click();
    // "Abbrechen": hides the window.
    void Button2Click();

    // F of the layer in table row `row` as taken over, three decimals with a decimal comma:
    // the program's window set writes it into the layer table and the database window.
    std::function<void(int row, const QString &text)> factorTaken;
    // The main window's notice line.
    std::function<void(const std::string &text)> Schichterror;

    productdb::PanelRadioGroup *RadioGroup2 = nullptr; // mode
    productdb::PanelRadioGroup *RadioGroup1 = nullptr; // joints
    QLineEdit *Edit16 = nullptr;                       // F
    QLineEdit *Edit1 = nullptr;                        // non-linear dependence on temperature
    QLineEdit *Edit3 = nullptr;                        // open joints
    QLineEdit *Edit2 = nullptr;                        // convection in vertical insulation
    QLineEdit *Edit4 = nullptr;                        // compression
    QLineEdit *Edit5 = nullptr;                        // moisture
    QLineEdit *Edit6 = nullptr;                        // ageing
    QLineEdit *Edit7 = nullptr;                        // infrared radiation
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Hinweis = nullptr; // notices of the window

private:
    void build();
    // Enables the fields of the mode shown: F in direct mode, the partial factors in
    // detailed mode, none while no mode is chosen.
    void showModeFields();
    // The compute step; false when a field was refused.
    bool compute();

    // The layer, while its component is the current one; otherwise nullptr, and the window
    // hides, since its values belong to a component no longer shown.
    const Daemmstoff *currentLayer();

    WorkingSet &ws;
    WindowLayer target;
};

} // namespace quilora
