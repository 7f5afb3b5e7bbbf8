#include "TForm1.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora::dbupdate {

namespace {

QLabel *boldLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Tahoma"), 10);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton *button(QWidget *parent, const QString &caption)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setMinimumSize(100, 25);
    return pushButton;
}

} // namespace

TForm1::TForm1(Action ok, Action no)
    : Label1(boldLabel(this,
                       tr("Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?"))),
      BitBtn1(button(this, tr("OK"))), Label2(boldLabel(this, tr("Bitte warten..."))),
      BitBtn2(button(this, tr("&Nein"))), ok_(std::move(ok)), no_(std::move(no))
{
    setWindowTitle(tr("Datenbankimport"));
    // Laid out rather than placed, so the question is never cut whatever the font.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(Label2);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 8, 24, 8);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QSizePolicy waitPolicy = Label2->sizePolicy();
    waitPolicy.setRetainSizeWhenHidden(true);
    Label2->setSizePolicy(waitPolicy);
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
