// The layer table of the main window, offscreen, driven through its buttons, list rows and
// the thickness dialog: the lists, the record and the calculation that follows an edit.

#include "MainWindowFixture.h"

#include "engine/LayerArrays.h"
#include "engine/NumberText.h"
#include "engine/RecordText.h"
#include "mainwindow/LayerRows.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm12.h"
#include "messages/MessageTable.h"
#include "platform/WindowPlacement.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace quilora {
namespace {

struct HookCall {
    std::string window;
    LayerChoice choice;
    bool shown;
    int sPlatz;
};

class LayerTableWindow : public testing::StartedMainWindow {
protected:
    std::unique_ptr<ProgramWindows> windows;
    std::vector<HookCall> calls;

    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form->newComponent(0);
        form->openMaterialSelection = [this](LayerChoice choice) {
            calls.push_back({"material", choice, true, ws->SPlatz});
        };
        form->prefillFactorWindow = [this](LayerChoice choice, bool show) {
            calls.push_back({"F", choice, show, ws->SPlatz});
        };
        form->prefillSurchargeWindow = [this](LayerChoice choice, bool show) {
            calls.push_back({"dl", choice, show, ws->SPlatz});
        };
        // Water at 100 °C in a room at 20 °C.
        sourcesChosen();
        form->Edit14->setText(QStringLiteral("100"));
        form->Edit15->setText(QStringLiteral("20"));
    }

    // What the database window's take-over does for layer SPlatz + 1 (that window is not
    // part of this test): the product into the layer and its name row, then the refresh.
    void takeOver(const std::u16string &name, double lambda, std::uint8_t lage)
    {
        const int slot = ws->SPlatz + 1;
        for (Daemmstoff *layer : {&ws->Datensatz.Schicht[slot], &ws->Schicht[slot]}) {
            writeText(layer->nam, name);
            layer->Fkt = FktKonstant;
            layer->koeff1 = lambda;
            layer->maxTempInnen = 1000;
            layer->maxTempAussen = 1000;
            layer->LageSchicht = lage;
        }
        ws->Datensatz.ExistDicke[slot][0].d = lambda * 10; // recognisable per layer
        form->ListBox1->item(ws->SPlatz)->setText(QString::fromStdU16String(name));
        form->Button4Click();
    }

    // "Neu", a material, a thickness typed into the dialog.
    void addLayer(const std::u16string &name, double lambda, const QString &mm)
    {
        form->Button11->click();
        takeOver(name, lambda, LageAussen);
        typeThickness(form->ListBox2->count() - 1, mm);
    }

    void typeThickness(int row, const QString &mm)
    {
        emit form->ListBox2->itemClicked(form->ListBox2->item(row));
        form->Form12->Edit1->setText(mm);
        form->Form12->Button1->click();
    }

    // The number a row shows, whichever decimal separator it is written with.
    static double shown(const QListWidget *list, int row)
    {
        return readNumber(withDecimalPoint(list->item(row)->text().toStdString()));
    }

