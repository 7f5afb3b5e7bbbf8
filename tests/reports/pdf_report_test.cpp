// The PDF report written from the real windows, offscreen, and read back with the tools of
// poppler-utils and with qpdf: pages and paper size, text at its place, pictures in their
// boxes, a valid file that opens on its last page.

#include "MainWindowFixture.h"
#include "PdfText.h"

#include "engine/RecordText.h"
#include "engine/ResultLines.h"
#include "mainwindow/PdfReport.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "reports/PdfLayout.h"
#include "reports/PdfPlacement.h"
#include "reports/ReportDocument.h"
#include "reports/TForm14.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <tuple>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace quilora {
namespace {

using testing::findWord;
using testing::run;
using testing::Word;
using testing::wordsOf;

// Page `page` rendered at 96 dots per inch, one pixel a layout unit.
QImage rendered(const QString &file, int page, const QString &folder)
{
    const QString stem = folder + QStringLiteral("/page");
    const QString number = QString::number(page);
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), QStringLiteral("-f"), number, QStringLiteral("-l"),
              number, file, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

bool near(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) < 40 &&
           std::abs(seen.green() - wanted.green()) < 40 &&
           std::abs(seen.blue() - wanted.blue()) < 40;
}

// The mean difference of two pictures of one size over all pixels and colour channels.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

// The page the document's open action shows, counted from 1; 0 when there is none.
int openingPage(const QString &file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    QPDFObjectHandle action = pdf.getRoot().getKey("/OpenAction");
    if (!action.isArray() || action.getArrayNItems() < 2)
        return 0;
    if (action.getArrayItem(1).getName() != "/XYZ")
        return 0;
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].getObjectHandle().getObjGen() == action.getArrayItem(0).getObjGen())
            return static_cast<int>(i) + 1;
    }
    return 0;
}

class PdfReport : public testing::StartedMainWindow {
protected:
    std::unique_ptr<ProgramWindows> windows;
    QTemporaryDir folder;
    ScriptedDialogs boxes;
    RecordingShell desktop;
    std::optional<ScopedDialogs> dialogScope;
    std::optional<ScopedShell> shellScope;

    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        dialogScope.emplace(boxes);
        shellScope.emplace(desktop);
        ASSERT_TRUE(folder.isValid());
    }

    TForm14 &report() { return *form->Form14; }
    QString file(const QString &name = QStringLiteral("report.pdf")) const
    {
        return folder.filePath(name);
    }

    // A warm pipe of five layers of 20 mm, calculated.
    void fiveLayerPipe()
    {
        form->newComponent(0);
        sourcesChosen();
        form->Edit1->setText(QStringLiteral("Heizzentrale Nord"));
        form->Edit14->setText(QStringLiteral("150"));
        form->Edit42->setText(QStringLiteral("8760"));
        form->Edit1->setText(QStringLiteral(
            "Heizzentrale Nord, Gebäude 12, Kesselhaus mit Verteilerleitungen und Nebenanlagen"));
        form->Edit15->setText(QStringLiteral("20"));
        for (int k = 1; k <= 5; ++k) {
            Daemmstoff &layer = ws->Datensatz.Schicht[k];
            layer.Fkt = FktKonstant;
            layer.koeff1 = 0.035 + 0.001 * k;
            layer.maxTempInnen = 1000;
            layer.maxTempAussen = 1000;
            layer.fgesWB.fges = 1;
            layer.LageSchicht = LageAussen;
            const std::u16string name = u"Mineralwolle " + std::u16string(1, u'0' + k);
            writeText(layer.nam, name);
            ws->Datensatz.Schichtdicke[k] = 0.02;
            form->ListBox1->addItem(QString::fromStdU16String(name));
            form->ListBox2->addItem(QStringLiteral("20,00"));
        }
        ws->Datensatz.Schichtanzahl = 5;
        ws->Schichtanzahl = 5;
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_GT(ws->Waermestrom, 0);
    }

    // A small logo in the data folder, and a sketch of their own as the main window drew it.
    void givePictures()
    {
        QImage logo(100, 50, QImage::Format_RGB32);
        logo.fill(QColor(220, 0, 0));
        ASSERT_TRUE(logo.save(apppath() + QStringLiteral("Logo370x195.jpg"), "JPG", 100));
        QImage sketch(320, 250, QImage::Format_RGB32);
        sketch.fill(QColor(0, 160, 0));
        form->sketchSmall = QPixmap::fromImage(sketch);
    }

    // Page 1 of the labels, without pictures, written to file(); false when it failed.
    bool writeOnePage(const ReportLabels &labels) const
    {
        const std::optional<QByteArray> document =
            reportDocument(labels, {}, 1, QString::fromUtf8(reportSubtitle));
        QFile out(file());
        return document && out.open(QIODevice::WriteOnly) && out.write(*document) > 0;
    }

    void makeReport(const QString &name)
    {
        boxes.queueFileName(name);
        form->Komponente1Click();
    }
};

