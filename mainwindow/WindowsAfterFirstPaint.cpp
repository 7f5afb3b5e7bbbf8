#include "WindowsAfterFirstPaint.h"

#include "TForm1.h"

#include "engine/ProjectArray.h"
#include "engine/WorkingSet.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace quilora {

namespace {

// Events through which the user asks the program for something.
bool isRequest(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

WindowsAfterFirstPaint::WindowsAfterFirstPaint(
    WorkingSet &ws, TForm1 &form1, std::optional<productdb::DatabasePlaces> productPlaces)
    : ws(ws), form1(form1), productPlaces(std::move(productPlaces))
{
    QCoreApplication::instance()->installEventFilter(this);
    form1.installEventFilter(&paintWatch);
}

void WindowsAfterFirstPaint::make()
{
    // Set before anything that may show a box: a box runs an event loop of its own, in
    // which the making queued by the paint, or a request, would make a second set.
    if (making_)
        return;
    making_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    form1.removeEventFilter(&paintWatch);
    windows_.emplace(ws, form1, productPlaces);
    // The start's new project was mapped from the image beside the program, checked
    // meanwhile. From here on no change of that file reaches it; were the program's writes
    // mixed with a damaged image's bytes, the project is begun anew, before any input can
    // have filled it.
    if (!settleEmptyProjects())
        ws.Datavariantsdataset = emptyProjectArray();
}

bool WindowsAfterFirstPaint::eventFilter(QObject *, QEvent *event)
{
    if (isRequest(event->type()))
        make();
    return false;
}

bool WindowsAfterFirstPaint::PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // Once the paint has reached the screen.
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(&owner, &WindowsAfterFirstPaint::make, Qt::QueuedConnection);
    }
    return false;
}

} // namespace quilora
