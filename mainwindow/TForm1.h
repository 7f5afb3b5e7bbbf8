#pragma once

#include "ProgramAddresses.h"

#include "engine/ProjectArray.h"
#include "messages/dialog/Sprache.h"

#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QCloseEvent;
class QScrollArea;
class QStackedLayout;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace quilora {

struct WorkingSet;
class TForm3;
class TForm6;
class TForm10;
class TForm12;
class TForm13;
class TForm14;
class TForm16;
class TForm17;
class TForm18;
class TForm21;
class TEditForm;
struct PictureText;
enum class SketchSize;
struct SourceDialogLink;
struct TransferLink;

// The message that heads one notice in the status line and the notice box.
inline constexpr int noticeHeadingMessage = 467;

// Whether a window opened for a layer works on a layer just added, whose position class is
// still to be chosen, or on one that has its material already.
enum class LayerChoice { NewLayer, ExistingLayer };

// A two-item radio group ("mass flow" / "volume flow") with the item index as its value.
class RadioGroup;

// The main window. Every control that other parts of the program read or write carries
// its product name as member and as objectName, so that code, tests and translated
// layouts address the same control.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(WorkingSet &workingSet, QWidget *parent = nullptr);
    ~TForm1() override;

    // The creation handler: settings and country dialog, message table, translated window
    // layouts, currency, project name and caption, start picture, empty-project look and
    // today's date. The country dialog is shown through showCountryDialog.
    void Button7Click();
    ShowModal showCountryDialog = execModal;
    // Set when the country dialog was cancelled or the update check started a new setup:
    // the program ends once it runs.
    bool endAfterStartup = false;

    // Leaves the start screen for the input screen.
    void Button5Click();

    // Shows a notice, after the notice heading, in the status line and the notice box; an
    // empty text empties the box only. Schichterror is used for notices about layers.
    void Eingabehinweis(const std::string &text);
    void Schichterror(const std::string &text);

    // The look of a project without components: inputs disabled, calculation types hidden.
    void setEmptyProjectLook();

    // Shows a picture of the program folder in a picture field. A missing picture leaves
    // the field empty and is noticed once, so it never stops what is going on.
    void showProgramPicture(QLabel *field, std::string_view file);

    // Caption: message 95 followed by the project name.
    void showProjectName();

    // Decimal comma: the numeric edits show a comma; before their texts are read every ","
    // becomes ".", afterwards every "." becomes ",". Both do nothing while an input error
    // is pending, so that the fields keep what the user typed.
    void Punkt_Komma_Pruefung();
    void Punkt_Komma_retour();

    // Store: reads the active inputs into the working record, derives areas, lengths,
    // diameters and flows, fills the calculation inputs and writes the record into its
    // project slot and the header into slot [0][0].
    void Datensatzablegen();
    // Load: takes the current slot into the working record and fills the window from it.
    void Datensatzeinlesen();

    // Resets: the whole project (window, trees, records, calculation values), the working
    // record and current slot of one component (the project header stays), and the
    // component fields of the window.
    // The project reset; an opened project given takes the place of the free slots.
    void Datensatzloeschen(ProjectArray project = {});
    void DatensatzloeschenKomponente();
    void Variable_Oberflaeche_loeschen();

    // Input guidance: makes exactly the inputs active that the geometry, calculation type,
    // laying and medium kind need, and derives the laying and calculation codes.
    void Oberflaechenfuehrung();
    // Empties the surface-coefficient fields that show what a run computes rather than an
    // input (a coefficient not given, a buried pipe's soil resistance), and shows a liquid's
    // inner coefficient as infinite: until a run, such a field shows nothing of another
    // quantity or of another run.
    void showComputedCoefficientsAsNotYetRun();
    // Page set-up for a pipe, for the wall family and for a duct.
    void Rohr();
    void Wand();
    void Kanal();
    // Refresh: component switch, name, guidance, nominal size, cleared results, calculation.
    void Button4Click();
    // The refresh after a calculation type was chosen in a list or by its button. A type
    // whose run changes inputs (a thickness search, the freezing time) is not calculated
    // then: it waits for the calculate button, so that a type only looked at changes nothing.
    void calculationTypeChosen();
    // Nominal pipe size lookup in the chosen series.
    void Comboboxpruefung();
    // Pipe-dimension mode of the default values: 0 the diameter in mm, 1 a nominal size of
    // the copper series, 2 of the steel series, chosen in ComboBox15.
    void setPipeDimensionMode(int mode);
    void Combobox1Change();
    // Either flow-kind radio group: empties the pipe flow field and re-runs the guidance.
    void RadioGroup2Click();