TEST_F(PdfReport, AFiveLayerPipeGivesTwoA4PagesWithEverythingAtItsPlace)
{
    fiveLayerPipe();
    givePictures();
    makeReport(file());
    ASSERT_TRUE(QFile::exists(file()));
    EXPECT_EQ(boxes.unanswered(), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(ws->ErgebnisseAktuell);
    // The results shown were current: nothing was replaced that the user should be told of.
    EXPECT_NE(form->Edit65->text().toStdString(), textstr[413]);
    EXPECT_EQ(boxes.shown()[0].request.fileName, QStringLiteral("Unbenannte Berechnung.pdf"));
    ASSERT_EQ(desktop.calls().size(), 1u);
    EXPECT_EQ(desktop.calls()[0].target, file());
    EXPECT_FALSE(report().isVisible());

    const std::optional<QString> info = run(QStringLiteral("pdfinfo"), {file()});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    EXPECT_TRUE(info->contains(QStringLiteral("(A4)"))) << info->toStdString();

    const std::vector<Word> words = wordsOf(file());
    const struct {
        int page;
        QString text;
        int x, y;
    } places[] = {
        {1, QString::fromStdString(textstr[157]), 40, 165},
        {2, QString::fromStdString(textstr[157]), 40, 165},
        {1, QStringLiteral("Seite"), 710, 1100},
        {2, QStringLiteral("Seite"), 710, 1100},
        {1, QStringLiteral("Heizzentrale"), 116, 165},
        {1, QStringLiteral("Mineralwolle"), 40, 782},
    };
    for (const auto &place : places) {
        const Word *word = findWord(words, place.page, place.text);
        ASSERT_TRUE(word) << place.text.toStdString() << " on page " << place.page;
        EXPECT_NEAR(word->xMin, place.x * pdfPointsPerUnit, 2) << place.text.toStdString();
        EXPECT_NEAR(word->yMin, place.y * pdfPointsPerUnit, 2) << place.text.toStdString();
    }
    // Layer rows 1 to 5 and temperature rows 1 to 6, named by their faces: the inner face of
    // layer 1 and the outer faces of layers 1 to 5.
    int layerRows = 0;
    int innerFaces = 0;
    int outerFaces = 0;
    for (const Word &word : words) {
        layerRows += word.page == 1 && word.text == QStringLiteral("Mineralwolle");
        innerFaces += word.page == 1 && word.text == QStringLiteral("innen:");
        outerFaces += word.page == 1 && word.text == QStringLiteral("außen:");
    }
    EXPECT_EQ(layerRows, 5);
    EXPECT_EQ(innerFaces, 1);
    EXPECT_EQ(outerFaces, 5);
    EXPECT_FALSE(findWord(words, 1, QStringLiteral("-1:")));

    const QImage page1 = rendered(file(), 1, folder.path());
    ASSERT_FALSE(page1.isNull());
    EXPECT_NEAR(page1.width(), 794, 1);
    // The sketch fills its box, the logo its pixel size at its place.
    EXPECT_TRUE(near(page1.pixelColor(437 + 160, 454 + 125), QColor(0, 160, 0)));
    EXPECT_TRUE(near(page1.pixelColor(437 + 5, 454 + 245), QColor(0, 160, 0)));
    EXPECT_FALSE(near(page1.pixelColor(437 - 6, 454 + 125), QColor(0, 160, 0)));
    EXPECT_TRUE(near(page1.pixelColor(387 + 50, 165 + 25), QColor(220, 0, 0)));
    EXPECT_FALSE(near(page1.pixelColor(387 + 110, 165 + 25), QColor(220, 0, 0)));
    const QImage page2 = rendered(file(), 2, folder.path());
    ASSERT_FALSE(page2.isNull());
    EXPECT_TRUE(near(page2.pixelColor(387 + 50, 165 + 25), QColor(220, 0, 0)));

    EXPECT_TRUE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file()}));
    EXPECT_EQ(openingPage(file()), 2);
}

