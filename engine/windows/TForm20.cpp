#include "TForm20.h"

#include "engine/FittingSurfaces.h"
#include "engine/NumberText.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quilora {

namespace {

QString shown(double value, int decimals)
{
    return QString::fromStdString(withDecimalComma(fixed(value, 0, decimals)));
}

} // namespace

TForm20::TForm20(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(tr("Tabelle A.1 ISO 12241"));
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(
        tr("Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die "
           "Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge "
           "am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu "
           "gedämmt.\n"
           "Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), "
           "Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch "
           "Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).\n"
           "Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. "
           "Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als "
           "Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust)."),
        this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    layout->addWidget(note);

    const std::span<const FittingSize> sizes = fittingSizes();
    Table = new QTableWidget(static_cast<int>(sizes.size()), 9, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({tr("Nennweite"), tr("d in mm"), tr("D in mm"), tr("C in mm"),
                                      tr("FTF in mm"), tr("Flanschpaar\nA in m²"),
                                      tr("Flanschpaar\nL in m"), tr("Armatur\nA in m²"),
                                      tr("Armatur\nL in m")});
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (const FittingSize &size : sizes) {
        const double flanges = flangePairSurface(size);
        const double valve = valveSurface(size);
        const QString cells[] = {QString::fromLatin1(size.size),
                                 shown(size.pipeDiameterMm, 1),
                                 shown(size.flangeDiameterMm, 0),
                                 shown(size.flangeThicknessMm, 0),
                                 shown(size.faceToFaceMm, 0),
                                 shown(flanges, 3),
                                 shown(bareEquivalentLength(flanges, size), 2),
                                 shown(valve, 3),
                                 shown(bareEquivalentLength(valve, size), 2)};
        int column = 0;
        for (const QString &cell : cells) {
            auto *item = new QTableWidgetItem(cell);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(row, column++, item);
        }
        ++row;
    }
    Table->resizeColumnsToContents();
    layout->addWidget(Table, 1);
    Button1 = new QPushButton(tr("Schließen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);
    resize(820, 560);
}

void TForm20::Button1Click()
{
    hide();
}

} // namespace quilora
