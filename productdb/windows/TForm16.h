#pragma once

#include "SourceDialog.h"

class QLineEdit;
class QPushButton;

namespace quilora {

// The climate dialog "Klima": the outside climate of the current component from the
// database or typed directly.
class TForm16 : public SourceDialog {
    Q_OBJECT

public:
    explicit TForm16(SourceDialogLink link);

    // Database: the climate comes from the database window.
    void BitBtn1Click();
    // "Direkt": designation, wind, ambient temperature and humidity as typed.
    void BitBtn2Click();

    QLineEdit *Edit4 = nullptr; // designation
    QLineEdit *Edit1 = nullptr; // ambient temperature, °C
    QLineEdit *Edit2 = nullptr; // relative humidity outside, %
    QLineEdit *Edit3 = nullptr; // wind, m/s
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};

} // namespace quilora
