// The default-values dialog over a started main window: reading and creating the options
// file, taking the values over, the plant factor, the lists and the logo.

#include "MainWindowFixture.h"

#include "mainwindow/DefaultValueTables.h"
#include "mainwindow/LogoFile.h"
#include "mainwindow/OptionsFile.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm6.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/FieldNumbers.h"
#include "platform/RadioGroup.h"
#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace quilora {
namespace {

std::filesystem::path optionsPath()
{
    return std::filesystem::path(QFile::encodeName(apppath()).toStdString()) / "QLOptions.cfg";
}

QString optionsName()
{
    return apppath() + QStringLiteral("QLOptions.cfg");
}

// Types a text at the end of a field and presses Enter, as a user does.
void typeAndEnter(QLineEdit *edit, const QString &text)
{
    for (QChar character : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(edit, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
}

class DefaultsWindow : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        form->Form6 = form6.get();
    }
    void TearDown() override { form->Form6 = nullptr; }

    // Options as a user set them earlier: a heat pump typed in freely, district hours.
    static TDatensatzStart storedOptions()
    {
        TDatensatzStart record = neuerDatensatzStart();
        writeText(record.Objektbezeichnung, u"Heizzentrale Nord");
        writeText(record.Firma, u"Dämmtechnik GmbH");
        writeText(record.Staat, u"Österreich");
        record.Betriebsstunden = 5300;
        record.waermepreiskWh = 0.0875;
        record.item1index = 1;
        record.item2index = 3;
        record.item3index = 28;
        record.item4index = 4;
        record.anlage = 0.85;
        record.nutzflaeche = 250;
        return record;
    }

    ScriptedDialogs boxes;
    ScopedDialogs scope{boxes};
    std::unique_ptr<TForm6> form6 = std::make_unique<TForm6>(*ws, *form);
};

TEST_F(DefaultsWindow, ReadingWithoutLogoAndWithoutFileCreatesANewOptionsFile)
{
    ASSERT_FALSE(QFileInfo::exists(logoFile()));
    form6->Edit1->setText(QStringLiteral("typed before"));
    form6->Button2Click();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(QFileInfo(optionsName()).size(), 8064);
    const ReadOptions read = readOptionsFile(optionsPath());
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    for (std::int32_t index : {read.record.item1index, read.record.item2index,
                               read.record.item3index, read.record.item4index})
        EXPECT_EQ(index, -1);
    EXPECT_EQ(form6->Edit1->text(), QStringLiteral("typed before"))
        << "the dialog keeps its values";
}

// A file the program created chooses nothing: reading it leaves the four lists empty.
TEST_F(DefaultsWindow, ReadingANewFileChoosesNoListEntry)
{
    ASSERT_EQ(writeOptionsFile(optionsPath(), neuerDatensatzStart()), FileFault::None);
    form6->Button2Click();
    EXPECT_TRUE(boxes.shown().empty());
    for (const QComboBox *list :
         {form6->ComboBox1, form6->ComboBox2, form6->ComboBox3, form6->ComboBox4})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_EQ(form6->Edit11->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form6->Edit10->text(), QStringLiteral("1"));
}

TEST_F(DefaultsWindow, ReadingWithoutLogoFillsTheDialogAndKeepsAHeatPumpFactor)
{
    ASSERT_EQ(writeOptionsFile(optionsPath(), storedOptions()), FileFault::None);
    form->Edit42->clear();
    form->Edit48->clear();
    const QString efficiency = form->Edit67->text();
    const double egwert = ws->egwert;
    form6->Button2Click();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(form6->Edit1->text(), QStringLiteral("Heizzentrale Nord"));
    EXPECT_EQ(form6->Edit7->text(), QStringLiteral("Dämmtechnik GmbH"));
    EXPECT_EQ(form6->Edit9->text(), QStringLiteral("Österreich"));
    EXPECT_EQ(form6->Edit54->text(), QStringLiteral("5300,00"));
    EXPECT_EQ(form6->Edit56->text(), QStringLiteral("0,0875"));
    EXPECT_EQ(form6->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(form6->ComboBox2->currentIndex(), 3);
    EXPECT_EQ(form6->ComboBox3->currentText(), QStringLiteral("freie Eingabe"));
    EXPECT_EQ(form6->ComboBox4->currentText(), QStringLiteral("CHF"));
    EXPECT_EQ(form6->Edit11->text(), QStringLiteral("250,00"));
    EXPECT_EQ(form6->Edit10->text(), QStringLiteral("0,85"));
    EXPECT_TRUE(form6->Edit10->isEnabled()) << "a free factor can be typed";
    EXPECT_FALSE(form6->Edit54->isEnabled()) << "listed hours cannot";
    EXPECT_EQ(form6->Label10->text(), QStringLiteral("EUR"));
    // Only taking the values over writes the main window.
    EXPECT_TRUE(form->Edit42->text().isEmpty());
    EXPECT_TRUE(form->Edit48->text().isEmpty());
    EXPECT_EQ(form->Edit67->text(), efficiency);
    EXPECT_EQ(ws->egwert, egwert);
}

TEST_F(DefaultsWindow, ReadingMakesAFactorThatIsNoFactorOne)
{
    for (double anlage : {0.0, -0.5}) {
        TDatensatzStart record = storedOptions();
        record.anlage = anlage;
        ASSERT_EQ(writeOptionsFile(optionsPath(), record), FileFault::None);
        form6->Button2Click();
        EXPECT_EQ(form6->Edit10->text(), QStringLiteral("1")) << anlage;
        EXPECT_EQ(form6->Startwertvar.anlage, 1.0) << anlage;
    }
}

TEST_F(DefaultsWindow, AFileOfAnotherSizeIsReportedAndChangesNothing)
{
    {
        QFile file(optionsName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
    }
    form6->Edit1->setText(QStringLiteral("typed before"));
    form6->Button2Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(optionsName()));
    EXPECT_EQ(QFileInfo(optionsName()).size(), 100) << "the file is not replaced";
    EXPECT_EQ(form6->Edit1->text(), QStringLiteral("typed before"));
}

// Something in the options file's place that is no file: reading and writing say so, and
// the values taken over stay in the main window.
TEST_F(DefaultsWindow, AnOptionsFileThatCannotBeUsedIsReported)
{
    ASSERT_TRUE(QDir().mkpath(optionsName()));
    form6->Button2Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(optionsName()));

    form6->Edit1->setText(QStringLiteral("Heizzentrale Nord"));
    form6->Button1Click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[1].text.startsWith(optionsName()));
    EXPECT_TRUE(boxes.shown()[1].text.endsWith(QString::fromStdString(textstr[393])));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("Heizzentrale Nord"));
}

