#include "WindowReportControls.h"

#include "TForm1.h"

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
    if (const auto *list = qobject_cast<const QComboBox *>(widget))
        return list->currentText().toStdString();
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
