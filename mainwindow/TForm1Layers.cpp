// The layer panel with the temperatures, the medium data and the result panel of the
// main window.

#include "HeatFlowCaptions.h"
#include "TForm1.h"

#include "LayerRows.h"
#include "platform/FormParts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace quilora {

namespace {

QListWidget *makeLayerList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMinimumHeight(60);
    return list;
}

QLineEdit *makeResultEdit(QWidget *parent, const char *name)
{
    QLineEdit *edit = makeNumberEdit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

void TForm1::buildLayers(QWidget *parent)
{
    Panel3 = makePanel(parent, "Panel3");
    auto *layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(4, 2, 4, 2);

    // The four columns side by side; the user widens one at the cost of its neighbours.
    auto *lists = new QSplitter(Qt::Horizontal, Panel3);
    lists->setChildrenCollapsible(false);
    const QString captions[] = {tr("Schicht"), QStringLiteral("Δλ"), QStringLiteral("F"),
                                tr("Dicke mm")};
    ListBox1 = makeLayerList(Panel3, "ListBox1");
    ListBox3 = makeLayerList(Panel3, "ListBox3");
    ListBox4 = makeLayerList(Panel3, "ListBox4");
    ListBox2 = makeLayerList(Panel3, "ListBox2");
    QListWidget *columns[] = {ListBox1, ListBox3, ListBox4, ListBox2};
    for (int i = 0; i < 4; ++i) {
        auto *column = new QWidget(lists);
        auto *stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(new QLabel(captions[i], column));
        stack->addWidget(columns[i], 1);
        lists->addWidget(column);
        lists->setStretchFactor(i, i == 0 ? 4 : 1);
    }
    ListBox1->setMinimumWidth(80);
    wrapLayerNames(*ListBox1, {ListBox3, ListBox4, ListBox2});
    layout->addWidget(lists, 1);
    // A layer name wider than its column is read whole in its tool tip.
    const auto nameTips = [this](int first, int last) {
        for (int row = first; row <= last; ++row)
            if (QListWidgetItem *name = ListBox1->item(row);
                name && name->toolTip() != name->text())
                name->setToolTip(name->text());
    };
    connect(ListBox1->model(), &QAbstractItemModel::rowsInserted, this,
            [nameTips](const QModelIndex &, int first, int last) { nameTips(first, last); });
    connect(ListBox1->model(), &QAbstractItemModel::dataChanged, this,
            [nameTips](const QModelIndex &from, const QModelIndex &to) {
                nameTips(from.row(), to.row());
            });

    // Two buttons a row: three side by side would widen the column beyond a laptop screen
    // in the languages with long captions.
    auto *layerButtons = new QGridLayout;
    Button11 = makeButton(Panel3, "Button11", tr("Neue Schicht"));
    Button18 = makeButton(Panel3, "Button18", tr("Schicht einfügen"));
    Button12 = makeButton(Panel3, "Button12", tr("Schicht entfernen"));
    layerButtons->addWidget(Button11, 0, 0);
    layerButtons->addWidget(Button18, 0, 1);
    layerButtons->addWidget(Button12, 1, 0);
    layout->addLayout(layerButtons);

    auto *grid = new QGridLayout;
    Edit14 = makeNumberEdit(Panel3, "Edit14");
    addRow(grid, tr("Mediumtemperatur"), Edit14, QStringLiteral("°C"));
    Edit21 = makeNumberEdit(Panel3, "Edit21");
    addRow(grid, tr("Relative Feuchte innen"), Edit21, QStringLiteral("%"));
    Edit13 = makeNumberEdit(Panel3, "Edit13");
    addRow(grid, tr("Oberflächentemperatur"), Edit13, QStringLiteral("°C"));

    // The ground-surface temperature of a buried pipe takes the place of the ambient one.
    Label37 = makeLabel(Panel3, "Label37", tr("Umgebungstemperatur"));
    Label64 = makeLabel(Panel3, "Label64", tr("Temperatur Erdoberfläche"));
    Edit15 = makeNumberEdit(Panel3, "Edit15");
    Edit51 = makeNumberEdit(Panel3, "Edit51");
    Label64->hide();
    Edit51->hide();
    const int ambientRow = grid->rowCount();
    auto *ambientCaption = new QHBoxLayout;
    ambientCaption->addWidget(Label37);
    ambientCaption->addWidget(Label64);
    auto *ambientField = new QHBoxLayout;
    ambientField->addWidget(Edit15);
    ambientField->addWidget(Edit51);
    grid->addLayout(ambientCaption, ambientRow, 0);
    grid->addLayout(ambientField, ambientRow, 1);
    grid->addWidget(new QLabel(QStringLiteral("°C"), Panel3), ambientRow, 2);

    Edit20 = makeNumberEdit(Panel3, "Edit20");
    addRow(grid, tr("Relative Feuchte außen"), Edit20, QStringLiteral("%"));
    Edit11 = makeNumberEdit(Panel3, "Edit11");
    Edit12 = makeNumberEdit(Panel3, "Edit12");
    Edit11->hide();
    Edit12->hide();
    layout->addLayout(grid);

    Button1 = makeButton(Panel3, "Button1", tr("Berechnung starten "));
    Button6 = makeButton(Panel3, "Button6", QString());
    Button6->hide();
    layout->addWidget(Button1);
    Button1->hide();
}

void TForm1::buildMediumData(QWidget *parent)
{
    Panel19 = makePanel(parent, "Panel19");
    auto *grid = new QGridLayout(Panel19);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    Edit22 = makeNumberEdit(Panel19, "Edit22");
    addRow(grid, tr("Strömungsgeschwindigkeit"), Edit22, QStringLiteral("m/s"));
    Edit28 = makeNumberEdit(Panel19, "Edit28");
    addRow(grid, tr("Stillstandszeit"), Edit28, QStringLiteral("min"));
    Edit26 = makeNumberEdit(Panel19, "Edit26");
    addRow(grid, tr("Wärmekapazität"), Edit26, QStringLiteral("kJ/(kgK)"));
    Edit27 = makeNumberEdit(Panel19, "Edit27");
    addRow(grid, tr("Dichte"), Edit27, QStringLiteral("kg/m³"));
    Edit30 = makeNumberEdit(Panel19, "Edit30");
    addRow(grid, tr("Wärmeleitfähigkeit Medium"), Edit30, QStringLiteral("W/(mK)"));
    // The medium data come from the database with four decimals (a density of "1046,0000"):
    // their fields show such a value whole rather than hiding its leading digits.
    for (QLineEdit *field : {Edit22, Edit28, Edit26, Edit27, Edit30})
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000,0000")) +
                               6);
}

