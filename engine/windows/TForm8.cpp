#include "TForm8.h"

#include "CorrectionParts.h"

#include "engine/OperatingFactor.h"
#include "engine/RecordText.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/FormParts.h"
#include "platform/InputState.h"
#include "productdb/windows/PanelRadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace quilora {

using productdb::PanelRadioGroup;

namespace {

// The two ways of giving F; the record keeps the German text of the way chosen.
const char *const modeItems[] = {
    QT_TRANSLATE_NOOP("quilora::TForm8", "Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang "
                                         "A2 bzw. DIN EN ISO 23993 (Default 1,1)"),
    QT_TRANSLATE_NOOP("quilora::TForm8", "detailliert")};

// Message numbers of the factors' names, for notices.
constexpr int nameGesamtfaktor = 358;
constexpr int nameNichtlinear = 360;
constexpr int nameFugen = 361;
constexpr int nameKonvektion = 362;
constexpr int nameKompression = 363;
constexpr int nameFeuchte = 364;
constexpr int nameAlterung = 365;
constexpr int nameStrahlung = 366;

void addFactorRow(QGridLayout *grid, const QString &caption, const QString &note, QLineEdit *edit)
{
    auto *label = new QLabel(caption);
    const int line = grid->rowCount();
    grid->addWidget(label, line, 0);
    grid->addWidget(edit, line, 1);
    if (!note.isEmpty()) {
        auto *hint = new QLabel(note);
        grid->addWidget(hint, line, 2);
    }
}

} // namespace

TForm8::TForm8(WorkingSet &ws, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ws(ws)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(tr("Betriebswärmeleitfähigkeit F"));
    build();
    connect(Button3, &QPushButton::clicked, this, &TForm8::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
    RadioGroup2->onClick = [this] { RadioGroup2Click(); };
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
}

void TForm8::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    RadioGroup2 = new PanelRadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("F"),
                                      {tr(modeItems[0]), tr(modeItems[1])}, this);
    layout->addWidget(RadioGroup2);

    auto *grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    Edit16 = makeEdit(this, "Edit16", "1,1");
    Edit1 = makeEdit(this, "Edit1", "1");
    Edit3 = makeEdit(this, "Edit3", "1");
    Edit2 = makeEdit(this, "Edit2", "1");
    Edit4 = makeEdit(this, "Edit4", "1");
    Edit5 = makeEdit(this, "Edit5", "1");
    Edit6 = makeEdit(this, "Edit6", "1");
    Edit7 = makeEdit(this, "Edit7", "1");
    // Captions carry their own line breaks: the window takes the size they need.
    const QString note = tr("bei Nennwert Wärmeleitfähigkeit\nnach Rohrprüfung =1 ");
    addFactorRow(grid, tr("Gesamt-Umrechnungsfaktor\nfür die Wärmeleitfähigkeit"), {}, Edit16);
    addFactorRow(grid,
                 tr("Faktor für den Einfluss der nichtlinearen Abhängigkeit\n"
                    "der Wärmeleitfähigkeit von der Temperatur"),
                 note, Edit1);
    RadioGroup1 = new PanelRadioGroup(
        QStringLiteral("RadioGroup1"), tr("Faktor zur Berücksichtigung offener Fugen"),
        {tr("einlagig "), tr("zweilagig"), tr("drei und mehr Lagen ")}, this);
    RadioGroup1->setItemIndex(0);
    arrangeInColumns(*RadioGroup1);
    grid->addWidget(RadioGroup1, grid->rowCount(), 0, 1, 3);
    addFactorRow(grid, tr("Faktor zur Berücksichtigung offener Fugen"), note, Edit3);
    addFactorRow(grid, tr("Faktor zur Berücksichtigung der Konvektion\nin der vertikalen Dämmung"),
                 {}, Edit2);
    addFactorRow(grid, tr("Faktor zur Berücksichtigung der Kompression"), note, Edit4);
    addFactorRow(grid, tr("Faktor zur Berücksichtigung der Feuchte"), {}, Edit5);
    addFactorRow(grid, tr("Faktor zur Berücksichtigung der Alterung"), {}, Edit6);
    addFactorRow(grid, tr("Faktor zur Berücksichtigung der IR-Strahlung"), note, Edit7);
    layout->addLayout(grid);

    Hinweis = makeNoticeLine(this);
    layout->addWidget(Hinweis);
    auto *buttons = new QHBoxLayout;
    Button3 = makeButton(this, "Button3", tr("Berechnen"));
    Button1 = makeButton(this, "Button1", tr("Übernehmen"));
    Button2 = makeButton(this, "Button2", tr("Abbrechen"));
    buttons->addStretch();
    for (QPushButton *button : {Button3, Button1, Button2})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    showModeFields();
}

