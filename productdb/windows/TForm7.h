#pragma once

#include "DetailPanel.h"
#include "ProductList.h"
#include "SharedLists.h"

#include "productdb/ConductivityFit.h"
#include "productdb/Kinds.h"
#include "productdb/ProductChanges.h"
#include "productdb/ProductLists.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quilora::productdb {
class ConductivityPreview;
}

namespace quilora::productdb {

// The database window "Datenbank": for each of five categories the catalogues, the entries
// of the selected catalogue and the values of the selected entry, the user's own records
// beside the protected factory records. Created once with the program's connection and
// then shown and hidden; the current category, rows and sort orders survive hiding.
//
// Lists move together: choosing a catalogue narrows the entries to its members in the
// current data set (`VersionSprache.Spracheeinstellung`), choosing an entry shows its value
// rows and, for materials, its thicknesses. The models and their selections are shared
// with other windows that show the same lists; moving there moves here.
class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QSqlDatabase db, QWidget *parent = nullptr);
    ~TForm7() override;

    // Reads every list again in the current data set, as after a change of the country
    // data set; each category's first catalogue becomes current.
    void readLists();

    // --- categories
    Kind category() const;
    // Makes `kind` current as an opener does: the selector changes and its panels show.
    void setCategory(Kind kind);
    void RadioGroup1Click();
    // A category button: stores what is being typed, switches, and re-reads the catalogue.
    void categoryButtonClick(Kind kind);

    // --- the row chain, as a click on a row runs it
    void catalogueCellClick(Kind kind);
    void entryCellClick(Kind kind);
    void DBGrid2CellClick() { catalogueCellClick(Kind::Materials); }

    // --- navigators
    void catalogueNavigatorClick(Kind kind, NavigatorButton button);
    void entryNavigatorClick(Kind kind, NavigatorButton button);
    void thicknessNavigatorClick(NavigatorButton button);

    // Asks for the chart window of the selected material (a click on the preview chart).
    void Button1Click();

    // "Schließen": hides the window, stores what is being typed, leaves selection mode.
    void Button2Click();

    // --- selection mode: one category, fixed; the category buttons hidden; the category's
    // transfer button shown (for materials also Panel12 and RadioGroup4). Button2Click and
    // leaveSelectionMode undo it.
    void enterSelectionMode(Kind kind);
    void leaveSelectionMode();
    bool inSelectionMode() const;
    // The transfer button of a category ("Daten in Berechnung übernehmen"); nullptr for
    // thermal bridges.
    QPushButton *transferButton(Kind kind) const;
    // "Lage des Materials": the chosen item (-1 none), and the item an opener presets with
    // whether the user may change it (-1 keeps the item).
    int positionItem() const;
    void presetPosition(int item, bool enabled);

    // --- shared lists
    ProductListModel *catalogueModel(Kind kind) const { return lists(kind).catalogues.model; }
    ProductListModel *entryModel(Kind kind) const { return lists(kind).entries.model; }
    ProductListModel *valueModel(Kind kind) const { return lists(kind).values.model; }
    ProductListModel *thicknessModel() const { return thicknesses_.model; }
    QItemSelectionModel *catalogueSelection(Kind kind) const;
    QItemSelectionModel *entrySelection(Kind kind) const;
    const Row *currentCatalogue(Kind kind) const { return lists(kind).catalogues.current(); }
    const Row *currentEntry(Kind kind) const { return lists(kind).entries.current(); }
    const Row *currentThickness() const { return thicknesses_.current(); }

    // A category's lists for a second window that shows and moves them too.
    SharedLists sharedLists(Kind kind);

    // The detail panel of a category (Panel1, Panel8, Panel9, Panel11, Panel13).
    DetailPanel *detailPanel(Kind kind) const { return lists(kind).detailPanel; }
    // The picture of the thermal bridge shown last: new thermal bridges start with it.
    const QByteArray &templatePicture() const { return templatePicture_; }

signals:
    // After the row chain ran for a new catalogue or entry (0: the list has none).
    void catalogueChosen(quilora::productdb::Kind kind, int katalogId);
    void entryChosen(quilora::productdb::Kind kind, int produktId);
    // Notices of the material writer's conductivity fit for the main window's notice line,
    // in order, each replacing the one before.
    void fitNotices(const std::vector<quilora::Notice> &notices);
    // The chart window is to show a material: its value rows in table order.
    void chartRequested(const QList<quilora::productdb::Row> &valueRows);
    // "Faktor F" and "Summe Zuschlagswerte" of selection mode: the layer's F window and
    // surcharge window are to open.
    void factorWindowRequested();
    void surchargeWindowRequested();

private:
    struct CategoryLists {
        ProductList catalogues;
        ProductList entries;
        ProductList values; // hidden
        QWidget *listPanel = nullptr;
        DetailPanel *detailPanel = nullptr;
        QToolButton *button = nullptr;
        QLabel *label = nullptr;
        QPushButton *transfer = nullptr;
    };

    const CategoryLists &lists(Kind kind) const { return categories_[static_cast<int>(kind)]; }
    CategoryLists &lists(Kind kind) { return categories_[static_cast<int>(kind)]; }

    QWidget *buildCategoryBar();
    void buildCategory(Kind kind, QWidget *listArea, QWidget *detailArea);
    QWidget *buildSelectionControls();
    void connectList(Kind kind);

    // Navigator actions.
    // What a navigator's buttons do for one list; moves are the same for every list.
    struct ListActions {
        void (TForm7::*rowHandler)(Kind); // nullptr: the list has none
        void (TForm7::*insert)(Kind);
        void (TForm7::*remove)(Kind);
        void (TForm7::*edit)(Kind);
        void (TForm7::*post)(Kind);
    };
    void navigate(const ProductList &list, Kind kind, NavigatorButton button,
                  const ListActions &actions);
    void insertCatalogue(Kind kind);
    void deleteCatalogue(Kind kind);
    void editCatalogue(Kind kind);
    void postCatalogue(Kind kind);
    void insertEntry(Kind kind);
    void deleteEntry(Kind kind);
    void editEntry(Kind kind);
    void postEntry(Kind kind);
    void insertThickness(Kind);
    void deleteThickness(Kind);
    void editThickness(Kind);
    void postThickness(Kind);
    // Shows the category's entries again and makes the entry `produktId` current.
    void showEntry(Kind kind, int katalogId, int produktId);

    // What the user typed into a name column.
    bool storeCatalogueName(Kind kind, const Row &catalogue, const QString &name);
    bool storeEntryName(Kind kind, const Row &entry, const QString &name);
    bool storeThickness(const Row &thickness, const QString &text);

    void thicknessCellClick();
    void postPending();
    // Kind of medium or thermal bridge as the panel shows it, for a new record.
    int shownAuswahl(Kind kind) const;
    int katalogIdOfCurrent(Kind kind) const;

    QSqlDatabase db_;
    ProductLists reader_;
    ProductChanges changes_;
    std::array<CategoryLists, 5> categories_;
    ProductList thicknesses_;
    QByteArray templatePicture_;
    ConductivityPreview *preview_ = nullptr;

    QGroupBox *radioGroup1_ = nullptr;
    QButtonGroup *categoryItems_ = nullptr;
    QWidget *panel12_ = nullptr;
    QGroupBox *radioGroup4_ = nullptr;
    QButtonGroup *positionItems_ = nullptr;
};

} // namespace quilora::productdb
