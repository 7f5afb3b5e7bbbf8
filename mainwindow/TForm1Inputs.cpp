// The input panels of the main window: component trees, surroundings, geometry of the
// pipe and of the other components, economics and buried pipe.

#include "HeatFlowCaptions.h"
#include "TForm1.h"
#include "platform/FormParts.h"
#include "platform/RadioGroup.h"

#include "platform/ComponentImageList.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quilora {

namespace {

// The tree belongs to its parent widget. Without root decoration the top-level items have no
// expand arrows and start at the left edge.
QTreeWidget *makeTree(QWidget *parent, const char *name)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIconSize(QSize(24, 24));
    return tree;
}

// Installs the grid as the panel's own layout, so the panel must not have one yet. The heading
// fills row 0 across the three columns for caption, field and unit. rowCount() is then 1, and
// callers append by using rowCount() as the number of the next free row.
QGridLayout *formGrid(QFrame *panel, const QString &title)
{
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    // Bold by its font, not by markup: the caption stays the plain text that the window's
    // retranslation looks up when the interface language changes.
    auto *heading = new QLabel(title, panel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 3);
    return grid;
}

// The choice between mass and volume flow across the panel, its field below in the column
// of the fields: beside it the choice would widen the caption column to its width.
void flowRow(QGridLayout *grid, QWidget *choice, QWidget *field)
{
    // rowCount() is read anew for each line because adding a widget below the last row enlarges
    // the grid: with 5 rows the choice goes to row 5, the count becomes 6 and the field goes to
    // row 6.
    grid->addWidget(choice, grid->rowCount(), 0, 1, 3);
    grid->addWidget(field, grid->rowCount(), 1);
}

} // namespace

// Builds the panel with two tab pages, one tree on each. The widgets are kept in members as plain
// pointers, but their Qt parents own and delete them.
void TForm1::buildComponentTrees(QWidget *parent)
{
    Panel16 = makePanel(parent, "Panel16");
    auto *layout = new QVBoxLayout(Panel16);
    layout->setContentsMargins(2, 2, 2, 2);
    PageControl1 = new QTabWidget(Panel16);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *situation = new QVBoxLayout(TabSheet1);
    situation->setContentsMargins(2, 2, 2, 2);
    situation->addWidget(new QLabel(tr("Neue Komponente"), TabSheet1));
    auto *kinds = new QHBoxLayout;
    // Holds the addresses of the members, so that one loop can create each button and store it.
    // The order must match the hints below and the icon numbers, since all three are tied together
    // only by position.
    const std::pair<QToolButton **, const char *> newButtons[] = {
        {&BitBtn15, "BitBtn15"}, {&BitBtn16, "BitBtn16"}, {&BitBtn17, "BitBtn17"},
        {&BitBtn18, "BitBtn18"}, {&BitBtn19, "BitBtn19"}, {&BitBtn20, "BitBtn20"},
    };
    // QT_TR_NOOP only marks these texts for the translation files; the translation itself happens
    // in the tr() call of the loop.
    const char *const hints[] = {QT_TR_NOOP("Rohr"),     QT_TR_NOOP("Wand"),   QT_TR_NOOP("Kanal"),
                                 QT_TR_NOOP("Zylinder"), QT_TR_NOOP("Quader"), QT_TR_NOOP("Kugel")};
    int kind = 0;
    for (const auto &[member, name] : newButtons) {
        auto *button = new QToolButton(TabSheet1);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tr(hints[kind]));
        // kind advances here, after the tooltip has used it, so both belong to the same component.
        // For BitBtn17 kind is 2: the tooltip is "Kanal", the icon is number 2, and the next
        // button gets 3.
        button->setIcon(componentIcon(kind++, Applicationfolder()));
        button->setIconSize(QSize(componentIconSize, componentIconSize));
        kinds->addWidget(button);
        *member = button;
    }
    // Takes the spare width, so the buttons stay together at the left.
    kinds->addStretch();
    situation->addLayout(kinds);
    TreeView1 = makeTree(TabSheet1, "TreeView1");
    // The stretch factor gives the tree the height that the rows above and below it do not need.
    situation->addWidget(TreeView1, 1);
    auto *situationButtons = new QHBoxLayout;
    Button9 = makeButton(TabSheet1, "Button9", tr("Kopieren"));
    Button10 = makeButton(TabSheet1, "Button10", tr("Entfernen"));
    situationButtons->addWidget(Button9);
    situationButtons->addWidget(Button10);
    situation->addLayout(situationButtons);
    // The page added first becomes the current one, so the window opens on "Situation".
    PageControl1->addTab(TabSheet1, tr("Situation"));

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *alternative = new QVBoxLayout(TabSheet2);
    alternative->setContentsMargins(2, 2, 2, 2);
    TreeView2 = makeTree(TabSheet2, "TreeView2");
    alternative->addWidget(TreeView2, 1);
    Button8 = makeButton(TabSheet2, "Button8", tr("Kopieren alle "));
    Button19 = makeButton(TabSheet2, "Button19", tr("Kopieren Komponente"));
    alternative->addWidget(Button8);
    alternative->addWidget(Button19);
    PageControl1->addTab(TabSheet2, tr("Alternative"));
    // The trees keep a usable width; the panel itself grows with the buttons' captions.
    TreeView1->setMinimumWidth(180);
    TreeView2->setMinimumWidth(180);
}

