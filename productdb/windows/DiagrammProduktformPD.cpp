#include "DiagrammProduktformPD.h"

#include "BitmapFile.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/Printers.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora::productdb {

namespace {

ConductivityChartLook windowLook()
{
    return {.title = DiagrammProduktformPD::tr("Wärmeleitfähigkeiten (Berechnung/Stützwerte)"),
            .legend = true,
            .leftIncrement = 10,
            .bottomIncrement = 1,
            .fixedBottomMinimum = true,
            .bottomMinimum = -50};
}

QPushButton *newButton(const QString &name, const QString &caption, QWidget &parent,
                       QLayout &layout)
{
    auto *button = new QPushButton(caption, &parent);
    button->setObjectName(name);
    layout.addWidget(button);
    return button;
}

} // namespace

DiagrammProduktformPD::DiagrammProduktformPD(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("DiagrammProduktformPD"));
    setWindowTitle(tr("Diagramm Produkt"));
    auto *layout = new QVBoxLayout(this);

    parts_ = newConductivityChart(windowLook());
    Chart1 = new QChartView(parts_.chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(809, 577);
    Series1 = parts_.Series1;
    Series2 = parts_.Series2;
    layout->addWidget(Chart1, 1);

    auto *buttons = new QHBoxLayout;
    Button1 = newButton(QStringLiteral("Button1"), tr("Beenden"), *this, *buttons);
    Button3 = newButton(QStringLiteral("Button3"), tr("Speichern"), *this, *buttons);
    Button2 = newButton(QStringLiteral("Button2"), tr("Druckereinrichtung"), *this, *buttons);
    Button4 = newButton(QStringLiteral("Button4"), tr("Drucken"), *this, *buttons);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &DiagrammProduktformPD::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &DiagrammProduktformPD::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &DiagrammProduktformPD::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &DiagrammProduktformPD::Button4Click);
    resize(850, 686);
}

void DiagrammProduktformPD::DiagrammProduktdarstellungPD(const QList<Row> &valueRows)
{
    show();
    raise();
    Button5Click(valueRows);
}

void DiagrammProduktformPD::Button5Click(const QList<Row> &valueRows)
{
    const std::vector<ConductivityRow> rows = conductivityRowsOf(valueRows);
    showSeries(parts_, windowLook(), windowSeries(rows));
}

void DiagrammProduktformPD::Button1Click()
{
    showSeries(parts_, windowLook(), {});
    hide();
}

void DiagrammProduktformPD::Button2Click()
{
    printers().setUpPrinter();
}

void DiagrammProduktformPD::Button3Click()
{
    FileDialogRequest request;
    //: The name of the files before the parentheses; the patterns stay as they are.
    request.filter = tr("DiagrammProdukte (*.bmp)|*.BMP");
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<QString> name = dialogs().saveFileName(request);
    if (!name || name->isEmpty())
        return;
    const QString error = writeBitmapFile(chartPicture(), *name);
    if (!error.isEmpty())
        showError(*name + QStringLiteral(": ") + error);
}

void DiagrammProduktformPD::Button4Click()
{
    if (!printers().confirmPrint())
        return;
    const QString path = printFileName();
    ensureDataFolder(apppath());
    const QString error = writeBitmapFile(chartPicture(), path);
    if (!error.isEmpty()) {
        showError(path + QStringLiteral(": ") + error);
        return;
    }
    const QImage picture(path);
    if (picture.isNull()) {
        showError(path);
        return;
    }
    if (!printers().printPage(picture))
        showError(tr("Der Druck konnte nicht gestartet werden."));
}

QImage DiagrammProduktformPD::chartPicture() const
{
    return Chart1->grab().toImage();
}

QString DiagrammProduktformPD::printFileName()
{
    return apppath() + QStringLiteral("DiagrammProdukt.bmp");
}

void DiagrammProduktformPD::showError(const QString &text)
{
    dialogs().showMessage(DialogKind::Error, text);
}

} // namespace quilora::productdb