// One notation in the whole document: every number carries the decimal comma, as on screen,
// the temperatures and the dew point of a cold pipe as much as the heat flows.
TEST_F(PdfReport, EveryNumberCarriesTheDecimalComma)
{
    fiveLayerPipe();
    for (const char *medium : {"150", "5"}) {
        form->Edit14->setText(QString::fromLatin1(medium));
        form->Button1Click();
        ASSERT_EQ(ws->retcode, 0) << medium;
        const QString name = file(QStringLiteral("report-%1.pdf").arg(QLatin1String(medium)));
        makeReport(name);
        std::optional<QString> text = run(QStringLiteral("pdftotext"), {name, QStringLiteral("-")});
        ASSERT_TRUE(text) << medium;
        // The release and the date are no decimal numbers.
        text->remove(QString::fromStdString(readSettingsText(VersionSprache.Release)));
        text->remove(QString::fromStdU16String(ws->Berichtsdatum));
        EXPECT_TRUE(text->contains(QStringLiteral("%1,0").arg(QLatin1String(medium)))) << medium;
        const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
        EXPECT_FALSE(text->contains(decimalPoint))
            << medium << ": " << decimalPoint.match(*text).captured().toStdString() << "\n"
            << text->toStdString();
    }
}

// A material's or a component's name of any length stays in its box: the thickness beside
// the material and the operating hours beside the component stay readable.
TEST_F(PdfReport, LongNamesStayInTheirBoxes)
{
    fiveLayerPipe();
    const QString material = QStringLiteral(
        "Mineralwolle Lamellenmatte mit Aluminiumkaschierung und Drahtgeflecht verzinkt, "
        "Rohdichte 100 kg/m³, nach AGI Q132 und VDI 2055");
    form->ListBox1->item(0)->setText(material);
    form->Edit1->setText(QStringLiteral(
        "Heizzentrale Nord, Gebäude 12, Kesselhaus mit Verteilerleitungen und Nebenanlagen"));
    form->Button1Click();
    writeText(ws->Datensatz.Name,
              u"Behälter B-101 Warmwasserspeicher mit Umwälzpumpe und Anschlussleitungen");
    makeReport(file());
    const std::vector<Word> words = wordsOf(file());
    ASSERT_FALSE(words.empty());
    const struct {
        int x, y, end; // the box's left edge and row, and where the next column starts
    } rows[] = {{40, 782, 437}, {289, 405, 437}, {116, 165, 387}};
    for (const auto &row : rows) {
        bool found = false;
        for (const Word &word : words) {
            if (word.page != 1 || std::abs(word.yMin - row.y * pdfPointsPerUnit) > 3 ||
                word.xMin < row.x * pdfPointsPerUnit - 1 || word.xMin >= row.end * pdfPointsPerUnit)
                continue;
            found = true;
            EXPECT_LE(word.xMax, row.end * pdfPointsPerUnit) << word.text.toStdString();
        }
        EXPECT_TRUE(found) << row.y;
    }
    // The cut name says that it goes on; the thickness beside it is whole.
    EXPECT_TRUE(findWord(words, 1, QStringLiteral("Mineralwolle")));
    const Word *thickness = findWord(words, 1, QStringLiteral("20,00"));
    ASSERT_TRUE(thickness);
    EXPECT_NEAR(thickness->xMin, 437 * pdfPointsPerUnit, 2);
}