// Builds the panel row by row from top to bottom. Some lists and labels start hidden, and hide()
// is explicit because a child that was not hidden would appear together with its panel.
void TForm1::buildSurroundings(QWidget *parent)
{
    Panel15 = makePanel(parent, "Panel15");
    QGridLayout *grid = formGrid(Panel15, tr("Umgebung"));
    ComboBox2 =
        makeList(Panel15, "ComboBox2",
                 {tr("Innen horizontal"), tr("Innen vertikal"), tr("Außen (im Freien) horizontal"),
                  tr("Außen (im Freien) vertikal"), tr("Näherung vertikale Verlegung"),
                  tr("Näherung horizontale Verlegung"), tr("Freie Vorgabe für äußeres hse/hle")});
    // The list takes the unit column too, which its entries need more than the fields do.
    const int layingRow = grid->rowCount();
    // The row number was taken once beforehand: adding this label raises rowCount(), and the list
    // would otherwise land one row lower.
    grid->addWidget(new QLabel(tr("Verlegung"), Panel15), layingRow, 0);
    grid->addWidget(ComboBox2, layingRow, 1, 1, 2);
    // This list and the three after it are children of the panel but are put into no layout here.
    // If they were visible, they would lie over the other widgets in the panel's corner.
    ComboBox12 = makeList(Panel15, "ComboBox12", {tr("nach unten"), tr("nach oben")});
    ComboBox12->hide();
    // The entries follow the order of the buttons in buildComponentTrees, from index 0 for "Rohr"
    // to 5 for "Kugel"; a change in one place needs the same change in the other.
    ComboBox13 =
        makeList(Panel15, "ComboBox13",
                 {tr("Rohr"), tr("Wand"), tr("Kanal"), tr("Zylinder"), tr("Quader"), tr("Kugel")});
    ComboBox13->hide();
    ComboBox3 =
        makeList(Panel15, "ComboBox3", {tr("Flüssigkeit"), tr("Gas"), tr("Freie Vorgabe hsi/hli")});
    ComboBox3->hide();
    ComboBox4 = makeList(Panel15, "ComboBox4", {tr("Oberfläche")});
    ComboBox4->hide();

    Button15 = makeButton(Panel15, "Button15", tr("Ummantelung"));
    Edit59 = makeTextEdit(Panel15, "Edit59");
    Edit59->setReadOnly(true);
    grid->addWidget(Button15, grid->rowCount(), 0);
    // The button has just opened a new row, so its number is now rowCount() - 1. Here the button
    // goes to row 2, the count becomes 3 and the field goes to 3 - 1 = 2. It spans the unit column
    // as well, because it has no unit.
    grid->addWidget(Edit59, grid->rowCount() - 1, 1, 1, 2);
    Label8 = makeLabel(Panel15, "Label8", tr("Emissionsgrad"));
    Edit64 = makeNumberEdit(Panel15, "Edit64");
    addRow(grid, Label8, Edit64, QStringLiteral("-"));
    Button16 = makeButton(Panel15, "Button16", tr("Medium"));
    Edit60 = makeTextEdit(Panel15, "Edit60");
    Edit60->setReadOnly(true);
    grid->addWidget(Button16, grid->rowCount(), 0);
    grid->addWidget(Edit60, grid->rowCount() - 1, 1, 1, 2);
    Button17 = makeButton(Panel15, "Button17", tr("Klima"));
    Edit61 = makeTextEdit(Panel15, "Edit61");
    Edit61->setReadOnly(true);
    grid->addWidget(Button17, grid->rowCount(), 0);
    grid->addWidget(Edit61, grid->rowCount() - 1, 1, 1, 2);
    Button23 = makeButton(Panel15, "Button23", tr("Haustechnik"));
    grid->addWidget(Button23, grid->rowCount(), 0);

    Edit23 = makeNumberEdit(Panel15, "Edit23");
    addRow(grid, tr("Windgeschwindigkeit"), Edit23, QStringLiteral("m/s"));
    Edit42 = makeNumberEdit(Panel15, "Edit42");
    addRow(grid, tr("Betriebsstunden"), Edit42, tr("h/a"));
    Edit41 = makeNumberEdit(Panel15, "Edit41");
    // Both units share one cell of the grid. A box layout gives no space to a hidden label, so the
    // visible one stands directly beside the field.
    auto *units = new QHBoxLayout;
    Label71 = makeLabel(Panel15, "Label71", QStringLiteral("W/m"));
    Label52 = makeLabel(Panel15, "Label52", QStringLiteral("W/m²"));
    // W/m stays visible to agree with the per-metre caption set below; caption and unit have to be
    // switched together.
    Label52->hide();
    units->addWidget(Label71);
    units->addWidget(Label52);
    const int heatFluxRow = grid->rowCount();
    // Until a component is chosen, the pipe's limit per metre stands (see arrangeFor).
    heatFlowLimitCaption =
        makeLabel(Panel15, "heatFlowLimitCaption",
                  QString::fromUtf8(heatFlowCaptions(HeatFlowUnit::PerMetre).limit));
    grid->addWidget(heatFlowLimitCaption, heatFluxRow, 0);
    grid->addWidget(Edit41, heatFluxRow, 1);
    grid->addLayout(units, heatFluxRow, 2);
    Label15 = makeLabel(Panel15, "Label15", QStringLiteral("DN"));
    ComboBox15 = makeList(Panel15, "ComboBox15", {});
    // Editable, so a value can be typed that is not in the list, which starts empty.
    ComboBox15->setEditable(true);
    addRow(grid, Label15, ComboBox15);
    // The pair is hidden only after it has its row in the grid, so showing it later needs no
    // change to the layout.
    Label15->hide();
    ComboBox15->hide();
    Button14 = makeButton(Panel15, "Button14", tr("Wärmebrücken"));
    grid->addWidget(Button14, grid->rowCount(), 0);
    // Gives the spare height to an empty row below the last one, which keeps the fields together
    // at the top. This has to come last: it enlarges the grid, and a row appended afterwards would
    // stand below the gap.
    grid->setRowStretch(grid->rowCount(), 1);
}

