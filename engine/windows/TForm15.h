#pragma once

#include "MainWindowFields.h"

#include "productdb/windows/SharedLists.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace quilora {

struct WorkingSet;
namespace productdb {
class NameDelegate;
class Row;
class ThermalBridgePanel;
} // namespace productdb

class KindFilter;

// The thermal-bridge catalogue "Datenbank": the database window's thermal-bridge lists,
// narrowed to the kind of bridge the calling dialog takes (WBAuswahlnummer: 0 regular for
// the surcharge dialog, 1 plant for the plant thermal-bridge dialog). It shows the chosen
// entry's values and picture, takes a count (and for a plant bridge the area or length of
// the component) and writes the entry into the record and the calling dialog's list.
class TForm15 : public QWidget {
    Q_OBJECT

public:
    TForm15(WorkingSet &ws, productdb::SharedLists lists, QWidget *parent = nullptr);

    // Shows the catalogue for a kind of thermal bridge, on the first entry of that kind in
    // the current catalogue.
    void openFor(int kind);
    // The area or length field of a plant bridge as the plant dialog presets it.
    void presetAreaOrLength(const QString &text);

    // The entry row shown (nullptr: the list of the kind is empty).
    const productdb::Row *currentEntry() const;

    // "Daten in Berechnung übernehmen".
    void Button17Click();
    // Stores the shown values into the entry's value row; a factory entry is refused with
    // message 13. True when written.
    bool WB2einlesen();
    // A click on a column title sorts the list by that column; the current row stays.
    void DBGrid15TitelClick(int column);
    void DBGrid16TitelClick(int column);
    void DBNavigator1Click(productdb::NavigatorButton button);
    void DBNavigator2Click(productdb::NavigatorButton button);

    // The row (from 0), name, value and count of a regular bridge for the surcharge
    // dialog's lists; the record holds the value already.
    std::function<void(int row, const QString &name, const QString &value, const QString &count)>
        regularRowChosen;
    // The same for a plant bridge and the plant dialog's lists.
    std::function<void(int row, const QString &name, const QString &value, const QString &count)>
        plantRowChosen;
    // The table row of the layer whose regular thermal bridges the catalogue fills: the
    // surcharge dialog's layer; nothing when that layer is no longer shown.
    std::function<std::optional<int>()> regularLayer;
    MainWindowFields mainWindow;

    QTableView *DBGrid15 = nullptr; // catalogues
    QTableView *DBGrid16 = nullptr; // entries of the kind
    QTableView *DBGrid17 = nullptr; // values (hidden)
    productdb::ThermalBridgePanel *panel = nullptr;
    QLineEdit *Edit35 = nullptr; // name
    QLineEdit *Edit3 = nullptr;  // information
    QLineEdit *Edit39 = nullptr; // surcharge of a regular bridge, W/(m·K)
    QLineEdit *Edit1 = nullptr;  // count of a regular bridge
    QLineEdit *Edit36 = nullptr; // value of a plant bridge, W/K
    QLineEdit *Edit2 = nullptr;  // count of a plant bridge
    QLineEdit *Edit4 = nullptr;  // area or length
    QPushButton *Button17 = nullptr;

private:
    void build();
    QWidget *buildLists();
    QWidget *buildCounts();
    // The entry chosen in this window: the database window follows, then the values show.
    void DBGrid16CellClick();
    // The database window moved its entry: this list follows, or, while the window serves
    // a kind, moves both to the first entry of that kind.
    void followDatabaseEntry(const QModelIndex &sourceIndex);
    void moveEntryTo(int row);
    void showEntry();
    // Opens this window's name editor for what the database window's navigator made
    // editable.
    void editNameHere(QTableView *grid);
    void commitNames();

    WorkingSet &ws;
    // The component the window was opened for: its choice goes into no other.
    std::int32_t openedForVariante = -1;
    std::int32_t openedForComponente = -1;
    std::uint32_t openedForProject = 0;
    productdb::SharedLists lists;
    KindFilter *filter = nullptr;
    productdb::NameDelegate *catalogueNames = nullptr;
    productdb::NameDelegate *entryNames = nullptr;
};

} // namespace quilora