    // Component switch: stores the window into the current slot, makes the selected node of
    // the active tab current and loads it.
    void Button6Click();
    // The construction sketch of the current component (Datengeometrie, the record's layer
    // classes), `r` the index of the switched-to node: both sketches and the legend on the
    // small one, which the PDF report prints. An arrangement without a drawing shows the
    // empty pictures with a notice and leaves the layer count as it is.
    void Konstruktionsskizze(int r);
    // The empty pictures in the sketch area and the drawing window, without a note.
    void showEmptySketches();
    // The small sketch with its legend and the large sketch of the current component, from
    // which every calculation's pictures start; the PDF report prints the small one. Null
    // until the first component switch or calculation (see ensureSketches).
    QPixmap sketchSmall;
    QPixmap sketchLarge;
    // Until a component switch has drawn its sketches, a calculation's pictures start from
    // the empty ones, read when first needed rather than at the start.
    void ensureSketches();
    // The note that the refresh writes onto the sketch, placed for drawing.
    PictureText sketchNotePicture() const;

    // The project: new component of a type (0 pipe .. 5 sphere), duplicate, delete, copy
    // all or one component into the Alternative, tab change, new project.
    void newComponent(int typeIndex);
    void Button9Click();
    void Button10Click();
    void Button8Click();
    void Button19Click();
    void PageControl1Change();
    void ffnen1Click();

    // A calculation-type button (0 for BitBtn3 .. 11 for BitBtn14): chooses its kind in the
    // current geometry's list, then runs the guidance and the refresh.
    void calculationButtonClick(int button);

    // Checks the stored inputs of the current component; the first failing check is shown
    // and sets the input-error flag.
    void Eingabepruefung();

    // The calculation run of the calculate button.
    void Button1Click();

    // Results shown that no longer belong to the inputs (see WorkingSet::ergebnisseAktuell)
    // are greyed, with a line in the status field, until the next run.
    bool resultsStale() const;
    void showResultsState();
    // Shows the results' state once the handler at work has returned.
    void inputsMayHaveChanged();

    // The text report of the current component into "Quilora.out" of the data folder: the
    // full report after a successful calculation of the inputs shown, else the error
    // report, after which the component is switched to again. The report as written;
    // nothing (and a message) when the file could not be written.
    std::optional<QByteArray> Ausgabetxt();
    // "Text editieren/Drucken": calculates, writes the report and shows it.
    void Editieren1Click();
    // Copies the report written by this program to "Quilora.dat" in the data folder and
    // shows it in the report editor, both from `report` in memory: the files of the data
    // folder may hold another calculator's report by now.
    void showTextReport(const QByteArray &report);

    // Layer table: one row per layer in the four lists, the same row selected in all. Append
    // (refused with "Schichtfehler" beyond the layer limit), insert before the selected row,
    // remove the selected row; a click selects a row in all four lists, a click on a
    // thickness opens the thickness dialog, a double-click opens the layer's database or
    // correction window. Without a selected row remove, insert and double-clicks do nothing.
    void Button11Click();
    void Button18Click();
    void Button12Click();
    void ListBox1Click(int row);
    void ListBox2Click(int row);
    void ListBox3Click(int row);
    void ListBox4Click(int row);
    void ListBox1DblClick(int row);
    void ListBox3DblClick(int row);
    void ListBox4DblClick(int row);