    QStringList rows(const QListWidget *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    void expectSelectedRow(int row) const
    {
        for (const QListWidget *list :
             {form->ListBox1, form->ListBox2, form->ListBox3, form->ListBox4})
            EXPECT_EQ(list->currentRow(), row) << list->objectName().toStdString();
    }

    // Heat flow through layer k by the closed form of a cylindrical shell with constant
    // conductivity, from the face temperatures of the run: it must equal the run's heat
    // flow when the layer has the thickness the table shows.
    double shellHeatFlow(int k, double lambda) const
    {
        double inner = ws->Datensatz.dRohr;
        for (int i = 1; i < k; ++i)
            inner += 2 * ws->Datensatz.Schichtdicke[i];
        const double outer = inner + 2 * ws->Datensatz.Schichtdicke[k];
        return 2 * pi * lambda * (ws->Temp[k] - ws->Temp[k + 1]) / std::log(outer / inner);
    }
};

TEST_F(LayerTableWindow, NewLayerIsListedStoredAndOpensTheMaterialChoice)
{
    form->Button11->click();
    EXPECT_EQ(rows(form->ListBox1), QStringList{QString::fromStdString(textstr[314])});
    EXPECT_EQ(shown(form->ListBox4, 0), 1);
    EXPECT_EQ(shown(form->ListBox3, 0), 0);
    EXPECT_EQ(shown(form->ListBox2, 0), 0);
    expectSelectedRow(0);
    EXPECT_EQ(ws->SPlatz, 0);
    EXPECT_EQ(ws->Schichtanzahl, 1);
    EXPECT_EQ(ws->aktuellerSlot().Schichtanzahl, 1);
    EXPECT_EQ(readText(ws->aktuellerSlot().Schicht[1].nam), u"keine Dämmung");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().window, "material");
    for (const HookCall &call : calls) {
        EXPECT_EQ(call.choice, LayerChoice::NewLayer);
        EXPECT_EQ(call.sPlatz, 0);
    }
    // No calculation for a layer without material, and no heat flow of the layers before.
    EXPECT_TRUE(form->Edit16->text().isEmpty());
    EXPECT_EQ(ws->aktuellerSlot().Waermestrom, 0);
}

// The thickness dialog shows the whole name of a layer, from its beginning.
TEST_F(LayerTableWindow, TheThicknessDialogShowsTheWholeLayerName)
{
    const std::u16string name = u"Mineralwolle-Lamellenmatte alukaschiert 100 kg/m³ Rohrschale";
    form->Button11->click();
    takeOver(name, 0.04, LageAussen);
    emit form->ListBox2->itemClicked(form->ListBox2->item(0));
    QLineEdit *box = form->Form12->Edit2;
    ASSERT_TRUE(form->Form12->isVisible());
    EXPECT_EQ(box->text(), QString::fromStdU16String(name));
    EXPECT_EQ(box->cursorPosition(), 0);
    const QMargins margins = box->textMargins() + box->contentsMargins();
    EXPECT_GE(box->width() - margins.left() - margins.right(),
              box->fontMetrics().horizontalAdvance(box->text()));
    form->Form12->Button2->click();
}

// "35,5" in the dialog is 35.5 mm, and the calculation that follows uses it: the heat
// flow of the run is the closed form of a 35.5 mm shell between the run's face temperatures.
TEST_F(LayerTableWindow, ThicknessTypedInTheDialogIsCalculated)
{
    addLayer(u"Mineralwolle", 0.04, QStringLiteral("35,5"));
    EXPECT_FALSE(form->Form12->isVisible());
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.0355);
    EXPECT_DOUBLE_EQ(ws->aktuellerSlot().Schichtdicke[1], 0.0355);
    EXPECT_DOUBLE_EQ(ws->Schichtdicke[1], 0.0355);
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    ASSERT_FALSE(form->Edit16->text().isEmpty());
    EXPECT_NEAR(ws->Waermestrom, shellHeatFlow(1, 0.04), 0.005 * ws->Waermestrom);

    typeThickness(0, QStringLiteral("20.5"));
    EXPECT_DOUBLE_EQ(ws->Datensatz.Schichtdicke[1], 0.0205);
    EXPECT_NEAR(ws->Waermestrom, shellHeatFlow(1, 0.04), 0.005 * ws->Waermestrom);
}

