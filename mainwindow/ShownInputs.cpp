// What the main window shows of the current component's inputs, for the question whether
// the results shown are still those of these inputs.

#include "TForm1.h"
#include "platform/FieldNumbers.h"
#include "platform/RadioGroup.h"

#include "engine/WorkingSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace quilora {

std::string TForm1::shownInputs() const
{
    // Every entry ends with a separator no field holds; the decimal separator of a number
    // is the one the window shows at the moment, so both read as one.
    QString shown;
    const auto add = [&](const QString &entry) {
        shown += entry;
        shown += QChar(0x1f);
    };
    for (const QLineEdit *edit : numericEdits())
        add(withDecimalPoint(edit->text()));
    for (const QLineEdit *name : {Edit59, Edit60, Edit61})
        add(name->text());
    for (const QListWidget *list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
        for (int row = 0; row < list->count(); ++row)
            add(withDecimalPoint(list->item(row)->text()));
        add(QStringLiteral("|"));
    }
    for (const QComboBox *list : {ComboBox2, ComboBox3, ComboBox4, ComboBox12, ComboBox13,
                                  ComboBox14, Combobox1, ComboBox17, ComboBox15})
        add(QString::number(list->currentIndex()) + list->currentText());
    for (const RadioGroup *kind : {RadioGroup2, RadioGroup4})
        add(QString::number(kind->itemIndex()));
    // The currency the cost results are written in.
    add(Label75->text());
    return shown.toStdString();
}

} // namespace quilora
