#include "MemoryDatabase.h"
#include "QtPrinters.h"

#include "platform/DataFolder.h"
#include "platform/ImagePrinters.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/ProductLists.h"
#include "productdb/windows/ConductivityPreview.h"
#include "productdb/windows/DiagrammProduktformPD.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

using testing::MemoryDatabase;

// Material 7 has two value rows: λ = 0.035 constant up to 100 °C with one support point
// at 10 °C, and a second row from 50 °C to 300 °C at 0.050. Material 8 has one row.
class ConductivityWindows : public ::testing::Test {
protected:
    ConductivityWindows()
    {
        fixture.exec("INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2, K3, K4, "
                     "maxtempinnen, Mitteltemp1, Wltf1, Mitteltemp2, Wltf2) VALUES "
                     "(7, 0, 0.035, 0, 0, 0, 100, 10, 0.035, 0, 0), "
                     "(8, 0, 0.040, 0, 0, 0, 200, 0, 0.040, 0, 0), "
                     "(7, 0, 0.050, 0, 0, 0, 300, 50, 0.050, 100, 0.050)");
    }

    QList<Row> valueRows(int produktId) { return lists.valueRows(Kind::Materials, produktId); }

    MemoryDatabase fixture;
    ProductLists lists{fixture.db()};
};

QList<QPointF> points(const QXYSeries &series)
{
    return series.points();
}

QByteArray fileStart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(2);
}

TEST_F(ConductivityWindows, PreviewDrawsTheFirstValueRowOnly)
{
    ConductivityPreview preview;
    preview.showValueRows(valueRows(7));
    EXPECT_EQ(preview.Series1->count(), 10); // 10..100 °C in steps of 10
    for (const QPointF &point : points(*preview.Series1))
        EXPECT_DOUBLE_EQ(point.y(), 35);
    EXPECT_EQ(points(*preview.Series2), QList<QPointF>{QPointF(10, 35)});

    preview.clear();
    EXPECT_EQ(preview.Series1->count(), 0);
    EXPECT_EQ(preview.Series2->count(), 0);
}

TEST_F(ConductivityWindows, WindowDrawsEveryValueRowAndEachFillStartsAfresh)
{
    DiagrammProduktformPD window;
    window.DiagrammProduktdarstellungPD(valueRows(7));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Series1->count(), 10 + 13);
    EXPECT_EQ(points(*window.Series2),
              (QList<QPointF>{QPointF(10, 35), QPointF(50, 50), QPointF(100, 50)}));

    window.Button5Click(valueRows(8));
    EXPECT_EQ(window.Series1->count(), 11); // 0..200 °C in steps of 20
    EXPECT_EQ(points(*window.Series2), QList<QPointF>{QPointF(0, 40)});

    window.Button5Click(valueRows(99));
    EXPECT_EQ(window.Series1->count(), 0);
    EXPECT_EQ(window.Series2->count(), 0);
}

TEST_F(ConductivityWindows, BeendenEmptiesAndHidesTheWindow)
{
    DiagrammProduktformPD window;
    window.DiagrammProduktdarstellungPD(valueRows(8));
    window.Button1->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Series1->count(), 0);
    EXPECT_EQ(window.Series2->count(), 0);
}

QString axisTitle(QChart &chart, Qt::Orientation orientation)
{
    return chart.axes(orientation).value(0)->titleText();
}

