#include "TForm18.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

namespace {

constexpr int claddingCategory = 2;

} // namespace

TForm18::TForm18(SourceDialogLink link)
    : SourceDialog(std::move(link), "Form18", QStringLiteral("Mantel"))
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    Edit2 = addField(form, "Edit2", QStringLiteral("Bezeichnung"));
    Edit1 = addField(form, "Edit1", QStringLiteral("Emissionsgrad"));
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    BitBtn1 = makeDatabaseButton(this);
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Direkt"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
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
