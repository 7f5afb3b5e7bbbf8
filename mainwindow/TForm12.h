#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quilora {

class TForm1;

// The thickness dialog "Schichtdicke": the thickness of one layer of the main window's
// layer table, typed in mm with a decimal comma or point. Not modal, above the other
// windows.
class TForm12 : public QWidget {
    Q_OBJECT

public:
    explicit TForm12(TForm1 &form1, QWidget *parent = nullptr);

    // Shows the dialog for a row of the layer table: its thickness to edit, its name to read.
    void showForRow(int row);

    // "Verwenden": writes the typed text into the thickness row and calculates. It does
    // nothing when that row is no longer the selected layer of the table (the table was
    // refilled or another row chosen meanwhile), so a thickness never lands on another
    // layer than the one the dialog names.
    void Button1Click();
    // "Abbrechen": hides the dialog.
    void Button2Click();

    QLineEdit *Edit1 = nullptr; // thickness, mm
    QLineEdit *Edit2 = nullptr; // layer name, read-only
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    void showLayerName(const QString &name);

    TForm1 &form1;
    int row = -1;
};

} // namespace quilora