TEST(ConductivityChartTexts, SeriesAndAxesCarryTheirTitles)
{
    DiagrammProduktformPD window;
    ConductivityPreview preview;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Diagramm Produkt"));
    EXPECT_EQ(window.Chart1->chart()->title(),
              QStringLiteral("Wärmeleitfähigkeiten (Berechnung/Stützwerte)"));
    EXPECT_EQ(preview.chart()->title(),
              QStringLiteral("Wärmeleitfähigkeiten<br> (Berechnung/Stützwerte)"));
    EXPECT_TRUE(window.Chart1->chart()->legend()->isVisible());
    EXPECT_FALSE(preview.chart()->legend()->isVisible());
    EXPECT_EQ(axisTitle(*window.Chart1->chart(), Qt::Vertical),
              QStringLiteral("Wärmeleitfähigkeit in mW/(mK)"));
    EXPECT_EQ(axisTitle(*preview.chart(), Qt::Vertical), QStringLiteral("λ in mW/(mK)"));
    for (QChart *chart : {window.Chart1->chart(), preview.chart()}) {
        EXPECT_EQ(axisTitle(*chart, Qt::Horizontal), QStringLiteral("Mitteltemperatur in °C"));
        const QList<QAbstractSeries *> series = chart->series();
        ASSERT_EQ(series.size(), 2);
        EXPECT_EQ(series[0]->name(), QStringLiteral("Berechnung"));
        EXPECT_EQ(series[1]->name(), QStringLiteral("Stützwerte"));
    }
    EXPECT_EQ(window.Button1->text(), QStringLiteral("Beenden"));
    EXPECT_EQ(window.Button3->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(window.Button2->text(), QStringLiteral("Druckereinrichtung"));
    EXPECT_EQ(window.Button4->text(), QStringLiteral("Drucken"));
}

// The window's temperature axis starts at -50 °C whatever the rows; its conductivity axis
// covers every drawn point.
TEST_F(ConductivityWindows, WindowAxesCoverThePoints)
{
    DiagrammProduktformPD window;
    window.Button5Click(valueRows(7));
    auto *bottom = qobject_cast<QValueAxis *>(window.Chart1->chart()->axes(Qt::Horizontal)[0]);
    auto *left = qobject_cast<QValueAxis *>(window.Chart1->chart()->axes(Qt::Vertical)[0]);
    ASSERT_TRUE(bottom && left);
    EXPECT_EQ(bottom->min(), -50);
    EXPECT_GE(bottom->max(), 300);
    EXPECT_LE(left->min(), 35);
    EXPECT_GE(left->max(), 50);
    EXPECT_GE(left->tickInterval(), 10);
}

TEST_F(ConductivityWindows, SavedChartIsABitmapUnderTheChosenName)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ScopedDialogs installed(dialogs);
    dialogs.queueFileName(folder.filePath(QStringLiteral("Kurve")));
    DiagrammProduktformPD window;
    window.Button5Click(valueRows(7));
    window.Button3->click();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(dialogs.shown()[0].request.filter, QStringLiteral("DiagrammProdukte (*.bmp)|*.BMP"));
    EXPECT_EQ(dialogs.shown()[0].request.defaultSuffix, QStringLiteral("bmp"));
    const QString saved = folder.filePath(QStringLiteral("Kurve.bmp"));
    EXPECT_EQ(fileStart(saved), QByteArrayLiteral("BM"));
    const QImage picture(saved, "BMP");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), window.Chart1->size());
    EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ConductivityWindows, CancelledSaveWritesNothing)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ScopedDialogs installed(dialogs);
    dialogs.queueFileCancel();
    DiagrammProduktformPD window;
    window.Button3Click();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// A file that cannot be written is reported, not passed over in silence.
TEST_F(ConductivityWindows, UnwritableFileIsReported)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ScopedDialogs installed(dialogs);
    dialogs.queueFileName(folder.filePath(QStringLiteral("fehlt/Kurve.bmp")));
    DiagrammProduktformPD window;
    window.Button3Click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].kind, DialogKind::Error);
    EXPECT_TRUE(dialogs.shown()[1].text.contains(QStringLiteral("fehlt/Kurve.bmp")));
}

TEST_F(ConductivityWindows, PrintPutsTheChartOnTheTestPrinterPage)
{
    ImagePrinters printer(QSize(300, 420));
    ScopedPrinters installed(printer);
    printer.queuePrint(true);
    QFile::remove(DiagrammProduktformPD::printFileName());
    DiagrammProduktformPD window;
    window.Button5Click(valueRows(7));
    window.Button4->click();

    EXPECT_EQ(printer.printDialogs(), 1);
    ASSERT_EQ(printer.pages().size(), 1u);
    const QImage &page = printer.pages()[0];
    EXPECT_EQ(page.size(), QSize(300, 420));
    // The work file in the data folder is the printed bitmap.
    EXPECT_EQ(DiagrammProduktformPD::printFileName(),
              apppath() + QStringLiteral("DiagrammProdukt.bmp"));
    EXPECT_EQ(fileStart(DiagrammProduktformPD::printFileName()), QByteArrayLiteral("BM"));
    // Something of the chart reached the page: not every pixel is white.
    bool drawn = false;
    for (int y = 0; y < page.height() && !drawn; ++y) {
        for (int x = 0; x < page.width() && !drawn; ++x)
            drawn = page.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_TRUE(drawn);
}

TEST_F(ConductivityWindows, CancelledPrintAndPrinterSetUpPrintNothing)
{
    ImagePrinters printer;
    ScopedPrinters installed(printer);
    printer.queuePrint(false);
    printer.queueSetUp(true);
    QFile::remove(DiagrammProduktformPD::printFileName());
    DiagrammProduktformPD window;
    window.Button4Click();
    window.Button2->click();
    EXPECT_EQ(printer.printDialogs(), 1);
    EXPECT_EQ(printer.setUpDialogs(), 1);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_FALSE(QFile::exists(DiagrammProduktformPD::printFileName()));
    EXPECT_EQ(printer.unanswered(), 0);
}

TEST(ConductivityPreviewClick, AsksForTheChartWindow)
{
    ConductivityPreview preview;
    preview.resize(300, 200);
    int clicks = 0;
    QObject::connect(&preview, &ConductivityPreview::clicked, [&clicks] { ++clicks; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(preview.viewport(), &press);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace quilora::productdb
