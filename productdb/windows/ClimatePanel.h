#pragma once

#include "DetailPanel.h"

namespace quilora::productdb {

// The climate panel `Panel11`: temperature, wind and humidity of an outdoor climate.
class ClimatePanel final : public DetailPanel {
public:
    explicit ClimatePanel(QWidget *parent = nullptr);

    QLineEdit *Edit30 = nullptr; // the climate's name
    QLineEdit *Edit31 = nullptr; // Temperatur
    QLineEdit *Edit32 = nullptr; // Wind
    QLineEdit *Edit38 = nullptr; // relFeuchte
};

} // namespace quilora::productdb
