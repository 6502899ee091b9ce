#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

// A thread-safe flag that can be waited for, on the steady clock (a wall-clock change does not stretch a wait).
class EventFlag
{
public:
    void set()
    {
        {
            std::lock_guard held(_lock);
            _set = true;
        }
        _changed.notify_all();
    }

    void clear()
    {
        std::lock_guard held(_lock);
        _set = false;
    }

    bool is_set() const
    {
        std::lock_guard held(_lock);
        return _set;
    }

    void wait() const
    {
        std::unique_lock held(_lock);
        _changed.wait(held, [this] { return _set; });
    }

    // True as soon as the flag is set; false when `timeout` passed first.
    template <typename Rep, typename Period>
    bool wait_for(std::chrono::duration<Rep, Period> timeout) const
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, timeout, [this] { return _set; });
    }

private:
    mutable std::mutex _lock;   // guards _set
    mutable std::condition_variable _changed;
    bool _set = false;
};