    // The windows the layer table opens for layer ws.SPlatz + 1. The program's window set
    // connects them; unset, nothing opens. The layer's partial factors and F are already
    // neutral (0 made 1) in Schicht and Datensatz.Schicht when a hook runs.
    // The database window in selection mode for the layer's material.
    std::function<void(LayerChoice)> openMaterialSelection;
    // Fill the F window and the surcharge window from the layer; `show` also shows it.
    std::function<void(LayerChoice, bool show)> prefillFactorWindow;
    std::function<void(LayerChoice, bool show)> prefillSurchargeWindow;
    // Takes a new layer out again when it got no material (the transfer refused it or the
    // database window closed without one): the layer and its rows go, and SPlatz keeps
    // naming the same layer.
    void withdrawNewLayer(int row);
    // Rebuilds both component trees from the project array: a node for every used slot
    // of the Situation and the Alternative, in slot order; the first slot is then current.
    void Dataseteinlesen();

    // Project files. Open asks for the file first and changes nothing when it is
    // cancelled or the file cannot be read; a save replaces the file only when the whole
    // new content is on the disk.
    void OeffnenClick();
    void Speichern1Click();
    void Speichernunter1Click();

    // Whether the user changed the project since it was last saved, opened or begun as new.
    // Deciding it reads and writes nothing of the project.
    bool projectChanged() const;
    // Counts a change the user made to the project through this window or a dialog of it.
    void projectEdited();
    // Before the project is left (New, Open, Beenden, the window's close button): a changed
    // project is offered for saving. True when the user may go on, having saved or
    // discarded the changes or having none; false when the user cancelled or the save
    // failed.
    bool changesSettled();

    // The project header swaps: the object name follows the panel edited last.
    void Button21Click();
    void Button22Click();

    // --- start screen ---
    QFrame *Panel14 = nullptr;
    QLabel *Image3 = nullptr;
    QPushButton *Button5 = nullptr;

    // --- calculation-type bar and project header (they take turns) ---
    QFrame *Panel21 = nullptr;
    QLineEdit *Edit63 = nullptr;
    QLabel *Label95 = nullptr;
    QLabel *Label31 = nullptr;
    QPushButton *Button22 = nullptr;
    QToolButton *BitBtn3 = nullptr;
    QToolButton *BitBtn4 = nullptr;
    QToolButton *BitBtn5 = nullptr;
    QToolButton *BitBtn6 = nullptr;
    QToolButton *BitBtn7 = nullptr;
    QToolButton *BitBtn8 = nullptr;
    QToolButton *BitBtn9 = nullptr;
    QToolButton *BitBtn10 = nullptr;
    QToolButton *BitBtn11 = nullptr;
    QToolButton *BitBtn12 = nullptr;
    QToolButton *BitBtn13 = nullptr;
    QToolButton *BitBtn14 = nullptr;
    QComboBox *Combobox1 = nullptr;
    QComboBox *ComboBox14 = nullptr;
    QComboBox *ComboBox17 = nullptr;
    QLabel *Image4 = nullptr;

    QFrame *Panel7 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QDateEdit *DateTimePicker1 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QLineEdit *Edit66 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit36 = nullptr;
    QLineEdit *Edit40 = nullptr;
    QPushButton *Button21 = nullptr;

    // --- inputs ---
    QFrame *Panel1 = nullptr;
    QPushButton *Button4 = nullptr; // hidden: refresh
    QFrame *Panel16 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QTreeWidget *TreeView2 = nullptr;
    QToolButton *BitBtn15 = nullptr;
    QToolButton *BitBtn16 = nullptr;
    QToolButton *BitBtn17 = nullptr;
    QToolButton *BitBtn18 = nullptr;
    QToolButton *BitBtn19 = nullptr;
    QToolButton *BitBtn20 = nullptr;
    QPushButton *Button9 = nullptr;
    QPushButton *Button10 = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *Button19 = nullptr;

    QFrame *Panel15 = nullptr; // surroundings
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox12 = nullptr; // hidden: heat-flow direction of a wall
    QComboBox *ComboBox13 = nullptr; // hidden: geometry list
    QComboBox *ComboBox3 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QPushButton *Button15 = nullptr;
    QLineEdit *Edit59 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *Edit64 = nullptr;
    QPushButton *Button16 = nullptr;
    QLineEdit *Edit60 = nullptr;
    QPushButton *Button17 = nullptr;
    QLineEdit *Edit61 = nullptr;
    QPushButton *Button23 = nullptr;
    QLineEdit *Edit23 = nullptr;
    QLineEdit *Edit42 = nullptr;
    QLineEdit *Edit41 = nullptr;
    QLabel *heatFlowLimitCaption = nullptr;
    QLabel *Label71 = nullptr;
    QLabel *Label52 = nullptr;
    QPushButton *Button14 = nullptr;
    QLabel *Label15 = nullptr;
    QComboBox *ComboBox15 = nullptr;

