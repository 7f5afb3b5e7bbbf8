#pragma once

// Watches a starting program: calls `painted` once its first window has painted, then
// `ready` once the program has settled: the work it queued at that paint has run (the main
// program makes its other windows then), and every event that work left waiting (the polish
// and layout of those windows) has been handled, so that input would be handled at once.
// Install it as the application's event filter.

#include "WaitingEvents.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

namespace quilora::bench {

class WhenReady : public QObject {
public:
    WhenReady(std::function<void()> painted, std::function<void()> ready)
        : painted_(std::move(painted)), ready_(std::move(ready))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            done_ = true;
            QMetaObject::invokeMethod(this, &WhenReady::paintHandled, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // After the paint event has been handled in full.
    void paintHandled()
    {
        painted_();
        QMetaObject::invokeMethod(this, &WhenReady::settled, Qt::QueuedConnection);
    }

    // After the work queued at the paint: the events still waiting are handled, and those
    // they queue in turn, until none is left.
    void settled()
    {
        handleWaitingEvents();
        ready_();
    }

    std::function<void()> painted_;
    std::function<void()> ready_;
    bool done_ = false;
};

} // namespace quilora::bench
