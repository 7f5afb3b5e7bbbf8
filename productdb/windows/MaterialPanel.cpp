#include "MaterialPanel.h"

#include "PanelNumbers.h"
#include "platform/InputState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quilora::productdb {

namespace {

constexpr NumberField limitFields[] = {
    {"Edit2",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Maximale Temperatur an der Innenseite"), "°C",
     "maxtempinnen", 4, 1},
    {"Edit3",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Maximale Temperatur an der Außenseite"), "°C",
     "maxtempaussen", 4, 1},
    {"Edit4",
     QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                       "sd-Wert der Kaschierung (0 = keine Kaschierung)"),
     "m", "sd", 4, 2},
    {"Edit5", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "μ-Wert (–1 = keine Angabe)"), "–",
     "mue", 4, 2},
    {"Edit19", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Innendurchmesser bei Rohrschalen"),
     "mm", "dinnen", 4, 2},
};

constexpr NumberField funktionField = {
    "Edit6",
    QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                      "Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)"),
    "–"};

// Pairs of mean temperature and conductivity, as the support-point fields stand.
constexpr NumberField supportFields[4][2] = {
    {{"Edit7", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mitteltemperatur 1"), "°C",
      "Mitteltemp1", 4, 2},
     {"Edit8", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmeleitfähigkeit 1"), "W/(m·K)",
      "Wltf1", 4, 3}},
    {{"Edit9", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mitteltemperatur 2"), "°C",
      "Mitteltemp2", 4, 2},
     {"Edit10", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmeleitfähigkeit 2"), "W/(m·K)",
      "Wltf2", 4, 3}},
    {{"Edit11", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mitteltemperatur 3"), "°C",
      "Mitteltemp3", 4, 2},
     {"Edit12", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmeleitfähigkeit 3"), "W/(m·K)",
      "Wltf3", 4, 3}},
    {{"Edit13", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Mitteltemperatur 4"), "°C",
      "Mitteltemp4", 4, 2},
     {"Edit14", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Wärmeleitfähigkeit 4"), "W/(m·K)",
      "Wltf4", 4, 3}},
};

constexpr NumberField coefficientSpecs[4] = {
    {"Edit15", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Koeffizient a"), ""},
    {"Edit16", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Koeffizient b"), ""},
    {"Edit17", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Koeffizient c"), ""},
    {"Edit18", QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Koeffizient d"), ""},
};

constexpr std::string_view coefficientColumns[4] = {"K1", "K2", "K3", "K4"};
constexpr std::string_view memoColumns[MaterialPanel::storedMemoLines] = {
    "Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"};

QCheckBox *addCheckBox(QGridLayout &grid, const QString &objectName, const QString &caption,
                       QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    grid.addWidget(box, grid.rowCount(), 0, 1, 3);
    return box;
}

double fieldNumber(const QLineEdit *field)
{
    return readPanelNumber(field->text()).value_or(0);
}

} // namespace

MaterialPanel::MaterialPanel(QWidget *parent)
    : DetailPanel(Kind::Materials, QStringLiteral("Panel1"), QStringLiteral("Edit20"), parent)
{
    Edit20 = nameField();
    Edit20->hide();
    auto *columns = new QHBoxLayout(this);

    auto *limits = new QGridLayout;
    columns->addLayout(limits);
    Edit2 = addNumberField(*limits, limitFields[0]);
    Edit3 = addNumberField(*limits, limitFields[1]);
    Edit4 = addNumberField(*limits, limitFields[2]);
    Edit5 = addNumberField(*limits, limitFields[3]);
    Edit19 = addNumberField(*limits, limitFields[4]);
    CheckBox1 = addCheckBox(*limits, QStringLiteral("CheckBox1"),
                            databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                                 "Anwendung für Rohrgeometrie")),
                            this);
    CheckBox2 = addCheckBox(*limits, QStringLiteral("CheckBox2"),
                            databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                                 "Anwendung für Wandgeometrie")),
                            this);
    CheckBox3 = addCheckBox(
        *limits, QStringLiteral("CheckBox3"),
        databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Herstellerwerte ")),
        this);
    CheckBox3->setEnabled(false); // shows the stored value, which the user cannot change
    Edit6 = addNumberField(*limits, funktionField);
    limits->setRowStretch(limits->rowCount(), 1);

    auto *fit = new QGridLayout;
    columns->addLayout(fit);
    for (int i = 0; i < 4; ++i) {
        supportTemperatures[i] = addNumberField(*fit, supportFields[i][0]);
        supportConductivities[i] = addNumberField(*fit, supportFields[i][1]);
    }
    CheckBox4 = addCheckBox(*fit, QStringLiteral("CheckBox4"),
                            databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                                 "Direkteingabe Koeffizienten")),
                            this);
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    for (int i = 0; i < 4; ++i) {
        coefficientFields[i] = addNumberField(*fit, coefficientSpecs[i]);
        // The whole 23 characters of the coefficient format.
        coefficientFields[i]->setMinimumWidth(coefficientFields[i]->fontMetrics().horizontalAdvance(
            QStringLiteral("  -0,00000000000000E-0000  ")));
    }
    fit->setRowStretch(fit->rowCount(), 1);

    auto *notes = new QVBoxLayout;
    columns->addLayout(notes, 1);
    auto *memoCaption =
        new QLabel(databaseWindowText(QT_TRANSLATE_NOOP("quilora::productdb::TForm7",
                                                        "Weitere Produktinformationen")),
                   this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedWidth(270);
    memoCaption->setBuddy(Memo1);
    notes->addWidget(memoCaption);
    notes->addWidget(Memo1);
    previewPlace_ = new QVBoxLayout;
    notes->addLayout(previewPlace_, 1);

    enableForDirectInput(false);
}

