#include "ResultWindows.h"

#include "TForm1.h"

#include "reports/ResultPictureTexts.h"
#include "reports/TForm13.h"
#include "reports/TForm14.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace quilora {

namespace {

QLineEdit *fieldOf(TForm1 &form, ResultField field)
{
    switch (field) {
    case ResultField::Edit13:
        return form.Edit13;
    case ResultField::Edit16:
        return form.Edit16;
    case ResultField::Edit17:
        return form.Edit17;
    case ResultField::Edit18:
        return form.Edit18;
    case ResultField::Edit19:
        return form.Edit19;
    case ResultField::Edit24:
        return form.Edit24;
    case ResultField::Edit25:
        return form.Edit25;
    case ResultField::Edit29:
        return form.Edit29;
    case ResultField::Edit32:
        return form.Edit32;
    case ResultField::Edit43:
        return form.Edit43;
    case ResultField::Edit44:
        return form.Edit44;
    case ResultField::Edit45:
        return form.Edit45;
    case ResultField::Edit46:
        return form.Edit46;
    case ResultField::Edit47:
        return form.Edit47;
    case ResultField::None:
    case ResultField::ListBox2:
        break;
    }
    return nullptr;
}

// The time drop, the axial drop and the diffusion results stand in result panels of their
// own, hidden at the start of every run: a run that computes one shows its panel, so the
// result its calculation type exists for is in sight beside the heat flow.
void showResultPanelOf(TForm1 &form, const QLineEdit *field)
{
    for (QFrame *panel : {form.Panel10, form.Panel11, form.Panel12})
        if (field->parentWidget() == panel)
            panel->show();
}

} // namespace

ResultWindows::ResultWindows(TForm1 &form, TForm13 *drawing, TForm14 *pdf)
    : form(form), drawing(drawing), pdf(pdf)
{
    form.Memo2->clear();
    form.ensureSketches();
    if (pdf)
        pdf->clearResultLabels();
    if (drawing)
        drawing->neuesBild(form.sketchLarge);
}

void ResultWindows::write(const ResultLine &line)
{
    if (const std::optional<PictureText> text = drawingText(line); text && drawing)
        drawing->schreiben(*text);
    if (const std::optional<PictureText> text = sketchText(line))
        pictureTexts.append(*text);
    if (pdf && line.pdfLabel != 0) {
        if (TPRLabel *label = pdf->resultLabel(line.pdfLabel)) {
            // A sixth line shares the last free label rather than being lost.
            const QString text = shownText(line.text);
            label->setText(label->text().isEmpty() ? text : label->text() + '\n' + text);
            label->Printable = true;
        }
    }
    if (line.listing)
        form.Memo2->appendPlainText(shownText(line.text));
    if (QLineEdit *edit = fieldOf(form, line.field)) {
        const QSignalBlocker quiet(edit);
        edit->setText(shownText(line.value));
        if (!line.value.empty())
            showResultPanelOf(form, edit);
        if (line.field == ResultField::Edit13)
            form.oberflaechentemperaturBerechnet = !line.value.empty();
    }
    if (line.field == ResultField::ListBox2) {
        if (QListWidgetItem *row = form.ListBox2->item(line.row))
            row->setText(shownText(line.value));
    }
    if (line.notice)
        form.Eingabehinweis(line.text);
}

void ResultWindows::drawPictures()
{
    if (drawing)
        drawing->zeichnen();
    // The note that the results can be clicked stands where the results go; once they are
    // drawn it has done its work and would only cover them.
    if (!pictureTexts.isEmpty())
        form.sketchNote.clear();
    QList<PictureText> texts;
    if (!form.sketchNote.isEmpty())
        texts.append(form.sketchNotePicture());
    form.Image1->setPixmap(sketchWithTexts(form.sketchSmall, texts + pictureTexts));
}

} // namespace quilora