// A German report of a five-layer pipe whose every text fits its box where the layout puts
// it: there it stays. (Texts that need more room than their box are given a short stand-in,
// so that the report is one that fits whatever the language's terms.)
TEST_F(PdfReport, LabelsThatFitStayWhereTheLayoutPutsThem)
{
    fiveLayerPipe();
    makeReport(file());
    ReportLabels labels = report().labelStates();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter page(&buffer);
    page.setResolution(96);
    const ReportTextMetrics metrics(&page);
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        QString &caption = labels[place.number].caption;
        if (!place.cutToBox && metrics.width(caption, place.size, place.bold) > place.width)
            caption = QStringLiteral("kurz");
    }
    int printed = 0;
    for (int number : {1, 2}) {
        const ReportPlacement placement = placeReportLabels(number, labels, metrics);
        for (const ReportLabelPlace &place : reportLabelLayout()) {
            const PlacedLabel &placed = placement[place.number];
            if (place.page != number || placed.rows.isEmpty())
                continue;
            ++printed;
            EXPECT_EQ(placed.x, place.x) << place.number;
            // A value on its caption's baseline moves by the fraction the layout's whole
            // units leave.
            EXPECT_NEAR(placed.y, place.y, 0.5) << place.number;
            // Whole, but for a name too long for its box.
            if (!place.cutToBox) {
                EXPECT_EQ(placed.rows.join(QLatin1Char('\n')).toStdString(),
                          labels[place.number].caption.toStdString())
                    << place.number;
            }
        }
    }
    EXPECT_GT(printed, 100);
}

// Captions twice and three times as long as today's, as a language's terms may grow: each
// moves its values on or wraps, no word of a line runs into another or off the paper, and
// the heat flow stays a word of its own.
TEST_F(PdfReport, LongerCaptionsLeaveTheirValuesClear)
{
    fiveLayerPipe();
    makeReport(file());
    const ReportLabels shown = report().labelStates();
    const QString heatFlow = shown[pdf::heatFlowRow.without].caption;
    ASSERT_FALSE(heatFlow.isEmpty());
    for (int times : {2, 3}) {
        SCOPED_TRACE(times);
        ReportLabels labels = shown;
        for (const ReportLabelPlace &place : reportLabelLayout()) {
            QString &caption = labels[place.number].caption;
            if (place.wraps && !caption.isEmpty())
                caption = QStringList(times, caption.trimmed()).join(QLatin1Char(' '));
        }
        const std::optional<QByteArray> document =
            reportDocument(labels, {}, 2, QString::fromUtf8(reportSubtitle));
        ASSERT_TRUE(document);
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(*document) > 0);
        out.close();
        const std::vector<Word> words = wordsOf(file());
        ASSERT_FALSE(words.empty());
        for (const std::string &fault : testing::unreadableWords(
                 words, pdfPageWidth * pdfPointsPerUnit, pdfPageHeight * pdfPointsPerUnit))
            ADD_FAILURE() << fault;
        const Word *value = findWord(words, 1, heatFlow.trimmed());
        ASSERT_TRUE(value) << heatFlow.toStdString();
        // Left of the sketch, as the results panel is.
        EXPECT_LT(value->xMax, sketchX * pdfPointsPerUnit);
    }
}

TEST_F(PdfReport, AnEmptySituationGivesOnePageThatOpensOnItself)
{
    makeReport(file());
    ASSERT_TRUE(QFile::exists(file()));
    const std::optional<QString> info = run(QStringLiteral("pdfinfo"), {file()});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file()}));
    EXPECT_EQ(openingPage(file()), 1);
}

TEST_F(PdfReport, WithoutALogoOrASketchTheReportIsWrittenAllTheSame)
{
    fiveLayerPipe();
    QFile::remove(apppath() + QStringLiteral("Logo370x195.jpg"));
    // As before the first component switch has drawn a sketch.
    form->sketchSmall = QPixmap();
    makeReport(file());
    ASSERT_TRUE(QFile::exists(file()));
    EXPECT_EQ(boxes.shown().size(), 1u);
    const QImage page1 = rendered(file(), 1, folder.path());
    EXPECT_FALSE(near(page1.pixelColor(387 + 50, 165 + 25), QColor(220, 0, 0)));
    // The blank picture of the program folder stands in the sketch's box.
    EXPECT_TRUE(near(page1.pixelColor(437 + 160, 454 + 125), Qt::white));
}

