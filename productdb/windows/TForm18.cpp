#include "TForm18.h"

#include <QLineEdit>
#include <QPushButton>

namespace quilora {

namespace {

constexpr int claddingCategory = 2;

} // namespace

TForm18::TForm18(SourceDialogLink link) : SourceDialog(std::move(link), "Form18", tr("Mantel"))
{
    buildDirectLayout(
        {{"Edit2", tr("Bezeichnung"), &Edit2}, {"Edit1", tr("Emissionsgrad"), &Edit1}}, BitBtn1,
        BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm18::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm18::BitBtn2Click);
}

void TForm18::BitBtn1Click()
{
    chooseFromDatabase(claddingCategory, {link.Edit59, link.Edit64}, link.Edit59->text());
}

void TForm18::BitBtn2Click()
{
    takeDirect(*Edit2, *link.Edit59, {{Edit1, link.Edit64}});
}

} // namespace quilora