TEST_F(LayerTableWindow, RemovingTheMiddleLayerMovesTheOuterOneInAndRecalculates)
{
    addLayer(u"Schicht A", 0.035, QStringLiteral("30"));
    addLayer(u"Schicht B", 0.040, QStringLiteral("40"));
    addLayer(u"Schicht C", 0.050, QStringLiteral("50"));
    const double threeLayers = ws->Waermestrom;
    ASSERT_GT(threeLayers, 0) << form->Memo1->toPlainText().toStdString();

    emit form->ListBox1->itemClicked(form->ListBox1->item(1));
    EXPECT_EQ(ws->SPlatz, 1);
    expectSelectedRow(1);
    form->Button12->click();

    EXPECT_EQ(rows(form->ListBox1),
              (QStringList{QStringLiteral("Schicht A"), QStringLiteral("Schicht C")}));
    EXPECT_EQ(shown(form->ListBox2, 1), 50);
    expectSelectedRow(1);
    EXPECT_EQ(ws->SPlatz, 1);
    const TDatensatz &slot = ws->aktuellerSlot();
    EXPECT_EQ(slot.Schichtanzahl, 2);
    EXPECT_EQ(readText(slot.Schicht[2].nam), u"Schicht C");
    EXPECT_DOUBLE_EQ(slot.Schicht[2].koeff1, 0.05);
    EXPECT_DOUBLE_EQ(slot.Schichtdicke[2], 0.05);
    EXPECT_DOUBLE_EQ(slot.ExistDicke[2][0].d, 0.5);
    EXPECT_EQ(slot.ExistDicke[3][0].d, 0);
    EXPECT_EQ(slot.Schicht[3].LageSchicht, 0);
    EXPECT_EQ(slot.LageSchichten[3], 0);
    // The calculation followed: a thinner stack loses more heat, and the new outer layer
    // carries the run's heat flow by the closed form.
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    EXPECT_GT(ws->Waermestrom, threeLayers);
    EXPECT_NEAR(ws->Waermestrom, shellHeatFlow(2, 0.05), 0.005 * ws->Waermestrom);
}

TEST_F(LayerTableWindow, RemovingTheOnlyLayerEmptiesTheTable)
{
    addLayer(u"Mineralwolle", 0.04, QStringLiteral("50"));
    const double insulated = ws->Waermestrom;
    ASSERT_GT(insulated, 0) << form->Memo1->toPlainText().toStdString();
    form->Button12->click();
    for (const QListWidget *list : {form->ListBox1, form->ListBox2, form->ListBox3, form->ListBox4})
        EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(ws->Schichtanzahl, 0);
    EXPECT_EQ(ws->aktuellerSlot().Schichtanzahl, 0);
    // The bare pipe is calculated and loses more than the insulated one.
    EXPECT_GT(ws->Waermestrom, insulated);
}

TEST_F(LayerTableWindow, InsertBeforeTheFirstRowPutsANewLayerThere)
{
    addLayer(u"Schicht A", 0.035, QStringLiteral("30"));
    addLayer(u"Schicht B", 0.040, QStringLiteral("40"));
    emit form->ListBox4->itemClicked(form->ListBox4->item(0));
    calls.clear();
    form->Button18->click();

    const QString placeholder = QString::fromStdString(textstr[314]);
    EXPECT_EQ(rows(form->ListBox1),
              (QStringList{placeholder, QStringLiteral("Schicht A"), QStringLiteral("Schicht B")}));
    expectSelectedRow(0);
    EXPECT_EQ(ws->SPlatz, 0);
    const TDatensatz &slot = ws->aktuellerSlot();
    EXPECT_EQ(slot.Schichtanzahl, 3);
    EXPECT_EQ(slot.Schichtdicke[1], 0);
    EXPECT_DOUBLE_EQ(slot.Schichtdicke[2], 0.03);
    EXPECT_DOUBLE_EQ(slot.Schichtdicke[3], 0.04);
    EXPECT_DOUBLE_EQ(slot.ExistDicke[3][0].d, 0.4);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().window, "material");
    EXPECT_EQ(calls.back().choice, LayerChoice::NewLayer);
}

