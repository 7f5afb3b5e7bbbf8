#include "TForm18.h"

#include "engine/ApproximationConstant.h"
#include "engine/NumberText.h"
#include "engine/WorkingSet.h"
#include "platform/FieldNumbers.h"
#include "platform/InputState.h"

#include <QLineEdit>
#include <QPushButton>

namespace quilora {

namespace {

constexpr int claddingCategory = 2;

// The constant C of a typed emissivity, as the approximation formulas take it.
double constantOf(const QLineEdit &emissivity)
{
    return approximationConstant(fieldNumber(emissivity.text()));
}

} // namespace

TForm18::TForm18(SourceDialogLink link) : SourceDialog(std::move(link), "Form18", tr("Mantel"))
{
    buildDirectLayout({{"Edit2", tr("Bezeichnung"), &Edit2},
                       {"Edit1", tr("Emissionsgrad"), &Edit1},
                       {"Edit3", tr("Konstante C der Näherung in W/(m²K)"), &Edit3}},
                      BitBtn1, BitBtn2);
    // Shown, never typed: grey like every field that takes no input.
    Edit3->setReadOnly(true);
    setInputActive(*Edit3, false);
    showConstant();
    connect(Edit1, &QLineEdit::textEdited, this, &TForm18::showConstant);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm18::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm18::BitBtn2Click);
}

void TForm18::BitBtn1Click()
{
    chooseFromDatabase(claddingCategory, {link.Edit59, link.Edit64}, link.Edit59->text());
}

void TForm18::BitBtn2Click()
{
    // A typed cladding has no constants of its own: C follows its emissivity, never the
    // cladding chosen before.
    if (link.ws) {
        const double c = constantOf(*Edit1);
        link.ws->Datenmantel.CStrahlung = c;
        link.ws->Mantel.CStrahlung = c;
        link.ws->Datensatz.Mantel.CStrahlung = c;
    }
    showConstant();
    takeDirect(*Edit2, *link.Edit59, {{Edit1, link.Edit64}});
}

void TForm18::showConstant()
{
    Edit3->setText(QString::fromStdString(withDecimalComma(fixed(constantOf(*Edit1), 0, 2))));
}

} // namespace quilora
