#pragma once

#include "productdb/DatabaseStartup.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QListWidget;

namespace quilora {

struct SourceDialogLink;
struct WorkingSet;
class TForm1;
class TForm8;
class TForm9;
class TForm10;
class TForm13;
class TForm14;
class TForm15;
class TForm20;
namespace productdb {
class SelectionTransfers;
class TForm7;
} // namespace productdb

// The windows of the main program besides the main window, created once at start-up in a
// fixed order (the product database before the thermal-bridge catalogue, whose lists follow
// the database's) and kept hidden until a command shows them. The main window gets the
// ones it writes into. The product database is opened where its window is created, from
// the places given; without places (tests that need no products) it stays closed silently.
class ProgramWindows {
public:
    ProgramWindows(WorkingSet &ws, TForm1 &form1,
                   const std::optional<productdb::DatabasePlaces> &productPlaces = std::nullopt);
    ~ProgramWindows();

    // The window of that product name ("Form7", "AusgabeForm", ...), or nullptr.
    QWidget *window(const QString &name) const;
    const QList<QWidget *> &inCreationOrder() const { return windows; }

    productdb::TForm7 *form7() const { return Form7; }
    // Selection mode of the database window and its transfers into the main window.
    productdb::SelectionTransfers *selectionTransfers() const { return transfers.get(); }
    TForm8 *form8() const { return Form8; }
    TForm9 *form9() const { return Form9; }
    TForm10 *form10() const { return Form10; }
    TForm13 *form13() const { return Form13; }
    TForm14 *form14() const { return Form14; }
    TForm15 *form15() const { return Form15; }
    TForm20 *form20() const { return Form20; }

    // The program's one product database connection; the product features are on only
    // while it is open.
    productdb::ProductDatabase &productDatabase() const { return *database; }

private:
    // The database window with its transfers, connected to the main window's openers.
    productdb::TForm7 *makeForm7(TForm1 &form1);
    // The thermal-bridge catalogue over the database window's lists, writing into the plant
    // thermal-bridge dialog and the main window.
    TForm15 *makeForm15(WorkingSet &ws, TForm1 &form1);
    // The F and surcharge windows: filled and shown by the layer table and the database
    // window's "Faktor F" and "Summe Zuschlagswerte", writing back into both.
    void connectCorrectionWindows(TForm1 &form1);
    // Opens a correction window for the layer whose material the database window chooses;
    // it is filled again when it works on another layer.
    template <class Window> void openForMaterialLayer(Window *window);
    // A correction taken over for the layer in table row `row`: into that row of the layer
    // table's list and, while the database window chooses that layer's material, into its
    // field `fieldName`.
    void showCorrection(QListWidget *list, const char *fieldName, int row, const QString &text);
    // The source dialogs' link, with the database selection while the database is open.
    SourceDialogLink sourceLink(TForm1 &form1) const;

    std::unique_ptr<productdb::ProductDatabase> database;
    QList<QWidget *> windows;
    std::unique_ptr<productdb::SelectionTransfers> transfers;
    productdb::TForm7 *Form7 = nullptr;
    TForm8 *Form8 = nullptr;
    TForm9 *Form9 = nullptr;
    TForm10 *Form10 = nullptr;
    TForm13 *Form13 = nullptr;
    TForm14 *Form14 = nullptr;
    TForm15 *Form15 = nullptr;
    TForm20 *Form20 = nullptr;
};

} // namespace quilora
