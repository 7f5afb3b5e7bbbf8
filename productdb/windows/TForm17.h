#pragma once

#include "SourceDialog.h"

#include <cstdint>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quilora {

// The medium dialog "Medium": an industrial medium from the database, liquid, gaseous or
// with a freely given inner coefficient (panel "Industrie"), or water and air of building
// services with their properties computed at the dialog's temperature (panel "TGA").
class TForm17 : public SourceDialog {
    Q_OBJECT

public:
    explicit TForm17(SourceDialogLink link);

    // The medium kinds the dialog sets in the working set and the record.
    static constexpr std::int32_t liquid = 1;
    static constexpr std::int32_t gaseous = 2;
    static constexpr std::int32_t givenInnerCoefficient = 3;

    // Database: the medium comes from the database window.
    void BitBtn1Click();
    // Liquid, gaseous, free inner coefficient.
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // Water and air at the temperature of Edit1; outside their ranges a notice and nothing
    // changes.
    void BitBtn5Click();
    void BitBtn7Click();

    QGroupBox *Panel1 = nullptr; // "Industrie"
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLineEdit *Edit3 = nullptr; // designation
    QLineEdit *Edit4 = nullptr; // inner coefficient hi, W/(m²K)
    QPushButton *BitBtn4 = nullptr;
    QLineEdit *Edit14 = nullptr; // medium temperature, °C

    QGroupBox *Panel2 = nullptr; // "TGA"
    QPushButton *BitBtn5 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QLineEdit *Edit1 = nullptr; // temperature of water or air, °C
    QLineEdit *Edit2 = nullptr; // air velocity, m/s

private:
    void buildIndustry();
    void buildHvac();
    // Liquid (1) or gaseous (2) medium named by a message.
    void takeFlowingMedium(int designationMessage, std::int32_t medium);
    void setMedium(std::int32_t medium);
    // Water or air of building services at the dialog's temperature.
    struct HvacMedium;
    void takeHvacMedium(const HvacMedium &hvac);
};

} // namespace quilora
