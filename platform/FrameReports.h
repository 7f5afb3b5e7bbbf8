#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace quilora {

// What the window manager says of the frame it puts around a top-level window: its
// title bar and borders, as the widths it adds on each side of the window's client.
class FrameReports {
public:
    virtual ~FrameReports() = default;

    // The frame the window manager has reported for `window`; none until it has.
    virtual std::optional<QMargins> frameOf(const QWidget &window) const = 0;

    // The plausible frame these reports gave last, for any window; the window placement
    // keeps it here.
    std::optional<QMargins> lastPlausible;
};

// The reports of the desktop the program runs on: on X11 the window manager's
// _NET_FRAME_EXTENTS of the window, elsewhere the frame the platform gives a shown window.
// Each report that arrives goes to frameReported() of WindowPlacement.
FrameReports &frameReports();

// Tests put a window manager of their own in place of the desktop's; nullptr gives the
// desktop's back.
void replaceFrameReports(FrameReports *reports);

} // namespace quilora
