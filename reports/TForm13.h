#pragma once

#include "TextPicture.h"

#include <QWidget>

class QLabel;

namespace quilora {

// The drawing window "Grafik": the picture of the results. Each calculation run draws its
// lines onto a fresh copy of the construction sketch, so nothing of an earlier run stays.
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

    QLabel *Image1 = nullptr;

private:
    QPixmap sketch;
    QList<PictureText> texts;
};

} // namespace quilora
