#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace quilora::dbupdate {

// The question window "Datenbankimport": OK (Enter) carries the user's records over, "&Nein"
// (Escape) does not; either then installs the new database. Closing the window by its close
// box ends the program without doing anything. The actions answer whether the program ends;
// when one does not, the window stays open for another try.
class TForm1 final : public QDialog {
    Q_OBJECT

public:
    using Action = std::function<bool()>;

    TForm1(Action ok, Action no);

    QLabel *Label1;
    QPushButton *BitBtn1;
    QLabel *Label2;
    QPushButton *BitBtn2;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();
    void finish();

    Action ok_;
    Action no_;
};

} // namespace quilora::dbupdate