// Builds the panel for pipes, which starts hidden, whereas buildOtherGeometry leaves its own panel
// showing.
void TForm1::buildPipeGeometry(QWidget *parent)
{
    Panel5 = makePanel(parent, "Panel5");
    QGridLayout *grid = formGrid(Panel5, tr("Rohr"));
    Label9 = makeLabel(Panel5, "Label9", tr("Außendurchmesser"));
    Edit31 = makeNumberEdit(Panel5, "Edit31");
    // This diameter is in mm, but Edit62 in buildOtherGeometry takes metres: 60 mm is entered as
    // 60 here and as 0.06 there.
    addRow(grid, Label9, Edit31, QStringLiteral("mm"));
    Edit34 = makeNumberEdit(Panel5, "Edit34");
    addRow(grid, tr("Rohrlänge"), Edit34, QStringLiteral("m"));
    Edit58 = makeNumberEdit(Panel5, "Edit58");
    addRow(grid, tr("Rohroberfläche"), Edit58, QStringLiteral("m²"));
    Edit69 = makeNumberEdit(Panel5, "Edit69");
    Edit69->setReadOnly(true);
    addRow(grid, tr("Oberfläche der Dämmung"), Edit69, QStringLiteral("m²"));
    RadioGroup2 =
        new RadioGroup(tr("Durchfluss"), {tr("Massenstrom kg/h"), tr("Volumenstrom m³/h")}, Panel5);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    // Index 0 is the mass flow in kg/h. The field below has no unit of its own, because the chosen
    // entry names it.
    RadioGroup2->setItemIndex(0);
    Edit33 = makeNumberEdit(Panel5, "Edit33");
    flowRow(grid, RadioGroup2, Edit33);
    Label14 = makeLabel(Panel5, "Label14", tr("Wärmeübergang außen"));
    // Edit24 serves two quantities, a heat transfer coefficient and a soil resistance, so caption
    // and unit each exist twice in a shared cell. Both must be switched at the same time, or a
    // value in mK/W would be read as W/(m²K).
    Label68 = makeLabel(Panel5, "Label68", tr("Erdreichwiderstand"));
    Label68->hide();
    Edit24 = makeNumberEdit(Panel5, "Edit24");
    auto *outerCaption = new QHBoxLayout;
    outerCaption->addWidget(Label14);
    outerCaption->addWidget(Label68);
    const int outerRow = grid->rowCount();
    grid->addLayout(outerCaption, outerRow, 0);
    grid->addWidget(Edit24, outerRow, 1);
    outerCoefficientUnit = makeLabel(Panel5, "outerCoefficientUnit", QStringLiteral("W/(m²K)"));
    soilResistanceUnit = makeLabel(Panel5, "soilResistanceUnit", QStringLiteral("mK/W"));
    soilResistanceUnit->hide();
    auto *outerUnit = new QHBoxLayout;
    outerUnit->addWidget(outerCoefficientUnit);
    outerUnit->addWidget(soilResistanceUnit);
    grid->addLayout(outerUnit, outerRow, 2);
    Edit25 = makeNumberEdit(Panel5, "Edit25");
    addRow(grid, tr("Wärmeübergang innen"), Edit25, QStringLiteral("W/(m²K)"));
    grid->setRowStretch(grid->rowCount(), 1);
    // Hidden as a whole, which leaves the hidden or visible state of each child as it was set
    // above.
    Panel5->hide();
}

