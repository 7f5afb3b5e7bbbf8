#include "TForm20.h"

#include "engine/LayerArrays.h"
#include "engine/NumberText.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quilora {

namespace {

// Bare valves of a pipe size: the outside diameter of the steel pipe (the EN 10220 /
// ISO 4200 series) and the valve body's external surface as published in the
// industrialmonitordirect.com knowledge base, "Valve heat loss multiplication factors:
// calculation guide", reference table of external surfaces. The equivalent length is
// derived here: the length of bare pipe with the same surface, A / (pi * D).
struct Fitting {
    const char *size;
    double outsideDiameterMm;
    double valveSurface; // m²
};
constexpr Fitting fittings[] = {
    {"DN 15", 21.3, 0.025},   {"DN 20", 26.9, 0.035},   {"DN 25", 33.7, 0.050},
    {"DN 40", 48.3, 0.085},   {"DN 50", 60.3, 0.120},   {"DN 80", 88.9, 0.210},
    {"DN 100", 114.3, 0.300}, {"DN 150", 168.3, 0.620}, {"DN 200", 219.1, 0.920},
    {"DN 250", 273.0, 1.320}, {"DN 300", 323.9, 1.720},
};

QString shown(double value, int decimals)
{
    return QString::fromStdString(withDecimalComma(fixed(value, 0, decimals)));
}

} // namespace

TForm20::TForm20(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Table A.1 ISO 12241"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Äquivalente Länge ungedämmter Armaturen als Länge ungedämmten Rohres "
                       "gleicher Oberfläche. Für eine ungedämmte Armatur an gedämmtem Rohr "
                       "mit dem Verhältnis der Wärmeverluste je Meter ungedämmt/gedämmt "
                       "multiplizieren.\nQuelle der Oberflächen: industrialmonitordirect.com, "
                       "Valve heat loss multiplication factors; Außendurchmesser nach EN 10220."),
        this));
    Table = new QTableWidget(static_cast<int>(std::size(fittings)), 4, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({QStringLiteral("Nennweite"), QStringLiteral("Rohr-Ø in mm"),
                                      QStringLiteral("Armatur-Oberfläche in m²"),
                                      QStringLiteral("äquivalente Länge in m")});
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (const Fitting &fitting : fittings) {
        const double length = fitting.valveSurface / (pi * fitting.outsideDiameterMm / 1000);
        const QString cells[] = {QString::fromLatin1(fitting.size),
                                 shown(fitting.outsideDiameterMm, 1),
                                 shown(fitting.valveSurface, 3), shown(length, 2)};
        for (int column = 0; column < 4; ++column)
            Table->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    Table->resizeColumnsToContents();
    layout->addWidget(Table);
    Button1 = new QPushButton(QStringLiteral("Schließen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);
    resize(560, 420);
}

void TForm20::Button1Click()
{
    hide();
}

} // namespace quilora