    QFrame *Panel5 = nullptr; // pipe geometry
    QLabel *Label9 = nullptr;
    QLineEdit *Edit31 = nullptr;
    QLineEdit *Edit34 = nullptr;
    QLineEdit *Edit58 = nullptr;
    QLineEdit *Edit69 = nullptr;
    QLineEdit *Edit33 = nullptr;
    RadioGroup *RadioGroup2 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label68 = nullptr;
    QLineEdit *Edit24 = nullptr;
    // Edit24's unit follows its caption: the outer coefficient, or a buried pipe's soil
    // resistance per metre.
    QLabel *outerCoefficientUnit = nullptr;
    QLabel *soilResistanceUnit = nullptr;
    QLineEdit *Edit25 = nullptr;

    QFrame *Panel4 = nullptr; // wall, duct and vessel geometry
    QLineEdit *Edit10 = nullptr;
    QLineEdit *Edit57 = nullptr;
    QLineEdit *Edit56 = nullptr;
    QLineEdit *Edit62 = nullptr;
    QLineEdit *Edit39 = nullptr;
    QLineEdit *Edit35 = nullptr;
    QLineEdit *Edit38 = nullptr;
    QLineEdit *Edit37 = nullptr;
    QLineEdit *Edit9 = nullptr;
    RadioGroup *RadioGroup4 = nullptr;
    QLabel *Label84 = nullptr;
    QLabel *Label58 = nullptr;
    QLabel *Label91 = nullptr;
    QLineEdit *Edit46 = nullptr;
    QLabel *Label97 = nullptr;
    QLabel *Label59 = nullptr;
    QLabel *Label96 = nullptr;
    QLineEdit *Edit47 = nullptr;
    QLineEdit *Edit68 = nullptr;

    QFrame *Panel20 = nullptr; // economics and buried pipe
    QLineEdit *Edit48 = nullptr;
    QLabel *Label75 = nullptr;
    QLineEdit *Edit49 = nullptr;
    QLabel *Label76 = nullptr;
    QLineEdit *Edit67 = nullptr;
    QLineEdit *Edit50 = nullptr;
    QLineEdit *Edit52 = nullptr;
    QLineEdit *Edit53 = nullptr;
    QLineEdit *Edit54 = nullptr;

    // --- layers and temperatures ---
    QFrame *Panel3 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QListWidget *ListBox3 = nullptr;
    QListWidget *ListBox4 = nullptr;
    QListWidget *ListBox2 = nullptr;
    QPushButton *Button11 = nullptr;
    QPushButton *Button18 = nullptr;
    QPushButton *Button12 = nullptr;
    QLineEdit *Edit14 = nullptr;
    QLineEdit *Edit21 = nullptr;
    QLineEdit *Edit13 = nullptr;
    QLabel *Label37 = nullptr;
    QLineEdit *Edit15 = nullptr;
    QLabel *Label64 = nullptr;
    QLineEdit *Edit51 = nullptr;
    QLineEdit *Edit20 = nullptr;
    QLineEdit *Edit11 = nullptr; // never shown
    QLineEdit *Edit12 = nullptr; // never shown
    QPushButton *Button1 = nullptr;
    QPushButton *Button6 = nullptr; // hidden: component switch

    // --- medium data ---
    QFrame *Panel19 = nullptr;
    QLineEdit *Edit22 = nullptr;
    QLineEdit *Edit28 = nullptr;
    QLineEdit *Edit26 = nullptr;
    QLineEdit *Edit27 = nullptr;
    QLineEdit *Edit30 = nullptr;

