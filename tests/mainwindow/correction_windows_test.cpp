// The F and surcharge windows of a layer in the program's windows, offscreen: opened and
// filled by the layer table and by the database window's selection mode, writing back into
// the layer table, and the calculation taking the corrected conductivity.

#include "MainWindowFixture.h"

#include "engine/windows/TForm8.h"
#include "engine/windows/TForm9.h"
#include "mainwindow/ProgramWindows.h"
#include "platform/DataFolder.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/windows/PanelRadioGroup.h"
#include "productdb/windows/TForm7.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace quilora {
namespace {

void clickItem(productdb::PanelRadioGroup *group, int item)
{
    group->findChildren<QRadioButton *>().at(item)->click();
}

class CorrectionWindows : public testing::StartedMainWindow {
protected:
    std::unique_ptr<ProgramWindows> windows;
    TForm8 *form8 = nullptr;
    TForm9 *form9 = nullptr;

    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form8 = windows->form8();
        form9 = windows->form9();
        form->newComponent(0);
        oneLayerWarmPipe();
        // Stored and loaded again, so the layer table shows all four columns.
        form->Button4Click();
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_EQ(form->ListBox4->count(), 1);
    }

    // F typed directly into the F window opened from the layer table.
    void takeF(const char *F)
    {
        emit form->ListBox4->itemDoubleClicked(form->ListBox4->item(0));
        ASSERT_TRUE(form8->isVisible());
        clickItem(form8->RadioGroup2, 0);
        form8->Edit16->setText(QString::fromLatin1(F));
        form8->Button1->click();
    }

    // Rows typed into the surcharge window opened from the layer table, under
    // EN ISO 23993, taken over.
    void takeSurcharges(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        emit form->ListBox3->itemDoubleClicked(form->ListBox3->item(0));
        ASSERT_TRUE(form9->isVisible());
        clickItem(form9->RadioGroup5, 1);
        for (const auto &[count, value] : rows) {
            form9->Edit3->setText(QStringLiteral("Stütze"));
            form9->Edit4->setText(QString::fromLatin1(count));
            form9->Edit5->setText(QString::fromLatin1(value));
            form9->Button4->click();
        }
        form9->Button2->click();
    }

    // The heat flow per metre of a pipe with one layer of conductivity `lambda`, from the
    // inner surface temperature and outer coefficient of the run (EN ISO 12241, constant
    // conductivity).
    double closedForm(double lambda) const
    {
        const double D0 = ws->dRohr;
        const double D1 = D0 + 2 * 0.05;
        const double layer = std::log(D1 / D0) / (2 * std::numbers::pi * lambda);
        const double outer = 1 / (std::numbers::pi * D1 * ws->AlphaAussen);
        return (ws->Temp[1] - ws->TAussen) / (layer + outer);
    }
};

TEST_F(CorrectionWindows, FAndSurchargeGiveTheHeatFlowOfTheCorrectedConductivity)
{
    // The run's iteration stops within about 0.1 % of the flow; F alone (λ 0.044) or the
    // surcharge alone (λ 0.045) would be several per cent off.
    const double plain = ws->Waermestrom;
    ASSERT_NEAR(plain, closedForm(0.04), 1e-3 * plain);

    takeF("1,1");
    EXPECT_EQ(form->ListBox4->item(0)->text(), "1,100");
    takeSurcharges({{"1", "0,005"}});
    EXPECT_EQ(form->ListBox3->item(0)->text(), "0.00500");
    EXPECT_FALSE(form8->isVisible());
    EXPECT_FALSE(form9->isVisible());

    form->Button1->click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    const double lambdaEff = 1.1 * 0.04 + 0.005;
    EXPECT_NEAR(ws->Waermestrom, closedForm(lambdaEff), 1e-3 * ws->Waermestrom);
    EXPECT_GT(ws->Waermestrom, 1.15 * plain) << "a conductivity 22 % higher";

    // Stored with the component and shown again after a component switch.
    form->Button6Click();
    EXPECT_EQ(ws->Datensatz.Schicht[1].fgesWB.fges, 1.1);
    EXPECT_NEAR(ws->Datensatz.Schicht[1].RegelWBSumme, 0.005, 1e-15);
    EXPECT_NEAR(form->ListBox4->item(0)->text().replace(',', '.').toDouble(), 1.1, 1e-12);
}