// A sixth layer was refused with "Schichtfehler", naming no limit, and the results of the
// five stayed black as if they were those of the build-up asked for.
TEST_F(LayerTableWindow, AppendBeyondTheLimitNamesTheLimitGreysTheResultsAndChangesNothing)
{
    for (int k = 0; k < 5; ++k)
        addLayer(u"Schicht " + std::u16string(1, char16_t(u'A' + k)), 0.04, QStringLiteral("20"));
    ASSERT_FALSE(form->Edit17->text().isEmpty());
    ASSERT_FALSE(form->resultsStale());
    const QString heatLoss = form->Edit17->text();
    const QStringList before = rows(form->ListBox1);
    calls.clear();
    form->Button11->click();
    EXPECT_EQ(form->Memo1->toPlainText(),
              QString::fromStdString(textstr[noticeHeadingMessage]) +
                  QStringLiteral(" Es sind höchstens 5 Dämmschichten möglich, innere Schichten "
                                 "und die Wandung nicht mitgezählt."));
    EXPECT_TRUE(form->resultsStale());
    EXPECT_EQ(form->Edit17->styleSheet(), QStringLiteral("color: gray;"));
    EXPECT_EQ(form->Edit17->text(), heatLoss) << "the results stay readable";
    EXPECT_EQ(rows(form->ListBox1), before);
    EXPECT_EQ(ws->Datensatz.Schichtanzahl, 5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LayerTableWindow, DoubleClicksOpenTheLayersWindowsWithNeutralFactors)
{
    addLayer(u"Schicht A", 0.035, QStringLiteral("30"));
    addLayer(u"Schicht B", 0.040, QStringLiteral("40"));
    ws->Datensatz.Schicht[1].fgesWB.fFugen = 0;
    ws->Schicht[1].fgesWB.fFugen = 0;
    calls.clear();

    emit form->ListBox1->itemDoubleClicked(form->ListBox1->item(0));
    EXPECT_EQ(ws->SPlatz, 0);
    expectSelectedRow(0);
    EXPECT_EQ(ws->Datensatz.Schicht[1].fgesWB.fFugen, 1);
    EXPECT_EQ(ws->Schicht[1].fgesWB.fFugen, 1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].window, "material");
    for (const HookCall &call : calls) {
        EXPECT_EQ(call.choice, LayerChoice::ExistingLayer);
        EXPECT_EQ(call.sPlatz, 0);
    }

    calls.clear();
    emit form->ListBox4->itemDoubleClicked(form->ListBox4->item(1));
    emit form->ListBox3->itemDoubleClicked(form->ListBox3->item(1));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].window, "F");
    EXPECT_EQ(calls[1].window, "dl");
    for (const HookCall &call : calls) {
        EXPECT_TRUE(call.shown);
        EXPECT_EQ(call.sPlatz, 1);
    }
}

TEST_F(LayerTableWindow, WithoutASelectedRowNothingHappens)
{
    addLayer(u"Schicht A", 0.035, QStringLiteral("30"));
    addLayer(u"Schicht B", 0.040, QStringLiteral("40"));
    emit form->ListBox2->itemClicked(form->ListBox2->item(0));
    form->Form12->Edit1->setText(QStringLiteral("99"));
    for (QListWidget *list : {form->ListBox1, form->ListBox2, form->ListBox3, form->ListBox4})
        list->setCurrentRow(-1);
    const QString heatFlow = form->Edit16->text();
    const auto record = std::make_unique<TDatensatz>(ws->aktuellerSlot());
    calls.clear();

    form->Button12->click();
    form->Button18->click();
    emit form->ListBox1->itemDoubleClicked(nullptr);
    emit form->ListBox3->itemDoubleClicked(nullptr);
    emit form->ListBox4->itemDoubleClicked(nullptr);
    form->Form12->Button1->click();

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(form->ListBox1->count(), 2);
    EXPECT_EQ(shown(form->ListBox2, 0), 30);
    EXPECT_EQ(form->Edit16->text(), heatFlow);
    EXPECT_EQ(std::memcmp(record.get(), &ws->aktuellerSlot(), sizeof *record), 0);
}

