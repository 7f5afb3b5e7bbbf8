#pragma once

#include "DetailPanel.h"

namespace quilora::productdb {

class PanelRadioGroup;

// The medium panel `Panel8`: the kind of medium (liquid or gaseous) and its properties.
class MediumPanel final : public DetailPanel {
public:
    explicit MediumPanel(QWidget *parent = nullptr);

    void showValues(const std::optional<Row> &valueRow) override;
    // Auswahl is 0 for item 0 ("flüssiges Medium") and 1 otherwise.
    PanelValues readValues() const override;
    void setValuesEditable(bool editable) override;

    QLineEdit *Edit1 = nullptr;  // the medium's name
    QLineEdit *Edit23 = nullptr; // Rohdichte
    QLineEdit *Edit24 = nullptr; // Waermekapazitaet
    QLineEdit *Edit22 = nullptr; // lambda
    QLineEdit *Edit25 = nullptr; // Temperatur
    QLineEdit *Edit21 = nullptr; // Druck
    PanelRadioGroup *RadioGroup2 = nullptr;
};

} // namespace quilora::productdb
