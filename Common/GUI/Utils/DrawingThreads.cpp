#include "Common/GUI/Utils/DrawingThreads.h"

#include <memory>

#include <QSemaphore>
#include <QThreadPool>

bool drawing_threads::keep_started(int count, int timeout_ms)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(count);
    auto arrived = std::make_shared<QSemaphore>(0);
    auto released = std::make_shared<QSemaphore>(0);
    // Each task holds its thread until all have arrived, so that every one gets a thread of its own.
    for (int i = 0; i < count; ++i) {
        pool->start([arrived, released] {
            arrived->release();
            released->acquire();
        });
    }
    const bool all_started = arrived->tryAcquire(count, timeout_ms);
    released->release(count);
    return all_started;
}