void TForm8::fillForRow(int tableRow, bool newLayer)
{
    const WindowLayer chosen = windowLayer(ws, tableRow);
    const Daemmstoff *layer = recordLayer(ws, chosen);
    if (!layer)
        return;
    target = chosen;
    const Tfges &f = layer->fgesWB;
    // Every value shown reads back unchanged, so taking the window over alters nothing.
    const std::array<std::pair<QLineEdit *, double>, 7> partials = {{{Edit1, f.fnichtlinear},
                                                                     {Edit3, f.fFugen},
                                                                     {Edit2, f.fRohdichte},
                                                                     {Edit4, f.fKompression},
                                                                     {Edit5, f.fFeuchte},
                                                                     {Edit6, f.fAlterung},
                                                                     {Edit7, f.fStrahlung}}};
    for (const auto &[edit, value] : partials)
        edit->setText(shownNumber(value, 4, true));
    Edit16->setText(shownNumber(f.fges, 3, true));
    RadioGroup2->setItemIndex(newLayer ? FgesKeineWahl : f.fgesAuswahl);
    RadioGroup1->setItemIndex(newLayer ? -1 : f.fFugenwahl);
    showModeFields();
    showNotice(*Hinweis, nullptr, {});
}

const Daemmstoff *TForm8::currentLayer()
{
    const Daemmstoff *layer = recordLayer(ws, target);
    if (!layer)
        hide();
    return layer;
}

void TForm8::showWindow()
{
    show();
    raise();
    activateWindow();
}

void TForm8::showModeFields()
{
    const int mode = RadioGroup2->itemIndex();
    setInputActive(*Edit16, mode == FgesDirekt);
    for (QLineEdit *edit : {Edit1, Edit3, Edit2, Edit4, Edit5, Edit6, Edit7})
        setInputActive(*edit, mode != FgesDirekt && mode != FgesKeineWahl);
}

void TForm8::RadioGroup2Click()
{
    showModeFields();
    if (RadioGroup2->itemIndex() != FgesDirekt)
        Edit1->setText(QStringLiteral("1"));
}

void TForm8::RadioGroup1Click()
{
    if (!currentLayer())
        return;
    const double joints = fugenFaktor(RadioGroup1->itemIndex());
    changeLayer(ws, target, [joints](Daemmstoff &layer) { layer.fgesWB.fFugen = joints; });
    Edit3->setText(shownNumber(joints, 3));
}

bool TForm8::compute()
{
    const Daemmstoff *layer = currentLayer();
    if (!layer)
        return false;
    const int mode = RadioGroup2->itemIndex();
    const auto read = [this](const QLineEdit *edit, int nameMessage) -> std::optional<double> {
        const std::optional<double> value = typedNumber(*edit, 1);
        if (value && acceptableFactor(*value))
            return value;
        showNotice(*Hinweis, Schichterror, refusalText(nameMessage));
        return std::nullopt;
    };

    Tfges f = layer->fgesWB;
    if (mode == FgesDirekt) {
        const std::optional<double> direct = read(Edit16, nameGesamtfaktor);
        if (!direct)
            return false;
        f.fges = *direct;
        writeText(f.fgesAnhang2, QString::fromUtf8(modeItems[0]).toStdU16String());
    } else {
        PartialFactors partials;
        const std::array<std::tuple<QLineEdit *, double *, int>, 7> fields = {{
            {Edit1, &partials.fnichtlinear, nameNichtlinear},
            {Edit3, &partials.fFugen, nameFugen},
            {Edit2, &partials.fRohdichte, nameKonvektion},
            {Edit4, &partials.fKompression, nameKompression},
            {Edit5, &partials.fFeuchte, nameFeuchte},
            {Edit6, &partials.fAlterung, nameAlterung},
            {Edit7, &partials.fStrahlung, nameStrahlung},
        }};
        for (const auto &[edit, factor, nameMessage] : fields) {
            const std::optional<double> value = read(edit, nameMessage);
            if (!value)
                return false;
            *factor = *value;
        }
        storePartialFactors(f, partials);
        f.fges = totalFactor(partials);
        writeText(f.fgesAnhang2, QString::fromUtf8(modeItems[1]).toStdU16String());
        Edit16->setText(shownNumber(f.fges, 3));
    }
    f.fgesAuswahl = mode;
    f.fFugenwahl = RadioGroup1->itemIndex();
    changeLayer(ws, target, [&f](Daemmstoff &each) { each.fgesWB = f; });

    // A factor below 1 makes the layer insulate better in operation than tested: allowed,
    // but said.
    showNotice(*Hinweis, Schichterror,
               f.fges < 1
                   ? textstr[nameGesamtfaktor] + shownNumber(f.fges, 3).toStdString() + " < 1"
                   : std::string());
    return true;
}

void TForm8::Button3Click()
{
    compute();
}

void TForm8::Button1Click()
{
    if (!compute())
        return;
    const Daemmstoff *layer = currentLayer();
    if (factorTaken)
        factorTaken(target.row, shownNumber(layer->fgesWB.fges, 3));
    hide();
}

void TForm8::Button2Click()
{
    hide();
}

} // namespace quilora
