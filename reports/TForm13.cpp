#include "TForm13.h"

#include "PictureLayout.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quilora {

namespace {

// The 1000 x 700 picture at nine tenths, its sides in the same ratio.
constexpr QSize shownPictureSize(900, 630);

} // namespace

TForm13::TForm13(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(tr("Grafik"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // The picture is shown at nine tenths of its size, so the window with its button fits a
    // laptop screen; saved, copied and printed it keeps its full size. On a screen smaller
    // still the window scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    Image1 = new QLabel(scroll);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(shownPictureSize);
    Image1->setScaledContents(true);
    scroll->setWidget(Image1);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(scroll, 1);
    Button1 = new QPushButton(tr("Schließen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
    const QMargins margins = layout->contentsMargins();
    resize(shownPictureSize.width() + margins.left() + margins.right(),
           shownPictureSize.height() + layout->spacing() + Button1->sizeHint().height() +
               margins.top() + margins.bottom());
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
    Image1->setPixmap(drawWholeTexts(sketch, texts));
}

QImage TForm13::bild() const
{
    return Image1->pixmap().toImage();
}

} // namespace quilora
