#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace quilora {

// The change-log window "Änderungsprotokoll": the release history of the program, newest release
// first, as fixed text. It stays above the other windows.
class TForm21 : public QWidget {
    Q_OBJECT

public:
    explicit TForm21(QWidget *parent = nullptr);

    // "Schließen".
    void Button1Click();

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
};

// The release history shown by the window.
QString releaseHistory();

} // namespace quilora