// Two calculators on one data folder, each with a component of its own drawn: a pipe in one,
// a sphere in the other, drawn after the pipe. Each report prints the sketch its own
// calculator drew.
TEST_F(PdfReport, TwoCalculatorsOnOneDataFolderEachPrintTheirOwnSketch)
{
    overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    WorkingSet otherSet;
    TForm1 other(otherSet);
    other.showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
    other.Button7Click();
    other.Button5Click();
    const ProgramWindows otherWindows(otherSet, other);
    form->newComponent(0);
    other.newComponent(5);
    const QImage mine = form->sketchSmall.toImage();
    const QImage theirs = other.sketchSmall.toImage();
    overrideApplicationfolder({});
    ASSERT_GT(meanDifference(mine, theirs), 5.0) << "the two sketches are too alike to tell";

    makeReport(file(QStringLiteral("mine.pdf")));
    boxes.queueFileName(file(QStringLiteral("theirs.pdf")));
    other.Komponente1Click();
    EXPECT_EQ(boxes.unanswered(), 0);
    for (const auto &[name, drawn, others] :
         {std::tuple(QStringLiteral("mine.pdf"), mine, theirs),
          std::tuple(QStringLiteral("theirs.pdf"), theirs, mine)}) {
        SCOPED_TRACE(name.toStdString());
        const QImage page1 = rendered(file(name), 1, folder.path());
        ASSERT_FALSE(page1.isNull());
        // The printed picture is resampled and compressed: it comes near its own sketch,
        // not exactly.
        const QImage printed = page1.copy(sketchX, sketchY, sketchWidth, sketchHeight);
        const double toDrawn = meanDifference(printed, drawn);
        const double toOthers = meanDifference(printed, others);
        EXPECT_LT(1.5 * toDrawn, toOthers) << toDrawn << " against " << toOthers;
    }
}

TEST_F(PdfReport, AnUnreadableLogoIsReportedAndNothingIsAsked)
{
    fiveLayerPipe();
    QFile logo(apppath() + QStringLiteral("Logo370x195.jpg"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("not a picture");
    logo.close();
    form->Komponente1Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Logo370x195.jpg")));
    EXPECT_TRUE(report().isVisible());
    EXPECT_TRUE(desktop.calls().empty());
}

TEST_F(PdfReport, ACancelledDialogWritesNothing)
{
    fiveLayerPipe();
    boxes.queueFileCancel();
    form->Komponente1Click();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_FALSE(report().isVisible());
}

TEST_F(PdfReport, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    fiveLayerPipe();
    QFile existing(file());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    boxes.queueFileName(file());
    boxes.queueAnswer(Answer::No);
    boxes.queueFileCancel();
    form->Komponente1Click();
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[1].kind, DialogKind::YesNo);
    EXPECT_TRUE(boxes.shown()[1].text.contains(QStringLiteral("report.pdf")));
    EXPECT_EQ(boxes.shown()[2].kind, DialogKind::SaveFile);
    QFile kept(file());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    kept.close();

    boxes.queueFileName(file());
    boxes.queueAnswer(Answer::Yes);
    form->Komponente1Click();
    QFile replaced(file());
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_TRUE(replaced.readAll().startsWith("%PDF"));
}

TEST_F(PdfReport, AnUnwritableFolderIsReportedAndTheFileIsNotOpened)
{
    fiveLayerPipe();
    const QString missing = folder.filePath(QStringLiteral("no such folder/report.pdf"));
    makeReport(missing);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].kind, DialogKind::Error);
    EXPECT_TRUE(boxes.shown()[1].text.contains(missing));
    EXPECT_TRUE(desktop.calls().empty());
    EXPECT_TRUE(report().isVisible());
}

