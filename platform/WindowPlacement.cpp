#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quilora {

namespace {

std::optional<QRect> &pretendedArea()
{
    static std::optional<QRect> area;
    return area;
}

// Before its first show a window has no frame yet; the main window's frame, or a title bar
// and thin borders, stand in for it.
QMargins frameOf(const QWidget &window, const QWidget *anchor)
{
    const auto margins = [](const QWidget &w) {
        const QRect frame = w.frameGeometry();
        const QRect client = w.geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    };
    if (window.isVisible() || window.testAttribute(Qt::WA_WState_Created)) {
        const QMargins own = margins(window);
        if (!own.isNull())
            return own;
    }
    if (anchor && anchor->isVisible() && !margins(*anchor).isNull())
        return margins(*anchor);
    return {4, 30, 4, 4};
}

// The window a window belongs to: its parent's, else the shown main window.
const QWidget *anchorOf(const QWidget &window)
{
    if (const QWidget *parent = window.parentWidget())
        return parent->window();
    for (const QWidget *candidate : QApplication::topLevelWidgets())
        if (candidate != &window && candidate->isVisible() &&
            qobject_cast<const QMainWindow *>(candidate))
            return candidate;
    return nullptr;
}

const char *const placedProperty = "quiloraPlaced";

class Placer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                placeWindow(*widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect placedFrame(QSize wanted, QSize minimum, QMargins frame, QRect anchor, QRect area)
{
    const QSize room = area.size().shrunkBy(frame);
    const QSize client = wanted.boundedTo(room).expandedTo(minimum);
    QRect placed(QPoint(), client.grownBy(frame));
    placed.moveCenter(anchor.isValid() ? anchor.center() : area.center());
    placed.moveLeft(
        std::max(area.left(), std::min(placed.left(), area.right() - placed.width() + 1)));
    placed.moveTop(
        std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height() + 1)));
    return placed;
}

QRect availableArea(const QWidget &window)
{
    if (pretendedArea())
        return *pretendedArea();
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void pretendAvailableArea(std::optional<QRect> area)
{
    pretendedArea() = area;
}

void placeWindow(QWidget &window)
{
    const QRect area = availableArea(window);
    if (!area.isValid())
        return;
    const QWidget *anchor = anchorOf(window);
    const QMargins frame = frameOf(window, anchor);
    // The first time over the window it belongs to; shown again, where the user left it.
    QRect around;
    if (window.property(placedProperty).toBool())
        around = window.frameGeometry();
    else if (anchor)
        around = anchor->frameGeometry();
    const QRect placed = placedFrame(window.size(), window.minimumSize(), frame, around, area);
    window.setProperty(placedProperty, true);
    const QRect client = placed.marginsRemoved(frame);
    window.resize(client.size());
    window.move(placed.topLeft());
}

void placeEveryWindow(QApplication &application)
{
    application.installEventFilter(new Placer(&application));
}

} // namespace quilora
