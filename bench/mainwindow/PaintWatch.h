#pragma once

// Notes when any part of a window paints, so that a benchmark can time a step up to the
// window the user sees.

#include "WaitingEvents.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>

namespace quilora::bench {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget &window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    // Handles events until the window has painted since the last call; false when it has
    // not within ten seconds.
    bool handleEventsUntilPainted() { return handleEvents(false); }

    // The same, and then until the events that are waiting are handled, what the step
    // queued for later and the paints that follows from it included: the window as the user
    // is left with it.
    bool handleEventsUntilSettled() { return handleEvents(true); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == &window_)
            painted_ = true;
        return false;
    }

private:
    bool handleEvents(bool settle)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        while (!painted_) {
            dispatcher->processEvents(QEventLoop::AllEvents);
            if (std::chrono::steady_clock::now() > deadline)
                return false;
        }
        painted_ = false;
        return !settle || handleWaitingEvents();
    }

    QWidget &window_;
    bool painted_ = false;
};

} // namespace quilora::bench