TEST_F(PdfReport, AReportNoProgramCanShowIsNamedWithItsFolder)
{
    fiveLayerPipe();
    desktop.setSucceeds(false);
    makeReport(file());
    EXPECT_TRUE(QFile::exists(file()));
    ASSERT_EQ(desktop.calls().size(), 1u);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].kind, DialogKind::Warning);
    EXPECT_TRUE(boxes.shown()[1].text.contains(QStringLiteral("report.pdf")));
    EXPECT_TRUE(boxes.shown()[1].text.contains(QDir::toNativeSeparators(folder.path())));
}

// A report asked for after the inputs were typed out of range calculates first, as the text
// report does: the run is refused, the main window says why, and the report carries that
// reason in place of the results, with nothing of the earlier run.
TEST_F(PdfReport, AReportOfRefusedInputsSaysWhyItCarriesNoResults)
{
    fiveLayerPipe();
    const QRegularExpression faceTemperature(QStringLiteral("(innen|außen): +-?\\d+,\\d°C"));
    makeReport(file(QStringLiteral("before.pdf")));
    const std::optional<QString> before =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), file(QStringLiteral("before.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->contains(faceTemperature));
    EXPECT_TRUE(before->contains(QString::fromStdString(textstr[341])));
    // A result line of the earlier run.
    const QString earlier = QStringLiteral("Taupunkttemperatur 12.3 °C");
    report().PRLabel157->setText(earlier);
    report().PRLabel157->Printable = true;
    form->Edit14->setText(QStringLiteral("5000"));
    emit form->Edit14->textEdited(form->Edit14->text());

    makeReport(file());
    ASSERT_FALSE(ws->Hinweis.empty());
    const QString refusal = QString::fromStdString(ws->Hinweis);
    EXPECT_TRUE(form->Edit65->text().contains(refusal)) << form->Edit65->text().toStdString();
    EXPECT_TRUE(form->Memo1->toPlainText().contains(refusal));
    EXPECT_EQ(report().PRLabel154->text(), refusal);
    for (TPRLabel *label :
         {report().PRLabel155, report().PRLabel156, report().PRLabel157, report().PRLabel158})
        EXPECT_TRUE(label->text().isEmpty());
    const std::optional<QString> text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file(), QStringLiteral("-")});
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->contains(earlier.simplified())) << earlier.toStdString();
    // Neither the heat flows nor the face temperatures of the earlier run.
    EXPECT_FALSE(text->contains(QString::fromStdString(textstr[341])));
    EXPECT_FALSE(text->contains(faceTemperature));
    EXPECT_TRUE(text->simplified().contains(refusal.simplified()));
}

// A report asked for after a typed change calculates first, as the text report does: it
// carries the heat flow of the inputs shown, by EN ISO 12241 for one layer of constant
// conductivity and a given outer coefficient, and not that of the run before.
TEST_F(PdfReport, AReportAfterATypedChangeCarriesTheResultsOfTheInputsShown)
{
    form->newComponent(0);
    oneLayerWarmPipe(0.04); // 50 mm, 100 °C inside, 20 °C outside
    outerCoefficientGiven(QStringLiteral("8"));
    form->Edit31->setText(QStringLiteral("88,9"));
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    const double earlier = testing::oneLayerPipeHeatFlow(0.0889, 0.05, 0.04, 8, 80);
    ASSERT_NEAR(ws->Waermestrom, earlier, 0.01);
    // The user types a new medium temperature and asks for the report without calculating.
    form->Edit14->setText(QStringLiteral("160"));
    emit form->Edit14->textEdited(form->Edit14->text());
    ASSERT_FALSE(ws->ergebnisseAktuell());

    makeReport(file());
    const std::optional<QString> text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file(), QStringLiteral("-")});
    ASSERT_TRUE(text);
    // The heat flows per metre the report prints.
    std::vector<double> perMetre;
    static const QRegularExpression flow(QStringLiteral("(\\d+,\\d\\d) +W/m(?![²\\w])"));
    for (const QRegularExpressionMatch &m : flow.globalMatch(*text))
        perMetre.push_back(m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    ASSERT_FALSE(perMetre.empty()) << text->toStdString();
    const double fresh = testing::oneLayerPipeHeatFlow(0.0889, 0.05, 0.04, 8, 140);
    for (const double printed : perMetre) {
        EXPECT_NEAR(printed, fresh, 0.01);
        EXPECT_GT(std::abs(printed - earlier), 1);
    }
    EXPECT_TRUE(text->contains(QStringLiteral("160,0°C")));
    EXPECT_TRUE(ws->ergebnisseAktuell());
    // The window's greyed results were replaced as the report was made: the user is told.
    EXPECT_EQ(form->Edit65->text().toStdString(), textstr[413]);
    EXPECT_EQ(form->Edit16->text().toStdString(), wert(ws->Waermestrom, 3, 2));
}

