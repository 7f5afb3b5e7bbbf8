#pragma once

#include "DetailPanel.h"
#include "productdb/ConductivityFit.h"

#include <array>

class QCheckBox;
class QPlainTextEdit;
class QVBoxLayout;

namespace quilora::productdb {

// The material panel `Panel1`: temperature limits, diffusion values, application, the
// conductivity function with its support points and coefficients, and the product notes.
class MaterialPanel final : public DetailPanel {
public:
    // Lines of the memo that are stored (Memo1..Memo6).
    static constexpr int storedMemoLines = 6;

    explicit MaterialPanel(QWidget *parent = nullptr);

    // Setting CheckBox4 here enables and disables the fields as its switch does, but keeps
    // the values just filled.
    void showValues(const std::optional<Row> &valueRow) override;
    // Every panelled column but K1..K4, which the fit gives. Funktion must be 0, 1 or 2;
    // with direct input the coefficient fields must hold numbers too.
    PanelValues readValues() const override;
    void setValuesEditable(bool editable) override;

    // What the conductivity fit reads from the fields; the fields have passed readValues.
    FitInput fitInput() const;
    // Shows what the fit stored: the coefficient fields as it wrote them, the support-point
    // fields emptied with direct input.
    void showFit(const FitOutcome &outcome);

    // The direct-input switch: ticked, the coefficient fields open and the support-point
    // fields are emptied and closed; not ticked, the other way round. Both empty the
    // coefficient fields.
    void CheckBox4Click();

    // Puts the conductivity preview below the notes; the panel owns it and deletes one put
    // there before.
    void setPreview(QWidget *preview);

    QLineEdit *Edit20 = nullptr;    // the material's name (hidden)
    QLineEdit *Edit2 = nullptr;     // maxtempinnen
    QLineEdit *Edit3 = nullptr;     // maxtempaussen
    QLineEdit *Edit4 = nullptr;     // sd
    QLineEdit *Edit5 = nullptr;     // mue
    QLineEdit *Edit19 = nullptr;    // dinnen
    QCheckBox *CheckBox1 = nullptr; // Rohrgeometrie
    QCheckBox *CheckBox2 = nullptr; // Wandgeometrie
    QCheckBox *CheckBox3 = nullptr; // Hersteller, shown only
    QLineEdit *Edit6 = nullptr;     // Funktion
    // Support points: Mitteltemp1..4 in Edit7, Edit9, Edit11, Edit13, Wltf1..4 in Edit8,
    // Edit10, Edit12, Edit14.
    std::array<QLineEdit *, 4> supportTemperatures{};
    std::array<QLineEdit *, 4> supportConductivities{};
    std::array<QLineEdit *, 4> coefficientFields{}; // Edit15..Edit18: K1..K4
    QPlainTextEdit *Memo1 = nullptr;
    QCheckBox *CheckBox4 = nullptr; // Direkteingabe

private:
    void enableForDirectInput(bool direct);
    QList<QLineEdit *> supportPointFields() const;

    QVBoxLayout *previewPlace_ = nullptr;
    QWidget *preview_ = nullptr;
};

} // namespace quilora::productdb
