#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quilora {

namespace {

std::optional<QRect> &pretendedArea()
{
    static std::optional<QRect> area;
    return area;
}

QMargins marginsOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Whether margins read off a window are a frame the window manager gave it. A frame read
// while the window manager still reframes the window can come out with a negative side (the
// old frame around the new client), which would make the room beside it larger than the
// screen; such a frame is no frame.
bool framed(QMargins margins)
{
    return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
           margins.bottom() >= 0;
}

// Before its first show a window has no frame yet; the main window's frame, or a title bar
// and borders (some window managers draw a thicker bottom edge), stand in for it.
QMargins frameOf(const QWidget &window, const QWidget *anchor)
{
    if (window.isVisible() || window.testAttribute(Qt::WA_WState_Created)) {
        const QMargins own = marginsOf(window);
        if (framed(own))
            return own;
    }
    if (anchor && anchor->isVisible() && framed(marginsOf(*anchor)))
        return marginsOf(*anchor);
    return {4, 30, 4, 8};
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
// Set from a show until the window manager's frame is known.
const char *const framePendingProperty = "quiloraFramePending";

// Once the window manager has framed a shown window, the frame placement counted with may
// have been too small (a taller title bar than guessed): the window is placed again with
// its real frame where that frame leaves the available area. Until the frame is known this
// looks again a little later, for a few seconds at most.
void placeAgainWithRealFrame(QWidget &window, int triesLeft = 60)
{
    if (!window.isVisible() || !window.property(framePendingProperty).toBool())
        return;
    const QMargins frame = marginsOf(window);
    if (!framed(frame)) {
        if (triesLeft > 0)
            QTimer::singleShot(50, &window, [&window, triesLeft] {
                placeAgainWithRealFrame(window, triesLeft - 1);
            });
        return;
    }
    window.setProperty(framePendingProperty, false);
    const QRect area = availableArea(window);
    if (!area.isValid() || area.contains(window.frameGeometry()))
        return;
    const QRect placed =
        placedFrame(window.size(), window.minimumSize(), frame, window.frameGeometry(), area);
    window.setGeometry(placed.marginsRemoved(frame));
}

class Placer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
                placeWindow(*widget);
                widget->setProperty(framePendingProperty, true);
            }
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            // The window manager frames a window before it maps it, so its frame is known
            // by the time the window is first exposed.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == watched)
                    placeAgainWithRealFrame(*widget);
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
    // The client's place: a window made but not yet framed would put its client where a
    // frame position is given.
    window.setGeometry(placed.marginsRemoved(frame));
}

void growInsideAvailableArea(QWidget &window, QSize more)
{
    const QRect area = availableArea(window);
    if (!area.isValid())
        return;
    const QMargins frame = frameOf(window, nullptr);
    // Never smaller than it is.
    const QRect placed =
        placedFrame(window.size() + more, window.minimumSize().expandedTo(window.size()), frame,
                    window.frameGeometry(), area);
    if (placed == window.frameGeometry())
        return;
    window.setGeometry(placed.marginsRemoved(frame));
}

void placeEveryWindow(QApplication &application)
{
    application.installEventFilter(new Placer(&application));
}

} // namespace quilora