// The dialog is not modal: when another row was chosen meanwhile, "Verwenden" writes
// nothing, so the typed thickness never lands on another layer.
TEST_F(LayerTableWindow, ThicknessDialogWritesOnlyIntoTheRowItWasOpenedFor)
{
    addLayer(u"Schicht A", 0.035, QStringLiteral("30"));
    addLayer(u"Schicht B", 0.040, QStringLiteral("40"));
    emit form->ListBox2->itemClicked(form->ListBox2->item(0));
    EXPECT_EQ(form->Form12->Edit2->text(), QStringLiteral("Schicht A"));
    form->Form12->Edit1->setText(QStringLiteral("99"));
    emit form->ListBox1->itemClicked(form->ListBox1->item(1));
    form->Form12->Button1->click();
    EXPECT_DOUBLE_EQ(ws->aktuellerSlot().Schichtdicke[1], 0.03);
    EXPECT_DOUBLE_EQ(ws->aktuellerSlot().Schichtdicke[2], 0.04);

    form->Form12->Button2->click();
    EXPECT_FALSE(form->Form12->isVisible());
}

// Six layers of a long name in a shown window: every value stands whole in its column, and
// the four columns scroll as one table, so each value stays beside its layer's name.
TEST_F(LayerTableWindow, EveryValueIsWholeAndTheColumnsScrollAsOneTable)
{
    for (int i = 0; i < 6; ++i)
        addLayer(u"Mineralwolle-Lamellenmatte alukaschiert 100 kg/m³", 0.04,
                 QStringLiteral("1234,5"));
    form->ListBox3->item(2)->setText(QStringLiteral("0,00000"));
    form->show();
    QCoreApplication::processEvents();
    const QList<QListWidget *> columns{form->ListBox1, form->ListBox3, form->ListBox4,
                                       form->ListBox2};
    for (const QListWidget *values : columns.sliced(1)) {
        // The style draws an item's text inside a focus frame's margin on either side.
        const int margins =
            2 * (values->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, values) + 1);
        for (int k = 0; k < values->count(); ++k) {
            const QListWidgetItem *value = values->item(k);
            // The part of its row the view shows across, wherever the row is scrolled to.
            const QRect row = values->visualItemRect(value);
            const QRect shown(std::max(row.left(), 0), 0,
                              std::min(row.right(), values->viewport()->width() - 1) -
                                  std::max(row.left(), 0) + 1,
                              1);
            EXPECT_LE(values->fontMetrics().horizontalAdvance(value->text()) + margins,
                      shown.width())
                << values->objectName().toStdString() << " row " << values->row(value);
        }
        EXPECT_FALSE(values->horizontalScrollBar()->isVisible());
    }
    const QScrollBar *shownBar = form->ListBox2->verticalScrollBar();
    ASSERT_GT(shownBar->maximum(), 0) << "the six layers fit: nothing to scroll";
    EXPECT_TRUE(shownBar->isVisible());
    for (QListWidget *scrolled : columns) {
        SCOPED_TRACE(scrolled->objectName().toStdString());
        scrolled->verticalScrollBar()->setValue(shownBar->maximum() / 2);
        QCoreApplication::processEvents();
        const QModelIndex top = form->ListBox1->indexAt(QPoint(1, 1));
        ASSERT_TRUE(top.isValid());
        for (const QListWidget *column : columns) {
            EXPECT_EQ(column->indexAt(QPoint(1, 1)).row(), top.row());
            EXPECT_EQ(column->visualItemRect(column->item(top.row())).top(),
                      form->ListBox1->visualItemRect(form->ListBox1->item(top.row())).top());
            if (column != form->ListBox2) {
                EXPECT_FALSE(column->verticalScrollBar()->isVisible());
            }
        }
        scrolled->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
    }
}

