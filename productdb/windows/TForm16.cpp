#include "TForm16.h"

#include <QPushButton>

namespace quilora {

namespace {

constexpr int climateCategory = 3;

} // namespace

TForm16::TForm16(SourceDialogLink link) : SourceDialog(std::move(link), "Form16", tr("Klima"))
{
    buildDirectLayout({{"Edit4", tr("Bezeichnung"), &Edit4},
                       {"Edit1", tr("Umgebungstemperatur in °C"), &Edit1},
                       {"Edit2", tr("relative Luftfeuchte außen in %"), &Edit2},
                       {"Edit3", tr("Wind m/s"), &Edit3}},
                      BitBtn1, BitBtn2);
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
