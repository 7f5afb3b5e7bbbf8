#include "WindowScreen.h"

#include "mainwindow/TForm1.h"
#include "platform/RadioGroup.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace quilora::testing {

Screen screenOf(const TForm1 &form)
{
    Screen screen;
    const auto put = [&](const QWidget *control, const QString &value) {
        screen[control->objectName().toStdString()] = value;
    };
    // Fields of another geometry's panel are not shown.
    const auto shown = [&](const QWidget *control) { return control->isVisibleTo(&form); };
    for (const QLineEdit *edit : form.numericEdits()) {
        if (shown(edit))
            put(edit, edit->text());
    }
    for (const QLineEdit *edit :
         {form.Edit16, form.Edit17, form.Edit18, form.Edit19, form.Edit32, form.Edit43, form.Edit44,
          form.Edit45, form.Edit68, form.Edit69, form.Edit59, form.Edit60, form.Edit61}) {
        if (shown(edit))
            put(edit, edit->text());
    }
    for (const QListWidget *list : {form.ListBox1, form.ListBox2, form.ListBox3, form.ListBox4}) {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        put(list, rows.join(QLatin1Char('|')));
    }
    for (const QComboBox *list :
         {form.ComboBox2, form.ComboBox13, form.Combobox1, form.ComboBox14, form.ComboBox17})
        put(list, list->currentText());
    put(form.RadioGroup2, QString::number(form.RadioGroup2->itemIndex()));
    put(form.RadioGroup4, QString::number(form.RadioGroup4->itemIndex()));
    return screen;
}

std::optional<double> shownNumber(QString text)
{
    bool ok = false;
    const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void expectSameScreen(const Screen &expected, const Screen &shown)
{
    for (const auto &[control, text] : expected) {
        const auto found = shown.find(control);
        ASSERT_NE(found, shown.end()) << control;
        const std::optional<double> before = shownNumber(text);
        const std::optional<double> after = shownNumber(found->second);
        if (before && after)
            EXPECT_DOUBLE_EQ(*after, *before) << control;
        else
            EXPECT_EQ(found->second.toStdString(), text.toStdString()) << control;
    }
}

} // namespace quilora::testing