// One panel serves several shapes, so it holds the dimensions of all of them, such as width and
// height beside a diameter.
void TForm1::buildOtherGeometry(QWidget *parent)
{
    Panel4 = makePanel(parent, "Panel4");
    QGridLayout *grid = formGrid(Panel4, tr("Wand, Kanal, Behälter"));
    Edit10 = makeNumberEdit(Panel4, "Edit10");
    addRow(grid, tr("Länge"), Edit10, QStringLiteral("m"));
    Edit57 = makeNumberEdit(Panel4, "Edit57");
    addRow(grid, tr("Breite"), Edit57, QStringLiteral("m"));
    Edit56 = makeNumberEdit(Panel4, "Edit56");
    addRow(grid, tr("Höhe"), Edit56, QStringLiteral("m"));
    Edit62 = makeNumberEdit(Panel4, "Edit62");
    addRow(grid, tr("Durchmesser"), Edit62, QStringLiteral("m"));
    Edit39 = makeNumberEdit(Panel4, "Edit39");
    addRow(grid, tr("Fläche"), Edit39, QStringLiteral("m²"));
    Edit68 = makeNumberEdit(Panel4, "Edit68");
    // Shows a value and takes no typing, like Edit69 on the pipe panel.
    Edit68->setReadOnly(true);
    addRow(grid, tr("Oberfläche der Dämmung"), Edit68, QStringLiteral("m²"));
    Edit35 = makeNumberEdit(Panel4, "Edit35");
    addRow(grid, tr("Charakteristische Länge"), Edit35, QStringLiteral("m"));
    Edit38 = makeNumberEdit(Panel4, "Edit38");
    addRow(grid, tr("Hydraulischer Durchmesser"), Edit38, QStringLiteral("m"));
    Edit37 = makeNumberEdit(Panel4, "Edit37");
    addRow(grid, tr("Masse des Inhalts"), Edit37, QStringLiteral("kg"));
    RadioGroup4 =
        new RadioGroup(tr("Durchfluss"), {tr("Massenstrom kg/h"), tr("Volumenstrom m³/h")}, Panel4);
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    // As on the pipe panel, the mass flow is the starting choice.
    RadioGroup4->setItemIndex(0);
    Edit9 = makeNumberEdit(Panel4, "Edit9");
    flowRow(grid, RadioGroup4, Edit9);

    // The captions of the two coefficients change with the geometry; one of each trio shows.
    const auto coefficientRow = [&](QLabel *duct, QLabel *wall, QLabel *sphere, QLineEdit *edit) {
        auto *captions = new QHBoxLayout;
        captions->addWidget(duct);
        captions->addWidget(wall);
        captions->addWidget(sphere);
        // The wall caption is the one left visible, so code that shows another of the three must
        // also hide this one.
        duct->hide();
        sphere->hide();
        // Fixed before anything is added, so that captions, field and unit share one row.
        const int row = grid->rowCount();
        grid->addLayout(captions, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("W/(m²K)"), Panel4), row, 2);
    };
    Label84 = makeLabel(Panel4, "Label84", tr("Wärmeübergang außen Kanal"));
    Label58 = makeLabel(Panel4, "Label58", tr("Wärmeübergang außen"));
    Label91 = makeLabel(Panel4, "Label91", tr("Wärmeübergang außen Kugel"));
    Edit46 = makeNumberEdit(Panel4, "Edit46");
    // The order of the arguments decides which caption stays visible: duct, wall, sphere. The
    // numbers in the names do not follow it, and swapped labels would start the row with the
    // caption of the wrong shape.
    coefficientRow(Label84, Label58, Label91, Edit46);
    Label97 = makeLabel(Panel4, "Label97", tr("Wärmeübergang innen Kanal"));
    Label59 = makeLabel(Panel4, "Label59", tr("Wärmeübergang innen"));
    Label96 = makeLabel(Panel4, "Label96", tr("Wärmeübergang innen Kugel"));
    Edit47 = makeNumberEdit(Panel4, "Edit47");
    coefficientRow(Label97, Label59, Label96, Edit47);
    grid->setRowStretch(grid->rowCount(), 1);
}

