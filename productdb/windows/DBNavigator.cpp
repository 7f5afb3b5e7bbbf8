#include "DBNavigator.h"

#include "platform/LazyIcon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include <array>
#include <iterator>

namespace quilora::productdb {

namespace {

struct ButtonLook {
    const char *name;
    const char *caption;
    QStyle::StandardPixmap icon;
};

// In button order. The bars show glyphs only, so three lists fit side by side; the caption
// names the button for assistive tools.
constexpr ButtonLook looks[] = {
    {"First", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Erster"),
     QStyle::SP_MediaSkipBackward},
    {"Prior", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Zurück"),
     QStyle::SP_MediaSeekBackward},
    {"Next", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Weiter"),
     QStyle::SP_MediaSeekForward},
    {"Last", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Letzter"),
     QStyle::SP_MediaSkipForward},
    {"Insert", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Einfügen"),
     QStyle::SP_FileDialogNewFolder},
    {"Delete", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Löschen"),
     QStyle::SP_TrashIcon},
    {"Edit", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Bearbeiten"),
     QStyle::SP_FileDialogDetailedView},
    {"Post", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Speichern"),
     QStyle::SP_DialogApplyButton},
    {"Cancel", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Abbrechen"),
     QStyle::SP_DialogCancelButton},
    {"Refresh", QT_TRANSLATE_NOOP("quilora::productdb::DBNavigator", "Aktualisieren"),
     QStyle::SP_BrowserReload},
};

// The bars' icons, one set for every list of the database windows: the style reads an
// icon's pictures anew on every request, and these are read only when a bar is first shown.
// The set goes with the style it was made for, before the application's graphics do.
QIcon navigatorIcon(QStyle *style, std::size_t button)
{
    static std::array<QIcon, std::size(looks)> icons;
    static QPointer<QStyle> madeFor;
    if (madeFor != style) {
        madeFor = style;
        for (std::size_t i = 0; i < icons.size(); ++i)
            icons[i] = standardIconWhenShown(looks[i].icon);
        QObject::connect(style, &QObject::destroyed, [] { icons = {}; });
    }
    return icons[button];
}

} // namespace

DBNavigator::DBNavigator(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(name + QLatin1Char('_') + QLatin1String(looks[i].name));
        button->setAccessibleName(tr(looks[i].caption));
        button->setIcon(navigatorIcon(style(), i));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        const auto which = static_cast<NavigatorButton>(i);
        connect(button, &QToolButton::clicked, this, [this, which] { emit clicked(which); });
        layout->addWidget(button);
        buttons_[i] = button;
    }
    layout->addStretch();
    button(NavigatorButton::Cancel)->hide();
    button(NavigatorButton::Refresh)->hide();
}

QToolButton *DBNavigator::button(NavigatorButton which) const
{
    return buttons_[static_cast<std::size_t>(which)];
}

} // namespace quilora::productdb
