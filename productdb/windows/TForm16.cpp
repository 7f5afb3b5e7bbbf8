#include "TForm16.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

namespace {

constexpr int climateCategory = 3;

} // namespace

TForm16::TForm16(SourceDialogLink link)
    : SourceDialog(std::move(link), "Form16", QStringLiteral("Klima"))
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    Edit4 = addField(form, "Edit4", QStringLiteral("Bezeichnung"));
    Edit1 = addField(form, "Edit1", QStringLiteral("Umgebungstemperatur in °C"));
    Edit2 = addField(form, "Edit2", QStringLiteral("relative Luftfeuchte außen in %"));
    Edit3 = addField(form, "Edit3", QStringLiteral("Wind m/s"));
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    BitBtn1 = makeDatabaseButton(this);
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Direkt"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm16::BitBtn2Click);
}

void TForm16::BitBtn1Click()
{
    chooseFromDatabase(climateCategory, {link.Edit61, link.Edit23, link.Edit15, link.Edit20});
}

void TForm16::BitBtn2Click()
{
    takeDirect(*Edit4, *link.Edit61,
               {{Edit3, link.Edit23}, {Edit1, link.Edit15}, {Edit2, link.Edit20}});
}

} // namespace quilora