// The report window's own button, pressed again after the inputs changed without a run,
// writes no results of other inputs and says so.
TEST_F(PdfReport, ItsOwnButtonAfterATypedChangeSaysTheResultsBelongToOtherInputs)
{
    fiveLayerPipe();
    form->Edit14->setText(QStringLiteral("160"));
    emit form->Edit14->textEdited(form->Edit14->text());
    boxes.queueFileName(file());
    report().SpeedButton1Click();
    const std::optional<QString> text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file(), QStringLiteral("-")});
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->contains(QString::fromStdString(textstr[341])));
    EXPECT_FALSE(text->contains(QRegularExpression(QStringLiteral("-?\\d+: +-?\\d+,\\d°C"))));
    EXPECT_TRUE(text->simplified().contains(QString::fromStdString(textstr[406]).simplified()));
}

TEST_F(PdfReport, ADoubleClickOnTheResultListingMakesTheReport)
{
    fiveLayerPipe();
    boxes.queueFileName(file());
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Memo2->viewport(), &click);
    EXPECT_TRUE(QFile::exists(file()));
    ASSERT_EQ(desktop.calls().size(), 1u);
}

TEST_F(PdfReport, ABuriedPipeIsReadAsHoldingTheSoilsResistance)
{
    form->newComponent(0);
    ASSERT_FALSE(reportWindowValues(*form).soilResistance);
    const int buried = form->Combobox1->findText(QStringLiteral("erdverlegt"), Qt::MatchContains);
    ASSERT_GE(buried, 0);
    form->Combobox1->setCurrentIndex(buried);
    form->Oberflaechenfuehrung();
    EXPECT_TRUE(reportWindowValues(*form).soilResistance);
    form->Combobox1->setCurrentIndex(0);
    form->Oberflaechenfuehrung();
    EXPECT_FALSE(reportWindowValues(*form).soilResistance);
}

TEST_F(PdfReport, TheMainWindowsFieldsAreReadWithTheUnitsBesideThem)
{
    form->newComponent(0);
    const ReportWindowValues values = reportWindowValues(*form);
    const struct {
        const ReportField &field;
        const char *unit;
    } cases[] = {
        {values.pipeDiameter, "mm"}, {values.pipeLength, "m"}, {values.length, "m"},
        {values.height, "m"},        {values.width, "m"},      {values.diameter, "m"},
        {values.area, "m²"},         {values.hours, "h/a"},    {values.mass, "kg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.field.unit, QString::fromUtf8(c.unit)) << c.field.caption.toStdString();
    EXPECT_EQ(values.pipeDiameter.caption, form->Label9->text());
}

// English results under a French interface: the captions the report copies from the window
// and the report's own fixed texts come from the English layouts, not from the window.
TEST_F(PdfReport, EnglishResultsTakeTheEnglishLayoutsWhateverTheInterface)
{
    QTemporaryDir layouts;
    const QString source = layouts.filePath(QStringLiteral("Quilora_1033.ts"));
    QFile ts(source);
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en_US" sourcelanguage="de">
<context><name>quilora::TForm1</name>
<message><source>Rohrlänge</source><translation>Pipe length</translation></message>
<message><source>Ummantelung</source><translation>Cladding</translation></message>
</context>
<context><name>quilora::TForm14</name>
<message><source>Seite 1</source><translation>Page 1</translation></message>
</context></TS>
)");
    ts.close();
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(QUILORA_LRELEASE), {QStringLiteral("-silent"), source}),
        0);
    overrideApplicationfolder(layouts.path() + QLatin1Char('/'));
    form->newComponent(0);

    const struct {
        int AusgabeSprache;
        const char *pipeLength;
        const char *cladding;
        const char *page;
    } cases[] = {
        {2, "Pipe length", "Cladding", "Page 1"},
        // Results in the interface language, which has no layouts here: as the window shows.
        {3, "Rohrlänge", "Ummantelung", "Seite 1"},
    };
    for (const auto &c : cases) {
        VersionSprache.Sprache = 3;
        VersionSprache.AusgabeSprache = c.AusgabeSprache;
        const ReportWindowValues values = reportWindowValues(*form);
        EXPECT_EQ(values.pipeLength.caption, QString::fromUtf8(c.pipeLength));
        EXPECT_EQ(values.cladding.caption, QString::fromUtf8(c.cladding));
        EXPECT_EQ(values.fixedText("Seite 1"), QString::fromUtf8(c.page));
    }
    overrideApplicationfolder({});
}

