#include "TForm11.h"

#include "messages/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

namespace {

// A button shows its country's name; the label above says which data set it picks.
QString buttonText(const CountryButton &button)
{
    return QString::fromUtf8(button.label).remove(QStringLiteral("KR "));
}

} // namespace

TForm11::TForm11(TVersionSprache &record, std::filesystem::path dataFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), record_(record),
      dataFolder_(std::move(dataFolder))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QString());

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);

    auto *grid = new QGridLayout;
    buildCountryButtons(grid);

    CheckBox3 = new QCheckBox(tr("Aktualisierungen automatisch prüfen"), Panel1);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox2 = new QCheckBox(tr("Ergebnisse auf Englisch"), Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    CheckBox1 = new QCheckBox(tr("diese Auswahl ausblenden"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->hide();

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItem(QStringLiteral("Quilora 1.0"));
    ComboBox1->setMinimumWidth(377);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    auto *Button1 = new QPushButton(tr("Abbrechen"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    auto *boxes = new QHBoxLayout;
    boxes->addWidget(CheckBox2);
    boxes->addWidget(CheckBox1);
    boxes->addStretch();
    auto *productLine = new QHBoxLayout;
    productLine->addWidget(ComboBox1);
    productLine->addStretch();
    productLine->addWidget(Button1);

    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addLayout(grid);
    panelLayout->addWidget(CheckBox3);
    panelLayout->addLayout(boxes);
    panelLayout->addLayout(productLine);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Panel1);
}

void TForm11::buildCountryButtons(QGridLayout *grid)
{
    for (const CountryButton &country : countryButtons) {
        auto *label = new QLabel(QString::fromUtf8(country.label), this);
        auto *button = new QPushButton(buttonText(country), this);
        button->setObjectName(QString::fromUtf8(country.name));
        // At least the classic button size, wider where the country name needs it.
        button->setMinimumSize(65, 25);
        connect(button, &QPushButton::clicked, this,
                [this, &country] { countryButtonClick(country); });
        const int row = 2 * (country.row - 1);
        grid->addWidget(label, row, country.column - 1);
        grid->addWidget(button, row + 1, country.column - 1);
        label->setVisible(country.shown);
        button->setVisible(country.shown);
    }
}

void TForm11::countryButtonClick(const CountryButton &button)
{
    const CountryDialogBoxes boxes{.hideSelection = CheckBox1->isChecked(),
                                   .resultsInEnglish = CheckBox2->isChecked(),
                                   .checkUpdate = CheckBox3->isChecked()};
    const RunFlags flags = applyCountryButton(button, boxes, record_);
    Datenbankschutz = flags.Datenbankschutz;
    updatecheck = flags.updatecheck;
    Versionspeichern(record_, dataFolder_);
    closing_ = Closing::CountryChosen;
    accept();
}

void TForm11::Button1Click()
{
    closing_ = Closing::Cancelled;
    reject();
}

void TForm11::CheckBox2Click()
{
    applyResultsInEnglishClick(CheckBox2->isChecked(), record_);
}

void TForm11::ComboBox1Change()
{
    Versionfestlegen(record_);
}

} // namespace quilora
