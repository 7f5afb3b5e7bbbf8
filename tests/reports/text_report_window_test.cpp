// "Text editieren/Drucken" in the real windows, offscreen: golden report files of small
// fixtures, and the pipe report's numbers against the closed form of cylindrical layers.

#include "../mainwindow/MainWindowFixture.h"

#include "engine/NumberText.h"
#include "engine/RecordText.h"
#include "engine/windows/TForm10.h"
#include "mainwindow/MessageTableTexts.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/WindowReportControls.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/RadioGroup.h"
#include "platform/ScriptedDialogs.h"
#include "reports/FaceNames.h"
#include "reports/TEditForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cmath>
#include <numbers>

namespace quilora {
namespace {

// The two layers of the golden pipe: conductivity W/(m K) and thickness m.
constexpr double lambda1 = 0.035;
constexpr double lambda2 = 0.050;
constexpr double dicke1 = 0.040;
constexpr double dicke2 = 0.030;
constexpr double rohrDurchmesser = 0.0889; // m
constexpr double hse = 8.0;                // W/(m² K), entered freely
constexpr double tMedium = 150.0;
constexpr double tUmgebung = 20.0;
constexpr double rohrLaenge = 10.0; // m

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TextReportWindow : public testing::StartedMainWindow {
protected:
    std::unique_ptr<ProgramWindows> windows;
    QTemporaryDir currentFolder;
    QString formerFolder = QDir::currentPath();
    ScriptedDialogs scripted;
    ScopedDialogs scriptedDialogs{scripted};

    void SetUp() override
    {
        // The project date is written in the short form of the user's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        StartedMainWindow::SetUp();
        // A current folder of its own shows whether anything is written there.
        ASSERT_TRUE(QDir::setCurrent(currentFolder.path()));
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        form->newComponent(0);
    }

    void TearDown() override
    {
        QDir::setCurrent(formerFolder);
        QLocale::setDefault(QLocale::system());
        VersionSprache.AusgabeSprache = 1;
        VersionSprache.Spracheeinstellung = 1;
        VersionSprache.Sprache = 1;
        Versionspracheauswahl();
    }

    void layer(int k, const char16_t *name, double lambda, double dicke)
    {
        Daemmstoff &layer = ws->Datensatz.Schicht[k];
        layer.Fkt = FktKonstant;
        layer.koeff1 = lambda;
        layer.Mitteltemperatur1 = 10;
        layer.Waermeleitfaehigkeit1 = lambda;
        layer.maxTempInnen = 1000;
        layer.maxTempAussen = 1000;
        layer.fgesWB.fges = 1;
        layer.faktorb = 1;
        layer.LageSchicht = LageAussen;
        writeText(layer.nam, name);
        ws->Datensatz.Schichtdicke[k] = dicke;
        form->ListBox1->addItem(QString::fromStdU16String(name));
        form->ListBox2->addItem(
            QString::fromStdString(withDecimalComma(fixed(dicke * 1000, 0, 2))));
    }

    // A hot pipe of 88,9 mm with two layers, water inside and a freely given outer
    // coefficient, with a fixed project header and date.
    void twoLayerPipe()
    {
        sourcesChosen();
        form->ComboBox2->setCurrentIndex(6);
        form->Oberflaechenfuehrung();
        form->Edit24->setText(QStringLiteral("8"));
        form->Edit14->setText(QStringLiteral("150"));
        form->Edit15->setText(QStringLiteral("20"));
        form->Edit31->setText(QStringLiteral("88,9"));
        form->Edit34->setText(QStringLiteral("10"));
        form->Edit1->setText(QStringLiteral("Kesselhaus Nord"));
        form->Edit2->setText(QStringLiteral("A-17"));
        form->Edit4->setText(QStringLiteral("M. Keller"));
        form->Edit66->setText(QStringLiteral("Deutschland"));
        form->DateTimePicker1->setDate(QDate(2026, 11, 30));
        layer(1, u"Mineralwolle", lambda1, dicke1);
        layer(2, u"Steinwolle", lambda2, dicke2);
        ws->Datensatz.Schichtanzahl = 2;
        ws->Schichtanzahl = 2;
    }

    QByteArray reportBytes() const { return fileBytes(apppath() + QStringLiteral("Quilora.out")); }

    // Compares with the golden file; QUILORA_WRITE_GOLDEN=1 writes it afresh instead.
    void expectGolden(const char *name) const
    {
        const QString path = QStringLiteral(QUILORA_GOLDEN_DIR "/") + QString::fromLatin1(name);
        const QByteArray report = reportBytes();
        if (qEnvironmentVariableIsSet("QUILORA_WRITE_GOLDEN")) {
            QFile golden(path);
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
            golden.write(report);
            return;
        }
        EXPECT_EQ(report, fileBytes(path)) << name;
    }
};

TEST_F(TextReportWindow, GermanPipeReport)
{
    twoLayerPipe();
    form->Editieren1Click();
    ASSERT_EQ(ws->retcode, 0) << ws->Fehlerstring2;
    expectGolden("pipe_de.out");
    // The editor shows the report of the data folder, the copy lies beside it; nothing is
    // written into the folder the program was started from.
    EXPECT_TRUE(form->AusgabeForm->isVisible());
    EXPECT_EQ(form->AusgabeForm->PathName, apppath() + QStringLiteral("Quilora.out"));
    EXPECT_EQ(form->AusgabeForm->windowTitle(), QStringLiteral("Quilora.out"));
    EXPECT_EQ(fileBytes(apppath() + QStringLiteral("Quilora.dat")), reportBytes());
    EXPECT_EQ(form->editfile, QStringLiteral("Quilora.dat"));
    EXPECT_TRUE(QDir(currentFolder.path()).isEmpty()) << currentFolder.path().toStdString();
    EXPECT_EQ(form->AusgabeForm->Editor->toPlainText().toUtf8(),
              QByteArray(reportBytes()).replace("\r\n", "\n"));
    EXPECT_FALSE(form->AusgabeForm->Editor->document()->isModified());
}

// The numbers of the golden pipe report against EN ISO 12241 for cylindrical layers of
// constant conductivity, water inside (no inner resistance) and the given outer coefficient.
TEST_F(TextReportWindow, PipeReportNumbersFollowTheClosedForm)
{
    const QString report =
        QString::fromUtf8(fileBytes(QStringLiteral(QUILORA_GOLDEN_DIR "/pipe_de.out")));
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    const auto value = [&](const std::string &label, int occurrence = 0) {
        const QString start = QString::fromStdString(label);
        for (const QString &line : lines) {
            if (line.startsWith(start) && occurrence-- == 0) {
                QString number = line.mid(start.size()).trimmed();
                number = number.left(number.indexOf(QLatin1Char(' ')) < 0
                                         ? number.size()
                                         : number.indexOf(QLatin1Char(' ')));
                return readNumber(withDecimalPoint(number.toStdString()));
            }
        }
        ADD_FAILURE() << "no line " << label << " #" << occurrence;
        return std::nan("");
    };

    const double d0 = rohrDurchmesser;
    const double d1 = d0 + 2 * dicke1;
    const double d2 = d1 + 2 * dicke2;
    const double r1 = std::log(d1 / d0) / (2 * std::numbers::pi * lambda1);
    const double r2 = std::log(d2 / d1) / (2 * std::numbers::pi * lambda2);
    const double re = 1 / (std::numbers::pi * d2 * hse);
    const double q = (tMedium - tUmgebung) / (r1 + r2 + re); // W/m
    const double t2 = tMedium - q * r1;
    const double t3 = t2 - q * r2;

    EXPECT_NEAR(value(textstr[115]), q, 0.005 + 1e-9);
    EXPECT_NEAR(value(textstr[116]), q, 0.005 + 1e-9);
    // Per square metre of the pipe's own surface, as the area field shows it.
    const double rohrflaeche = std::numbers::pi * d0 * rohrLaenge;
    EXPECT_NEAR(value(textstr[211]), rohrflaeche, 0.005 + 1e-9);
    // The flux density has labels of its own, which name the pipe's surface.
    EXPECT_NEAR(value(textstr[420]), q * rohrLaenge / rohrflaeche, 0.005 + 1e-9);
    EXPECT_NEAR(value(textstr[421]), q * rohrLaenge / rohrflaeche, 0.005 + 1e-9);
    EXPECT_NEAR(value(textstr[325]), q * rohrLaenge, 0.005 + 1e-9);
    EXPECT_NEAR(value(textstr[326]), q * rohrLaenge, 0.005 + 1e-9);
    const MessageTableTexts texts;
    EXPECT_NEAR(value(faceName(texts, 1)), tMedium, 0.05);
    EXPECT_NEAR(value(faceName(texts, 2)), t2, 0.05);
    EXPECT_NEAR(value(faceName(texts, 3)), t3, 0.05);
    EXPECT_NEAR(value(textstr[146]), tUmgebung, 0.05);
    EXPECT_NEAR(value(textstr[147]), tMedium, 0.05);
    // One component in the Situation, none in the Alternative.
    EXPECT_NEAR(value(textstr[327], 0), q * rohrLaenge, 0.005 + 1e-9);
    EXPECT_NEAR(value(textstr[328], 0), q * rohrLaenge, 0.005 + 1e-9);
    EXPECT_EQ(value(textstr[327], 1), 0);
    EXPECT_NEAR(value(textstr[329]), q * rohrLaenge, 0.005 + 1e-9);
    EXPECT_NEAR(value("1" + textstr[247] + "Mineralwolle   1" + textstr[248]), dicke1 * 1000, 1e-9);
    EXPECT_NEAR(value("2" + textstr[247] + "Steinwolle   2" + textstr[248]), dicke2 * 1000, 1e-9);
    EXPECT_EQ(value(textstr[253], 0), 0.035);
    EXPECT_EQ(value(textstr[253], 1), 0.05);
    EXPECT_EQ(value(textstr[358], 0), 1.0);
    EXPECT_EQ(value(textstr[142]), 0); // no savings are calculated for this type
    EXPECT_EQ(value(textstr[249], 0), 10.0);
    EXPECT_EQ(value(textstr[367], 0), 0.0);
    EXPECT_EQ(value(textstr[203]), 88.9);
    EXPECT_EQ(value(textstr[204]), hse);
    EXPECT_EQ(value(textstr[200]), rohrLaenge);
}

TEST_F(TextReportWindow, EnglishOutputReport)
{
    VersionSprache.AusgabeSprache = 2;
    Versionspracheauswahl();
    twoLayerPipe();
    form->Editieren1Click();
    ASSERT_EQ(ws->retcode, 0) << ws->Fehlerstring2;
    expectGolden("pipe_en.out");
}

TEST_F(TextReportWindow, UnitedKingdomDataSetClosesWithItsStatement)
{
    VersionSprache.Spracheeinstellung = 10;
    twoLayerPipe();
    form->Editieren1Click();
    ASSERT_EQ(ws->retcode, 0) << ws->Fehlerstring2;
    expectGolden("pipe_uk.out");
}

// A report asked for after the inputs were refused shows no result of the earlier run.
TEST_F(TextReportWindow, RefusedInputsGiveTheErrorReport)
{
    twoLayerPipe();
    form->Button1Click();
    ASSERT_TRUE(ws->ErgebnisseAktuell);
    form->Edit14->setText(QStringLiteral("5000"));
    form->Editieren1Click();
    EXPECT_FALSE(ws->ErgebnisseAktuell);
    expectGolden("error_de.out");
    EXPECT_FALSE(reportBytes().contains(QByteArray::fromStdString(textstr[223])));
    EXPECT_EQ(ws->Datensatz.Waermestrom, 0);
    EXPECT_TRUE(form->AusgabeForm->isVisible());
}

TEST_F(TextReportWindow, ResultsAreCurrentOnlyUntilTheInputsChange)
{
    twoLayerPipe();
    form->Button1Click();
    ASSERT_TRUE(ws->ErgebnisseAktuell);
    form->Edit15->setText(QStringLiteral("21"));
    emit form->Edit15->textEdited(form->Edit15->text());
    EXPECT_FALSE(ws->ErgebnisseAktuell);
    form->Button1Click();
    ASSERT_TRUE(ws->ErgebnisseAktuell);
    form->Button6Click();
    EXPECT_FALSE(ws->ErgebnisseAktuell);
    form->Button1Click();
    ASSERT_TRUE(ws->ErgebnisseAktuell);
    form->RadioGroup2Click();
    EXPECT_FALSE(ws->ErgebnisseAktuell);
}

TEST_F(TextReportWindow, JapaneseReportIsUtf8)
{
    VersionSprache.Sprache = 13;
    Versionspracheauswahl();
    twoLayerPipe();
    form->Editieren1Click();
    const QByteArray bytes = reportBytes();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    EXPECT_FALSE(utf8.hasError());
    ASSERT_FALSE(textstr[156].empty());
    EXPECT_TRUE(text.contains(QString::fromStdString(textstr[156])));
    EXPECT_TRUE(
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
}

// The report reads other windows' controls by "<window>.<control>"; what does not exist
// reads as empty.
TEST_F(TextReportWindow, ControlsOfOtherWindowsAreFoundByName)
{
    QWidget *form9 = windows->window(QStringLiteral("Form9"));
    ASSERT_NE(form9, nullptr);
    auto *group = new RadioGroup(QStringLiteral("Geometrie"),
                                 {QStringLiteral("Rohr"), QStringLiteral("Behälter")}, form9);
    group->setObjectName(QStringLiteral("RadioGroup98"));
    form->Form10->ListBox3->addItem(QStringLiteral("Flansch"));
    const WindowReportControls controls(*form);
    EXPECT_EQ(controls.item("Form9.RadioGroup98", 1), "Behälter");
    EXPECT_EQ(controls.item("Form9.RadioGroup98", 2), "");
    EXPECT_EQ(controls.item("Form8.RadioGroup99", 0), "");
    EXPECT_EQ(controls.lines("Form10.ListBox3"), std::vector<std::string>{"Flansch"});
    EXPECT_EQ(controls.text("Form99.Edit1"), "");
    EXPECT_FALSE(controls.enabled("Edit999"));

    twoLayerPipe();
    form->Editieren1Click();
    const QString report = QString::fromUtf8(reportBytes());
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n") + QString::fromStdString(textstr[355]) +
                                QStringLiteral("\r\nFlansch ")));
}

// Two calculators on one data folder: the second writes its report between the first's
// writing and showing its own. Each shows, and leaves as the copy, the report it wrote.
TEST_F(TextReportWindow, TwoCalculatorsOnOneDataFolderEachShowTheirOwnReport)
{
    WorkingSet otherSet;
    TForm1 other(otherSet);
    other.showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
    other.Button7Click();
    other.Button5Click();
    const ProgramWindows otherWindows(otherSet, other);
    other.newComponent(0);
    other.Edit1->setText(QStringLiteral("Kühlhaus Süd"));
    twoLayerPipe();

    form->Button1Click();
    const std::optional<QByteArray> mine = form->Ausgabetxt();
    ASSERT_TRUE(mine);
    other.Button1Click();
    const std::optional<QByteArray> theirs = other.Ausgabetxt();
    ASSERT_TRUE(theirs);
    ASSERT_EQ(reportBytes(), *theirs);
    ASSERT_TRUE(mine->contains("Kesselhaus Nord"));
    ASSERT_TRUE(theirs->contains("Kühlhaus Süd"));

    const auto shown = [](const TForm1 &calculator) {
        return calculator.AusgabeForm->Editor->toPlainText().toUtf8();
    };
    const QString copy = apppath() + QStringLiteral("Quilora.dat");
    form->showTextReport(*mine);
    EXPECT_EQ(shown(*form), QByteArray(*mine).replace("\r\n", "\n"));
    EXPECT_EQ(fileBytes(copy), *mine);
    other.showTextReport(*theirs);
    EXPECT_EQ(shown(other), QByteArray(*theirs).replace("\r\n", "\n"));
    EXPECT_EQ(shown(*form), QByteArray(*mine).replace("\r\n", "\n"));
    EXPECT_EQ(fileBytes(copy), *theirs);
}

TEST_F(TextReportWindow, AFailedCopyIsIgnored)
{
    ASSERT_TRUE(QDir(apppath()).mkdir(QStringLiteral("Quilora.dat")));
    twoLayerPipe();
    form->Editieren1Click();
    EXPECT_TRUE(scripted.shown().empty());
    EXPECT_TRUE(form->AusgabeForm->isVisible());
}

TEST_F(TextReportWindow, AReportThatCannotBeWrittenIsReportedAndNotShown)
{
    QFile::remove(apppath() + QStringLiteral("Quilora.out"));
    ASSERT_TRUE(QDir(apppath()).mkdir(QStringLiteral("Quilora.out")));
    twoLayerPipe();
    form->Editieren1Click();
    ASSERT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.shown()[0].kind, DialogKind::Error);
    EXPECT_FALSE(form->AusgabeForm->isVisible());
    EXPECT_FALSE(QFile::exists(apppath() + QStringLiteral("Quilora.dat")));
}

} // namespace
} // namespace quilora
