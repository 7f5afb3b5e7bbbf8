#pragma once

namespace quilora {

// The screen cursor has two states, wait and normal; setting the wait cursor twice and
// restoring once brings the normal cursor back, as the handlers that show it expect.
void setWaitCursor();
void restoreCursor();
bool isWaitCursorShown();

} // namespace quilora