    // --- results ---
    QFrame *Panel2 = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *Panel6 = nullptr; // pipe results
    QLineEdit *Edit16 = nullptr;
    QLineEdit *Edit17 = nullptr;
    QFrame *Panel8 = nullptr; // results of the other geometries
    QLineEdit *Edit19 = nullptr;
    QLineEdit *Edit18 = nullptr;
    QLabel *heatFlowCaption = nullptr;
    QLabel *heatFlowWithBridgesCaption = nullptr;
    QFrame *Panel9 = nullptr;
    QFrame *Panel10 = nullptr;
    QLabel *Label23 = nullptr;
    QLineEdit *Edit29 = nullptr;
    QFrame *Panel11 = nullptr;
    QLineEdit *Edit32 = nullptr;
    QFrame *Panel12 = nullptr;
    QLineEdit *Edit43 = nullptr;
    QLineEdit *Edit44 = nullptr;
    QLineEdit *Edit45 = nullptr;
    QFrame *Panel13 = nullptr;

    // --- status line, notices and result listing ---
    QFrame *Panel23 = nullptr;
    QLineEdit *Edit65 = nullptr;
    QFrame *Panel24 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;

    // --- main menu ---
    QAction *ffnen1 = nullptr;
    QAction *Oeffnen = nullptr;
    QAction *Speichern1 = nullptr;
    QAction *Speichernunter1 = nullptr;
    QAction *Beenden1 = nullptr;
    QAction *Komponente1 = nullptr;
    QAction *Editieren1 = nullptr;
    QAction *Grafik1 = nullptr;
    QAction *Grafikspeichern1 = nullptr;
    QAction *Grafikdrucken1 = nullptr;
    QAction *Druckereinstellung1 = nullptr;
    QAction *Datenbank1 = nullptr;
    QAction *Einstellungen1 = nullptr;
    QAction *Hilfe1 = nullptr;
    QAction *VndoriaTechnikimInternet1 = nullptr;
    QAction *Info1 = nullptr;
    QAction *Kontakt1 = nullptr;
    QAction *ChangeLog1 = nullptr;
    QAction *Updateprfung1 = nullptr;

    // True after start-up and New, false after a project was opened: while true, the store
    // also resets the record value of an inactive derived field (characteristic length,
    // hydraulic diameter, drop over time) to its default.
    bool Neueingabe = true;
    // Outer surface of the insulation (shown only) and the pipe diameter in mm as loaded.
    double insulationarea = 0;
    double drohranzeige = 0;
    // The project file's path (untitledProjectName() while it has none) and the name in the
    // caption.
    QString PathName;
    // The name of a project that has no file yet, in the interface language.
    static QString untitledProjectName();
    QString Dateiname;
    // The nominal-size text at the last lookup.
    QString Comboboxwert;
    // The note the refresh wrote onto the sketch; every picture of a calculation carries it
    // until the next component switch. Empty after a switch.
    QString sketchNote;
    // Series of the nominal-size list set in the default-values dialog: 0 none,
    // 1 copper, 2 steel.
    int nennweitenReihe = 0;
    // True when the current calculation type takes the layer thicknesses as inputs.
    bool Dickenanzeige = true;
    // The area text the store last computed for a cylinder, cuboid or sphere from its
    // dimensions; while Edit39 shows it, the area is no typed input.
    QString computedBodyArea;
    bool showsComputedBodyArea() const;
    // The characteristic length the store last computed from the dimensions, in the format
    // it writes; while Edit35 shows it, the length is no typed input and follows them.
    QString computedCharacteristicLength;
    // A flow field's kind as last shown, and the mass flow typed there, kept aside while its
    // radio group shows the volume flow.
    struct FlowKindMemory {
        int shownKind = 0;
        QString typedMassFlow;
    };
    FlowKindMemory pipeFlowKind;
    FlowKindMemory ductFlowKind;
    // True while Edit13 shows the surface temperature a run computed rather than a limit
    // the user typed for the thickness search.
    bool oberflaechentemperaturBerechnet = false;
    // While a calculation type has taken the ambient temperature (the buried pipe) or the
    // medium temperature (the freezing time), the enabled state their source windows gave
    // them, which they get back when the type is left.
    std::optional<bool> ambientEnabledBySource;
    std::optional<bool> mediumEnabledBySource;

