#include "TForm1.h"

#include "platform/FittedPicture.h"
#include "platform/FormParts.h"
#include "platform/RadioGroup.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRetranslation.h"

#include "engine/WorkingSet.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quilora {

namespace {

// The calculation-type buttons: objectName and hint.
struct CalculationButton {
    const char *name;
    const char *hint;
};
constexpr CalculationButton calculationButtons[] = {
    {"BitBtn3",
     QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung Wärmestrom und Oberflächentemperaturen")},
    {"BitBtn4", QT_TRANSLATE_NOOP("quilora::TForm1", "Axialer Temperaturabfall")},
    {"BitBtn5", QT_TRANSLATE_NOOP("quilora::TForm1", "Zeitlicher Temperaturabfall")},
    {"BitBtn6", QT_TRANSLATE_NOOP("quilora::TForm1", "Dämmdickenermittlung")},
    {"BitBtn7", QT_TRANSLATE_NOOP("quilora::TForm1", "Verhinderung Oberflächentauwasser")},
    {"BitBtn8", QT_TRANSLATE_NOOP("quilora::TForm1", "Innenkondensation")},
    {"BitBtn9", QT_TRANSLATE_NOOP("quilora::TForm1", "Feuchteanreicherung Diffusion")},
    {"BitBtn10", QT_TRANSLATE_NOOP("quilora::TForm1", "U- R- Wert Ermittlung")},
    {"BitBtn11", QT_TRANSLATE_NOOP("quilora::TForm1", "Betriebskosten")},
    {"BitBtn12", QT_TRANSLATE_NOOP("quilora::TForm1", "Einsparung")},
    {"BitBtn13", QT_TRANSLATE_NOOP("quilora::TForm1", "Erdverlegte Rohrleitung")},
    {"BitBtn14", QT_TRANSLATE_NOOP("quilora::TForm1", "Einfrierzeit Wasser")},
};

// The calculation lists of the German window layout, in the order of the codes.
constexpr const char *pipeCalculations[] = {
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung von radialem Wärmestrom und Oberflächentemperatur"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung erforderlicher Dämmschichtdicken Rohr"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "U-Wert und R-Wert Ermittlung Rohr"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung Betriebskosten Rohr"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung erdverlegte Rohrleitung"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Einfrierzeit von Wasser ab 0°C im Rohr"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Verhinderung Innenkondensation Rohr bei strömender Luft"),
};
constexpr const char *ductCalculations[] = {
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung von Wärmestrom und Oberflächentemperatur Kanal"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung erforderlicher Dämmschichtdicken Kanal"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "U-Wert und R-Wert Ermittlung Kanal"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung Betriebskosten Kanal"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Verhinderung Innenkondensation Kanal bei strömender Luft"),
};
constexpr const char *wallCalculations[] = {
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung von Wärmestrom und Oberflächentemperatur"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung des zeitlichen Temperaturabfalles im Behälter"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung erforderlicher Dämmschichtdicken Wand/Behälter"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Verhinderung Oberflächentauwasser bei Kühlwand,-behältern"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung der Feuchteanreicherung bei Kühlwand,-behältern"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "U-Wert und R-Wert Ermittlung Wand"),
    QT_TRANSLATE_NOOP("quilora::TForm1", "Berechnung Betriebskosten Wand/Behälter"),
    QT_TRANSLATE_NOOP("quilora::TForm1",
                      "Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante"),
};

// The entries of a caption table as the window shows them.
template <std::size_t count> QStringList captions(const char *const (&table)[count])
{
    QStringList entries;
    for (const char *caption : table)
        entries << TForm1::tr(caption);
    return entries;
}

// The input screen inside its scroll area. Its wrapped captions make its height depend on
// its width; the scroll area asks that height as the least the screen needs, which is the
// least its layout can take at that width, not what the lists and trees would like.
class InputScreen final : public QWidget {
public:
    using QWidget::QWidget;
    int heightForWidth(int width) const override
    {
        return layout() ? layout()->minimumHeightForWidth(width) : QWidget::heightForWidth(width);
    }
};

// The client area the window is designed for, below the menu bar.
constexpr QSize designedClientSize(1260, 696);

