#pragma once

#include "SourceDialog.h"

class QLineEdit;
class QPushButton;

namespace quilora {

// The cladding dialog "Mantel": the cladding of the current component from the database or
// typed directly.
class TForm18 : public SourceDialog {
    Q_OBJECT

public:
    explicit TForm18(SourceDialogLink link);

    // Database: the cladding comes from the database window, which starts on the entry of
    // the main window's cladding designation.
    void BitBtn1Click();
    // "Direkt": designation and emissivity as typed, with the constant C of the
    // approximation formulas that the emissivity gives.
    void BitBtn2Click();

    QLineEdit *Edit2 = nullptr; // designation
    QLineEdit *Edit1 = nullptr; // emissivity
    QLineEdit *Edit3 = nullptr; // constant C of the typed emissivity, shown only
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;

private:
    void showConstant();
};

} // namespace quilora
