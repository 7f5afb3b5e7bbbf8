#pragma once

#include "DetailPanel.h"

#include <QByteArray>

class QLabel;

namespace quilora::productdb {

class PanelRadioGroup;

// The thermal-bridge panel `Panel13`: the kind of thermal bridge, its value and its picture.
class ThermalBridgePanel final : public DetailPanel {
public:
    explicit ThermalBridgePanel(QWidget *parent = nullptr);

    // Also shows the picture of the row's bmp column and keeps the whole column value.
    void showValues(const std::optional<Row> &valueRow) override;
    // Auswahl only when an item of RadioGroup3 is selected.
    PanelValues readValues() const override;
    void showEntryName(const QString &name, const QString &infotext = {}) override;
    void setValuesEditable(bool editable) override;

    // Item 0 makes Edit39 active and Edit36 inactive, item 1 the other way round.
    void RadioGroup3Click();

    // The whole bmp value of the row shown last, header included; empty when none.
    const QByteArray &pictureField() const { return pictureField_; }

    QLineEdit *Edit35 = nullptr; // the thermal bridge's name
    QLineEdit *Edit40 = nullptr; // its info text
    QLineEdit *Edit39 = nullptr; // Zuschlaglambda
    QLineEdit *Edit36 = nullptr; // kWBAWB
    PanelRadioGroup *RadioGroup3 = nullptr;
    QLabel *Image1 = nullptr;

private:
    QByteArray pictureField_;
};

} // namespace quilora::productdb
