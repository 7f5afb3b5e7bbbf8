#include "TForm13.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quilora {

TForm13::TForm13(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Grafik"));
    auto *layout = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    Image1 = new QLabel(scroll);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(Image1);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    resize(1020, 720);
}

void TForm13::neuesBild(const QPixmap &newSketch)
{
    sketch = newSketch;
    texts.clear();
}

void TForm13::zeichnen()
{
    Image1->setPixmap(drawTexts(sketch, texts));
}

} // namespace quilora
