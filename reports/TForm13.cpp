#include "TForm13.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quilora {

TForm13::TForm13(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(tr("Grafik"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // On a screen smaller than the picture the window scrolls; the picture is never scaled.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    Image1 = new QLabel(scroll);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setFixedSize(1000, 700);
    scroll->setWidget(Image1);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(scroll, 1);
    Button1 = new QPushButton(tr("Schließen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
    resize(1019, 758);
}

void TForm13::Button1Click()
{
    hide();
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

QImage TForm13::bild() const
{
    return Image1->pixmap().toImage();
}

} // namespace quilora