TEST_F(DefaultsWindow, TakingOverFillsTheMainWindowTheProjectAndTheOptionsFile)
{
    form6->Edit1->setText(QStringLiteral("Heizzentrale Nord"));
    form6->Edit2->setText(QStringLiteral("A-17"));
    form6->Edit4->setText(QStringLiteral("M. Berger"));
    form6->Edit7->setText(QStringLiteral("Dämmtechnik GmbH"));
    form6->Edit6->setText(QStringLiteral("K. Huber"));
    form6->Edit5->setText(QStringLiteral("Ringstraße 4"));
    form6->Edit8->setText(QStringLiteral("1010 Wien"));
    form6->Edit3->setText(QStringLiteral("+43 1 234"));
    form6->Edit36->setText(QStringLiteral("+43 1 235"));
    form6->Edit40->setText(QStringLiteral("info@example.at"));
    form6->Edit9->setText(QStringLiteral("Österreich"));
    form6->ComboBox1->setCurrentIndex(0);
    form6->ComboBox1Change();
    form6->Edit56->setText(QStringLiteral("0,0875"));
    form6->ComboBox2->setCurrentIndex(3);
    form6->ComboBox3->setCurrentIndex(1);
    form6->Edit11->setText(QStringLiteral("100"));
    form6->ComboBox4->setCurrentText(QStringLiteral("CHF"));
    form6->show();
    form6->Button1Click();

    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(form6->isVisible());
    const std::pair<QLineEdit *, const char *> mainFields[] = {
        {form->Edit1, "Heizzentrale Nord"},
        {form->Edit63, "Heizzentrale Nord"},
        {form->Edit2, "A-17"},
        {form->Edit4, "M. Berger"},
        {form->Edit7, "Dämmtechnik GmbH"},
        {form->Edit6, "K. Huber"},
        {form->Edit5, "Ringstraße 4"},
        {form->Edit8, "1010 Wien"},
        {form->Edit3, "+43 1 234"},
        {form->Edit36, "+43 1 235"},
        {form->Edit40, "info@example.at"},
        {form->Edit66, "Österreich"},
        {form->Edit42, "4400,00"},
        {form->Edit48, "0,0875"},
        {form->Edit67, "1,49"},
    };
    for (const auto &[field, text] : mainFields)
        EXPECT_EQ(field->text(), QString::fromUtf8(text)) << field->objectName().toStdString();
    EXPECT_EQ(form->Label75->text(), QStringLiteral("CHF"));
    EXPECT_EQ(form->Label76->text(), QStringLiteral("CHF"));
    EXPECT_EQ(readSettingsText(VersionSprache.Waehrung), "CHF");

    const TDatensatz &first = slot(0, 0);
    EXPECT_EQ(readText(first.Objektbezeichnung), u"Heizzentrale Nord");
    EXPECT_EQ(readText(first.Ort), u"1010 Wien");
    EXPECT_EQ(readText(first.Staat), u"Österreich");
    EXPECT_EQ(ws->waermepreiskWh, 0.0875);
    EXPECT_EQ(ws->Datensatz.waermepreiskWh, 0.0875);
    EXPECT_NEAR(ws->egwert, 1.47 - 50 * (1.36 - 1.47) / 350, 1e-12);
    EXPECT_EQ(ws->faktorCO2, 0.2277);
    EXPECT_EQ(form6->faktor, 0.1);
    EXPECT_EQ(form6->Edit56->text(), QStringLiteral("0,0875"));

    EXPECT_EQ(QFileInfo(optionsName()).size(), 8064);
    const ReadOptions read = readOptionsFile(optionsPath());
    ASSERT_EQ(read.status, OptionsFileStatus::Read);
    EXPECT_EQ(readText(read.record.Firma), u"Dämmtechnik GmbH");
    EXPECT_EQ(read.record.Betriebsstunden, 4400);
    EXPECT_EQ(read.record.waermepreiskWh, 0.0875);
    EXPECT_EQ(read.record.item1index, 0);
    EXPECT_EQ(read.record.item2index, 3);
    EXPECT_EQ(read.record.item3index, 1);
    EXPECT_EQ(read.record.item4index, 4);
    EXPECT_EQ(read.record.nutzflaeche, 100);
}

