#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QMetaObject>
#include <QObject>

#include "tests/support/LoadScaledWait.h"

namespace orvel_test {

// Holds the thread `object` lives on, as a stopped process is held: what is queued to that thread (a bus call to an
// object served there) waits until the release, at the latest after two minutes.
class HeldThread
{
public:
    // Returns once the thread is held, or the wait for it ran out (held() tells).
    explicit HeldThread(QObject* object)
    {
        // Shared: the held thread still wakes on it after this object has gone.
        QMetaObject::invokeMethod(
            object,
            [state = _state] {
                std::unique_lock held(state->lock);
                state->held = true;
                state->changed.notify_all();
                state->changed.wait_for(held, std::chrono::minutes(2), [&] { return state->released; });
            },
            Qt::QueuedConnection);
        std::unique_lock held(_state->lock);
        _state->changed.wait_for(held, load_scaled(std::chrono::seconds(10)), [this] { return _state->held; });
    }
    ~HeldThread() { release(); }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

    bool held() const
    {
        std::lock_guard held(_state->lock);
        return _state->held;
    }

    void release()
    {
        std::lock_guard held(_state->lock);
        _state->released = true;
        _state->changed.notify_all();
    }

private:
    struct State {
        std::mutex lock;   // guards everything below
        std::condition_variable changed;
        bool held = false;
        bool released = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}   // namespace orvel_test
