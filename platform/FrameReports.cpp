#include "FrameReports.h"

#include "X11FrameReports.h"

#include <QWidget>
#include <QWindow>

namespace quilora {

namespace {

// Where the platform has no window manager to ask, the frame it gives a window once the
// window is on the screen.
class PlatformFrameReports final : public FrameReports {
public:
    std::optional<QMargins> frameOf(const QWidget &window) const override
    {
        const QWindow *handle = window.windowHandle();
        if (!handle || !handle->isExposed())
            return std::nullopt;
        return handle->frameMargins();
    }
};

FrameReports *&replaced()
{
    static FrameReports *reports = nullptr;
    return reports;
}

} // namespace

FrameReports &frameReports()
{
    if (replaced())
        return *replaced();
    if (FrameReports *x11 = x11FrameReports())
        return *x11;
    static PlatformFrameReports platform;
    return platform;
}

void replaceFrameReports(FrameReports *reports)
{
    replaced() = reports;
}

} // namespace quilora
