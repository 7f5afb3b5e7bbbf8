// The result a calculation type exists for is in sight when its run ends: its own result
// panel beside the heat flow, and the listing opened on its first line.

#include "MainWindowFixture.h"

#include "mainwindow/ProgramWindows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace quilora {
namespace {

class ResultInSight : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form->newComponent(0);
        oneLayerWarmPipe();
    }

    void calculate(int typeEntry)
    {
        form->Combobox1->setCurrentIndex(typeEntry);
        form->Combobox1Change();
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_FALSE(form->Memo2->document()->isEmpty()) << form->Edit65->text().toStdString();
    }

    // 1000 kg/h of water (4,19 kJ/(kg K)) along 100 m of the warm pipe, calculated.
    void axialDropOfWater()
    {
        form->Combobox1->setCurrentIndex(1);
        form->Combobox1Change();
        form->Edit34->setText(QStringLiteral("100"));
        form->Edit33->setText(QStringLiteral("1000"));
        form->Edit26->setText(QStringLiteral("4,19"));
        calculate(1);
    }

    double shown(const QLineEdit *field) const
    {
        return QString(field->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }

    std::unique_ptr<ProgramWindows> windows;
};

// The axial drop stands in its own panel, below what the heat flow of the whole length could
// take from the flow (energy balance at the medium's inlet temperature).
TEST_F(ResultInSight, AxialDropStandsBesideTheHeatFlow)
{
    axialDropOfWater();
    ASSERT_EQ(ws->Datenberechnung, 2);

    EXPECT_TRUE(form->Edit32->isVisibleTo(form.get()));
    const double drop = shown(form->Edit32);
    const double heatFlow = shown(form->Edit16);
    const double flowTakesAtMost = heatFlow * 100 / (1000 / 3600.0 * 4190);
    EXPECT_GT(drop, 0);
    EXPECT_LE(drop, flowTakesAtMost + 0.05);
    EXPECT_FALSE(form->Edit29->isVisibleTo(form.get()));
}

// The panel of a drop belongs to the run that computes it: a heat-flow run after it hides it.
TEST_F(ResultInSight, AHeatFlowRunShowsNoDropPanel)
{
    axialDropOfWater();
    calculate(0);
    EXPECT_FALSE(form->Edit32->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Edit29->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Edit16->text().isEmpty());
}

// A listing longer than its view opens on its first line, where the run's own result is.
TEST_F(ResultInSight, TheListingOpensOnItsFirstLine)
{
    // A listing shown on screen follows its appended lines down; one not shown does not.
    form->show();
    form->Memo2->setFixedHeight(60);
    calculate(0);
    const QScrollBar *scroll = form->Memo2->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the listing fits its view; nothing to scroll";
    EXPECT_EQ(scroll->value(), 0);
}

// The listing keeps two lines at least and takes the height a larger window has to spare:
// maximised on a large screen it shows far more of a run's lines than at its designed size,
// and the inputs above it keep their height.
TEST_F(ResultInSight, TheListingTakesTheHeightTheWindowHasToSpare)
{
    form->resize(1300, 780);
    form->show();
    calculate(0);
    QCoreApplication::processEvents();
    const int lineHeight = form->Memo2->fontMetrics().lineSpacing();
    const int designed = form->Memo2->height();
    const int inputs = form->Panel1->height();
    EXPECT_GE(designed, 2 * lineHeight);
    form->resize(1920, 1040);
    QCoreApplication::processEvents();
    const int spare = 1040 - 780;
    EXPECT_GE(form->Memo2->height(), designed + spare * 9 / 10);
    EXPECT_EQ(form->Memo1->height(), form->Memo2->height());
    EXPECT_EQ(form->Panel1->height(), inputs);
    form->hide();
}

} // namespace
} // namespace quilora