// The room the input screen needs where it is given `width`: its least width, and the height
// its wrapped captions take at the larger of the two.
QSize inputScreenNeeds(const QWidget &inputs, int width)
{
    const QSize least = inputs.minimumSizeHint();
    return {least.width(), inputs.hasHeightForWidth()
                               ? inputs.heightForWidth(std::max(width, least.width()))
                               : least.height()};
}

} // namespace

TForm1::TForm1(WorkingSet &workingSet, QWidget *parent) : QMainWindow(parent), ws(workingSet)
{
    setObjectName(QStringLiteral("Form1"));

    auto *central = new QWidget(this);
    screens = new QStackedLayout(central);
    screens->setStackingMode(QStackedLayout::StackAll);
    setCentralWidget(central);

    auto *inputScreen = new InputScreen(central);
    auto *page = new QVBoxLayout(inputScreen);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    buildHeaderBars(inputScreen);
    page->addWidget(Panel21);
    page->addWidget(Panel7);

    // Four columns side by side: the component trees over the economics, the surroundings
    // over the medium data, the geometry, and beside them the layers and the results.
    auto *work = new QHBoxLayout;
    Panel1 = makePanel(inputScreen, "Panel1");
    auto *inputs = new QHBoxLayout(Panel1);
    inputs->setContentsMargins(4, 4, 4, 4);
    buildComponentTrees(Panel1);
    buildSurroundings(Panel1);
    buildPipeGeometry(Panel1);
    buildOtherGeometry(Panel1);
    buildEconomics(Panel1);
    buildMediumData(Panel1);
    const auto column = [inputs](QWidget *top, QWidget *bottom) {
        auto *stack = new QVBoxLayout;
        stack->addWidget(top, 1);
        stack->addWidget(bottom);
        inputs->addLayout(stack);
    };
    column(Panel16, Panel20);
    column(Panel15, Panel19);
    // The pipe's geometry and that of the other components take turns in one place.
    column(Panel5, Panel4);
    Button4 = makeButton(Panel1, "Button4", QString());
    Button4->hide();
    // Width the minimum leaves over goes to the layers and results, whose captions wrap most.
    work->addWidget(Panel1);

    buildLayers(inputScreen);
    work->addWidget(Panel3, 1);
    buildResults(inputScreen);
    work->addWidget(Panel2, 2);
    page->addLayout(work);

    buildNotices(inputScreen);
    page->addWidget(Panel23);
    // The height the window has beyond what the inputs need goes to the notices and the
    // result listing, the longest texts of the screen.
    page->addWidget(Panel24, 1);
    // Long captions wrap rather than widen the window beyond a laptop screen.
    for (QWidget *panel : {Panel15, Panel5, Panel4, Panel20, Panel3, Panel19, Panel2})
        wrapCaptions(panel);

    buildStartScreen();
    // On a screen smaller than the inputs the window scrolls instead of overflowing.
    inputScroller = new QScrollArea(central);
    inputScroller->setObjectName(QStringLiteral("inputScroller"));
    inputScroller->setWidget(inputScreen);
    inputScroller->setWidgetResizable(true);
    inputScroller->setFrameShape(QFrame::NoFrame);
    screens->addWidget(inputScroller);
    screens->addWidget(Panel14);
    screens->setCurrentWidget(Panel14);

    buildMenu();
    collectNumericEdits();

    // The window asks for its designed client below the menu bar, or more where the captions
    // of a language need it; its placement fits that into the screen when it is shown. Then
    // the panels that wait for the start screen to be left are hidden.
    const int menuHeight = menuBar()->sizeHint().height();
    const QSize needs = inputScreenNeeds(*inputScreen, designedClientSize.width());
    resize(std::max(designedClientSize.width(), needs.width()),
           std::max(designedClientSize.height(), needs.height()) + menuHeight);
    Panel3->hide();
    Panel2->hide();
    inputScreen->installEventFilter(this);

    connectHandlers();
    // Results are current only while the inputs shown are those they were calculated from.
    ws.gezeigteEingaben = [this] { return shownInputs(); };
    ws.eingabenGeaendert = [this] { inputsMayHaveChanged(); };
}