// Letters in a value of the dialog are not taken over as 0 hours, a price of 0, an area of 0
// or the factor 1: the dialog stays open, the main window keeps its values and its notice
// box names the field.
TEST_F(DefaultsWindow, LettersInAValueAreNamedAndNothingIsTakenOver)
{
    struct Case {
        const char *name;
        QLineEdit *TForm6::*field;
        int nameMessage;
    };
    const Case cases[] = {
        {"hours", &TForm6::Edit54, 182},
        {"price", &TForm6::Edit56, 184},
        {"floor area", &TForm6::Edit11, 195},
        {"plant factor", &TForm6::Edit10, 194},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form6->ComboBox1->setCurrentIndex(3); // typed hours
        form6->ComboBox1Change();
        form6->ComboBox3->setCurrentIndex(freieAnlage);
        form6->ComboBox3Change();
        form6->Edit54->setText(QStringLiteral("4000"));
        form6->Edit56->setText(QStringLiteral("0,09"));
        form6->Edit11->setText(QStringLiteral("100"));
        form6->Edit10->setText(QStringLiteral("1,2"));
        form->Edit42->setText(QStringLiteral("8760"));
        form->Edit48->setText(QStringLiteral("0,12"));
        form->Edit67->setText(QStringLiteral("1,10"));
        form6->show();
        ((*form6).*c.field)->setText(QStringLiteral("abc"));
        form6->Button1Click();

        EXPECT_TRUE(form6->isVisible());
        EXPECT_EQ(form->Edit42->text(), QStringLiteral("8760"));
        EXPECT_EQ(form->Edit48->text(), QStringLiteral("0,12"));
        EXPECT_EQ(form->Edit67->text(), QStringLiteral("1,10"));
        std::string name = textstr[c.nameMessage];
        while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
            name.pop_back();
        EXPECT_TRUE(
            form->Memo1->toPlainText().contains(QString::fromStdString(textstr[398] + name)))
            << form->Memo1->toPlainText().toStdString();
        form6->hide();
    }
}