// Builds the fields for costs, ice formation and the buried pipe as one panel under a common
// heading.
void TForm1::buildEconomics(QWidget *parent)
{
    Panel20 = makePanel(parent, "Panel20");
    QGridLayout *grid = formGrid(Panel20, tr("Wirtschaftlichkeit, Erdverlegung"));
    Edit48 = makeNumberEdit(Panel20, "Edit48");
    Label75 = makeLabel(Panel20, "Label75", QStringLiteral("EUR"));
    addRow(grid, tr("Energiepreis je kWh"), Edit48);
    // addRow has just appended the row, so rowCount() - 1 is its number: after the first field the
    // count is 2 and the unit goes to row 1. The currency is a label of its own, held in a member,
    // so it can be reached after the panel is built.
    grid->addWidget(Label75, grid->rowCount() - 1, 2);
    Edit49 = makeNumberEdit(Panel20, "Edit49");
    Label76 = makeLabel(Panel20, "Label76", QStringLiteral("EUR"));
    addRow(grid, tr("Investition"), Edit49);
    grid->addWidget(Label76, grid->rowCount() - 1, 2);
    Edit67 = makeNumberEdit(Panel20, "Edit67");
    // Passed without a unit, so the third column stays empty.
    addRow(grid, tr("Anlagenaufwandszahl"), Edit67);
    Edit50 = makeNumberEdit(Panel20, "Edit50");
    addRow(grid, tr("Zulässiger Eisansatz"), Edit50, QStringLiteral("%"));
    Edit52 = makeNumberEdit(Panel20, "Edit52");
    // The three fields from here on describe the buried pipe. Depth and side length are in metres,
    // unlike the pipe's diameter in mm.
    addRow(grid, tr("Verlegetiefe"), Edit52, QStringLiteral("m"));
    Edit53 = makeNumberEdit(Panel20, "Edit53");
    addRow(grid, tr("Wärmeleitfähigkeit Erdreich"), Edit53, QStringLiteral("W/(mK)"));
    Edit54 = makeNumberEdit(Panel20, "Edit54");
    addRow(grid, tr("Sandbett Seitenlänge"), Edit54, QStringLiteral("m"));
    grid->setRowStretch(grid->rowCount(), 1);
}

} // namespace quilora
