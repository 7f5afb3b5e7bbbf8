#include "TForm1.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quilora::dbupdate {

namespace {

QLabel *boldLabel(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Tahoma"), 10);
    font.setBold(true);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton *button(QWidget *parent, const QString &caption, int left)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setGeometry(left, 40, 100, 25);
    return pushButton;
}

} // namespace

TForm1::TForm1(Action ok, Action no)
    : Label1(boldLabel(
          this, QStringLiteral("Do you want to transfer your own data in the new database ?"), 24,
          8)),
      BitBtn1(button(this, QStringLiteral("OK"), 24)),
      Label2(boldLabel(this, QStringLiteral("Please wait..."), 144, 46)),
      BitBtn2(button(this, QStringLiteral("&Nein"), 329)), ok_(std::move(ok)), no_(std::move(no))
{
    setWindowTitle(QStringLiteral("Database Import"));
    setFixedSize(449, 73);
    Label2->hide();
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Escape presses No; QDialog would only close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the window answers neither button: nothing is carried, moved or started.
    event->accept();
    done(QDialog::Rejected);
}

void TForm1::BitBtn1Click()
{
    Label2->show();
    repaint();
    if (ok_())
        finish();
}

void TForm1::BitBtn2Click()
{
    if (no_())
        finish();
}

void TForm1::finish()
{
    Label2->hide();
    done(QDialog::Accepted);
}

} // namespace quilora::dbupdate