// The main window's price is what the calculation reads: a price with more than two
// decimals reaches it unrounded, through the file and back, and a plain one keeps two.
TEST_F(DefaultsWindow, PricesAndHoursReachTheMainWindowUnrounded)
{
    const std::pair<double, const char *> prices[] = {
        {0.0875, "0,0875"}, {0.2, "0,20"}, {0.12345, "0,12345"}, {0, "0,00"}};
    for (const auto &[price, shown] : prices) {
        TDatensatzStart record = storedOptions();
        record.waermepreiskWh = price;
        record.item1index = 3; // typed hours
        record.Betriebsstunden = 4380.125;
        ASSERT_EQ(writeOptionsFile(optionsPath(), record), FileFault::None);
        form->Edit42->clear();
        form->Edit48->clear();
        form6->Button2Click();
        EXPECT_EQ(form6->Edit56->text(), QString::fromLatin1(shown)) << price;
        form6->Button1Click();
        EXPECT_EQ(form->Edit48->text(), QString::fromLatin1(shown)) << price;
        EXPECT_EQ(fieldNumber(form->Edit48->text()), price);
        EXPECT_EQ(fieldNumber(form->Edit42->text()), 4380.125);
        EXPECT_EQ(ws->waermepreiskWh, price);
        EXPECT_EQ(readOptionsFile(optionsPath()).record.waermepreiskWh, price);
        EXPECT_EQ(readOptionsFile(optionsPath()).record.Betriebsstunden, 4380.125);
    }
}

// What was taken over comes back, also when the main window has values of its own by then.
TEST_F(DefaultsWindow, TakenOverValuesComeBackOnReading)
{
    form6->Edit7->setText(QStringLiteral("Dämmtechnik GmbH"));
    form6->ComboBox1->setCurrentIndex(3);
    form6->ComboBox1Change();
    form6->Edit54->setText(QStringLiteral("7200,5"));
    form6->ComboBox3->setCurrentIndex(freieAnlage);
    form6->ComboBox3Change();
    form6->Edit10->setText(QStringLiteral("0,39"));
    form6->Button1Click();
    EXPECT_EQ(form->Edit67->text(), QStringLiteral("0,39"));
    EXPECT_EQ(form->Edit42->text(), QStringLiteral("7200,50"));

    auto fresh = std::make_unique<TForm6>(*ws, *form);
    form->Edit42->clear();
    fresh->Button2Click();
    EXPECT_EQ(fresh->Edit7->text(), QStringLiteral("Dämmtechnik GmbH"));
    EXPECT_EQ(fresh->ComboBox1->currentText(), QStringLiteral("freie Vorgabe"));
    EXPECT_TRUE(fresh->Edit54->isEnabled());
    EXPECT_EQ(fresh->Edit54->text(), QStringLiteral("7200,50"));
    EXPECT_EQ(fresh->Edit10->text(), QStringLiteral("0,39"));
    EXPECT_EQ(fresh->ComboBox2->currentIndex(), -1) << "a carrier never chosen stays unchosen";
}

TEST_F(DefaultsWindow, TakingOverWithoutAChosenCurrencyKeepsTheProgramsCurrency)
{
    writeSettingsText(VersionSprache.Waehrung, "GBP");
    ASSERT_EQ(writeOptionsFile(optionsPath(), neuerDatensatzStart()), FileFault::None);
    form6->Button2Click();
    ASSERT_EQ(form6->ComboBox4->currentIndex(), -1);
    form6->Button1Click();
    EXPECT_EQ(readSettingsText(VersionSprache.Waehrung), "GBP");
    EXPECT_EQ(readOptionsFile(optionsPath()).record.item4index, -1);
}

