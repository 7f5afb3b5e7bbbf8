#pragma once

class QWidget;

namespace quilora {

class FrameReports;

// The frame reports of an X11 window manager: the _NET_FRAME_EXTENTS it sets on each window
// it frames, read from the X server, and each change of them handed to frameReported() of
// WindowPlacement. None where the application does not run on X11.
FrameReports *x11FrameReports();

} // namespace quilora