    // --- the windows the calculation run writes into and the plant thermal-bridge window;
    // set once the program's windows exist (a main window alone in a test has none) ---
    TForm10 *Form10 = nullptr;
    TForm13 *Form13 = nullptr;
    TForm14 *Form14 = nullptr;
    TForm12 *Form12 = nullptr;
    // The default-values dialog, shown by Einstellungen1Click.
    TForm6 *Form6 = nullptr;
    void Einstellungen1Click();
    TEditForm *AusgabeForm = nullptr;
    // The report the editor was last given and the name of its copy in the current folder.
    QString CurrentFile;
    QString editfile;
    // Opens the plant thermal-bridge window for a new row.
    void Button14Click();
    // The PDF report of the current component, from the menu and from a double-click on
    // the result listing: calculates, then writes the report.
    void Komponente1Click();
    void Memo2Click();

    // Picture output of the drawing window's picture: a click on the small sketch shows the
    // drawing window; copy, save as a bitmap, print into its fixed rectangle, and the
    // printer set-up shared by every print of the program. Copy, save and print are enabled
    // only while the drawing window shows the picture of a component.
    void Image1Click();
    void Grafik1Click();
    void Grafikspeichern1Click();
    void Grafikdrucken1Click();
    void Druckereinstellung1Click();
    void updatePictureCommands();
    // The picture that copy, save and print give out.
    QImage outputPicture();

    // --- the source dialogs of cladding, medium and climate, set once the program's windows
    // exist; each shows the values of the matching active fields of this window ---
    TForm16 *Form16 = nullptr;
    TForm17 *Form17 = nullptr;
    TForm18 *Form18 = nullptr;
    // What the source dialogs reach of this window: its fields, the working set, the input
    // guidance and a check of the inputs as they now stand.
    SourceDialogLink sourceDialogLink();
    // What the database window's transfers reach of this window: the same fields, the layer
    // name and thickness lists, the notices and the refresh.
    TransferLink transferLink();
    // Cladding, medium (both panels), climate, building services (the medium's HVAC panel).
    void Button15Click();
    void Button16Click();
    void Button17Click();
    void Button23Click();
    // The ambient temperature typed into this window: without a climate chosen, a climate
    // given directly.
    void ambientTemperatureTyped();
    // The product database window for browsing; empty while the program has none.
    std::function<void()> openDatabaseWindow;
    void Datenbank1Click();

    // --- the help menu ---
    // The help pages of the interface language, a mail to the support, the web page, the
    // information and change-log windows.
    void Hilfe1Click();
    void Kontakt1Click();
    void VndoriaTechnikimInternet1Click();
    void Info1Click();
    void ChangeLog1Click();
    // The update check; when it starts a new setup the program ends through endProgram
    // (unset: the application quits once its event loop runs).
    void Updateprfung1Click();
    std::function<void()> endProgram;
    // The addresses of this build; tests name servers of their own.
    ProgramAddresses addresses = builtInAddresses();
    TForm3 *Form3 = nullptr;
    TForm21 *Form21 = nullptr;

    // The inputs of the current component as the window shows them, in one text that
    // changes with every input: fields, layer rows, chosen list entries and flow kinds.
    std::string shownInputs() const;

