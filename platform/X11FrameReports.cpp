#include "X11FrameReports.h"

#include "FrameReports.h"
#include "WindowPlacement.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quilora {

namespace {

class X11FrameReports final : public FrameReports, public QAbstractNativeEventFilter {
public:
    explicit X11FrameReports(xcb_connection_t *connection) : connection_(connection)
    {
        const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        if (atom)
            frameExtents_ = atom->atom;
        std::free(atom);
    }

    // The window manager's _NET_FRAME_EXTENTS of the window: left, right, top and bottom,
    // in the X server's pixels.
    std::optional<QMargins> frameOf(const QWidget &window) const override
    {
        const auto id = static_cast<xcb_window_t>(window.internalWinId());
        if (!id || frameExtents_ == XCB_ATOM_NONE)
            return std::nullopt;
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, id, frameExtents_, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        std::optional<QMargins> frame;
        if (property && property->format == 32 && xcb_get_property_value_length(property) == 16) {
            const auto *sides =
                static_cast<const std::uint32_t *>(xcb_get_property_value(property));
            const double ratio = window.devicePixelRatioF();
            const auto logical = [ratio](std::uint32_t side) {
                return static_cast<int>(std::lround(static_cast<std::int32_t>(side) / ratio));
            };
            frame = QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]),
                             logical(sides[3]));
        }
        std::free(property);
        return frame;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->atom != frameExtents_)
            return false;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (static_cast<xcb_window_t>(window->internalWinId()) != notify->window)
                continue;
            // After Qt has handled the event itself, outside its event processing.
            QPointer<QWidget> reported(window);
            QMetaObject::invokeMethod(
                window,
                [reported] {
                    if (reported)
                        frameReported(*reported);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_connection_t *connection_;
    xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
};

} // namespace

FrameReports *x11FrameReports()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    static X11FrameReports *reports = [x11] {
        auto *made = new X11FrameReports(x11->connection());
        qGuiApp->installNativeEventFilter(made);
        return made;
    }();
    return reports;
}

} // namespace quilora
