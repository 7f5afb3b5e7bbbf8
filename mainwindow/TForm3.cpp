#include "TForm3.h"

#include "platform/FormParts.h"

#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace quilora {

namespace {

// The start picture of the program folder, made small enough for the window.
QPixmap informationPicture()
{
    const QPixmap picture(
        Applicationfolder() +
        QString::fromLatin1(startPictureFile.data(), static_cast<int>(startPictureFile.size())));
    if (picture.isNull())
        return picture;
    return picture.scaled(startPictureWidth / 3, startPictureHeight / 3, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

} // namespace

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::Window)
{
    auto *grid = new QGridLayout(this);
    Image1 = makeLabel(this, "Image1", QString());
    // The picture is read when the window is first shown; its place is kept meanwhile.
    Image1->setFixedSize(startPictureWidth / 3, startPictureHeight / 3);
    grid->addWidget(Image1, 0, 0, 5, 1, Qt::AlignTop);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Quilora"));
    QFont large = Label1->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    Label1->setFont(large);
    grid->addWidget(Label1, 0, 1, 1, 2);
    Label6 = makeLabel(this, "Label6", tr("Version"));
    grid->addWidget(Label6, 1, 1);
    Label7 = makeLabel(this, "Label7", QString());
    grid->addWidget(Label7, 1, 2);
    Label2 = makeLabel(this, "Label2", tr("Quilora-Technik"));
    grid->addWidget(Label2, 2, 1, 1, 2);
    Label3 = makeLabel(this, "Label3",
                       tr("Wärmedämmung betriebstechnischer Anlagen\n"
                          "nach EN ISO 12241"));
    grid->addWidget(Label3, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);

    Button1 = makeButton(this, "Button1", tr("Schliessen"));
    grid->addWidget(Button1, 5, 2, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::showRelease(const QString &release)
{
    Label1->setText(QStringLiteral("Quilora"));
    Label7->setText(release);
    if (Image1->pixmap().isNull())
        Image1->setPixmap(informationPicture());
    show();
    raise();
    activateWindow();
}

void TForm3::Button1Click()
{
    hide();
}

} // namespace quilora
