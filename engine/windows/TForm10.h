#pragma once

#include "MainWindowFields.h"

#include <QWidget>

#include <functional>

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quilora {

struct WorkingSet;
class RadioGroup;
class TForm20;

// The plant thermal bridges of the current component ("Wärmebrücke Anlage"): up to nine
// rows of flanges, valves, hangers and catalogue bridges kept in the component record,
// and their sums that raise the component's heat loss.
class TForm10 : public QWidget {
    Q_OBJECT

public:
    explicit TForm10(WorkingSet &ws, QWidget *parent = nullptr);

    // The lists from the record of the current component, and its sums from them.
    void laden();
    void leeren();

    void Button1Click();  // apply: the sums, then close
    void Button2Click();  // cancel
    void Button3Click();  // new row: the kind choice of the component
    void Button4Click();  // take over an equivalent length
    void Button5Click();  // take over a lump-sum hanger or direct factor
    void Button6Click();  // the reference of equivalent lengths
    void Button9Click();  // start a catalogue row
    void Button10Click(); // remove the selected row
    void ListBox3DblClick();
    void RadioGroup5Click();
    void RadioGroup2Click();
    void RadioGroup1Click();
    // A click in one list selects the same row in the other two.
    void selectRow(int row);

    // The row `row` (from 0) as the thermal-bridge catalogue filled its entry: name, value
    // in W/K and count; the sums follow.
    void setCatalogueRow(int row, const QString &name, const QString &value, const QString &count);

    TForm20 *Form20 = nullptr;
    MainWindowFields mainWindow;
    // Opens the thermal-bridge catalogue for plant thermal bridges, its area or length field
    // preset with the text given.
    std::function<void(const QString &areaOrLength)> openCatalogue;

    QListWidget *ListBox3 = nullptr; // names
    QListWidget *ListBox2 = nullptr; // counts
    QListWidget *ListBox1 = nullptr; // values
    RadioGroup *RadioGroup5 = nullptr;
    RadioGroup *RadioGroup2 = nullptr;
    QFrame *Panel2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button6 = nullptr;
    QFrame *Panel3 = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    QLineEdit *Edit21 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button10 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button9 = nullptr;

private:
    bool isPipe() const;
    // The kind "from the catalogue": no input panel, the catalogue opens.
    void catalogueChoice();
    int rows() const;
    // The entry of a new row, or 0 when all rows are taken (the user is told).
    int newEntry();
    void addListRow(const QString &name, const QString &count, const QString &value);
    // What the catalogue's area or length field starts with: the main window's pipe length
    // for a pipe, the duct's length for a duct, its area for the other components.
    QString catalogueAreaOrLength() const;
    void showCatalogue();
    void build();

    WorkingSet &ws;
};

} // namespace quilora