TEST_F(DefaultsWindow, OpeningShowsTheMainWindowsValuesAndCurrency)
{
    writeSettingsText(VersionSprache.Waehrung, "GBP");
    form->Edit42->setText(QStringLiteral("8760"));
    form->Edit48->setText(QStringLiteral("0,12"));
    form->Edit67->setText(QStringLiteral("1,10"));
    form->Einstellungen1->trigger();
    EXPECT_TRUE(form6->isVisible());
    EXPECT_EQ(form6->Edit54->text(), QStringLiteral("8760"));
    EXPECT_EQ(form6->Edit56->text(), QStringLiteral("0,12"));
    EXPECT_EQ(form6->Edit10->text(), QStringLiteral("1,10"));
    EXPECT_EQ(form6->ComboBox4->currentText(), QStringLiteral("GBP"));
    EXPECT_EQ(form6->Label10->text(), QStringLiteral("GBP"));
    EXPECT_TRUE(boxes.shown().empty()) << "no notice that the command is missing";
    form6->Button5Click();
    EXPECT_FALSE(form6->isVisible());

    // The main window's empty efficiency is no plant factor.
    form->Edit67->setText(QStringLiteral("0,000"));
    form6->Edit10->setText(QStringLiteral("1"));
    form->Einstellungen1Click();
    EXPECT_EQ(form6->Edit10->text(), QStringLiteral("1"));
}

TEST_F(DefaultsWindow, StartsWithoutAChoiceButTheCurrency)
{
    for (const QComboBox *list : {form6->ComboBox1, form6->ComboBox2, form6->ComboBox3})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_EQ(form6->ComboBox4->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(form6->Edit54->text(), QStringLiteral("0"));
    EXPECT_EQ(form6->RadioGroup1->itemIndex(), 0);
}

TEST_F(DefaultsWindow, TheProgramsWindowsOpenItFromTheMenu)
{
    const ProgramWindows windows(*ws, *form);
    QWidget *created = windows.window(QStringLiteral("Form6"));
    ASSERT_EQ(created, form->Form6);
    EXPECT_EQ(created->windowTitle(), QStringLiteral("Standardwerte"));
    form->Einstellungen1->trigger();
    EXPECT_TRUE(created->isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

// The program's windows with one pipe, whose operating costs the taken-over values feed.
class DefaultsInTheCalculation : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form->newComponent(0);
    }

    ScriptedDialogs boxes;
    ScopedDialogs scope{boxes};
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(DefaultsInTheCalculation, OperatingCostsUseThePriceHoursPlantCarrierAndCurrency)
{
    oneLayerWarmPipe();
    form->BitBtn11->click();
    form->Edit34->setText(QStringLiteral("10"));
    TForm6 &dialog = *form->Form6;
    dialog.ComboBox1->setCurrentIndex(0); // 4400 h
    dialog.ComboBox1Change();
    dialog.Edit56->setText(QStringLiteral("0,0875"));
    dialog.ComboBox2->setCurrentIndex(3);  // natural gas, 0.2277 kg/kWh
    dialog.ComboBox3->setCurrentIndex(11); // district heating, 1.02 at every area
    dialog.Edit11->setText(QStringLiteral("100"));
    dialog.ComboBox4->setCurrentText(QStringLiteral("CHF"));
    dialog.Button1Click();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    ASSERT_GT(ws->Waermeverlust, 0);

    // The energy demand in kWh per year, from W/m over 10 m and 4400 h with the plant's factor
    // (the heat loss the run leaves behind is the one shown, to two decimals); the price per
    // kWh and the carrier's CO2 per kWh relate the other lines to it exactly.
    const double demand = ws->Waermeverlust * 10 * 4400 / 1000 * 1.02;
    EXPECT_NEAR(ws->Bedarf, demand, 1e-3 * demand);
    EXPECT_NEAR(ws->Waermekosten2 / ws->Bedarf, 0.0875, 1e-12);
    EXPECT_NEAR(ws->Emission / ws->Bedarf, 0.2277, 1e-12);

    // The cost lines of this very run name the currency just chosen.
    const QStringList listing = form->Memo2->toPlainText().split('\n');
    int costLines = 0;
    for (const QString &line : listing) {
        if (line.startsWith(QString::fromStdString(textstr[133])) ||
            line.startsWith(QString::fromStdString(textstr[134]))) {
            ++costLines;
            EXPECT_TRUE(line.contains(QStringLiteral("CHF/Jahr"))) << line.toStdString();
        }
    }
    EXPECT_EQ(costLines, 2);
}

TEST_F(DefaultsWindow, TheOperatingTimeSetsTheHoursOrLetsThemBeTyped)
{
    const char *hours[] = {"4400", "5300", "6600"};
    for (int entry = 0; entry < 3; ++entry) {
        form6->ComboBox1->setCurrentIndex(entry);
        form6->ComboBox1Change();
        EXPECT_EQ(form6->Edit54->text(), QString::fromLatin1(hours[entry]));
        EXPECT_FALSE(form6->Edit54->isEnabled());
    }
    form6->ComboBox1->setCurrentIndex(3);
    form6->ComboBox1Change();
    EXPECT_EQ(form6->Edit54->text(), QStringLiteral("6600")) << "the free entry keeps the text";
    EXPECT_TRUE(form6->Edit54->isEnabled());
}

TEST_F(DefaultsWindow, ASmallFloorAreaIsNoticedAndTheFactorStillComputed)
{
    form6->ComboBox3->setCurrentIndex(5);
    form6->Edit11->setText(QStringLiteral("10"));
    form6->ComboBox3Change();
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("Nutzfläche anpassen")));
    const double expected = 1.19 - 140 * (1.15 - 1.19) / 350;
    EXPECT_NEAR(ws->egwert, expected, 1e-12);
    EXPECT_EQ(form6->Edit10->text(), QStringLiteral("1,21"));
    EXPECT_FALSE(form6->Edit10->isEnabled());

    form->Eingabehinweis({});
    form6->ComboBox3->setCurrentIndex(freieAnlage);
    form6->Edit10->setText(QStringLiteral("0.27"));
    form6->ComboBox3Change();
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty()) << "a free plant needs no area";
    EXPECT_EQ(ws->egwert, 0.27);
    EXPECT_EQ(form->Edit67->text(), QStringLiteral("0,27"));
    EXPECT_TRUE(form6->Edit10->isEnabled());

    for (const char *noFactor : {"0", "-1,2", ""}) {
        form6->Edit10->setText(QString::fromLatin1(noFactor));
        form6->ComboBox3Change();
        EXPECT_EQ(ws->egwert, 1.0) << noFactor;
        EXPECT_EQ(form->Edit67->text(), QStringLiteral("1,00")) << noFactor;
    }
}

