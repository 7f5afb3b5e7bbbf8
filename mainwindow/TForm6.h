#pragma once

#include "TDatensatzStart.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quilora {

struct WorkingSet;
class RadioGroup;
class TForm1;

// The default-values dialog "Standardwerte": the project header, operating hours, energy
// price and carrier, heating plant, currency, pipe-dimension mode and company logo that the
// user sets once for all projects. It keeps them in the options file and writes them into
// the main window only when the user takes them over. Not modal, above the other windows.
class TForm6 : public QWidget {
    Q_OBJECT

public:
    TForm6(WorkingSet &ws, TForm1 &form1, QWidget *parent = nullptr);

    // Shows the dialog with the main window's operating hours, energy price and efficiency,
    // where the main window has them, the program's currency and the stored logo.
    void showFromMainWindow();

    // "Standardwerte übernehmen": the dialog's values into the record, the main window and
    // the working set; then the options file is written.
    void Button1Click();
    // "Standardwerte einlesen": the logo, when there is one, and the options file into the
    // dialog. A missing options file is created from the record in memory.
    void Button2Click();
    // "Neues Logo": a bitmap or JPEG picture chosen by the user becomes the logo.
    void Button3Click();
    // "Abbrechen".
    void Button5Click();

    // Operating time: sets the hours of a listed heating period; a free entry lets the user
    // type them.
    void ComboBox1Change();
    // Energy carrier: sets faktor and the working set's faktorCO2.
    void ComboBox2Change();
    // Plant or floor area changed: the expenditure factor egwert, shown here and in the
    // main window.
    void ComboBox3Change();
    // Currency: the settings' currency and every label that shows it.
    void ComboBox4Change();
    // Pipe-dimension mode: diameter in mm, or a nominal size of the copper or steel series.
    void RadioGroup1Click();

    // The record of the options file as last read or taken over.
    TDatensatzStart Startwertvar = neuerDatensatzStart();
    // Amount of the chosen energy carrier per kWh.
    double faktor = 1;

    QLineEdit *Edit1 = nullptr;  // object
    QLineEdit *Edit2 = nullptr;  // order number
    QLineEdit *Edit4 = nullptr;  // engineer
    QLineEdit *Edit7 = nullptr;  // company
    QLineEdit *Edit6 = nullptr;  // contact
    QLineEdit *Edit5 = nullptr;  // street
    QLineEdit *Edit8 = nullptr;  // postcode and town
    QLineEdit *Edit3 = nullptr;  // telephone
    QLineEdit *Edit36 = nullptr; // fax
    QLineEdit *Edit40 = nullptr; // e-mail
    QLineEdit *Edit9 = nullptr;  // country
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit54 = nullptr; // hours per year
    QLineEdit *Edit56 = nullptr; // energy price per kWh
    QLabel *Label10 = nullptr;   // currency of the price
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QLineEdit *Edit11 = nullptr; // floor area, m²
    QLineEdit *Edit10 = nullptr; // plant expenditure factor
    QComboBox *ComboBox4 = nullptr;
    QLabel *Label12 = nullptr; // currency in use
    RadioGroup *RadioGroup1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button5 = nullptr;

private:
    QWidget *buildHeader();
    QWidget *buildEnergy();
    QWidget *buildPlant();
    QWidget *buildLogo();
    // Shows the logo file, or the size it should have when there is none.
    void showLogo();
    // The record's values in the dialog; the logo file is read when there is one.
    void Startwerteeinlesen();
    // The dialog's numeric fields show a decimal comma.
    void Punkt_Komma();
    void showCurrency(const QString &code);
    // Takes the project header into the options, the project and the main window; whether
    // that changed what the main window showed.
    bool takeOverHeader();

    WorkingSet &ws;
    TForm1 &form1;
};

} // namespace quilora
