#include "WindowRetranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>

namespace quilora {

namespace {

// One caption of an object: read, write, and the name under which its source is kept.
struct Caption {
    const char *key;
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};

// Translates one caption; its source is remembered under `key` ("…Source") together with
// the text shown (`key` "…Shown"), so that a text set by the program since is kept.
void translate(QObject *owner, const char *context, const Caption &caption)
{
    const QByteArray sourceKey = QByteArray("layoutSource.") + caption.key;
    const QByteArray shownKey = QByteArray("layoutShown.") + caption.key;
    const QString current = caption.get();
    const QVariant shown = owner->property(shownKey.constData());
    if (!shown.isValid() || shown.toString() != current)
        owner->setProperty(sourceKey.constData(), current);
    const QString source = owner->property(sourceKey.constData()).toString();
    const QString translated =
        source.isEmpty() ? source
                         : QCoreApplication::translate(context, source.toUtf8().constData());
    if (translated != current)
        caption.set(translated);
    owner->setProperty(shownKey.constData(), translated);
}

void translateAction(QAction *action, const char *context)
{
    translate(action, context,
              {"text", [action] { return action->text(); },
               [action](const QString &t) { action->setText(t); }});
    translate(action, context,
              {"toolTip", [action] { return action->toolTip(); },
               [action](const QString &t) { action->setToolTip(t); }});
}

// The entries of a list control: combo items, tab titles, header titles.
void translateEntries(QObject *owner, const char *context, const char *kind, int count,
                      const std::function<QString(int)> &get,
                      const std::function<void(int, const QString &)> &set)
{
    for (int i = 0; i < count; ++i) {
        const QByteArray key = QByteArray(kind) + '.' + QByteArray::number(i);
        translate(owner, context,
                  {key.constData(), [&get, i] { return get(i); },
                   [&set, i](const QString &t) { set(i, t); }});
    }
}

void translateControl(QWidget *w, const char *context)
{
    translate(
        w, context,
        {"toolTip", [w] { return w->toolTip(); }, [w](const QString &t) { w->setToolTip(t); }});
    if (w->isWindow())
        translate(w, context,
                  {"windowTitle", [w] { return w->windowTitle(); },
                   [w](const QString &t) { w->setWindowTitle(t); }});
    if (auto *label = qobject_cast<QLabel *>(w)) {
        translate(w, context,
                  {"text", [label] { return label->text(); },
                   [label](const QString &t) { label->setText(t); }});
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        translate(w, context,
                  {"text", [button] { return button->text(); },
                   [button](const QString &t) { button->setText(t); }});
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        translate(w, context,
                  {"text", [group] { return group->title(); },
                   [group](const QString &t) { group->setTitle(t); }});
    } else if (auto *menu = qobject_cast<QMenu *>(w)) {
        translate(w, context,
                  {"text", [menu] { return menu->title(); },
                   [menu](const QString &t) { menu->setTitle(t); }});
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        translateEntries(
            w, context, "item", combo->count(), [combo](int i) { return combo->itemText(i); },
            [combo](int i, const QString &t) { combo->setItemText(i, t); });
    } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        translateEntries(
            w, context, "tab", tabs->count(), [tabs](int i) { return tabs->tabText(i); },
            [tabs](int i, const QString &t) { tabs->setTabText(i, t); });
    } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
        if (QTreeWidgetItem *header = tree->headerItem())
            translateEntries(
                w, context, "header", header->columnCount(),
                [header](int i) { return header->text(i); },
                [header](int i, const QString &t) { header->setText(i, t); });
    } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
        translateEntries(
            w, context, "header", table->columnCount(),
            [table](int i) {
                const QTableWidgetItem *item = table->horizontalHeaderItem(i);
                return item ? item->text() : QString();
            },
            [table](int i, const QString &t) {
                if (QTableWidgetItem *item = table->horizontalHeaderItem(i))
                    item->setText(t);
            });
    }
}

// The window's own controls and menus; windows of another class inside it are left to
// themselves.
void walk(QWidget *w, const QMetaObject *windowClass, const char *context)
{
    translateControl(w, context);
    for (QAction *action : w->actions())
        translateAction(action, context);
    for (QObject *child : w->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control)
            continue;
        if (control->isWindow() && !qobject_cast<QMenu *>(control) &&
            control->metaObject() != windowClass)
            continue;
        walk(control, windowClass, context);
    }
}

// The source remembered for a caption, while the caption is still the one translated from
// it; otherwise the caption as it stands.
QString rememberedSource(const QObject *owner, const char *key, const QString &current)
{
    const QVariant source = owner->property((QByteArray("layoutSource.") + key).constData());
    const QVariant shown = owner->property((QByteArray("layoutShown.") + key).constData());
    if (!source.isValid() || shown.toString() != current)
        return current;
    return source.toString();
}

} // namespace

void retranslateWindow(QWidget *window)
{
    const QMetaObject *windowClass = window->metaObject();
    walk(window, windowClass, windowClass->className());
}

QString sourceCaption(const QWidget *control)
{
    QString current;
    if (auto *label = qobject_cast<const QLabel *>(control))
        current = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(control))
        current = button->text();
    return rememberedSource(control, "text", current);
}

QString sourceEntry(const QComboBox *list, int index)
{
    const QByteArray key = "item." + QByteArray::number(index);
    return rememberedSource(list, key.constData(), list->itemText(index));
}

} // namespace quilora