// The factor follows a typed area once it is complete, so that its first digit raises no
// notice on a small area.
TEST_F(DefaultsWindow, ATypedFloorAreaSetsTheFactorWhenItIsEntered)
{
    form6->ComboBox3->setCurrentIndex(1);
    form6->Edit11->clear();
    typeAndEnter(form6->Edit11, QStringLiteral("1000"));
    EXPECT_EQ(form6->Edit11->text(), QStringLiteral("1000"));
    EXPECT_EQ(form6->Edit10->text(), QStringLiteral("1,34"));
    EXPECT_EQ(form->Edit67->text(), QStringLiteral("1,34"));
    const QString notice = QStringLiteral("Nutzfläche anpassen");
    EXPECT_FALSE(form->Memo1->toPlainText().contains(notice));
    EXPECT_FALSE(form->Edit65->text().contains(notice));

    form6->Edit11->clear();
    typeAndEnter(form6->Edit11, QStringLiteral("8"));
    EXPECT_TRUE(form->Memo1->toPlainText().contains(notice));
    form->Eingabehinweis({});
    typeAndEnter(form6->Edit11, QString()); // Enter again without a change
    EXPECT_FALSE(form->Memo1->toPlainText().contains(notice));
}

TEST_F(DefaultsWindow, ThePipeDimensionModeSwitchesTheMainWindowsDiameterInput)
{
    form->newComponent(0);
    form6->RadioGroup1->setItemIndex(2);
    form6->RadioGroup1Click();
    EXPECT_EQ(form->nennweitenReihe, 2);
    EXPECT_TRUE(form->Label15->isVisibleTo(form.get()));
    EXPECT_TRUE(form->ComboBox15->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Label9->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Edit31->isEnabled());
    ASSERT_EQ(form->ComboBox15->count(), 13);
    form->ComboBox15->setCurrentText(QStringLiteral("DN 50"));
    form->Comboboxpruefung();
    EXPECT_DOUBLE_EQ(ws->dRohr, 0.0603);

    form6->RadioGroup1->setItemIndex(0);
    form6->RadioGroup1Click();
    EXPECT_EQ(form->nennweitenReihe, 0);
    EXPECT_FALSE(form->Label15->isVisibleTo(form.get()));
    EXPECT_FALSE(form->ComboBox15->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Label9->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Edit31->isEnabled());
    EXPECT_TRUE(form->ComboBox15->currentText().isEmpty());
}