void TForm1::buildResults(QWidget *parent)
{
    Panel2 = makePanel(parent, "Panel2");
    auto *layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(4, 2, 4, 2);
    Image1 = makeLabel(Panel2, "Image1", QString());
    Image1->setMinimumSize(180, 135);
    Image1->setMaximumSize(320, 250);
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setCursor(Qt::PointingHandCursor);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);

    const auto resultPanel = [&](const char *name) {
        QFrame *panel = makePanel(Panel2, name);
        auto *grid = new QGridLayout(panel);
        grid->setContentsMargins(2, 1, 2, 1);
        grid->setVerticalSpacing(1);
        layout->addWidget(panel);
        return grid;
    };

    // A pipe's heat flow is per metre; the other group's captions and units follow the
    // geometry (see arrangeFor).
    const HeatFlowCaptions perMetre = heatFlowCaptions(HeatFlowUnit::PerMetre);
    const QString perMetreUnit = QString::fromUtf8(heatFlowUnitText(HeatFlowUnit::PerMetre));
    QGridLayout *pipe = resultPanel("Panel6");
    Panel6 = static_cast<QFrame *>(pipe->parentWidget());
    Edit16 = makeResultEdit(Panel6, "Edit16");
    addRow(pipe, QString::fromUtf8(perMetre.without), Edit16, perMetreUnit);
    Edit17 = makeResultEdit(Panel6, "Edit17");
    addRow(pipe, QString::fromUtf8(perMetre.with), Edit17, perMetreUnit);

    const HeatFlowCaptions perArea = heatFlowCaptions(HeatFlowUnit::PerSquareMetre);
    const QString perAreaUnit = QString::fromUtf8(heatFlowUnitText(HeatFlowUnit::PerSquareMetre));
    QGridLayout *wall = resultPanel("Panel8");
    Panel8 = static_cast<QFrame *>(wall->parentWidget());
    Edit19 = makeResultEdit(Panel8, "Edit19");
    heatFlowCaption = makeLabel(Panel8, "heatFlowCaption", QString::fromUtf8(perArea.without));
    addRow(wall, heatFlowCaption, Edit19, perAreaUnit);
    Edit18 = makeResultEdit(Panel8, "Edit18");
    heatFlowWithBridgesCaption =
        makeLabel(Panel8, "heatFlowWithBridgesCaption", QString::fromUtf8(perArea.with));
    addRow(wall, heatFlowWithBridgesCaption, Edit18, perAreaUnit);
    for (int row = 0; row < wall->rowCount(); ++row)
        if (QLayoutItem *unit = wall->itemAtPosition(row, 2))
            unit->widget()->setObjectName(QStringLiteral("resultUnit"));
    // Until a component is chosen, the pipe's result group stands alone.
    Panel8->hide();

    Panel9 = static_cast<QFrame *>(resultPanel("Panel9")->parentWidget());
    QGridLayout *drop = resultPanel("Panel10");
    Panel10 = static_cast<QFrame *>(drop->parentWidget());
    Label23 = makeLabel(Panel10, "Label23", tr("zeitlicher Temperaturabfall"));
    Edit29 = makeResultEdit(Panel10, "Edit29");
    addRow(drop, Label23, Edit29, QStringLiteral("K"));
    QGridLayout *axial = resultPanel("Panel11");
    Panel11 = static_cast<QFrame *>(axial->parentWidget());
    Edit32 = makeResultEdit(Panel11, "Edit32");
    addRow(axial, tr("axialer Temperaturabfall"), Edit32, QStringLiteral("K"));
    QGridLayout *diffusion = resultPanel("Panel12");
    Panel12 = static_cast<QFrame *>(diffusion->parentWidget());
    Edit43 = makeResultEdit(Panel12, "Edit43");
    addRow(diffusion, tr("Diffusionsstrom AGI"), Edit43);
    Edit44 = makeResultEdit(Panel12, "Edit44");
    addRow(diffusion, tr("Diffusionsmenge 10 Jahre"), Edit44);
    Edit45 = makeResultEdit(Panel12, "Edit45");
    addRow(diffusion, tr("Diffusionsstrom VDI"), Edit45);
    Panel13 = static_cast<QFrame *>(resultPanel("Panel13")->parentWidget());
    for (QFrame *panel : {Panel9, Panel10, Panel11, Panel12, Panel13})
        panel->hide();
    layout->addStretch(1);
}

} // namespace quilora