    // The numeric edits whose decimal separator the window switches, in their fixed order.
    const QList<QLineEdit *> &numericEdits() const { return numericEditList; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing the main window ends the program, also while other windows are open, once
    // the changes of the project are settled.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectHandlers();
    // The refresh up to the calculation: component switch, name, guidance, nominal size and
    // cleared results.
    void refreshWindow();
    // Counts every change the user makes in this window's fields, lists and groups.
    void connectProjectChanges();
    // The update check of the menu and the start-up; true when it started a new setup.
    bool runUpdateCheck();
    void connectSourceButtons();
    // The medium dialog with both panels or with its building-services panel only.
    void showMediumDialog(bool industry);
    // A new node at the end of a component tree, named and pictured for its type, and made
    // the tree's current one.
    QTreeWidgetItem *appendNode(QTreeWidget *tree, const QString &name, int typeIndex);
    // A node of a component tree, named and pictured for its type, in no tree yet.
    static QTreeWidgetItem *componentNode(const QString &name, int typeIndex);
    QTreeWidget *activeTree() const;
    // Empties the fields only a calculation writes (heat flows, drops, diffusion, surface
    // coefficients not given) and a surface temperature that a run computed rather than the
    // user typed as a limit.
    void clearRunResults();
    // The areas computed as the inputs are stored (the component's and its insulation's)
    // are no figures of inputs that the check refused: a length of 1e300 m is no area.
    void clearAreasOfRefusedInputs();
    // The result fields a run fills and clearRunResults empties.
    QList<QLineEdit *> resultFields() const;
    // The result listing's own style, which greyed results give way to.
    static QString listingStyle();
    // Whether a field or the listing shows a result.
    bool resultsShown() const;
    bool resultsStatePending = false;
    void clearComputedSurfaceTemperature();
    // The refusal of the first numeric input the store read as 0 from a text that is no
    // number, or from an empty field where empty means nothing; empty when there is none.
    std::string unreadableInput() const;
    // Arranges the page for a geometry code (1..6) and makes it the current geometry; store
    // and load of the record both decide their pipe and duct fields from it.
    void arrangeFor(std::int32_t geometrie);
    void buildStartScreen();
    void buildHeaderBars(QWidget *parent);
    void buildComponentTrees(QWidget *parent);
    void buildSurroundings(QWidget *parent);
    void buildPipeGeometry(QWidget *parent);
    void buildOtherGeometry(QWidget *parent);
    void buildEconomics(QWidget *parent);
    void buildLayers(QWidget *parent);
    void connectLayerTable();
    // Selects `row` in all four layer lists (none when a list has no such row).
    void selectLayerRow(int row);
    // A new layer in row `row` (the row count appends), within the layer limit.
    void addLayerBefore(int row);
    // After a layer was added in row ws.SPlatz: stores and reloads the component, keeps the
    // new row selected and opens the windows that choose its material and corrections.
    void layerAdded();
    // Fills the correction windows for layer ws.SPlatz + 1 and opens the database window
    // to choose its material.
    void openMaterialWindows(LayerChoice choice);
    // The row of a double-click made the selected row and SPlatz; false without a layer.
    bool chooseLayerRow(int row);
    void buildMediumData(QWidget *parent);
    void buildResults(QWidget *parent);
    void buildNotices(QWidget *parent);
    void buildMenu();
    void collectNumericEdits();
    // Save and Save As; false when the name dialog was cancelled or nothing was written.
    bool saveProject();
    bool saveUnderChosenName();
    // Takes the project as it now stands as the saved, opened or begun one.
    void markProjectUnchanged();
    // The working set's count of the user's changes when the project was last saved,
    // opened or begun.
    std::uint64_t unchangedProjectCount = 0;
    // Shows sketchSmall and sketchLarge without a note.
    void showSketches();
    // The empty pictures into sketchSmall and sketchLarge.
    void loadEmptySketches();
    // The sketch picture of a size, unpacked in memory; a null picture (and a notice) when
    // it is missing or damaged.
    QPixmap unpackedSketch(int geometrie, SketchSize size, std::string_view stem);
    // Tells once per file that a picture of the program folder is missing.
    void noteMissingPicture(const QString &path);
    // Writes the project to `file` and names the project after it; false (and a message)
    // when it could not be written.
    bool saveProjectTo(const QString &file);

    // Where the input screen needs more room than its window gives it (results of a
    // language with long captions), the window grows as far as the screen's available area
    // allows, rather than scrolling; once for each change of what the input screen holds,
    // so the user can still make the window smaller.
    void growToInputScreen();
    bool inputScreenGrowthPending = false;
    // The input screen just shown and filled: the window grows to it and lays it out now,
    // before anything paints, so that the input screen is laid out and painted once, at the
    // window's final size, rather than first at the former size and again after the growth.
    void settleInputScreen();
    // The room the input screen's contents needed when the window last grew to them.
    QSize inputScreenGrownFor;

    WorkingSet &ws;
    QStringList missingPictures;
    QStackedLayout *screens = nullptr;
    QScrollArea *inputScroller = nullptr;
    QList<QLineEdit *> numericEditList;
};

} // namespace quilora