void TForm1::changeEvent(QEvent *event)
{
    // The window is built before the interface language is known; it follows the layouts
    // installed at start-up.
    if (event->type() == QEvent::LanguageChange)
        retranslateWindow(this);
    QMainWindow::changeEvent(event);
}

void TForm1::connectHandlers()
{
    connect(Button21, &QPushButton::clicked, this, &TForm1::Button21Click);
    connect(Button22, &QPushButton::clicked, this, &TForm1::Button22Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    Image3->installEventFilter(this);
    Memo2->viewport()->installEventFilter(this);
    connect(Komponente1, &QAction::triggered, this, &TForm1::Komponente1Click);
    Image1->installEventFilter(this);
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
    connect(ffnen1, &QAction::triggered, this, [this] {
        if (changesSettled())
            ffnen1Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connectSourceButtons();
    connectLayerTable();

    // The project: new components, duplicate, delete, copies into the Alternative, tabs.
    const QToolButton *newButtons[] = {BitBtn15, BitBtn16, BitBtn17, BitBtn18, BitBtn19, BitBtn20};
    for (int type = 0; type < 6; ++type)
        connect(newButtons[type], &QToolButton::clicked, this,
                [this, type] { newComponent(type); });
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);

    const QToolButton *typeButtons[] = {BitBtn3, BitBtn4,  BitBtn5,  BitBtn6,  BitBtn7,  BitBtn8,
                                        BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn13, BitBtn14};
    for (int button = 0; button < 12; ++button)
        connect(typeButtons[button], &QToolButton::clicked, this,
                [this, button] { calculationButtonClick(button); });

    // Every changed selection and every click on a component refreshes the window.
    for (QComboBox *list : {ComboBox2, ComboBox3, ComboBox4, ComboBox12, ComboBox13, ComboBox15})
        connect(list, &QComboBox::activated, this, &TForm1::Button4Click);
    connect(Combobox1, &QComboBox::activated, this, &TForm1::Combobox1Change);
    for (QComboBox *list : {ComboBox14, ComboBox17})
        connect(list, &QComboBox::activated, this, &TForm1::calculationTypeChosen);
    connect(Edit13, &QLineEdit::textEdited, this,
            [this] { oberflaechentemperaturBerechnet = false; });
    for (QTreeWidget *tree : {TreeView1, TreeView2})
        connect(tree, &QTreeWidget::itemClicked, this, &TForm1::Button4Click);
    connect(RadioGroup2, &RadioGroup::itemClicked, this, &TForm1::RadioGroup2Click);
    connect(RadioGroup4, &RadioGroup::itemClicked, this, &TForm1::RadioGroup2Click);

    connect(Oeffnen, &QAction::triggered, this, [this] {
        if (changesSettled())
            OeffnenClick();
    });
    connect(Speichern1, &QAction::triggered, this, &TForm1::Speichern1Click);
    connect(Speichernunter1, &QAction::triggered, this, &TForm1::Speichernunter1Click);
    connect(Einstellungen1, &QAction::triggered, this, &TForm1::Einstellungen1Click);

    connect(Hilfe1, &QAction::triggered, this, &TForm1::Hilfe1Click);
    connect(Kontakt1, &QAction::triggered, this, &TForm1::Kontakt1Click);
    connect(VndoriaTechnikimInternet1, &QAction::triggered, this,
            &TForm1::VndoriaTechnikimInternet1Click);
    connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);
    connect(ChangeLog1, &QAction::triggered, this, &TForm1::ChangeLog1Click);
    connect(Updateprfung1, &QAction::triggered, this, &TForm1::Updateprfung1Click);

    connect(Grafik1, &QAction::triggered, this, &TForm1::Grafik1Click);
    connect(Grafikspeichern1, &QAction::triggered, this, &TForm1::Grafikspeichern1Click);
    connect(Grafikdrucken1, &QAction::triggered, this, &TForm1::Grafikdrucken1Click);
    connect(Druckereinstellung1, &QAction::triggered, this, &TForm1::Druckereinstellung1Click);
    updatePictureCommands();

    connect(Editieren1, &QAction::triggered, this, &TForm1::Editieren1Click);
    // A typed change makes the shown results those of other inputs.
    for (QLineEdit *input : numericEdits())
        connect(input, &QLineEdit::textEdited, this, [this] { ws.ErgebnisseAktuell = false; });
    connectProjectChanges();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == inputScroller->widget() && event->type() == QEvent::LayoutRequest &&
        !inputScreenGrowthPending) {
        inputScreenGrowthPending = true;
        QMetaObject::invokeMethod(this, &TForm1::growToInputScreen, Qt::QueuedConnection);
    }
    if (watched == Image3 && event->type() == QEvent::MouseButtonPress) {
        Button5Click();
        return true;
    }
    if (watched == Memo2->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Memo2Click();
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        Image1Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::growToInputScreen()
{
    inputScreenGrowthPending = false;
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        screens->currentWidget() != inputScroller)
        return;
    const QWidget *inputs = inputScroller->widget();
    // The window grows when what the input screen holds needs more room, never because the
    // user made the window smaller: then the input screen scrolls.
    const QSize held = inputScreenNeeds(*inputs, 0);
    if (held == inputScreenGrownFor)
        return;
    inputScreenGrownFor = held;
    const QSize viewport = inputScroller->maximumViewportSize();
    const QSize needs = inputScreenNeeds(*inputs, viewport.width());
    QSize more(std::max(0, needs.width() - viewport.width()),
               std::max(0, needs.height() - viewport.height()));
    // Wrapped captions need fewer lines in a wider window: short of height, the window takes
    // all the width there is as well.
    if (more.height() > 0)
        more.setWidth(std::max(more.width(), availableArea(*this).width() - width()));
    if (!more.isNull())
        growInsideAvailableArea(*this, more);
}

void TForm1::settleInputScreen()
{
    growToInputScreen();
    if (QLayout *layout = inputScroller->widget()->layout())
        layout->activate();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!changesSettled()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
    // With no other window left open the program ends here: the polish and layout that the
    // hidden windows still have queued since they were made would only delay its end.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.begin(), windows.end(), [this](const QWidget *window) {
            return window != this && window->isVisible();
        }))
        for (const QEvent::Type queued : {QEvent::PolishRequest, QEvent::LayoutRequest})
            QCoreApplication::removePostedEvents(nullptr, queued);
}

