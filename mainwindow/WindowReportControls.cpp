#include "WindowReportControls.h"

#include "DefaultValueTables.h"
#include "TForm1.h"

#include "platform/WindowLayouts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace quilora {

namespace {

// A window of the program by its product name.
const QWidget *programWindow(std::string_view name)
{
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == wanted)
            return window;
    }
    return nullptr;
}

// The German text of entry `index` of a default values' list, by the list's control name;
// empty for other controls and for no entry.
template <typename Entry, std::size_t N>
std::string_view entryText(const std::array<Entry, N> &entries, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? entries[static_cast<std::size_t>(index)].text
                                                     : std::string_view();
}

std::string_view defaultValueEntry(std::string_view control, int index)
{
    if (control == "Form6.ComboBox1")
        return entryText(betriebszeiten, index);
    if (control == "Form6.ComboBox2")
        return entryText(energietraeger, index);
    if (control == "Form6.ComboBox3")
        return entryText(heizanlagen, index);
    return {};
}

} // namespace

const QWidget *WindowReportControls::find(std::string_view control) const
{
    const QWidget *window = &form1;
    if (const std::size_t dot = control.find('.'); dot != std::string_view::npos) {
        window = programWindow(control.substr(0, dot));
        control.remove_prefix(dot + 1);
    }
    // The pipe length's caption has no name of its own here: it shows with its field.
    if (window == &form1 && control == "Label10")
        control = "Edit34";
    if (!window)
        return nullptr;
    const QString name = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    return window->findChild<const QWidget *>(name);
}

std::string WindowReportControls::text(std::string_view control) const
{
    const QWidget *widget = find(control);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().toStdString();
    if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
        const std::string_view entry = defaultValueEntry(control, list->currentIndex());
        if (reportLayouts && !entry.empty())
            return reportLayouts->text("quilora::TForm6", std::string(entry).c_str()).toStdString();
        return list->currentText().toStdString();
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().toStdString();
    return {};
}

bool WindowReportControls::enabled(std::string_view control) const
{
    const QWidget *widget = find(control);
    return widget && widget->isEnabled();
}

bool WindowReportControls::visible(std::string_view control) const
{
    const QWidget *widget = find(control);
    return widget && widget->isVisibleTo(widget->window());
}

std::vector<std::string> WindowReportControls::lines(std::string_view control) const
{
    std::vector<std::string> lines;
    if (const auto *list = qobject_cast<const QListWidget *>(find(control))) {
        for (int row = 0; row < list->count(); ++row)
            lines.push_back(list->item(row)->text().toStdString());
    }
    return lines;
}

std::string WindowReportControls::item(std::string_view control, int index) const
{
    const QWidget *group = find(control);
    if (!group || index < 0)
        return {};
    const QList<QRadioButton *> items = group->findChildren<QRadioButton *>();
    return index < items.size() ? items[index]->text().toStdString() : std::string();
}

} // namespace quilora
