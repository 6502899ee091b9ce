#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "tests/support/LoadScaledWait.h"

namespace orvel_test {

// A watcher's clock for tests: the real steady clock, read ahead from the second reading on by as long as the process
// was held (both clocks) or the machine suspended (boot time only). The reading numbered `held_at` (counted from 0)
// waits until released, so a test acts while the watcher stands there. `Reading` is the watcher's record of a
// steady and a boot-time reading, built from the two in that order.
template <typename Reading>
class HeldJumpingClock
{
public:
    HeldJumpingClock(std::chrono::nanoseconds steady_jump, std::chrono::nanoseconds boottime_jump, int held_at)
        : _steady_jump(steady_jump), _boottime_jump(boottime_jump), _held_at(held_at)
    {
    }

    Reading read()
    {
        std::unique_lock held(_lock);
        const int reading = _readings++;
        _changed.notify_all();
        _changed.wait(held, [&] { return reading < _held_at || _released; });
        const std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
        if (reading == 0)
            return {now, now};
        return {now + _steady_jump, now + _boottime_jump};
    }
    // Whether the watcher came to the held reading within `timeout` (scaled by the load).
    bool wait_until_held(std::chrono::milliseconds timeout)
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, load_scaled(timeout), [&] { return _readings > _held_at; });
    }
    void release()
    {
        {
            std::lock_guard held(_lock);
            _released = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    int _readings = 0;
    bool _released = false;
    const std::chrono::nanoseconds _steady_jump;
    const std::chrono::nanoseconds _boottime_jump;
    const int _held_at;
};

}   // namespace orvel_test
