#pragma once

namespace quilora {

// The screen cursor has two states, wait and normal; setting the wait cursor twice and
// restoring once brings the normal cursor back, as the handlers that show it expect.
void setWaitCursor();
void restoreCursor();
bool isWaitCursorShown();

// Shows the wait cursor while it lives, and the normal cursor again however the scope is
// left, an exception included.
class WaitCursor {
public:
    WaitCursor() { setWaitCursor(); }
    ~WaitCursor() { restoreCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace quilora
