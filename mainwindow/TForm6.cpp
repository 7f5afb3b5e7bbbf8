#include "TForm6.h"

#include "DefaultValueTables.h"
#include "FileFaultText.h"
#include "LogoFile.h"
#include "OptionsFile.h"
#include "TForm1.h"
#include "platform/FormParts.h"
#include "platform/RadioGroup.h"

#include "engine/NumberText.h"
#include "engine/WorkingSet.h"
#include "engine/windows/CorrectionParts.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/FieldNumbers.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>
#include <utility>

namespace quilora {

namespace {

// Shows `text` in `field`; whether that changed what the field showed.
bool setChangedText(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return false;
    field->setText(text);
    return true;
}

// Messages that name the dialog's numeric fields.
constexpr int nameStunden = 182;
constexpr int namePreis = 184;
constexpr int nameAufwandszahl = 194;
constexpr int nameNutzflaeche = 195;

// The refusal of the first field the user can type into whose text is no number; empty when
// all are numbers or empty. Taken over, such a text would count as 0 hours, a price of 0, a
// floor area of 0 or the factor 1, without a word.
std::string refusalOfTypedValues(std::initializer_list<std::pair<const QLineEdit *, int>> fields)
{
    for (const auto &[field, name] : fields) {
        if (field->isEnabled() && !typedNumber(*field, 0))
            return refusalText(name);
    }
    return {};
}

constexpr QSize logoSize(370, 195);

QString message(int number)
{
    return QString::fromStdString(textstr[number]);
}

QString twoDecimals(double value)
{
    return withDecimalComma(QString::fromStdString(fixed(value, 0, 2)));
}

// Hours and prices the calculation reads back from their fields: two decimals, or as many
// more as the value needs, so that a price of 0,0875 per kWh is not taken as 0,09.
QString exactDecimals(double value)
{
    return withDecimalComma(QString::fromStdString(fixedExact(value, 0, 2)));
}

std::filesystem::path optionsFile()
{
    return std::filesystem::path(QFile::encodeName(apppath()).toStdString()) / "QLOptions.cfg";
}

QString optionsFileName()
{
    return QFile::decodeName(optionsFile().c_str());
}

template <std::size_t N, class Entry, class Text>
QStringList listTexts(const std::array<Entry, N> &entries, Text text)
{
    QStringList texts;
    for (const Entry &entry : entries) {
        const std::string_view view = text(entry);
        texts << QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
    }
    return texts;
}

// The entries of a default-values list in the interface language; their German texts are
// the translations' sources.
template <typename Entry, std::size_t N>
QStringList translatedTexts(const std::array<Entry, N> &entries)
{
    QStringList texts;
    for (const Entry &entry : entries)
        texts << TForm6::tr(std::string(entry.text).c_str());
    return texts;
}

// A list that starts without a choice, wide enough for its long entries.
QComboBox *makeChoice(QWidget *parent, const char *name, const QStringList &entries)
{
    QComboBox *list = makeList(parent, name, entries);
    list->setMinimumContentsLength(48);
    list->setCurrentIndex(-1);
    return list;
}

// A row whose field takes the unit column as well.
void addWideRow(QGridLayout *grid, const QString &caption, QWidget *field)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, field->parentWidget()), row, 0);
    grid->addWidget(field, row, 1, 1, 2);
}

void showEntry(QComboBox *list, int index)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

void showFilled(const QLineEdit *from, QLineEdit *to)
{
    if (!from->text().isEmpty())
        to->setText(from->text());
}

// A file that could not be written: its name, why, and what became of it.
void reportUnwritten(const QString &file, FileFault cause, bool existed)
{
    dialogs().showMessage(DialogKind::Error,
                          QStringList{file, message(faultMessage(cause)),
                                      message(existed ? keepsFormerContent : noFileCreated)}
                              .join(QLatin1Char('\n')));
}

void reportUnread(const QString &file, FileFault cause)
{
    dialogs().showMessage(DialogKind::Error,
                          file + QLatin1Char('\n') + message(faultMessage(cause)));
}

// Writes the options file; a failure is told to the user.
void saveOptions(const TDatensatzStart &record)
{
    const bool existed = QFileInfo::exists(optionsFileName());
    const FileFault fault = writeOptionsFile(optionsFile(), record);
    if (fault != FileFault::None)
        reportUnwritten(optionsFileName(), fault, existed);
}

} // namespace

