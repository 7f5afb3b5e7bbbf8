#include "TForm14.h"

#include <QVBoxLayout>

namespace quilora {

TForm14::TForm14(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("PDF"));
    auto *layout = new QVBoxLayout(this);
    for (TPRLabel **label : {&PRLabel154, &PRLabel155, &PRLabel156, &PRLabel157, &PRLabel158}) {
        *label = new TPRLabel(this);
        layout->addWidget(*label);
    }
    int number = 154;
    for (TPRLabel *label : {PRLabel154, PRLabel155, PRLabel156, PRLabel157, PRLabel158})
        label->setObjectName(QStringLiteral("PRLabel%1").arg(number++));
}

TPRLabel *TForm14::resultLabel(int number) const
{
    switch (number) {
    case 154:
        return PRLabel154;
    case 155:
        return PRLabel155;
    case 156:
        return PRLabel156;
    case 157:
        return PRLabel157;
    case 158:
        return PRLabel158;
    default:
        return nullptr;
    }
}

} // namespace quilora
