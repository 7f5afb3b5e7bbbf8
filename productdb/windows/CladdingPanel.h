#pragma once

#include "DetailPanel.h"

namespace quilora::productdb {

// The cladding panel `Panel9`: emissivity and the two radiation constants of a cladding.
class CladdingPanel final : public DetailPanel {
public:
    explicit CladdingPanel(QWidget *parent = nullptr);

    QLineEdit *Edit26 = nullptr; // the cladding's name
    QLineEdit *Edit27 = nullptr; // Emissionsgrad
    QLineEdit *Edit28 = nullptr; // Strahlungskoeffizient CH
    QLineEdit *Edit29 = nullptr; // Strahlungskoeffizient CV
};

} // namespace quilora::productdb