TEST_F(PdfReport, TheProjectFilesNameIsProposed)
{
    form->Dateiname = QStringLiteral("/daten/Projekte/Anlage.qlp");
    boxes.queueFileCancel();
    form->Komponente1Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].request.fileName, QStringLiteral("/daten/Projekte/Anlage.pdf"));
    EXPECT_TRUE(boxes.shown()[0].request.confirmReplace);
}

// The project date is written in the report's language, whatever the language of the
// machine: a German report names the month in German.
TEST_F(PdfReport, TheDateIsWrittenInTheReportsLanguage)
{
    const struct {
        int Sprache, AusgabeSprache;
        const char *written;
    } cases[] = {
        {1, 1, "13. Dezember 2026"},
        {1, 2, "December 13, 2026"},
        {3, 0, "13 décembre 2026"},
        {11, 0, "13 dicembre 2026"},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        VersionSprache.Sprache = c.Sprache;
        VersionSprache.AusgabeSprache = c.AusgabeSprache;
        Versionspracheauswahl();
        form->DateTimePicker1->setDate(QDate(2026, 12, 13));
        fiveLayerPipe();
        const QString name = file(QStringLiteral("report%1.pdf").arg(++made));
        makeReport(name);
        const std::optional<QString> text =
            run(QStringLiteral("pdftotext"), {name, QStringLiteral("-")});
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->contains(QString::fromUtf8(c.written))) << text->toStdString();
        EXPECT_FALSE(text->contains(QStringLiteral("Dec 2026")));
    }
}

// The release stands after the footer's "Version:" in every language, however long the
// language writes it.
TEST_F(PdfReport, TheReleaseFollowsTheVersionCaptionOfAnyLength)
{
    for (const char *caption : {"Version:", "バージョン:", "Versione:"}) {
        ReportLabels labels = initialReportLabels();
        labels[127] = {QString::fromUtf8(caption), true};
        labels[pdf::release1] = {QStringLiteral("1.0.2.7"), true};
        ASSERT_TRUE(writeOnePage(labels));
        const std::vector<Word> words = wordsOf(file());
        const Word *version = findWord(words, 1, QString::fromUtf8(caption));
        const Word *release = findWord(words, 1, QStringLiteral("1.0.2.7"));
        ASSERT_TRUE(version && release) << caption;
        EXPECT_GT(release->xMin, version->xMax + 1) << caption;
        EXPECT_NEAR(release->yMin, version->yMin, 2) << caption;
    }
}

// Japanese output: the characters Liberation Sans lacks come from the fallback font, so
// the document carries them as text.
TEST_F(PdfReport, JapaneseCaptionsAreWrittenAsText)
{
    ReportLabels labels = initialReportLabels();
    labels[1] = {QStringLiteral("物件名"), true};
    labels[13] = {QStringLiteral("Heizzentrale"), true};
    ASSERT_TRUE(writeOnePage(labels));
    const std::optional<QString> text =
        run(QStringLiteral("pdftotext"), {file(), QStringLiteral("-")});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QStringLiteral("物件名"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("Heizzentrale")));
    const std::optional<QString> fonts = run(QStringLiteral("pdffonts"), {file()});
    ASSERT_TRUE(fonts);
    EXPECT_TRUE(fonts->contains(QStringLiteral("LiberationSans")));
}

} // namespace
} // namespace quilora
