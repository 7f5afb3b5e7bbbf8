#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace quilora {

namespace {

bool &waitCursorShown()
{
    static bool shown = false;
    return shown;
}

} // namespace

void setWaitCursor()
{
    if (waitCursorShown())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    waitCursorShown() = true;
}

void restoreCursor()
{
    if (!waitCursorShown())
        return;
    QGuiApplication::restoreOverrideCursor();
    waitCursorShown() = false;
}

bool isWaitCursorShown()
{
    return waitCursorShown();
}

} // namespace quilora