TForm1::~TForm1()
{
    ws.gezeigteEingaben = nullptr;
    ws.eingabenGeaendert = nullptr;
}

void TForm1::buildStartScreen()
{
    Panel14 = makePanel(centralWidget(), "Panel14");
    Panel14->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(Panel14);
    // The start picture is drawn as large as the window allows; the window's size comes from
    // the screen.
    Image3 = new FittedPicture(QSize(320, 240), Panel14);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setCursor(Qt::PointingHandCursor);
    layout->addWidget(Image3, 1);
    Button5 = makeButton(Panel14, "Button5", tr("Berechnungsdaten eingeben"));
    Button5->hide();
    layout->addWidget(Button5, 0, Qt::AlignHCenter);
}

void TForm1::buildHeaderBars(QWidget *parent)
{
    Panel21 = makePanel(parent, "Panel21");
    auto *bar = new QGridLayout(Panel21);
    bar->setContentsMargins(4, 2, 4, 2);
    Edit63 = makeTextEdit(Panel21, "Edit63");
    // Three rows beside the logo: the object, the calculation-type buttons (or the request
    // to choose a component first), the calculation-type list.
    bar->addWidget(new QLabel(tr("Objekt"), Panel21), 0, 0);
    bar->addWidget(Edit63, 0, 1, 1, 3);
    Button22 = makeButton(Panel21, "Button22", tr("Weitere Projektdaten"));
    bar->addWidget(Button22, 0, 4);
    Label95 = makeLabel(Panel21, "Label95", tr("Auswahl Berechnungsarten"));
    bar->addWidget(Label95, 1, 0);
    Label31 = makeLabel(Panel21, "Label31", tr("Zuerst eine Komponente anwählen!"));
    bar->addWidget(Label31, 1, 0, 1, 5);

    auto *buttons = new QHBoxLayout;
    QToolButton **members[] = {&BitBtn3, &BitBtn4,  &BitBtn5,  &BitBtn6,  &BitBtn7,  &BitBtn8,
                               &BitBtn9, &BitBtn10, &BitBtn11, &BitBtn12, &BitBtn13, &BitBtn14};
    for (std::size_t i = 0; i < std::size(calculationButtons); ++i) {
        auto *button = new QToolButton(Panel21);
        button->setObjectName(QString::fromLatin1(calculationButtons[i].name));
        button->setToolTip(tr(calculationButtons[i].hint));
        button->setText(QString::number(i + 1));
        button->setAutoRaise(false);
        buttons->addWidget(button);
        *members[i] = button;
    }
    buttons->addStretch();
    bar->addLayout(buttons, 1, 1, 1, 4);

    Combobox1 = makeList(Panel21, "Combobox1", captions(pipeCalculations));
    ComboBox14 = makeList(Panel21, "ComboBox14", captions(wallCalculations));
    ComboBox17 = makeList(Panel21, "ComboBox17", captions(ductCalculations));
    for (QComboBox *list : {Combobox1, ComboBox14, ComboBox17})
        bar->addWidget(list, 2, 0, 1, 5);
    ComboBox14->hide();
    ComboBox17->hide();
    Image4 = makeLabel(Panel21, "Image4", QString());
    Image4->setFixedSize(185, 98);
    Image4->setScaledContents(true);
    bar->addWidget(Image4, 0, 5, 3, 1);

    Panel7 = makePanel(parent, "Panel7");
    auto *header = new QGridLayout(Panel7);
    header->setContentsMargins(4, 2, 4, 2);
    Edit1 = makeTextEdit(Panel7, "Edit1");
    Edit2 = makeTextEdit(Panel7, "Edit2");
    Edit4 = makeTextEdit(Panel7, "Edit4");
    DateTimePicker1 = new QDateEdit(Panel7);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    Edit7 = makeTextEdit(Panel7, "Edit7");
    Edit6 = makeTextEdit(Panel7, "Edit6");
    Edit5 = makeTextEdit(Panel7, "Edit5");
    Edit8 = makeTextEdit(Panel7, "Edit8");
    Edit66 = makeTextEdit(Panel7, "Edit66");
    Edit3 = makeTextEdit(Panel7, "Edit3");
    Edit36 = makeTextEdit(Panel7, "Edit36");
    Edit40 = makeTextEdit(Panel7, "Edit40");
    const std::pair<QString, QWidget *> fields[] = {
        {tr("Objekt"), Edit1},     {tr("Auftragsnummer"), Edit2},
        {tr("Bearbeiter"), Edit4}, {tr("Datum"), DateTimePicker1},
        {tr("Firma"), Edit7},      {tr("Ansprechpartner"), Edit6},
        {tr("Straße"), Edit5},     {tr("PLZ, Ort"), Edit8},
        {tr("Land"), Edit66},      {tr("Telefon"), Edit3},
        {tr("Fax"), Edit36},       {tr("E-Mail"), Edit40},
    };
    // Three rows of four fields, as low as the calculation-type bar they replace.
    int index = 0;
    for (const auto &[caption, field] : fields) {
        const int row = index % 3;
        const int column = (index / 3) * 2;
        header->addWidget(new QLabel(caption, Panel7), row, column);
        header->addWidget(field, row, column + 1);
        ++index;
    }
    Button21 = makeButton(Panel7, "Button21", tr("Berechnungsarten"));
    header->addWidget(Button21, 0, 8);
    Panel7->hide();
}

