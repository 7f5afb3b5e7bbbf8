#include "TForm1.h"

#include <QFrame>
#include <QLineEdit>

namespace quilora {

namespace {

// The object name shows on both panels; the panel the user leaves hands its text on.
void handOver(QLineEdit *from, QLineEdit *to)
{
    if (!from->text().isEmpty())
        to->setText(from->text());
    else
        from->setText(to->text());
}

} // namespace

void TForm1::Button21Click()
{
    Panel7->hide();
    Panel21->show();
    handOver(Edit1, Edit63);
}

void TForm1::Button22Click()
{
    Panel21->hide();
    Panel7->show();
    handOver(Edit63, Edit1);
}

} // namespace quilora