TForm6::TForm6(WorkingSet &workingSet, TForm1 &mainWindow, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ws(workingSet), form1(mainWindow)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Standardwerte"));
    auto *columns = new QHBoxLayout;
    columns->addWidget(buildHeader());
    auto *right = new QVBoxLayout;
    right->addWidget(buildEnergy());
    right->addWidget(buildPlant());
    columns->addLayout(right);

    auto *lower = new QHBoxLayout;
    RadioGroup1 = new RadioGroup(tr("Rohrabmessung"),
                                 {tr("Durchmesser in mm"), tr("DN Kupferrohre, CU DIN EN 1057"),
                                  tr("DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)")},
                                 this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(0);
    lower->addWidget(RadioGroup1, 0, Qt::AlignTop);
    lower->addWidget(buildLogo(), 1);

    auto *buttons = new QHBoxLayout;
    Button1 = makeButton(this, "Button1", tr("Standardwerte übernehmen"));
    Button2 = makeButton(this, "Button2", tr("Standardwerte einlesen"));
    Button5 = makeButton(this, "Button5", tr("Abbrechen"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button5);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(lower);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm6::Button5Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm6::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm6::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm6::ComboBox3Change);
    // The factor follows the floor area once it is typed, not at every key: a notice on a
    // small area must not stand for the first digit of a larger one.
    connect(Edit11, &QLineEdit::editingFinished, this, [this] {
        if (Edit11->isModified())
            ComboBox3Change();
        Edit11->setModified(false);
    });
    connect(ComboBox4, &QComboBox::activated, this, &TForm6::ComboBox4Change);
    connect(RadioGroup1, &RadioGroup::itemClicked, this, &TForm6::RadioGroup1Click);
}

QWidget *TForm6::buildHeader()
{
    auto *box = new QGroupBox(tr("Projektdaten"), this);
    auto *grid = new QGridLayout(box);
    const std::pair<QLineEdit **, const char *> fields[] = {
        {&Edit1, "Edit1"},   {&Edit2, "Edit2"},   {&Edit4, "Edit4"}, {&Edit7, "Edit7"},
        {&Edit6, "Edit6"},   {&Edit5, "Edit5"},   {&Edit8, "Edit8"}, {&Edit3, "Edit3"},
        {&Edit36, "Edit36"}, {&Edit40, "Edit40"}, {&Edit9, "Edit9"},
    };
    const char *const captions[] = {QT_TR_NOOP("Objekt"),
                                    QT_TR_NOOP("Auftragsnummer"),
                                    QT_TR_NOOP("Bearbeiter"),
                                    QT_TR_NOOP("Firma"),
                                    QT_TR_NOOP("Ansprechpartner"),
                                    QT_TR_NOOP("Straße"),
                                    QT_TR_NOOP("PLZ, Ort"),
                                    QT_TR_NOOP("Telefon"),
                                    QT_TR_NOOP("Fax"),
                                    QT_TR_NOOP("E-Mail"),
                                    QT_TR_NOOP("Land")};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        *fields[i].first = makeTextEdit(box, fields[i].second);
        (*fields[i].first)->setMinimumWidth(220);
        addRow(grid, tr(captions[i]), *fields[i].first);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

QWidget *TForm6::buildEnergy()
{
    auto *box = new QGroupBox(tr("Betrieb und Energie"), this);
    auto *grid = new QGridLayout(box);
    ComboBox1 = makeChoice(box, "ComboBox1", translatedTexts(betriebszeiten));
    addWideRow(grid, tr("Betriebszeit"), ComboBox1);
    Edit54 = makeNumberEdit(box, "Edit54");
    Edit54->setText(QStringLiteral("0"));
    Edit54->setEnabled(false);
    addRow(grid, tr("Betriebsstunden"), Edit54, tr("h/Jahr"));
    Edit56 = makeNumberEdit(box, "Edit56");
    Label10 = makeLabel(box, "Label10", QString());
    auto *priceUnit = new QHBoxLayout;
    priceUnit->setSpacing(0);
    priceUnit->addWidget(Label10);
    priceUnit->addWidget(new QLabel(tr("/kWh"), box));
    priceUnit->addStretch();
    const int priceRow = grid->rowCount();
    grid->addWidget(new QLabel(tr("Energiepreis"), box), priceRow, 0);
    grid->addWidget(Edit56, priceRow, 1);
    grid->addLayout(priceUnit, priceRow, 2);
    ComboBox2 = makeChoice(box, "ComboBox2", translatedTexts(energietraeger));
    addWideRow(grid, tr("Energieträger"), ComboBox2);
    ComboBox4 = makeList(box, "ComboBox4",
                         listTexts(waehrungen, [](std::string_view code) { return code; }));
    ComboBox4->setMinimumContentsLength(4);
    ComboBox4->setCurrentText(QStringLiteral("EUR"));
    Label12 = makeLabel(box, "Label12", QString());
    addRow(grid, tr("Währung"), ComboBox4);
    grid->addWidget(Label12, grid->rowCount() - 1, 2);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *TForm6::buildPlant()
{
    auto *box = new QGroupBox(tr("Heizungsanlage"), this);
    auto *grid = new QGridLayout(box);
    ComboBox3 = makeChoice(box, "ComboBox3", translatedTexts(heizanlagen));
    addWideRow(grid, tr("Anlage"), ComboBox3);
    Edit11 = makeNumberEdit(box, "Edit11");
    Edit11->setText(QStringLiteral("100"));
    addRow(grid, tr("Nutzfläche"), Edit11, QStringLiteral("m²"));
    Edit10 = makeNumberEdit(box, "Edit10");
    Edit10->setText(QStringLiteral("1"));
    Edit10->setEnabled(false);
    addRow(grid, tr("Anlagenaufwandszahl"), Edit10);
    grid->setColumnStretch(2, 1);
    return box;
}

QWidget *TForm6::buildLogo()
{
    auto *box = new QGroupBox(tr("Logo"), this);
    auto *layout = new QHBoxLayout(box);
    Image1 = makeLabel(box, "Image1", QString());
    Image1->setFixedSize(logoSize / 2);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(Image1);
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("370 x 195 Px"), box));
    Button3 = makeButton(box, "Button3", tr("Neues Logo"));
    side->addWidget(Button3);
    side->addStretch();
    layout->addLayout(side);
    layout->addStretch();
    return box;
}

void TForm6::showFromMainWindow()
{
    show();
    raise();
    showFilled(form1.Edit42, Edit54);
    showFilled(form1.Edit48, Edit56);
    // An efficiency of 0 is the main window's empty value, not a plant factor.
    if (fieldNumber(form1.Edit67->text()) > 0)
        showFilled(form1.Edit67, Edit10);
    showLogo();
    // The dialog starts from the currency the program uses, so that taking the values over
    // never changes it unasked.
    const QString currency = QString::fromStdString(readSettingsText(VersionSprache.Waehrung));
    const int entry = ComboBox4->findText(currency);
    if (entry >= 0)
        showEntry(ComboBox4, entry);
    showCurrency(currency);
}

void TForm6::showLogo()
{
    const QPixmap logo(logoFile());
    if (logo.isNull()) {
        Image1->setPixmap({});
        return;
    }
    Image1->setPixmap(logo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TForm6::Button2Click()
{
    Startwerteeinlesen();
}

void TForm6::Startwerteeinlesen()
{
    // The logo is optional: without one the options are read all the same.
    showLogo();
    const ReadOptions read = readOptionsFile(optionsFile());
    switch (read.status) {
    case OptionsFileStatus::Missing:
        saveOptions(Startwertvar);
        return;
    case OptionsFileStatus::Unreadable:
        reportUnread(optionsFileName(), read.cause);
        return;
    case OptionsFileStatus::WrongSize:
        reportUnread(optionsFileName(), FileFault::Other);
        return;
    case OptionsFileStatus::Read:
        break;
    }
    Startwertvar = read.record;
    const TDatensatzStart &r = Startwertvar;
    const std::pair<QLineEdit *, const Text256 *> header[] = {
        {Edit1, &r.Objektbezeichnung},
        {Edit2, &r.Auftragsnummer},
        {Edit4, &r.Bearbeiter},
        {Edit7, &r.Firma},
        {Edit6, &r.Ansprechpartner},
        {Edit5, &r.Strasse},
        {Edit8, &r.Ort},
        {Edit3, &r.Tel},
        {Edit36, &r.Fax},
        {Edit40, &r.email},
        {Edit9, &r.Staat},
    };
    for (const auto &[edit, text] : header)
        edit->setText(QString::fromStdU16String(readText(*text)));
    Edit54->setText(form1.Edit42->text().isEmpty() ? exactDecimals(r.Betriebsstunden)
                                                   : form1.Edit42->text());
    Edit56->setText(form1.Edit48->text().isEmpty() ? exactDecimals(r.waermepreiskWh)
                                                   : form1.Edit48->text());
    showEntry(ComboBox1, r.item1index);
    showEntry(ComboBox2, r.item2index);
    showEntry(ComboBox3, r.item3index);
    showEntry(ComboBox4, r.item4index);
    // The hours and the factor can be typed exactly when the list leaves them to the user.
    Edit54->setEnabled(r.item1index == static_cast<int>(betriebszeiten.size()) - 1);
    Edit10->setEnabled(r.item3index == freieAnlage);

    // The stored factor is shown as it was taken over; the plant computation, which also
    // writes the main window, runs only when the user changes the plant or the area.
    Edit11->setText(twoDecimals(r.nutzflaeche));
    // A free factor below 1 (a heat pump) is kept; only a factor that is no factor is 1.
    if (r.anlage > 0) {
        Edit10->setText(twoDecimals(r.anlage));
    } else {
        Edit10->setText(QStringLiteral("1"));
        Startwertvar.anlage = 1;
    }
    showCurrency(QString::fromStdString(readSettingsText(VersionSprache.Waehrung)));
}

void TForm6::Button1Click()
{
    // A value that is no number is not taken over: the dialog stays open and the main
    // window's notice box names the field.
    const std::string refusal = refusalOfTypedValues({{Edit54, nameStunden},
                                                      {Edit56, namePreis},
                                                      {Edit11, nameNutzflaeche},
                                                      {Edit10, nameAufwandszahl}});
    if (!refusal.empty()) {
        form1.Eingabehinweis(refusal);
        return;
    }
    hide();
    Edit54->setEnabled(false);
    bool changed = takeOverHeader();

    TDatensatzStart &r = Startwertvar;
    r.Betriebsstunden = fieldNumber(Edit54->text());
    r.waermepreiskWh = fieldNumber(Edit56->text());
    // A list without a chosen entry leaves its stored position as it was.
    const std::pair<std::int32_t *, const QComboBox *> lists[] = {
        {&r.item1index, ComboBox1},
        {&r.item2index, ComboBox2},
        {&r.item3index, ComboBox3},
        {&r.item4index, ComboBox4},
    };
    for (const auto &[index, list] : lists) {
        if (list->currentIndex() >= 0)
            *index = list->currentIndex();
    }
    r.nutzflaeche = fieldNumber(Edit11->text());
    r.anlage = fieldNumber(Edit10->text());

    changed = setChangedText(form1.Edit42, exactDecimals(r.Betriebsstunden)) || changed;
    changed = setChangedText(form1.Edit48, exactDecimals(r.waermepreiskWh)) || changed;
    ws.Datensatz.waermepreiskWh = r.waermepreiskWh;
    ws.waermepreiskWh = r.waermepreiskWh;

    ComboBox1Change();
    ComboBox2Change();
    ComboBox3Change();
    ComboBox4Change();
    Punkt_Komma();
    RadioGroup1Click();
    saveOptions(Startwertvar);
    // The efficiency counts its own change (ComboBox3Change).
    if (changed)
        form1.projectEdited();
}

bool TForm6::takeOverHeader()
{
    TDatensatzStart &r = Startwertvar;
    TDatensatz &first = ws.slotForWriting(0, 0);
    struct HeaderText {
        Text256 TDatensatzStart::*options;
        Text256 TDatensatz::*project;
        QLineEdit *dialog;
        QLineEdit *main;
    };
    const HeaderText header[] = {
        {&TDatensatzStart::Objektbezeichnung, &TDatensatz::Objektbezeichnung, Edit1, form1.Edit1},
        {&TDatensatzStart::Auftragsnummer, &TDatensatz::Auftragsnummer, Edit2, form1.Edit2},
        {&TDatensatzStart::Bearbeiter, &TDatensatz::Bearbeiter, Edit4, form1.Edit4},
        {&TDatensatzStart::Firma, &TDatensatz::Firma, Edit7, form1.Edit7},
        {&TDatensatzStart::Ansprechpartner, &TDatensatz::Ansprechpartner, Edit6, form1.Edit6},
        {&TDatensatzStart::Strasse, &TDatensatz::Strasse, Edit5, form1.Edit5},
        {&TDatensatzStart::Ort, &TDatensatz::Ort, Edit8, form1.Edit8},
        {&TDatensatzStart::Tel, &TDatensatz::Tel, Edit3, form1.Edit3},
        {&TDatensatzStart::Fax, &TDatensatz::Fax, Edit36, form1.Edit36},
        {&TDatensatzStart::email, &TDatensatz::email, Edit40, form1.Edit40},
        {&TDatensatzStart::Staat, &TDatensatz::Staat, Edit9, form1.Edit66},
    };
    bool changed = false;
    for (const HeaderText &text : header) {
        const std::u16string value = text.dialog->text().toStdU16String();
        writeText(r.*text.options, value);
        writeText(first.*text.project, value);
        changed = setChangedText(text.main, text.dialog->text()) || changed;
    }
    return setChangedText(form1.Edit63, Edit1->text()) || changed;
}

void TForm6::Button5Click()
{
    hide();
}

void TForm6::Button3Click()
{
    FileDialogRequest request;
    request.filter = message(99);
    request.mustExist = true;
    const std::optional<QString> chosen = dialogs().openFileName(request);
    if (!chosen)
        return;
    const bool existed = QFileInfo::exists(logoFile());
    const StoredLogo stored = storeLogo(*chosen, logoFile());
    switch (stored.status) {
    case LogoStatus::Stored:
        showLogo();
        break;
    case LogoStatus::Refused:
        // The filter's description names the kinds of picture a logo may be.
        dialogs().showMessage(DialogKind::Warning, *chosen + QLatin1Char('\n') +
                                                       message(99).section(QLatin1Char('|'), 0, 0));
        break;
    case LogoStatus::Unreadable:
        reportUnread(*chosen, FileFault::Other);
        break;
    case LogoStatus::CannotWrite:
        reportUnwritten(logoFile(), stored.cause, existed);
        break;
    }
}

void TForm6::ComboBox1Change()
{
    const int entry = ComboBox1->currentIndex();
    if (entry < 0)
        return;
    const std::optional<double> hours = betriebszeiten[static_cast<std::size_t>(entry)].stunden;
    if (hours)
        Edit54->setText(QString::fromStdString(fixed(*hours, 0, 0)));
    Edit54->setEnabled(!hours);
}

void TForm6::ComboBox2Change()
{
    faktor = 1;
    if (ComboBox2->currentIndex() < 0)
        showEntry(ComboBox2, 0);
    const Energietraeger &carrier =
        energietraeger[static_cast<std::size_t>(ComboBox2->currentIndex())];
    faktor = carrier.faktor;
    ws.faktorCO2 = carrier.faktorCO2;
    // The CO2 emission of results already shown was formed with the carrier before.
    ws.eingabeGeaendert();
}

void TForm6::ComboBox3Change()
{
    ws.egwert = 1;
    if (ComboBox3->currentIndex() < 0)
        showEntry(ComboBox3, 0);
    const int plant = ComboBox3->currentIndex();
    // The factor is typed only for a free plant; a listed plant's factor comes from its table.
    Edit10->setEnabled(plant == freieAnlage);
    const double area = fieldNumber(Edit11->text());
    if (area < 11 && plant >= 1 && plant < freieAnlage)
        form1.Eingabehinweis(textstr[93]);
    if (plant == freieAnlage) {
        // A typed factor below 1 (a heat pump) counts; one that is no factor counts as 1.
        const double typed = fieldNumber(Edit10->text());
        ws.egwert = typed > 0 ? typed : 1;
    } else {
        ws.egwert = aufwandszahl(plant, area);
    }
    const QString efficiency = twoDecimals(ws.egwert);
    Edit10->setText(efficiency);
    if (setChangedText(form1.Edit67, efficiency))
        form1.projectEdited();
}

void TForm6::ComboBox4Change()
{
    // Without a chosen currency the program keeps the one it has.
    const QString code = ComboBox4->currentText().left(3);
    if (code.isEmpty())
        return;
    writeSettingsText(VersionSprache.Waehrung, code.toStdString());
    // The result texts name the currency: they follow it from the next calculation on.
    Versionspracheauswahl();
    showCurrency(code);
    form1.Label75->setText(code);
    form1.Label76->setText(code);
    // Cost results already shown name the currency before.
    ws.eingabeGeaendert();
}

void TForm6::showCurrency(const QString &code)
{
    Label10->setText(code);
    Label12->setText(code);
}

void TForm6::RadioGroup1Click()
{
    form1.setPipeDimensionMode(RadioGroup1->itemIndex());
}

void TForm6::Punkt_Komma()
{
    for (QLineEdit *edit : {Edit54, Edit56, Edit11, Edit10})
        edit->setText(withDecimalComma(edit->text()));
}

void TForm1::Einstellungen1Click()
{
    if (Form6)
        Form6->showFromMainWindow();
}

} // namespace quilora