// A layer name in a narrow column breaks between its words only: each line continues the
// name where the line before ended and ends where the name may break (a space, a hyphen, a
// slash), or is a word cut at its end with an ellipsis; no line is wider than the column.
TEST_F(LayerTableWindow, ALayerNameBreaksBetweenItsWordsOnly)
{
    const QString name = QStringLiteral("Calciumsilikat Mineralwolle-Lamellenmatte 100 kg/m³");
    const QFont font = form->ListBox1->font();
    const QFontMetrics metrics(font);
    const QChar ellipsis(0x2026);
    const auto breakAfter = [&](qsizetype at) {
        return at >= name.size() || name[at] == QLatin1Char(' ') ||
               name[at - 1] == QLatin1Char('-') || name[at - 1] == QLatin1Char('/');
    };
    for (int width = 40; width <= metrics.horizontalAdvance(name) + 10; width += 7) {
        SCOPED_TRACE(width);
        qsizetype at = 0;
        for (const QString &line : layerNameLines(font, name, width)) {
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
            while (at < name.size() && name[at] == QLatin1Char(' '))
                ++at;
            if (line.endsWith(ellipsis)) {
                EXPECT_TRUE(name.mid(at).startsWith(line.chopped(1))) << line.toStdString();
                do
                    ++at;
                while (!breakAfter(at));
                continue;
            }
            ASSERT_TRUE(name.mid(at).startsWith(line)) << line.toStdString();
            at += line.size();
            EXPECT_TRUE(breakAfter(at)) << "a word broken after \"" << line.toStdString() << '"';
        }
        EXPECT_EQ(at, name.size());
    }
}

// The thickness dialog opens beside the layer table, level with the row it edits, wholly
// inside the screen and clear of the table and the menu bar.
TEST_F(LayerTableWindow, TheThicknessDialogOpensBesideTheTable)
{
    const QRect area(0, 0, 1366, 728);
    pretendAvailableArea(area);
    form->resize(1300, 700);
    form->move(20, 10);
    form->show();
    for (int i = 0; i < 3; ++i)
        addLayer(u"Mineralwolle", 0.04, QStringLiteral("50"));
    QCoreApplication::processEvents();
    QRect table;
    for (const QListWidget *list : {form->ListBox1, form->ListBox2, form->ListBox3, form->ListBox4})
        table |= QRect(list->mapToGlobal(QPoint(0, 0)), list->size());
    const QListWidgetItem *row = form->ListBox2->item(2);
    const int rowTop =
        form->ListBox2->viewport()->mapToGlobal(form->ListBox2->visualItemRect(row).topLeft()).y();
    emit form->ListBox2->itemClicked(form->ListBox2->item(2));
    const TForm12 &dialog = *form->Form12;
    ASSERT_TRUE(dialog.isVisible());
    const QRect placed = dialog.geometry();
    EXPECT_FALSE(placed.intersects(table));
    EXPECT_LE(
        std::min(std::abs(placed.left() - table.right()), std::abs(table.left() - placed.right())),
        40);
    EXPECT_EQ(placed.top(), rowTop);
    EXPECT_TRUE(area.contains(placed));
    EXPECT_GT(placed.top(), form->menuBar()->mapToGlobal(QPoint(0, form->menuBar()->height())).y());
    form->Form12->Button2->click();
    pretendAvailableArea(std::nullopt);
}

TEST(BesideFrame, StandsRightOfItsTargetElseLeftAndAlwaysInside)
{
    const QRect area(0, 0, 1366, 728);
    const QMargins frame(4, 30, 4, 4);
    const struct {
        const char *name;
        QRect target;
        int top;
        QRect placed;
    } cases[] = {
        {"room on the right", {300, 200, 400, 300}, 260, {704, 230, 208, 134}},
        {"no room on the right: on the left", {900, 200, 400, 300}, 260, {688, 230, 208, 134}},
        {"a row near the bottom: moved up inside", {300, 200, 400, 520}, 700, {704, 594, 208, 134}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(besideFrame({200, 100}, frame, c.target, c.top, area), c.placed) << c.name;
}

} // namespace
} // namespace quilora
