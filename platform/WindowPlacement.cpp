#include "WindowPlacement.h"

#include "FrameReports.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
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

// A frame the window manager reports while it is still at work on a window can be one it
// does not keep; only a frame of plausible widths counts: no side negative (the old frame
// around a new client), none wider than a quarter of the area.
bool plausible(QMargins frame, QRect area)
{
    const auto fits = [](int side, int limit) { return side >= 0 && side <= limit; };
    return fits(frame.left(), area.width() / 4) && fits(frame.right(), area.width() / 4) &&
           fits(frame.top(), area.height() / 4) && fits(frame.bottom(), area.height() / 4);
}

// The frame the window manager has reported for `window`, where it is plausible.
std::optional<QMargins> reportedFrame(const QWidget &window, QRect area)
{
    FrameReports &reports = frameReports();
    std::optional<QMargins> frame = reports.frameOf(window);
    if (!frame || !plausible(*frame, area))
        return std::nullopt;
    reports.lastPlausible = frame;
    return frame;
}

// The frame of `window` as best known: its report, else the last report of another window
// (the window manager frames the program's windows alike), else a title bar and borders
// (some window managers draw a thicker bottom edge).
QMargins frameOf(const QWidget &window, QRect area)
{
    if (const std::optional<QMargins> reported = reportedFrame(window, area))
        return *reported;
    return frameReports().lastPlausible.value_or(QMargins(4, 30, 4, 8));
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

// What a window's placement was asked for: its client size, the size it keeps at least, and
// the frame it is centred over (none: the area), and the client geometry the placement gave
// it. A window still
// where its placement put it is placed again when its frame is reported; one the user has
// moved or sized since is only kept inside the area.
const char *const wantedProperty = "quiloraWantedSize";
const char *const atLeastProperty = "quiloraKeptSize";
const char *const aroundProperty = "quiloraAround";
const char *const placedProperty = "quiloraPlacedGeometry";

bool isPlaced(const QWidget &window)
{
    return window.property(placedProperty).isValid();
}

bool stillWherePlaced(const QWidget &window)
{
    return window.property(placedProperty).toRect() == window.geometry();
}

// Gives `window` the geometry its placement asks for with the frame known now.
void place(QWidget &window, QRect area)
{
    const QMargins frame = frameOf(window, area);
    const QRect placed =
        placedFrame(window.property(wantedProperty).toSize(),
                    window.minimumSize().expandedTo(window.property(atLeastProperty).toSize()),
                    frame, window.property(aroundProperty).toRect(), area);
    const QRect client = placed.marginsRemoved(frame);
    // Noted first: the resize that follows is the placement's own.
    window.setProperty(placedProperty, client);
    if (client != window.geometry())
        window.setGeometry(client);
}

void placeFor(QWidget &window, QSize wanted, QRect around, QRect area, QSize atLeast = {})
{
    window.setProperty(wantedProperty, wanted);
    window.setProperty(atLeastProperty, atLeast);
    window.setProperty(aroundProperty, around);
    place(window, area);
}

// The frame of `window` where it is now, with `frame` around its client.
QRect currentFrame(const QWidget &window, QMargins frame)
{
    return window.geometry().marginsAdded(frame);
}

// A shown window the program has made larger or smaller since it was placed (a layout whose
// minimum grew, a resize) keeps its top left corner where it fits and comes wholly inside.
void keepInside(QWidget &window)
{
    const QRect area = availableArea(window);
    if (!area.isValid() || !isPlaced(window) || stillWherePlaced(window))
        return;
    const QMargins frame = frameOf(window, area);
    placeFor(window, window.size(), currentFrame(window, frame), area);
}

class Placer final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() &&
                (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog)) {
                if (event->type() == QEvent::Show)
                    placeWindow(*widget);
                else if (event->type() == QEvent::Resize && !event->spontaneous() &&
                         widget->isVisible())
                    keepInside(*widget);
            }
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            // A platform without frame reports knows a window's frame once the window is
            // on the screen.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == watched)
                    frameReported(*widget);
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

QRect besideFrame(QSize client, QMargins frame, QRect target, int top, QRect area)
{
    constexpr int gap = 4;
    QRect placed(QPoint(), client.grownBy(frame));
    placed.moveTop(top - frame.top());
    placed.moveLeft(target.right() + 1 + gap);
    if (placed.right() > area.right())
        placed.moveRight(target.left() - 1 - gap);
    placed.moveLeft(
        std::max(area.left(), std::min(placed.left(), area.right() - placed.width() + 1)));
    placed.moveTop(
        std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height() + 1)));
    return placed;
}

void placeBeside(QWidget &window, QRect target, int top)
{
    const QRect area = availableArea(window);
    if (!area.isValid())
        return;
    const QMargins frame = frameOf(window, area);
    window.setGeometry(besideFrame(window.size(), frame, target, top, area).marginsRemoved(frame));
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
    // The first time over the window it belongs to; shown again, where the user left it.
    QRect around;
    if (isPlaced(window)) {
        around = currentFrame(window, frameOf(window, area));
    } else if (const QWidget *anchor = anchorOf(window)) {
        around = currentFrame(*anchor, frameOf(*anchor, area));
    }
    placeFor(window, window.size(), around, area);
}

void frameReported(QWidget &window)
{
    const QRect area = availableArea(window);
    if (!window.isVisible() || !isPlaced(window) || !area.isValid() || !reportedFrame(window, area))
        return;
    if (stillWherePlaced(window))
        place(window, area);
    else
        keepInside(window);
}

void growInsideAvailableArea(QWidget &window, QSize more)
{
    const QRect area = availableArea(window);
    if (!area.isValid())
        return;
    const QMargins frame = frameOf(window, area);
    const QSize wanted = window.size() + more.expandedTo(QSize(0, 0));
    if (isPlaced(window) && wanted == window.size() && stillWherePlaced(window))
        return;
    // Never smaller than it is.
    placeFor(window, wanted, currentFrame(window, frame), area, window.size());
}

void placeEveryWindow(QApplication &application)
{
    application.installEventFilter(new Placer(&application));
}

} // namespace quilora