TEST_F(CorrectionWindows, ARemovedSurchargeRowStaysRemovedWhenTheWindowIsOpenedAgain)
{
    takeSurcharges({{"2", "0,003"}, {"1", "0,01"}, {"4", "0,001"}});
    EXPECT_EQ(form->ListBox3->item(0)->text(), "0.02000");

    emit form->ListBox3->itemDoubleClicked(form->ListBox3->item(0));
    ASSERT_EQ(form9->ListBox1->count(), 3);
    form9->ListBox2->setCurrentRow(0);
    form9->Button10->click();
    form9->Button2->click();
    EXPECT_EQ(form->ListBox3->item(0)->text(), "0.01400");

    // Stored into the project and loaded again.
    form->Button6Click();
    emit form->ListBox3->itemDoubleClicked(form->ListBox3->item(0));
    ASSERT_EQ(form9->ListBox2->count(), 2);
    EXPECT_EQ(form9->ListBox2->item(0)->text(), " 1");
    EXPECT_EQ(form9->ListBox2->item(1)->text(), " 4");
    EXPECT_EQ(form9->ListBox3->item(0)->text(), "0.0100");
    EXPECT_EQ(ws->Datensatz.Schicht[1].RegelWB[3].StegWBWert, 0);
    form9->Button3->click();
    EXPECT_NEAR(ws->Datensatz.Schicht[1].RegelWBSumme, 0.014, 1e-15);
}

TEST_F(CorrectionWindows, DoubleClicksOpenTheWindowsOnTheLayerClicked)
{
    ws->Datensatz.Schicht[1].fgesWB.fges = 1.15;
    ws->Datensatz.Schicht[1].fgesWB.fgesAuswahl = 0;
    form->Button6Click();
    emit form->ListBox4->itemDoubleClicked(form->ListBox4->item(0));
    EXPECT_TRUE(form8->isVisible());
    EXPECT_EQ(form8->Edit16->text(), "1,150");
    EXPECT_EQ(form8->RadioGroup2->itemIndex(), 0);
    EXPECT_FALSE(form9->isVisible());

    // A refusal is said in the main window's notice line as well.
    form8->Edit16->setText(QStringLiteral("0"));
    form8->Button1->click();
    EXPECT_TRUE(form8->isVisible());
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("Keine gültige Zahl")))
        << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(ws->Datensatz.Schicht[1].fgesWB.fges, 1.15);
}

// In selection mode the database window's "Faktor F" and "Summe Zuschlagswerte" open the
// windows for the layer whose material is chosen; what they take over shows beside it.
class CorrectionWindowsWithDatabase : public testing::StartedMainWindow {
protected:
    ScriptedDialogs boxes;
    ScopedDialogs scripted{boxes};
    std::unique_ptr<ProgramWindows> windows;

    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(
            *ws, *form,
            productdb::DatabasePlaces{apppath(), QStringLiteral(QUILORA_PROGRAM_FOLDER)});
        ASSERT_TRUE(windows->productDatabase().isOpen());
    }

    QPushButton *button(const char *name) const
    {
        return windows->form7()->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QLineEdit *field(const char *name) const
    {
        return windows->form7()->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

TEST_F(CorrectionWindowsWithDatabase, TheDatabaseWindowOpensTheCorrectionsOfItsLayer)
{
    form->BitBtn15->click();
    form->Button11->click();
    form->Button11->click(); // the first new layer is given up
    ASSERT_EQ(form->ListBox1->count(), 1);
    ASSERT_TRUE(windows->form7()->inSelectionMode());
    TForm8 *form8 = windows->form8();
    TForm9 *form9 = windows->form9();

    // Another layer's window meanwhile: the button fills the window for its own layer.
    ws->Datensatz.Schicht[1].fgesWB.fges = 1.3;
    button("Button14")->click();
    ASSERT_TRUE(form8->isVisible());
    EXPECT_EQ(form8->layerRow(), 0);
    clickItem(form8->RadioGroup2, 0);
    form8->Edit16->setText(QStringLiteral("1,2"));
    form8->Button1->click();
    EXPECT_EQ(field("Edit33")->text(), "1,200");
    EXPECT_EQ(form->ListBox4->item(0)->text(), "1,200");

    button("Button15")->click();
    ASSERT_TRUE(form9->isVisible());
    form9->Edit4->setText(QStringLiteral("2"));
    form9->Edit5->setText(QStringLiteral("0,0025"));
    form9->Button4->click();
    form9->Button2->click();
    EXPECT_EQ(field("Edit57")->text(), "0.00500");
    EXPECT_EQ(ws->Datensatz.Schicht[1].fgesWB.fges, 1.2);
    EXPECT_EQ(ws->Schicht[1].RegelWBSumme, 0.005);
}

// Browsing the database chooses no layer: the buttons open nothing.
TEST_F(CorrectionWindowsWithDatabase, WithoutAMaterialChoiceTheButtonsOpenNothing)
{
    form->BitBtn15->click();
    form->Datenbank1Click();
    ASSERT_TRUE(windows->form7()->isVisible());
    ASSERT_FALSE(windows->form7()->inSelectionMode());
    button("Button14")->click();
    button("Button15")->click();
    EXPECT_FALSE(windows->form8()->isVisible());
    EXPECT_FALSE(windows->form9()->isVisible());
}

} // namespace
} // namespace quilora
