#include "CorrectionParts.h"

#include "engine/NumberText.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "productdb/windows/PanelNumbers.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace quilora {

namespace {

constexpr int keineGueltigeZahl = 398;

} // namespace

WindowLayer windowLayer(const WorkingSet &ws, int row)
{
    return {ws.Variante, ws.Componente, row, ws.Datensatz.Schichtanzahl, ws.Projektwechsel};
}

const Daemmstoff *recordLayer(const WorkingSet &ws, const WindowLayer &layer)
{
    const int layers = std::clamp(ws.Datensatz.Schichtanzahl, 0, maxSchichten);
    if (layer.project != ws.Projektwechsel || layer.Variante != ws.Variante ||
        layer.Componente != ws.Componente || layer.layers != ws.Datensatz.Schichtanzahl ||
        layer.row < 0 || layer.row >= layers)
        return nullptr;
    return &ws.Datensatz.Schicht[layer.row + 1];
}

bool changeLayer(WorkingSet &ws, const WindowLayer &layer,
                 const std::function<void(Daemmstoff &)> &change)
{
    if (!recordLayer(ws, layer))
        return false;
    change(ws.Datensatz.Schicht[layer.row + 1]);
    change(ws.Schicht[layer.row + 1]);
    ws.projektGeaendert();
    return true;
}

std::optional<double> typedNumber(const QLineEdit &field, double empty)
{
    if (field.text().trimmed().isEmpty())
        return empty;
    return productdb::readPanelNumber(field.text());
}

QString shownNumber(double value, int decimals, bool exact)
{
    if (exact)
        return productdb::panelNumberText(value, 1, decimals);
    return QString::fromStdString(withDecimalComma(fixed(value, 1, decimals)));
}

std::string refusalText(int nameMessage)
{
    return refusalText(textstr[nameMessage]);
}

std::string refusalText(std::string name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
        name.pop_back();
    return textstr[keineGueltigeZahl] + name;
}

void showNotice(QLabel &line, const std::function<void(const std::string &)> &Schichterror,
                const std::string &text)
{
    line.setText(QString::fromStdString(text));
    if (!text.empty() && Schichterror)
        Schichterror(text);
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const char *text)
{
    auto *edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxTextLength);
    return edit;
}

QLabel *makeNoticeLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QStringLiteral("Hinweis"));
    line->setWordWrap(true);
    line->setStyleSheet(QStringLiteral("color: #b00000"));
    // Room for a notice of two lines is kept, so a notice never squeezes the window's
    // other controls.
    line->setMinimumHeight(2 * line->fontMetrics().lineSpacing());
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return line;
}

void arrangeInColumns(QGroupBox &group)
{
    if (auto *items = qobject_cast<QBoxLayout *>(group.layout()))
        items->setDirection(QBoxLayout::LeftToRight);
}

} // namespace quilora
