#include "TForm13.h"

#include "PictureLayout.h"
#include "platform/FittedPicture.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

namespace {

// The 1000 x 700 picture opens at nine tenths of its size where the screen has the room,
// and can be made as small as a quarter of its sides.
constexpr QSize shownPictureSize(900, 630);
constexpr QSize leastPictureSize(250, 175);

} // namespace

TForm13::TForm13(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(tr("Grafik"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // The picture is drawn smaller where the window is, so the window with its button fits
    // any screen; saved, copied and printed it keeps its full size.
    Image1 = new FittedPicture(leastPictureSize, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1, 1);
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
