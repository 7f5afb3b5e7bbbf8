#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QApplication;
class QWidget;

namespace quilora {

// Where a window opens: wholly inside the screen area that windows may take, centred over
// the window it belongs to (else over that area), no larger than the area allows, frame and
// title bar included. The frame counted with is the one the window manager reports (see
// FrameReports); until it has reported one, the frame it reported for another window of the
// program stands in, and the window is placed again once its own is reported.

// The frame geometry of a window whose frame adds `frame` to its client size `wanted`
// (at least `minimum`), centred over `anchor` (an invalid rect: over `area`) and moved
// wholly inside `area`. A window whose minimum exceeds the area keeps its minimum and its
// top left corner inside the area.
QRect placedFrame(QSize wanted, QSize minimum, QMargins frame, QRect anchor, QRect area);

// The frame geometry of a window whose frame adds `frame` to its client size `client`, set
// beside `target` (screen coordinates): right of it with its top at `top`, or left of it
// where the right has no room, and moved wholly inside `area`.
QRect besideFrame(QSize client, QMargins frame, QRect target, int top, QRect area);

// Places `window` beside `target` (screen coordinates) as besideFrame does, with the frame
// the window manager gives the program's windows.
void placeBeside(QWidget &window, QRect target, int top);

// The area windows may take on the screen of `window` (the primary screen when it has
// none yet): the screen less the desktop's panels.
QRect availableArea(const QWidget &window);

// Tests pretend a screen of their own; nothing restores the real one.
void pretendAvailableArea(std::optional<QRect> area);

// Places `window` before it is shown: the first time near the window it belongs to, and
// every time wholly inside the available area.
void placeWindow(QWidget &window);

// Makes a shown window's client larger by `more`, as far as the available area allows with
// its frame, and keeps the frame inside that area where it fits; it never makes it smaller.
void growInsideAvailableArea(QWidget &window, QSize more);

// The window manager has reported the frame of `window`, or reported it anew: a window
// still where its placement put it is placed again with that frame, any other is kept
// wholly inside the area.
void frameReported(QWidget &window);

// Every window of the application goes through placeWindow when it is shown, and a shown
// window that the program makes larger or smaller is kept wholly inside the area.
void placeEveryWindow(QApplication &application);

} // namespace quilora
