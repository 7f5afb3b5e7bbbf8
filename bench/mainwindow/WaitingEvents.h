#pragma once

// Lets a benchmark wait until the program under it has nothing left to do.

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <chrono>

namespace quilora::bench {

// Handles the events that are waiting, and those they queue in turn, until none is left; false
// when events are still coming after ten seconds.
inline bool handleWaitingEvents()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    }
    return true;
}

} // namespace quilora::bench