class DefaultsLogo : public DefaultsWindow {
protected:
    QString picture(const char *name, const char *format)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        const QString file = pictures.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(file, format));
        return file;
    }
    QByteArray bytes(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    QTemporaryDir pictures;
};

TEST_F(DefaultsLogo, ABitmapBecomesAJpegLogoAndAJpegIsTakenAsItIs)
{
    boxes.queueFileName(picture("firma.BMP", "BMP"));
    form6->Button3Click();
    const QByteArray stored = bytes(logoFile());
    ASSERT_GE(stored.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(stored[1]), 0xD8);
    const QImage logo(logoFile(), "JPEG");
    EXPECT_EQ(logo.size(), QSize(40, 20)) << "not scaled";
    EXPECT_NEAR(qRed(logo.pixel(20, 10)), 200, 3) << "quality 100";
    EXPECT_FALSE(form6->Image1->pixmap().isNull());

    const QString jpeg = picture("firma.jpg", "JPEG");
    boxes.queueFileName(jpeg);
    form6->Button3Click();
    EXPECT_EQ(bytes(logoFile()), bytes(jpeg));
    EXPECT_TRUE(boxes.shown().size() == 2u && boxes.unanswered() == 0) << "two file dialogs only";
    EXPECT_EQ(boxes.shown()[0].request.filter, QString::fromStdString(textstr[99]));
}

TEST_F(DefaultsLogo, OtherPicturesAreRefusedAndTheLogoStays)
{
    const QString jpeg = picture("firma.jpg", "JPEG");
    ASSERT_EQ(storeLogo(jpeg, logoFile()).status, LogoStatus::Stored);

    boxes.queueFileName(picture("firma.png", "PNG"));
    form6->Button3Click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].kind, DialogKind::Warning);
    EXPECT_TRUE(boxes.shown()[1].text.contains(QStringLiteral("*.jpg")));
    EXPECT_EQ(bytes(logoFile()), bytes(jpeg));

    // A file named as a JPEG picture that is none.
    const QString fake = pictures.filePath(QStringLiteral("kein.jpg"));
    {
        QFile out(fake);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("no picture");
    }
    EXPECT_EQ(storeLogo(fake, logoFile()).status, LogoStatus::Unreadable);
    EXPECT_EQ(bytes(logoFile()), bytes(jpeg));
}

TEST_F(DefaultsLogo, ReadingShowsTheLogo)
{
    ASSERT_EQ(storeLogo(picture("firma.jpg", "JPEG"), logoFile()).status, LogoStatus::Stored);
    form6->Button2Click();
    EXPECT_FALSE(form6->Image1->pixmap().isNull());
    EXPECT_TRUE(boxes.shown().empty());
}

// Taking the values over changes the project only where it changes what the main window
// shows: the header, the operating hours, the price.
TEST_F(DefaultsWindow, TakingOverIsAChangeOnlyWhereItChangesTheMainWindow)
{
    form->Einstellungen1->trigger();
    form6->Button1Click();
    const int settled = ws->Projektaenderungen;

    form->Einstellungen1->trigger();
    form6->Button1Click();
    EXPECT_EQ(ws->Projektaenderungen, settled) << "the same values once more";

    const std::pair<const char *, QLineEdit * TForm6::*> fields[] = {
        {"project name", &TForm6::Edit1},
        {"operating hours", &TForm6::Edit54},
        {"price", &TForm6::Edit56},
    };
    int expected = settled;
    for (const auto &[name, field] : fields) {
        SCOPED_TRACE(name);
        form->Einstellungen1->trigger();
        (form6.get()->*field)->setText(QStringLiteral("7"));
        form6->Button1Click();
        EXPECT_GT(ws->Projektaenderungen, expected);
        expected = ws->Projektaenderungen;
    }
}

} // namespace
} // namespace quilora
