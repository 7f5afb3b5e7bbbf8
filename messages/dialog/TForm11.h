#pragma once

#include "messages/CountryButtons.h"

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QGridLayout;

namespace quilora {

// The country and language dialog. Each country button fills the settings record, sets the
// run's flags, saves the settings file and closes the window. The handlers are public so
// that they can be driven without showing the window.
class TForm11 : public QDialog {
    Q_OBJECT

public:
    enum class Closing {
        WindowClosed,  // closed without a button
        CountryChosen, // a country button closed it
        Cancelled,     // Cancel: the program is to end after its start-up
    };

    TForm11(TVersionSprache &record, std::filesystem::path dataFolder, QWidget *parent = nullptr);

    void countryButtonClick(const CountryButton &button);
    void Button1Click();
    void CheckBox2Click();
    void ComboBox1Change();

    Closing closing() const { return closing_; }

private:
    void buildCountryButtons(QGridLayout *grid);

    TVersionSprache &record_;
    std::filesystem::path dataFolder_;
    Closing closing_ = Closing::WindowClosed;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QComboBox *ComboBox1;
};

} // namespace quilora
