#pragma once

#include "TextPicture.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace quilora {

// The drawing window "Grafik": the picture of the results, 1000 x 700 pixels, shown as large
// as the window allows and on top of the main window. Each calculation run draws its lines onto a
// fresh copy of the construction sketch, so nothing of an earlier run stays.
class TForm13 : public QWidget {
    Q_OBJECT

public:
    explicit TForm13(QWidget *parent = nullptr);

    // Starts a new picture from the sketch of the current component.
    void neuesBild(const QPixmap &sketch);
    void schreiben(const PictureText &text) { texts.append(text); }
    // Shows the sketch with the texts written since neuesBild.
    void zeichnen();

    const QList<PictureText> &geschriebeneTexte() const { return texts; }
    // The picture as shown; a null picture before the first one was drawn.
    QImage bild() const;

    // "Schließen" hides the window.
    void Button1Click();

    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    QPixmap sketch;
    QList<PictureText> texts;
};

} // namespace quilora
