/*
 * Edits one row of the layer table, which the main window keeps as several lists side by side.
 * showForRow copies the row's name and thickness into the two fields and remembers the row number.
 * Button1Click later uses that number and the displayed name to check that the table still holds
 * the same layer, then writes the thickness back and starts the calculation. The lists belong to
 * TForm1, which is held by reference and so must outlive the dialog.
 */
#include "TForm12.h"

#include "TForm1.h"
#include "platform/FormParts.h"
#include "platform/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace quilora {

namespace {

QString rowText(const QListWidget *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    return item ? item->text() : QString();
}

// Where a widget stands on the screen.
QRect onScreen(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

} // namespace

TForm12::TForm12(TForm1 &form1, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), form1(form1)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(tr("Schichtdicke"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    Edit2 = makeTextEdit(this, "Edit2");
    // Read-only because Button1Click compares this text with the list to recognise the layer; a
    // typed change would make it refuse the row.
    Edit2->setReadOnly(true);
    addRow(grid, tr("Schicht"), Edit2);
    Edit1 = makeNumberEdit(this, "Edit1");
    addRow(grid, tr("Dicke"), Edit1, QStringLiteral("mm"));
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    Button1 = makeButton(this, "Button1", tr("Verwenden"));
    Button2 = makeButton(this, "Button2", tr("Abbrechen"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
}

void TForm12::showForRow(int tableRow)
{
    row = tableRow;
    Edit1->setText(rowText(form1.ListBox2, row));
    // Comes before the placing below, since showLayerName can resize the dialog and the position
    // has to suit the final size.
    showLayerName(rowText(form1.ListBox1, row));
    // Beside the layer table, level with the row it edits.
    QRect table;
    for (const QListWidget *list : {form1.ListBox1, form1.ListBox2, form1.ListBox3, form1.ListBox4})
        table |= onScreen(*list);
    // A row without an item leaves both fields empty, and the dialog then lines up with the top of
    // the table.
    const QListWidgetItem *item = form1.ListBox2->item(row);
    const int top = item ? form1.ListBox2->viewport()
                               ->mapToGlobal(form1.ListBox2->visualItemRect(item).topLeft())
                               .y()
                         : table.top();
    placeBeside(*this, table, top);
    show();
    raise();
}

// The whole name of the layer, from its beginning: the box grows with the name up to half
// the screen, and a longer name is read from its start.
void TForm12::showLayerName(const QString &name)
{
    Edit2->setText(name);
    Edit2->setCursorPosition(0);
    const QMargins margins = Edit2->textMargins() + Edit2->contentsMargins();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Edit2);
    // With a text of 300 px, no margins, a 1 px frame and an average character of 7 px this gives
    // 300 + 2 + 7 = 309. On a screen 1920 px wide the limit is 960, so 309 is used, while a need
    // of 1200 would be cut to 960.
    const int needed = Edit2->fontMetrics().horizontalAdvance(name) + margins.left() +
                       margins.right() + frame + Edit2->fontMetrics().averageCharWidth();
    const QScreen *shown = screen();
    const int widest = shown ? shown->availableGeometry().width() / 2 : needed;
    Edit2->setMinimumWidth(std::min(needed, widest));
    adjustSize();
}

void TForm12::Button1Click()
{
    // Until showForRow has run, row is -1, item() returns null and the click ends here.
    QListWidgetItem *thickness = form1.ListBox2->item(row);
    if (!thickness || form1.ListBox2->currentRow() != row ||
        rowText(form1.ListBox1, row) != Edit2->text())
        return;
    hide();
    // The comparison must precede setText, after which both texts would be equal and an edit would
    // go unreported. The calculation runs even when the text is unchanged.
    if (thickness->text() != Edit1->text())
        form1.projectEdited();
    thickness->setText(Edit1->text());
    form1.Button1Click();
}

void TForm12::Button2Click()
{
    hide();
}

} // namespace quilora