void MaterialPanel::showValues(const std::optional<Row> &valueRow)
{
    DetailPanel::showValues(valueRow);
    Memo1->clear();
    if (!valueRow) {
        Edit6->clear();
        for (QLineEdit *field : coefficientFields)
            field->clear();
        for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
            box->setChecked(false);
        enableForDirectInput(false);
        return;
    }
    Edit6->setText(QString::number(valueRow->integer("Funktion")).rightJustified(2));
    for (int i = 0; i < 4; ++i)
        coefficientFields[i]->setText(
            panelCoefficientText(valueRow->number(coefficientColumns[i])));
    CheckBox1->setChecked(valueRow->boolean("Rohrgeometrie"));
    CheckBox2->setChecked(valueRow->boolean("Wandgeometrie"));
    CheckBox3->setChecked(valueRow->boolean("Hersteller"));
    CheckBox4->setChecked(valueRow->integer("Direkteingabe") == 1);
    for (std::string_view column : memoColumns) {
        const QString line = valueRow->text(column);
        if (!line.isEmpty())
            Memo1->appendPlainText(line);
    }
    enableForDirectInput(CheckBox4->isChecked());
}

PanelValues MaterialPanel::readValues() const
{
    PanelValues read = DetailPanel::readValues();
    if (!read.ok())
        return read;
    const std::optional<double> funktion = readNumberField(Edit6, read);
    if (!funktion)
        return read;
    if (*funktion != 0 && *funktion != 1 && *funktion != 2) {
        read.refusedField = Edit6;
        return read;
    }
    if (CheckBox4->isChecked()) {
        for (QLineEdit *field : coefficientFields) {
            if (!readNumberField(field, read))
                return read;
        }
    }
    read.values.append({"Funktion", static_cast<int>(*funktion)});
    read.values.append({"Rohrgeometrie", CheckBox1->isChecked()});
    read.values.append({"Wandgeometrie", CheckBox2->isChecked()});
    read.values.append({"Hersteller", CheckBox3->isChecked()});
    // Lines beyond the sixth have no column; a missing line is stored as an empty text.
    const QStringList lines = Memo1->toPlainText().split(u'\n');
    for (int i = 0; i < storedMemoLines; ++i)
        read.values.append({memoColumns[i], i < lines.size() ? lines[i] : QString()});
    read.values.append({"Direkteingabe", CheckBox4->isChecked() ? 1 : 0});
    return read;
}

void MaterialPanel::setValuesEditable(bool editable)
{
    DetailPanel::setValuesEditable(editable);
    for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox4})
        box->setEnabled(editable);
    Memo1->setReadOnly(!editable);
    if (editable)
        enableForDirectInput(CheckBox4->isChecked());
}

FitInput MaterialPanel::fitInput() const
{
    FitInput input;
    input.Funktion = static_cast<std::int32_t>(fieldNumber(Edit6));
    for (int i = 0; i < 4; ++i) {
        input.Mitteltemp[i] = fieldNumber(supportTemperatures[i]);
        input.Wltf[i] = fieldNumber(supportConductivities[i]);
        input.coefficientFields[i] =
            coefficientFields[i]->text().trimmed().replace(u',', u'.').toStdString();
    }
    input.maxtempinnen = fieldNumber(Edit2);
    input.Direkteingabe = CheckBox4->isChecked();
    return input;
}

void MaterialPanel::showFit(const FitOutcome &outcome)
{
    for (int i = 0; i < 4; ++i)
        coefficientFields[i]->setText(QString::fromStdString(outcome.coefficientFields[i]));
    if (outcome.clearSupportPoints) {
        for (QLineEdit *field : supportPointFields())
            field->clear();
    }
    Punkt_Komma_Pruefung();
}

void MaterialPanel::CheckBox4Click()
{
    enableForDirectInput(CheckBox4->isChecked());
    for (QLineEdit *field : supportPointFields())
        field->clear();
    for (QLineEdit *field : coefficientFields)
        field->clear();
}

void MaterialPanel::setPreview(QWidget *preview)
{
    delete preview_;
    preview_ = preview;
    if (preview)
        previewPlace_->addWidget(preview);
}

void MaterialPanel::enableForDirectInput(bool direct)
{
    for (QLineEdit *field : coefficientFields)
        setInputActive(*field, direct);
    for (QLineEdit *field : supportPointFields())
        setInputActive(*field, !direct);
}

QList<QLineEdit *> MaterialPanel::supportPointFields() const
{
    QList<QLineEdit *> fields;
    for (int i = 0; i < 4; ++i)
        fields << supportTemperatures[i] << supportConductivities[i];
    return fields;
}

} // namespace quilora::productdb
