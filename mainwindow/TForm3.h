#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quilora {

// The information window "Information": product name, release, the maker's lines and the
// program's picture. Created hidden at start-up and only shown and hidden.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    // Shows the window with the product name and the release as the settings have it now.
    void showRelease(const QString &release);
    // "Schliessen".
    void Button1Click();

    QLabel *Label1 = nullptr; // product name
    QLabel *Label6 = nullptr; // "Version"
    QLabel *Label7 = nullptr; // release
    QLabel *Label2 = nullptr; // maker
    QLabel *Label3 = nullptr; // what the program is for
    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;
};

} // namespace quilora
