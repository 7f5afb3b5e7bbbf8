// The PDF report from the main window: the menu entry and the double-click on the result
// listing, both after a calculation, and what the report reads of this window.

#include "PdfReport.h"

#include "TForm1.h"
#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "platform/ProgramFolder.h"
#include "platform/RadioGroup.h"
#include "platform/WindowLayouts.h"
#include "platform/WindowRetranslation.h"

#include "reports/TForm14.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace quilora {

namespace {

// "Recalculated before the PDF report: it shows the results of the inputs shown."
constexpr int recalculatedForReportMessage = 413;

// The window's captions as the report prints them: as shown while the report's output
// language is the interface's, otherwise the caption's German source in the output language.
class OutputCaptions {
public:
    OutputCaptions()
        : translated(reportLayoutLocaleId(VersionSprache.Sprache, VersionSprache.AusgabeSprache) !=
                     layoutLocaleId(VersionSprache.Sprache)),
          layouts(std::make_shared<LayoutTranslation>(
              reportLayoutLocaleId(VersionSprache.Sprache, VersionSprache.AusgabeSprache),
              Applicationfolder()))
    {
    }

    std::shared_ptr<const LayoutTranslation> outputLayouts() const { return layouts; }

    QString caption(const QWidget *control, const QString &shown) const
    {
        return translated ? layouts->text("quilora::TForm1", sourceCaption(control)) : shown;
    }
    QString caption(const QLabel *label) const { return caption(label, label->text()); }
    QString caption(const QAbstractButton *button) const { return caption(button, button->text()); }
    // The list's current entry.
    QString entry(const QComboBox *list) const
    {
        return translated
                   ? layouts->text("quilora::TForm1", sourceEntry(list, list->currentIndex()))
                   : list->currentText();
    }

private:
    bool translated;
    std::shared_ptr<LayoutTranslation> layouts;
};

const QLabel *captionOf(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(item->widget()))
        return label;
    if (QLayout *captions = item->layout()) {
        // One of several captions that take turns is shown.
        for (int i = 0; i < captions->count(); ++i) {
            auto *label = qobject_cast<QLabel *>(captions->itemAt(i)->widget());
            if (label && !label->isHidden())
                return label;
        }
    }
    return nullptr;
}

// The caption in a column of a field's row in its panel's form grid: column 0 holds the
// field's caption, column 2 its unit.
QString captionBeside(const OutputCaptions &output, const QWidget *field, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
    if (!grid)
        return {};
    const int index = grid->indexOf(field);
    if (index < 0)
        return {};
    int row = 0, fieldColumn = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &fieldColumn, &rows, &columns);
    const QLabel *label = captionOf(grid->itemAtPosition(row, column));
    return label ? output.caption(label) : QString();
}

ReportField field(const OutputCaptions &output, const QLineEdit *edit)
{
    return {captionBeside(output, edit, 0), edit->text(), edit->isEnabled(),
            captionBeside(output, edit, 2)};
}

// A flow field with the checked item of its radio group as caption.
ReportField flowField(const OutputCaptions &output, const RadioGroup *group, const QLineEdit *edit)
{
    QString caption;
    for (const QRadioButton *item : group->findChildren<QRadioButton *>()) {
        if (item->isChecked())
            caption = output.caption(item);
    }
    return {caption, edit->text(), edit->isEnabled(), {}};
}

} // namespace

ReportWindowValues reportWindowValues(const TForm1 &form)
{
    const OutputCaptions output;
    const auto field = [&output](const QLineEdit *edit) { return quilora::field(output, edit); };
    ReportWindowValues values;
    values.outputLayouts = output.outputLayouts();
    values.object = form.Edit1->text();
    values.order = form.Edit2->text();
    values.engineer = form.Edit4->text();
    values.company = form.Edit7->text();
    values.contact = form.Edit6->text();
    values.street = form.Edit5->text();
    values.town = form.Edit8->text();
    values.country = form.Edit66->text();
    values.telephone = form.Edit3->text();
    values.fax = form.Edit36->text();
    values.email = form.Edit40->text();
    values.situationTitle = form.PageControl1->tabText(0);
    values.alternativeTitle = form.PageControl1->tabText(1);
    values.pipeCalculation = output.entry(form.Combobox1);
    values.ductCalculation = output.entry(form.ComboBox17);
    values.otherCalculation = output.entry(form.ComboBox14);
    values.length = field(form.Edit10);
    values.height = field(form.Edit56);
    values.width = field(form.Edit57);
    values.diameter = field(form.Edit62);
    values.pipeDiameter = field(form.Edit31);
    values.pipeOuter = field(form.Edit24);
    values.soilResistance = form.Label14->isHidden();
    values.pipeInner = field(form.Edit25);
    values.otherOuter = field(form.Edit46);
    values.otherInner = field(form.Edit47);
    values.pipeLength = field(form.Edit34);
    values.area = field(form.Edit39);
    values.medium = {output.caption(form.Button16), form.Edit60->text(), true, {}};
    values.hours = field(form.Edit42);
    values.price = field(form.Edit48);
    values.priceUnit = form.Label75->text() + QStringLiteral("/kWh");
    values.mass = field(form.Edit37);
    values.otherFlow = flowField(output, form.RadioGroup4, form.Edit9);
    values.pipeFlow = flowField(output, form.RadioGroup2, form.Edit33);
    values.cladding = {output.caption(form.Button15), form.Edit59->text(), true, {}};
    values.situationHasComponents = form.TreeView1->topLevelItemCount() > 0;
    values.projectFile = form.Dateiname;
    return values;
}

void TForm1::Komponente1Click()
{
    // As the text report, the PDF is made from a run of the inputs shown: results typed
    // over since the last run go out fresh, and a refused run puts its reason in their place
    // while the notice area says it.
    const bool stale = resultsStale();
    Button1Click();
    // Results the window showed greyed a moment ago have just been replaced: the status line
    // says that the report carries the fresh ones.
    if (stale && ws.retcode == 0 && resultsShown() && !resultsStale())
        Edit65->setText(QString::fromStdString(textstr[recalculatedForReportMessage]));
    if (Form14)
        Form14->Komponente();
}

void TForm1::Memo2Click()
{
    Komponente1Click();
}

} // namespace quilora
