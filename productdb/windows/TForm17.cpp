#include "TForm17.h"

#include "SourceFields.h"

#include "platform/FieldNumbers.h"

#include "engine/WorkingSet.h"
#include "platform/InputState.h"
#include "platform/ProgramNameTexts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

namespace {

constexpr int mediumCategory = 1;
constexpr int liquidMessage = 309;
constexpr int gaseousMessage = 310;

} // namespace

TForm17::TForm17(SourceDialogLink link) : SourceDialog(std::move(link), "Form17", tr("Medium"))
{
    auto *layout = new QVBoxLayout(this);
    buildIndustry();
    buildHvac();
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
}

void TForm17::buildIndustry()
{
    Panel1 = new QGroupBox(tr("Industrie"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *layout = new QVBoxLayout(Panel1);
    auto *kinds = new QHBoxLayout;
    layout->addLayout(kinds);
    BitBtn2 = makeButton(Panel1, "BitBtn2", tr("flüssiges Medium"));
    BitBtn3 = makeButton(Panel1, "BitBtn3", tr("gasförmiges Medium"));
    BitBtn1 = makeDatabaseButton(Panel1);
    for (QPushButton *button : {BitBtn2, BitBtn3, BitBtn1})
        kinds->addWidget(button);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    Edit3 = addField(form, "Edit3", tr("Bezeichnung"));
    Edit4 = addField(form, "Edit4", tr("inneres hi in W/(m²K)"));
    BitBtn4 = makeButton(Panel1, "BitBtn4", tr("freie Eingabe hi"));
    form->addRow(QString(), BitBtn4);
    Edit14 = addField(form, "Edit14", tr("Medium-/Innentemperatur in °C"));

    connect(BitBtn1, &QPushButton::clicked, this, &TForm17::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm17::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm17::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm17::BitBtn4Click);
}

void TForm17::buildHvac()
{
    Panel2 = new QGroupBox(tr("TGA"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *layout = new QVBoxLayout(Panel2);
    auto *media = new QHBoxLayout;
    layout->addLayout(media);
    BitBtn5 = makeButton(Panel2, "BitBtn5", tr("Wasser 1°C..99°C"));
    BitBtn7 = makeButton(Panel2, "BitBtn7", tr("Luft -20°C..80 °C 1bar"));
    media->addWidget(BitBtn5);
    media->addWidget(BitBtn7);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    Edit1 = addField(form, "Edit1", tr("Temperatur Luft/Wasser in ° C"), QStringLiteral("20"));
    Edit2 = addField(form, "Edit2", tr("Luftgeschwindigkeit in m/s"), QStringLiteral("1"));

    connect(BitBtn5, &QPushButton::clicked, this, &TForm17::BitBtn5Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm17::BitBtn7Click);
}

void TForm17::setMedium(std::int32_t medium)
{
    link.ws->Medium = medium;
    link.ws->Datensatz.Medium = medium;
}

void TForm17::BitBtn1Click()
{
    chooseFromDatabase(mediumCategory, {link.Edit60, link.Edit14});
}

void TForm17::takeFlowingMedium(int designationMessage, std::int32_t medium)
{
    const QString designation = programNameText(designationMessage);
    link.Edit60->setText(designation);
    Edit3->setText(designation);
    enableWhenWindowColoured(*link.Edit60);
    enableWhenWindowColoured(*link.Edit14);
    // A liquid gives no inner coefficient of its own; a gas keeps the one shown.
    if (medium == liquid) {
        link.Edit47->clear();
        link.Edit25->clear();
    }
    setMedium(medium);
    for (QLineEdit *property : {link.Edit22, link.Edit26, link.Edit27, link.Edit30})
        property->clear();
    runGuidance();
    writeWhenActive(*link.Edit14, withDecimalComma(Edit14->text()));
    runInputCheck();
    hide();
}

void TForm17::BitBtn2Click()
{
    takeFlowingMedium(liquidMessage, liquid);
}

void TForm17::BitBtn3Click()
{
    takeFlowingMedium(gaseousMessage, gaseous);
}

void TForm17::BitBtn4Click()
{
    const QString designation = programNameText(directInputMessage);
    enableWhenWindowColoured(*link.Edit60);
    link.Edit60->setText(designation);
    Edit3->setText(designation);
    enableWhenWindowColoured(*link.Edit14);
    setMedium(givenInnerCoefficient);
    // The coefficient is given, so the medium's own data are not needed.
    for (QLineEdit *property : {link.Edit22, link.Edit26, link.Edit27, link.Edit30}) {
        setInputActive(*property, false);
        property->clear();
    }
    runGuidance();
    const QString coefficient = withDecimalComma(Edit4->text());
    writeWhenActive(*link.Edit47, coefficient);
    writeWhenActive(*link.Edit25, coefficient);
    writeWhenActive(*link.Edit14, withDecimalComma(Edit14->text()));
    runInputCheck();
    hide();
}

} // namespace quilora