void TForm1::buildNotices(QWidget *parent)
{
    Panel23 = makePanel(parent, "Panel23");
    auto *status = new QHBoxLayout(Panel23);
    status->setContentsMargins(2, 2, 2, 2);
    Edit65 = makeTextEdit(Panel23, "Edit65");
    Edit65->setMaxLength(32767);
    Edit65->setReadOnly(true);
    Edit65->setStyleSheet(QStringLiteral("color: red;"));
    status->addWidget(Edit65);

    Panel24 = makePanel(parent, "Panel24");
    auto *notes = new QHBoxLayout(Panel24);
    notes->setContentsMargins(2, 2, 2, 2);
    Memo1 = new QPlainTextEdit(Panel24);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("color: red;"));
    Memo2 = new QPlainTextEdit(Panel24);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setStyleSheet(listingStyle());
    // Two lines at least; beyond that as tall as the page lets them be.
    for (QPlainTextEdit *memo : {Memo1, Memo2}) {
        memo->setMinimumHeight(56);
        memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }
    notes->addWidget(Memo1, 1);
    notes->addWidget(Memo2, 1);
}

void TForm1::buildMenu()
{
    // Every menu and entry has a mnemonic; the entries with a standard command take the
    // platform's shortcut for it, which the menu shows beside the entry.
    struct Entry {
        QAction **action;
        const char *name;
        const char *caption;
        QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
    };
    const auto addMenu = [this](const QString &title, std::initializer_list<Entry> entries) {
        QMenu *menu = menuBar()->addMenu(title);
        for (const Entry &entry : entries) {
            *entry.action = menu->addAction(tr(entry.caption));
            (*entry.action)->setObjectName(QString::fromLatin1(entry.name));
            if (entry.shortcut != QKeySequence::UnknownKey)
                (*entry.action)->setShortcuts(entry.shortcut);
        }
    };
    addMenu(tr("&Projekt"),
            {{&ffnen1, "ffnen1", QT_TR_NOOP("&Neu"), QKeySequence::New},
             {&Oeffnen, "Oeffnen", QT_TR_NOOP("Ö&ffnen"), QKeySequence::Open},
             {&Speichern1, "Speichern1", QT_TR_NOOP("&Speichern"), QKeySequence::Save},
             {&Speichernunter1, "Speichernunter1", QT_TR_NOOP("Speichern &unter"),
              QKeySequence::SaveAs},
             {&Beenden1, "Beenden1", QT_TR_NOOP("&Beenden"), QKeySequence::Quit}});
    addMenu(
        tr("&Ergebnisse"),
        {{&Komponente1, "Komponente1", QT_TR_NOOP("Druck Komponente &PDF"), QKeySequence::Print},
         {&Editieren1, "Editieren1", QT_TR_NOOP("&Text editieren/Drucken")},
         {&Grafik1, "Grafik1", QT_TR_NOOP("Grafik &kopieren")},
         {&Grafikspeichern1, "Grafikspeichern1", QT_TR_NOOP("Grafik &speichern")},
         {&Grafikdrucken1, "Grafikdrucken1", QT_TR_NOOP("Grafik &drucken")},
         {&Druckereinstellung1, "Druckereinstellung1", QT_TR_NOOP("Drucker&einstellung")}});
    addMenu(tr("&Datenbank"), {{&Datenbank1, "Datenbank1", QT_TR_NOOP("&Datenbank")},
                               {&Einstellungen1, "Einstellungen1", QT_TR_NOOP("&Startwerte")}});
    addMenu(tr("&Hilfe"), {{&Hilfe1, "Hilfe1", QT_TR_NOOP("&Inhalt"), QKeySequence::HelpContents},
                           {&VndoriaTechnikimInternet1, "VndoriaTechnikimInternet1",
                            QT_TR_NOOP("Quilora-Technik im Inte&rnet")},
                           {&Info1, "Info1", QT_TR_NOOP("In&fo")},
                           {&Kontakt1, "Kontakt1", QT_TR_NOOP("&Kontakt")},
                           {&ChangeLog1, "ChangeLog1", QT_TR_NOOP("Ä&nderungsprotokoll")},
                           {&Updateprfung1, "Updateprfung1", QT_TR_NOOP("&Updateprüfung")}});
}

void TForm1::collectNumericEdits()
{
    numericEditList = {Edit30, Edit22, Edit23, Edit26, Edit27, Edit28, Edit42, Edit41, Edit34,
                       Edit33, Edit31, Edit24, Edit25, Edit38, Edit35, Edit37, Edit39, Edit46,
                       Edit47, Edit11, Edit12, Edit13, Edit14, Edit15, Edit20, Edit21, Edit48,
                       Edit49, Edit50, Edit51, Edit52, Edit53, Edit54, Edit10, Edit56, Edit57,
                       Edit62, Edit9,  Edit58, Edit64, Edit67};
}

} // namespace quilora
